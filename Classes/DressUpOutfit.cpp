/*
 * Builds the five-row table behind the dress-up items once and answers lookups from it. buildTable
 * writes the fixed fields of each row, then startWith, addValues and addOutfitValues fill two slot
 * lists per row: hiddenFirst, and shown, whose index is the stored value. The lists that span
 * rows, such as itemSlots and animations, are derived on first call and kept in function statics,
 * so the references handed out stay valid while the program runs. The table itself is const after
 * that; what varies is the int each row points at through global.
 */
#include "DressUpOutfit.h"

#include <algorithm>

#include "GameGlobals.h"
#include "plat/core/Log.h"
#include "plat/skeleton/SkeletonAnimation.h"

using namespace plat;

namespace {

using Names = std::vector<std::string>;

std::string numbered(const char* pattern, int n) { return plat::formatString(pattern, n); }

const Names kDefaultCap = {"Default_Cap_Red_Part", "Default_Cap_White_Part_1", "Default_Cap_White_Part_2"};
const Names kDefaultOutfit = {"Default_L_Slive", "Default_R_Slive", "Defaul_Pent", "Default_Shirt"};
const Names kDefaultShoes = {"Default_Shoes"};
const Names kDefaultGloves = {"Default_R_Glove", "Default_L_Glove"};

// The slots of cap value v (1..9).
Names capSlots(int v) {
    // The pattern below would give "1_Cap", but this slot is spelled with a small c.
    if (v == 1) return {"1_cap"};
    if (v == 7) return {"7_Cap_Back", "7_Cap_Top"};
    return {numbered("%d_Cap", v)};
}

// The slots of outfit value v (1..9).
Names outfitSlots(int v) {
    if (v == 1) return {"1_Pent", "1_Shirt", "1_Sleve_L", "1_Sleve_R"};
    // The dress replaces the Pent and Shirt pair, so value 9 has three slots where the pattern
    // would give four.
    if (v == 9) return {"9_Dress", "9_L_Slive", "9_R_Slive"};
    Names out = {numbered("%d_Pent", v), numbered("%d_Shirt", v), numbered("%d_L_Slive", v),
                 numbered("%d_R_Slive", v)};
    if (v == 2) out.push_back("2_Back_Cloth");
    return out;
}

// `more` must be a different vector from `to`: inserting a vector's own range into itself is
// undefined.
void append(Names& to, const Names& more) { to.insert(to.end(), more.begin(), more.end()); }

// Value 0 shows `defaults`, and every switch hides them first.
void startWith(DressUpCategory& c, const Names& defaults) {
    // Has to run before the values are added, because the defaults must land at index 0 of shown.
    append(c.hiddenFirst, defaults);
    c.shown.push_back(defaults);
}

// Values first..last each show slotsOf(v), and every switch hides them first.
template <class SlotsOf>
void addValues(DressUpCategory& c, int first, int last, SlotsOf slotsOf) {
    // The push position is the value, so `first` must equal shown.size() on entry. For caps,
    // startWith leaves one entry and values 1..9 then land at indexes 1..9, ten entries in all.
    for (int v = first; v <= last; ++v) {
        append(c.hiddenFirst, slotsOf(v));
        c.shown.push_back(slotsOf(v));
    }
}

// The outfits hide their parts kind by kind, not value by value.
void addOutfitValues(DressUpCategory& c) {
    // Stops at 8 because value 9 has neither a Pent nor a Shirt slot.
    for (int v = 1; v <= 8; ++v) c.hiddenFirst.push_back(numbered("%d_Pent", v));
    for (int v = 1; v <= 8; ++v) c.hiddenFirst.push_back(numbered("%d_Shirt", v));
    c.hiddenFirst.push_back("9_Dress");
    append(c.hiddenFirst, {"1_Sleve_L", "1_Sleve_R"});
    // Starts at 2 because the sleeves of outfit 1 are the differently spelled Sleve pair added
    // above.
    for (int v = 2; v <= 9; ++v) append(c.hiddenFirst, {numbered("%d_L_Slive", v), numbered("%d_R_Slive", v)});
    c.hiddenFirst.push_back("2_Back_Cloth");
    // Fills shown only. Each name outfitSlots returns must also be in one of the groups above, or
    // that part would stay visible after the next switch.
    for (int v = 1; v <= 9; ++v) c.shown.push_back(outfitSlots(v));
}

std::array<DressUpCategory, 5> buildTable() {
    // One row a category, in the order of DressUpCategory's fields: id, name,
    // global, valueOffset, thumbnailPicture, reaction, prompt; logDefault,
    // logAgain, logOther; flyingPicture, pictureOffset, targets, flightTime,
    // burstPoint, burstSkippedFor, switchDelay; the slots, filled below.
    std::array<DressUpCategory, 5> t = {{
        {1, "caps", &Dress_Up_cap, -1, "thumb_Cap-%d.png", "Dress up_cap", "Choose a Fancy Cap.mp3",
         "change_Defult", "change_no", "change",
         "used_cap-%d.png", 0, {Vec2(669, 659)}, 0.35f, Vec2(677, 647), 0, 0.35f, {}, {}},
        {2, "glasses", &Dress_up_glass, 0, "thumb_glass_%d.png", "Wow", "Select a right Glaases.mp3",
         nullptr, "change_no_glass", "change_glass",
         "used_glass_0%d.png", -1, {Vec2(686, 565)}, 0.3f, Vec2(684, 561), 1, 0.2f, {}, {}},
        {3, "outfits", &Dress_Up_Dress, -1, "thumb_Dress-%d.png", "Dress_Up", "Choose the perfect outfit.mp3",
         "change_Defult_glass", "change_no_glass", "change_glass",
         "Used_Dress-%d.png", 0, {Vec2(688, 357)}, 0.3f, Vec2(675, 371), 0, 0.2f, {}, {}},
        {4, "shoes", &Dress_Up_Shose, -1, "thumb_Shoes-%d.png", "Dress_Up_Shoes",
         "Select a good pair of Shoes.mp3",
         "change_Defult_shose", "change_no_shose", "change_shose",
         "used_shoes-%d.png", 0, {Vec2(681, 199)}, 0.3f, Vec2(683, 191), 0, 0.2f, {}, {}},
        {5, "gloves", &Dress_up_Glovse, -1, "thumb_Glove-%d.png", "Use_Gloves",
         "It's cold choose some gloves for me.mp3",
         "change_Defult_glass", "change_no_glass", "change_glass",
         "used_Glove-%d.png", 0, {Vec2(523, 321), Vec2(858, 328)}, 0.3f, Vec2(652, 393), 0, 0.2f, {}, {}},
    }};
    DressUpCategory& caps = t[0];
    startWith(caps, kDefaultCap);
    addValues(caps, 1, 9, capSlots);

    DressUpCategory& glasses = t[1];
    // The empty entry occupies index 0, so Goggles_1 lands at index 1. Without it each pair would
    // show one value off.
    glasses.shown.push_back({});  // 0: nothing chosen yet
    // Runs to 10, not 9, because the glasses' valueOffset is 0 and thumbnail 10 stores 10.
    addValues(glasses, 1, 10, [](int v) { return Names{numbered("Goggles_%d", v)}; });

    DressUpCategory& outfits = t[2];
    startWith(outfits, kDefaultOutfit);
    addOutfitValues(outfits);

    DressUpCategory& shoes = t[3];
    startWith(shoes, kDefaultShoes);
    addValues(shoes, 1, 9, [](int v) { return Names{numbered("%d_Shoes", v)}; });

    DressUpCategory& gloves = t[4];
    startWith(gloves, kDefaultGloves);
    addValues(gloves, 1, 9, [](int v) { return Names{numbered("%d_L_Glove", v), numbered("%d_R_Glove", v)}; });
    return t;
}

// The first call builds the table from the name lists at the top, so it must not come from another
// source file's static initialiser, which may run before those lists exist.
const std::array<DressUpCategory, 5>& table() {
    static const std::array<DressUpCategory, 5> t = buildTable();
    return t;
}

}  // namespace

