// The outfit table against the placeholder skeleton: every slot and
// animation the scene switches exists, and every (category, value) shows
// exactly its own slots on the character - checked against the slot names
// written out here by hand, odd spellings and all.

#include <map>

#include "DressUpTestSupport.h"
#include "GameGlobals.h"

using namespace plat;
using dressuptest::DressUpTest;

namespace {

using Names = std::set<std::string>;

// What value v of category c shows, written out independently of the table.
Names expectedShown(int c, int v) {
    auto f = [](const char* pattern, int n) { return plat::formatString(pattern, n); };
    switch (c) {
        case 1:
            if (v == 0) return {"Default_Cap_Red_Part", "Default_Cap_White_Part_1", "Default_Cap_White_Part_2"};
            if (v == 1) return {"1_cap"};
            if (v == 7) return {"7_Cap_Back", "7_Cap_Top"};
            return {f("%d_Cap", v)};
        case 2:
            if (v == 0) return {};
            return {f("Goggles_%d", v)};
        case 3:
            if (v == 0) return {"Default_L_Slive", "Default_R_Slive", "Defaul_Pent", "Default_Shirt"};
            if (v == 1) return {"1_Pent", "1_Shirt", "1_Sleve_L", "1_Sleve_R"};
            if (v == 2) return {"2_Pent", "2_Shirt", "2_L_Slive", "2_R_Slive", "2_Back_Cloth"};
            if (v == 9) return {"9_Dress", "9_L_Slive", "9_R_Slive"};
            return {f("%d_Pent", v), f("%d_Shirt", v), f("%d_L_Slive", v), f("%d_R_Slive", v)};
        case 4:
            if (v == 0) return {"Default_Shoes"};
            return {f("%d_Shoes", v)};
        default:
            if (v == 0) return {"Default_R_Glove", "Default_L_Glove"};
            return {f("%d_L_Glove", v), f("%d_R_Glove", v)};
    }
}

int* globalOf(int c) {
    int* globals[6] = {nullptr, &Dress_Up_cap, &Dress_up_glass, &Dress_Up_Dress, &Dress_Up_Shose, &Dress_up_Glovse};
    return globals[c];
}

class DressUpOutfitTest : public DressUpTest {};

TEST_F(DressUpOutfitTest, PlaceholderSkeletonHoldsEverySlotAndAnimation) {
    enterDressUp();
    EXPECT_TRUE(view_->getMissingSkeletonParts().empty());
    for (const char* anim : {"Idle", "Idle_EB", "Idle_1", "Idle_1_EB", "Wow", "Laugh", "Happy", "Lookaround",
                             "Dress up_cap", "Dress_Up", "Dress_Up_Shoes", "Use_Gloves"})
        EXPECT_NE(skeleton()->findAnimation(anim), nullptr) << anim;
    // 10 defaults, 10 caps slots (7 has two), 10 glasses, 8 + 8 + 1 outfit
    // bodies, 9 x 2 sleeves, the back cloth, 9 shoes, 9 x 2 gloves.
    EXPECT_EQ(dressuptest::tableSlots().size(), 10u + 10u + 10u + 17u + 18u + 1u + 9u + 18u);
}

// Each value stored, the others at their default: the scene's build and
// restore show exactly that value's slots and the other categories' defaults.
TEST_F(DressUpOutfitTest, EveryCategoryAndValueShowsExactlyItsSlots) {
    launchToMainScreen();
    for (int c = 1; c <= 5; ++c) {
        const int last = c == 2 ? 10 : 9;
        for (int v = 0; v <= last; ++v) {
            resetDressUpAndMakeupChoices();
            *globalOf(c) = v;
            DressUpView* view = DressUpView::create();
            ASSERT_NE(view, nullptr);
            Names expected = expectedShown(c, v);
            for (int other = 1; other <= 5; ++other)
                if (other != c) {
                    Names d = expectedShown(other, 0);
                    expected.insert(d.begin(), d.end());
                }
            EXPECT_EQ(dressuptest::shownSlots(view->getSkeleton()), expected) << "category " << c << " value " << v;
        }
    }
}

// The same through the switch a tap schedules: from any earlier item of the
// category, the new value shows only its own slots (the back cloth goes with
// outfit 2 only).
TEST_F(DressUpOutfitTest, SwitchingFromItemToItemLeavesOnlyTheNewItem) {
    enterAndWait();
    const std::vector<std::pair<int, std::vector<int>>> walks = {
        {1, {8, 2, 1, 10, 8}},      // caps: 7, 1, default, 9, 7
        {2, {3, 10, 2}},            // glasses 3, 10, 2
        {3, {3, 2, 10, 3, 1}},      // outfits: 2, 1, 9, 2, default
        {4, {4, 10, 1}},            // shoes 3, 9, default
        {5, {2, 6, 1}},             // gloves 1, 5, default
    };
    for (const auto& [c, thumbs] : walks) {
        if (c != 1) selectTab(c);
        for (int j : thumbs) {
            tapThumbnail(j);
            TestClock::tickSeconds(0.5);
            const int v = c == 2 ? j : j - 1;
            Names shownNow = shown();
            for (const std::string& s : DressUpOutfit::category(c).hiddenFirst) {
                const bool want = expectedShown(c, v).count(s) > 0;
                EXPECT_EQ(shownNow.count(s) > 0, want) << "category " << c << " thumbnail " << j << " slot " << s;
            }
            EXPECT_EQ(*globalOf(c), v);
        }
    }
}

}  // namespace
