/*
 * Shows a page by parking all thumbnails and then moving that page's items onto the fixed places.
 * A tab press resets the counters and shows page one; arrow presses step the same counters by a
 * page and set the arrows' opacity, which isLit() reads back as their enabled state.
 */
#include "ThumbnailPager.h"

#include <utility>

#include "CommonFunctions.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"

using namespace plat;

ThumbnailPager::ThumbnailPager(ThumbnailPagerDefinition definition, Lookup thumbnail)
    : def_(std::move(definition)), thumbnail_(std::move(thumbnail)) {}

void ThumbnailPager::setArrows(Sprite* up, Sprite* down) {
    up_ = up;
    down_ = down;
}

bool ThumbnailPager::isLit(const Sprite* arrow) { return arrow && arrow->getOpacity() == kLit; }

Sprite* ThumbnailPager::thumb(int category, int item) const {
    // An empty lookup is tested first because calling an empty std::function throws.
    if (!thumbnail_ || category < 1 || category > def_.categories || item < 1 || item > def_.itemsPerCategory)
        return nullptr;
    return thumbnail_(category, item);
}

void ThumbnailPager::hideAll() {
    for (int c = 1; c <= def_.categories; ++c)
        for (int i = 1; i <= def_.itemsPerCategory; ++i)
            if (Sprite* s = thumb(c, i)) s->setPosition(def_.parking);
}

void ThumbnailPager::placeRange(int category, int first, int last, bool logEach) {
    // first is exclusive: first 5 and last 10 put items 6 to 10 on places 1 to 5.
    for (int i = first + 1; i <= last; ++i) {
        if (logEach) plat::log("i==%d", i);
        const int place = i - first;
        // place < 1 is tested before the cast, so a negative number never turns into a huge
        // size_t.
        if (place < 1 || place > def_.itemsPerPage || static_cast<size_t>(place) > def_.places.size()) continue;
        if (Sprite* s = thumb(category, i)) {
            s->setPosition(def_.places[static_cast<size_t>(place - 1)]);
            s->setScale(screenScale);
        }
    }
}

void ThumbnailPager::showFirstPage(int category) {
    hideAll();
    plat::log("show_item==%d", category);
    placeRange(category, 0, def_.itemsPerPage, false);
}

void ThumbnailPager::resetForTab() {
    pagedOnce_ = false;
    pageStart_ = 0;
    pageEndBase_ = 0;
    if (up_) up_->setOpacity(kDimmed);
    if (down_) down_->setOpacity(kLit);
}

void ThumbnailPager::nextPage(int category) {
    hideAll();
    pageStart_ += def_.itemsPerPage;
    // After a reset the end base is 0, so it is first raised to page one's end: 0, 5, then 10
    // below. After previousPage() it is already 5, and raising it again would skip a page.
    if (!pagedOnce_) {
        pagedOnce_ = true;
        pageEndBase_ = def_.itemsPerPage;
    }
    pageEndBase_ += def_.itemsPerPage;
    pageEnd_ = pageEndBase_;
    if (pageEndBase_ >= def_.itemsPerCategory) {
        // Only the shown end is clamped. With 8 items and 5 a page the base stays 10 while the end
        // is 8, so previousPage() comes back to exactly 5.
        pageEnd_ = def_.itemsPerCategory;
        if (down_) down_->setOpacity(kDimmed);
    }
    if (up_) up_->setOpacity(kLit);
    plat::log("starting_loop_next==%d", pageStart_);
    plat::log("temp_choise_next==%d", pageEnd_);
    placeRange(category, pageStart_, pageEnd_, true);
}

void ThumbnailPager::previousPage(int category) {
    hideAll();
    pageStart_ -= def_.itemsPerPage;
    pageEndBase_ -= def_.itemsPerPage;
    plat::log("starting_loop_prv==%d", pageStart_);
    plat::log("temp_choise_prv==%d", pageEndBase_);
    pageEnd_ = pageEndBase_;
    if (pageEndBase_ == def_.itemsPerPage && up_) up_->setOpacity(kDimmed);
    if (down_) down_->setOpacity(kLit);
    plat::log("starting_loop_next==%d", pageStart_);
    plat::log("temp_choise_next==%d", pageEnd_);
    placeRange(category, pageStart_, pageEnd_, false);
}