const std::vector<std::string>& DressUpCategory::shownFor(int v) const {
    static const std::vector<std::string> none;
    // Glasses have 11 entries and the other rows 10, so value 10 finds Goggles_10 for glasses but
    // the empty list for caps.
    if (v < 0 || static_cast<size_t>(v) >= shown.size()) return none;
    return shown[static_cast<size_t>(v)];
}

// Glasses value 3 has pictureOffset -1 and gives "used_glass_02.png"; cap value 3 has offset 0 and
// gives "used_cap-3.png".
std::string DressUpCategory::flyingPictureFor(int v) const { return numbered(flyingPicture, v + pictureOffset); }

// Pictures count from 0: thumbnail 1 of the caps is "thumb_Cap-0.png".
std::string DressUpCategory::thumbnailPictureFor(int thumbnail) const { return numbered(thumbnailPicture, thumbnail - 1); }

namespace DressUpOutfit {

// The clamp keeps the index inside the array: 0 gives the caps row and 9 the gloves row.
const DressUpCategory& category(int c) { return table()[static_cast<size_t>(std::clamp(c, 1, kCategories) - 1)]; }

const std::vector<std::string>& defaultSlots() {
    static const Names d = [] {
        Names out = kDefaultCap;
        append(out, kDefaultOutfit);
        append(out, kDefaultShoes);
        append(out, kDefaultGloves);
        return out;
    }();
    return d;
}

const std::vector<std::string>& itemSlots() {
    static const Names items = [] {
        Names out;
        const Names& defaults = defaultSlots();
        // Every row but the glasses starts its hiddenFirst with default names, so they are
        // filtered out here. The rest keep table order.
        for (const DressUpCategory& c : table())
            for (const std::string& s : c.hiddenFirst)
                if (std::find(defaults.begin(), defaults.end(), s) == defaults.end()) out.push_back(s);
        return out;
    }();
    return items;
}

const std::array<const char*, 6>& idleAnimations() {
    static const std::array<const char*, 6> idle = {"Idle_1", "Idle_1_EB", "Wow", "Laugh", "Happy", "Lookaround"};
    return idle;
}

const std::vector<std::string>& animations() {
    static const Names all = [] {
        Names out = {"Idle", "Idle_EB"};
        for (const char* a : idleAnimations()) out.push_back(a);
        // "Wow" is both an idle clip and the glasses' reaction and is listed once, which makes
        // twelve names.
        for (const DressUpCategory& c : table())
            if (std::find(out.begin(), out.end(), c.reaction) == out.end()) out.push_back(c.reaction);
        return out;
    }();
    return all;
}

const char* praiseVoice(int r) {
    static const char* const voices[8] = {"Amazing Job.mp3", "Fantastic.mp3", "Marvelous.mp3", "That was perfect.mp3",
                                          "Wow.mp3",         "Very Good.mp3", "Wonderful.mp3", "Super cool.mp3"};
    // The mask keeps any int in range: 9 picks voice 1 and -1 picks voice 7.
    return voices[r & 7];
}

std::vector<std::string> missingFromSkeleton(const SkeletonAnimation* skeleton) {
    std::vector<std::string> missing;
    Names slots = defaultSlots();
    append(slots, itemSlots());
    for (const std::string& s : slots)
        if (!skeleton || !skeleton->findSlot(s)) missing.push_back(s);
    for (const std::string& a : animations())
        if (!skeleton || !skeleton->findAnimation(a)) missing.push_back(a);
    return missing;
}

}  // namespace DressUpOutfit
