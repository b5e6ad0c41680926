// The paged thumbnail panel shared by the dress-up and make-up scenes: which
// thumbnails stand on the places after each operation, the arrows' opacity,
// the paging state and its log lines.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ThumbnailPager.h"
#include "ToolkitTestSupport.h"
#include "plat/render/Sprite.h"

using namespace plat;

namespace {

class ThumbnailPagerTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Layer* layer = startScreen();
        for (int c = 1; c <= 5; ++c)
            for (int i = 1; i <= 10; ++i) {
                Sprite* s = Sprite::create();
                s->setScale(0.3f);
                layer->addChild(s);
                thumbs_[c][i] = s;
            }
        up_ = Sprite::create();
        down_ = Sprite::create();
        layer->addChild(up_);
        layer->addChild(down_);
        ThumbnailPagerDefinition def;
        def.places = {Vec2(255, 546), Vec2(255, 448), Vec2(255, 362), Vec2(255, 272), Vec2(255, 181)};
        pager_ = ThumbnailPager(def, [this](int c, int i) { return thumbs_[c][i]; });
        pager_.setArrows(up_, down_);
        pager_.resetForTab();
    }

    // For each place 1..5, the item of `category` standing there (0: none);
    // and the number of thumbnails of any category off the parking position.
    std::vector<int> itemsOnPlaces(int category) const {
        std::vector<int> out;
        for (const Vec2& place : pager_.definition().places) {
            int found = 0;
            for (int i = 1; i <= 10; ++i)
                if (thumbs_[category][i] && thumbs_[category][i]->getPosition() == place) found = i;
            out.push_back(found);
        }
        return out;
    }
    int inView() const {
        int n = 0;
        for (int c = 1; c <= 5; ++c)
            for (int i = 1; i <= 10; ++i)
                n += thumbs_[c][i] && !(thumbs_[c][i]->getPosition() == Vec2(100000, 100000));
        return n;
    }

    std::array<std::array<Sprite*, 11>, 6> thumbs_{};
    Sprite* up_ = nullptr;
    Sprite* down_ = nullptr;
    ThumbnailPager pager_;
};

TEST_F(ThumbnailPagerTest, FirstPageShowsItemsOneToFiveOfTheCategoryOnly) {
    pager_.showFirstPage(2);
    pager_.showFirstPage(3);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(inView(), 5);
    EXPECT_FLOAT_EQ(thumbs_[3][1]->getScaleX(), 1.0f);  // screenScale in a 1024 x 768 window
    EXPECT_TRUE(toolkittest::countLogged("show_item==3") == 1);
    // The arrows and the state are the reset's.
    EXPECT_EQ(up_->getOpacity(), 150);
    EXPECT_EQ(down_->getOpacity(), 255);
    EXPECT_FALSE(pager_.pagedOnce());
}

TEST_F(ThumbnailPagerTest, DownThenUpThenDownAgainAlternatesTheTwoPages) {
    pager_.showFirstPage(3);
    Recorder::instance().clear();

    pager_.nextPage(3);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(inView(), 5);
    EXPECT_EQ(down_->getOpacity(), 150);
    EXPECT_EQ(up_->getOpacity(), 255);
    EXPECT_TRUE(pager_.pagedOnce());
    EXPECT_EQ(pager_.pageStart(), 5);
    EXPECT_EQ(pager_.pageEnd(), 10);
    EXPECT_EQ(toolkittest::logTexts(),
              (std::vector<std::string>{"starting_loop_next==5", "temp_choise_next==10", "i==6", "i==7", "i==8", "i==9",
                                        "i==10"}));
    Recorder::instance().clear();

    pager_.previousPage(3);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(inView(), 5);
    EXPECT_EQ(up_->getOpacity(), 150);
    EXPECT_EQ(down_->getOpacity(), 255);
    EXPECT_EQ(toolkittest::logTexts(),
              (std::vector<std::string>{"starting_loop_prv==0", "temp_choise_prv==5", "starting_loop_next==0",
                                        "temp_choise_next==5"}));

    pager_.nextPage(3);
    EXPECT_EQ(itemsOnPlaces(3), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(down_->getOpacity(), 150);
}

TEST_F(ThumbnailPagerTest, TabResetAfterPagingShowsTheNewCategorysFirstPage) {
    pager_.showFirstPage(1);
    pager_.nextPage(1);
    pager_.resetForTab();
    pager_.showFirstPage(4);
    EXPECT_EQ(itemsOnPlaces(4), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(inView(), 5);
    EXPECT_EQ(up_->getOpacity(), 150);
    EXPECT_EQ(down_->getOpacity(), 255);
    EXPECT_EQ(pager_.pageStart(), 0);
    EXPECT_EQ(pager_.pageEndBase(), 0);
    // And paging from there works as from the start.
    pager_.nextPage(4);
    EXPECT_EQ(itemsOnPlaces(4), (std::vector<int>{6, 7, 8, 9, 10}));
}

// Calls out of turn (a screen that ignored the dimmed arrow) never reach
// past the ten items or the five places.
TEST_F(ThumbnailPagerTest, OutOfTurnCallsStayInRange) {
    pager_.showFirstPage(5);
    pager_.nextPage(5);
    pager_.nextPage(5);  // past the last page: nothing to show
    EXPECT_EQ(inView(), 0);
    pager_.resetForTab();
    pager_.previousPage(5);  // before the first page
    EXPECT_EQ(inView(), 0);
    pager_.previousPage(5);
    EXPECT_EQ(inView(), 0);
}

TEST_F(ThumbnailPagerTest, NullThumbnailsAndArrowsAreSkipped) {
    thumbs_[2][3] = nullptr;
    ThumbnailPager bare(pager_.definition(), [this](int c, int i) { return thumbs_[c][i]; });
    bare.resetForTab();
    bare.showFirstPage(2);
    EXPECT_EQ(itemsOnPlaces(2), (std::vector<int>{1, 2, 0, 4, 5}));
    bare.nextPage(2);
    bare.previousPage(2);
    EXPECT_FALSE(ThumbnailPager::isLit(nullptr));
}

}  // namespace
