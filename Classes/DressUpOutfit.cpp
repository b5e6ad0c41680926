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
    if (v == 1) return {"1_cap"};
    if (v == 7) return {"7_Cap_Back", "7_Cap_Top"};
    return {numbered("%d_Cap", v)};
}

// The slots of outfit value v (1..9).
Names outfitSlots(int v) {
    if (v == 1) return {"1_Pent", "1_Shirt", "1_Sleve_L", "1_Sleve_R"};
    if (v == 9) return {"9_Dress", "9_L_Slive", "9_R_Slive"};
    Names out = {numbered("%d_Pent", v), numbered("%d_Shirt", v), numbered("%d_L_Slive", v),
                 numbered("%d_R_Slive", v)};
    if (v == 2) out.push_back("2_Back_Cloth");
    return out;
}

void append(Names& to, const Names& more) { to.insert(to.end(), more.begin(), more.end()); }

DressUpCategory caps() {
    DressUpCategory c;
    c.id = 1;
    c.name = "caps";
    c.global = &Dress_Up_cap;
    c.valueOffset = -1;
    c.thumbnailPicture = "thumb_Cap-%d.png";
    c.reaction = "Dress up_cap";
    c.prompt = "Choose a Fancy Cap.mp3";
    c.logDefault = "change_Defult";
    c.logAgain = "change_no";
    c.logOther = "change";
    c.flyingPicture = "used_cap-%d.png";
    c.targets = {Vec2(669, 659)};
    c.flightTime = 0.35f;
    c.burstPoint = Vec2(677, 647);
    c.burstSkippedFor = 0;
    c.switchDelay = 0.35f;
    c.hiddenFirst = kDefaultCap;
    c.shown.push_back(kDefaultCap);
    for (int v = 1; v <= 9; ++v) {
        append(c.hiddenFirst, capSlots(v));
        c.shown.push_back(capSlots(v));
    }
    return c;
}

DressUpCategory glasses() {
    DressUpCategory c;
    c.id = 2;
    c.name = "glasses";
    c.global = &Dress_up_glass;
    c.valueOffset = 0;
    c.thumbnailPicture = "thumb_glass_%d.png";
    c.reaction = "Wow";
    c.prompt = "Select a right Glaases.mp3";
    c.logAgain = "change_no_glass";
    c.logOther = "change_glass";
    c.flyingPicture = "used_glass_0%d.png";
    c.pictureOffset = -1;
    c.targets = {Vec2(686, 565)};
    c.flightTime = 0.3f;
    c.burstPoint = Vec2(684, 561);
    c.burstSkippedFor = 1;
    c.switchDelay = 0.2f;
    c.shown.push_back({});  // 0: nothing chosen yet
    for (int v = 1; v <= 10; ++v) {
        c.hiddenFirst.push_back(numbered("Goggles_%d", v));
        c.shown.push_back({numbered("Goggles_%d", v)});
    }
    return c;
}

DressUpCategory outfits() {
    DressUpCategory c;
    c.id = 3;
    c.name = "outfits";
    c.global = &Dress_Up_Dress;
    c.valueOffset = -1;
    c.thumbnailPicture = "thumb_Dress-%d.png";
    c.reaction = "Dress_Up";
    c.prompt = "Choose the perfect outfit.mp3";
    c.logDefault = "change_Defult_glass";
    c.logAgain = "change_no_glass";
    c.logOther = "change_glass";
    c.flyingPicture = "Used_Dress-%d.png";
    c.targets = {Vec2(688, 357)};
    c.flightTime = 0.3f;
    c.burstPoint = Vec2(675, 371);
    c.burstSkippedFor = 0;
    c.switchDelay = 0.2f;
    c.hiddenFirst = kDefaultOutfit;
    for (int v = 1; v <= 8; ++v) c.hiddenFirst.push_back(numbered("%d_Pent", v));
    for (int v = 1; v <= 8; ++v) c.hiddenFirst.push_back(numbered("%d_Shirt", v));
    c.hiddenFirst.push_back("9_Dress");
    append(c.hiddenFirst, {"1_Sleve_L", "1_Sleve_R"});
    for (int v = 2; v <= 9; ++v) append(c.hiddenFirst, {numbered("%d_L_Slive", v), numbered("%d_R_Slive", v)});
    c.hiddenFirst.push_back("2_Back_Cloth");
    c.shown.push_back(kDefaultOutfit);
    for (int v = 1; v <= 9; ++v) c.shown.push_back(outfitSlots(v));
    return c;
}

