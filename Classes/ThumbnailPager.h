#pragma once
// The paged thumbnail panel of the dress-up and make-up scenes: each of a
// screen's categories (tabs) has `itemsPerCategory` thumbnails, shown
// `itemsPerPage` at a time on fixed places, and an up and a down arrow switch
// between the two pages. All thumbnails exist from the screen's build on;
// paging only moves them between the places and the parking position.
//
// The pager keeps the paging state (paged once, page start, page end, page
// end base) and the two arrows, and moves the thumbnails; it owns no node.
// The thumbnails stay the screen's own fields: the pager reaches them through
// the lookup given at construction, `thumbnail(category, item)` with category
// 1..categories and item 1..itemsPerCategory (a null answer is skipped).
//
// Operations (the screens' all_hide_img, choise_panle_itme, next_work and
// prv_work call these):
//  - hideAll(): every thumbnail of every category to the parking position.
//  - showFirstPage(c): hideAll(); log "show_item==%d" with c; thumbnails
//    1..itemsPerPage of c to places 1..itemsPerPage at the uniform scale
//    screenScale. Leaves the paging state and the arrows alone.
//  - resetForTab(): what a tab press does to the paging before it calls
//    showFirstPage: paged once, page start and page end base to 0, up arrow
//    opacity 150 (dimmed), down arrow 255 (lit). Page end is left as it is.
//  - nextPage(c) (down arrow): hideAll(); page start += itemsPerPage; on the
//    first call since the reset, paged once is set and page end base becomes
//    itemsPerPage; page end base += itemsPerPage; page end = page end base;
//    when page end base reaches itemsPerCategory the page is the last one:
//    page end = itemsPerCategory and the down arrow is dimmed; the up arrow
//    is lit; logs "starting_loop_next==%d" (page start) and
//    "temp_choise_next==%d" (page end); then for i = page start + 1 ..
//    page end: log "i==%d" and thumbnail i of c to place i - page start at
//    screenScale.
//  - previousPage(c) (up arrow): hideAll(); page start -= itemsPerPage; page
//    end base -= itemsPerPage; logs "starting_loop_prv==%d" (page start) and
//    "temp_choise_prv==%d" (page end base); page end = page end base; when
//    page end base is itemsPerPage (the first page) the up arrow is dimmed;
//    the down arrow is lit; logs "starting_loop_next==%d" and
//    "temp_choise_next==%d" as nextPage does; thumbnails page start + 1 ..
//    page end of c to their places (no per-item log).
// With 10 items and 5 a page this gives the pages 1..5 (up arrow dimmed) and
// 6..10 (down arrow dimmed). The screens take an arrow press only while the
// arrow is lit (opacity 255, see isLit), so the two operations alternate.
// Should a screen call one out of turn, items outside 1..itemsPerCategory
// and places outside 1..itemsPerPage are skipped: nothing is looked up out
// of range, and the page simply shows fewer thumbnails.
//
// A null arrow is skipped. The parking position is in the thumbnails'
// parent's coordinates.

#include <functional>
#include <vector>

#include "plat/core/Geometry.h"

namespace plat {
class Sprite;
}

struct ThumbnailPagerDefinition {
    int categories = 5;
    int itemsPerCategory = 10;
    int itemsPerPage = 5;
    // Place k (1..itemsPerPage) is places[k - 1].
    std::vector<plat::Vec2> places;
    plat::Vec2 parking{100000.f, 100000.f};
};

class ThumbnailPager {
public:
    static constexpr int kDimmed = 150;
    static constexpr int kLit = 255;

    using Lookup = std::function<plat::Sprite*(int category, int item)>;

    ThumbnailPager() = default;
    ThumbnailPager(ThumbnailPagerDefinition definition, Lookup thumbnail);

    void setArrows(plat::Sprite* up, plat::Sprite* down);

    void hideAll();
    void showFirstPage(int category);
    void resetForTab();
    void nextPage(int category);
    void previousPage(int category);

    // Whether an arrow takes a press (opacity 255).
    static bool isLit(const plat::Sprite* arrow);

    const ThumbnailPagerDefinition& definition() const { return def_; }
    plat::Sprite* upArrow() const { return up_; }
    plat::Sprite* downArrow() const { return down_; }
    bool pagedOnce() const { return pagedOnce_; }
    int pageStart() const { return pageStart_; }
    int pageEnd() const { return pageEnd_; }
    int pageEndBase() const { return pageEndBase_; }

private:
    // Thumbnails first + 1 .. last of `category` to places 1.. in turn.
    void placeRange(int category, int first, int last, bool logEach);
    plat::Sprite* thumb(int category, int item) const;

    ThumbnailPagerDefinition def_;
    Lookup thumbnail_;
    plat::Sprite* up_ = nullptr;
    plat::Sprite* down_ = nullptr;
    bool pagedOnce_ = false;
    int pageStart_ = 0;
    int pageEnd_ = 0;
    int pageEndBase_ = 0;
};