DressUpCategory shoes() {
    DressUpCategory c;
    c.id = 4;
    c.name = "shoes";
    c.global = &Dress_Up_Shose;
    c.valueOffset = -1;
    c.thumbnailPicture = "thumb_Shoes-%d.png";
    c.reaction = "Dress_Up_Shoes";
    c.prompt = "Select a good pair of Shoes.mp3";
    c.logDefault = "change_Defult_shose";
    c.logAgain = "change_no_shose";
    c.logOther = "change_shose";
    c.flyingPicture = "used_shoes-%d.png";
    c.targets = {Vec2(681, 199)};
    c.flightTime = 0.3f;
    c.burstPoint = Vec2(683, 191);
    c.burstSkippedFor = 0;
    c.switchDelay = 0.2f;
    c.hiddenFirst = kDefaultShoes;
    c.shown.push_back(kDefaultShoes);
    for (int v = 1; v <= 9; ++v) {
        c.hiddenFirst.push_back(numbered("%d_Shoes", v));
        c.shown.push_back({numbered("%d_Shoes", v)});
    }
    return c;
}

DressUpCategory gloves() {
    DressUpCategory c;
    c.id = 5;
    c.name = "gloves";
    c.global = &Dress_up_Glovse;
    c.valueOffset = -1;
    c.thumbnailPicture = "thumb_Glove-%d.png";
    c.reaction = "Use_Gloves";
    c.prompt = "It's cold choose some gloves for me.mp3";
    c.logDefault = "change_Defult_glass";
    c.logAgain = "change_no_glass";
    c.logOther = "change_glass";
    c.flyingPicture = "used_Glove-%d.png";
    c.targets = {Vec2(523, 321), Vec2(858, 328)};
    c.flightTime = 0.3f;
    c.burstPoint = Vec2(652, 393);
    c.burstSkippedFor = 0;
    c.switchDelay = 0.2f;
    c.hiddenFirst = kDefaultGloves;
    c.shown.push_back(kDefaultGloves);
    for (int v = 1; v <= 9; ++v) {
        append(c.hiddenFirst, {numbered("%d_L_Glove", v), numbered("%d_R_Glove", v)});
        c.shown.push_back({numbered("%d_L_Glove", v), numbered("%d_R_Glove", v)});
    }
    return c;
}

const std::array<DressUpCategory, 5>& table() {
    static const std::array<DressUpCategory, 5> t = {caps(), glasses(), outfits(), shoes(), gloves()};
    return t;
}

}  // namespace

const std::vector<std::string>& DressUpCategory::shownFor(int v) const {
    static const std::vector<std::string> none;
    if (v < 0 || static_cast<size_t>(v) >= shown.size()) return none;
    return shown[static_cast<size_t>(v)];
}

std::string DressUpCategory::flyingPictureFor(int v) const { return numbered(flyingPicture, v + pictureOffset); }

std::string DressUpCategory::thumbnailPictureFor(int thumbnail) const { return numbered(thumbnailPicture, thumbnail - 1); }

namespace DressUpOutfit {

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
        for (const DressUpCategory& c : table())
            if (std::find(out.begin(), out.end(), c.reaction) == out.end()) out.push_back(c.reaction);
        return out;
    }();
    return all;
}

const char* praiseVoice(int r) {
    static const char* const voices[8] = {"Amazing Job.mp3", "Fantastic.mp3", "Marvelous.mp3", "That was perfect.mp3",
                                          "Wow.mp3",         "Very Good.mp3", "Wonderful.mp3", "Super cool.mp3"};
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
