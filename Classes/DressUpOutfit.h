#pragma once
// The dress-up items as data: for each of the five categories (the tabs of
// DressUpView: 1 caps, 2 glasses, 3 outfits, 4 shoes, 5 gloves) the global
// that holds the choice, the value a thumbnail stores, the reaction and the
// prompt voice, the picture that flies to the body and where to, the burst,
// the delay of the slot switch, the debug lines of a tap, and the skeleton
// slots of "Tovik_Dress_Up.json" that every switch hides first and that each
// value shows. The scene reads only this table; it holds no item rule of its
// own.
//
// Values: thumbnail j (1..10) of a category stores j + valueOffset, so caps,
// outfits, shoes and gloves store j - 1 (0 is the default look) and glasses
// store j (1..10; 0 means nothing chosen yet in this run and shows no
// glasses). thumbnailFor(v) is the inverse.
//
// Slots: a slot is shown with its colour alpha 1 and hidden with alpha 0;
// its attachment is never changed. The names are the skeleton's own, odd
// spellings and letter case included ("1_cap", "7_Cap_Back", "2_Back_Cloth",
// "1_Sleve_L", "Defaul_Pent"). The outfit's back cloth "2_Back_Cloth" is in
// the outfits' hidden-first list and shown again by value 2, so it shows
// with outfit 2 only. itemSlots() are the slots the scene's build hides:
// every hidden-first slot except the ten default slots (defaultSlots()),
// which the restore at entry settles.
//
// Flight: `flyingPicture` is a printf pattern of one int, the value plus
// pictureOffset ("used_glass_0%d.png" with value - 1); one sprite flies to
// each of `targets` (gloves: two). Targets and the burst point are design
// units times (POSX, POSY); the burst point's x also gets + I5_Width,
// unscaled (see DressUpView). No burst when the value is burstSkippedFor.
//
// missingFromSkeleton() checks a skeleton node against the table: every
// slot and every animation the scene asks for, in table order, that the
// skeleton lacks. The scene logs each one once and skips it when switching.

#include <array>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"

namespace plat {
class SkeletonAnimation;
}

// DressUpOutfit.cpp writes its table as rows in this field order.
struct DressUpCategory {
    int id = 0;                  // 1..5, the tab
    const char* name = "";       // for log lines
    int* global = nullptr;       // the choice, kept for the run
    int valueOffset = 0;         // thumbnail j stores j + valueOffset
    const char* thumbnailPicture = "";  // pattern of j - 1
    const char* reaction = "";   // animation on track 1
    const char* prompt = "";     // the tab's voice
    // Debug lines of a tap on the default, the chosen again, another item;
    // null: no line.
    const char* logDefault = nullptr;
    const char* logAgain = nullptr;
    const char* logOther = nullptr;
    // Flight.
    const char* flyingPicture = "";
    int pictureOffset = 0;
    std::vector<plat::Vec2> targets;
    float flightTime = 0.f;
    plat::Vec2 burstPoint;
    int burstSkippedFor = 0;
    float switchDelay = 0.f;
    // Slots.
    std::vector<std::string> hiddenFirst;
    std::vector<std::vector<std::string>> shown;  // by value 0..10

    int valueFor(int thumbnail) const { return thumbnail + valueOffset; }
    int thumbnailFor(int value) const { return value - valueOffset; }
    // The slots value `v` shows; none for a value outside the table.
    const std::vector<std::string>& shownFor(int v) const;
    // The flying picture's file for value `v`.
    std::string flyingPictureFor(int v) const;
    std::string thumbnailPictureFor(int thumbnail) const;
};

namespace DressUpOutfit {

constexpr int kCategories = 5;
constexpr int kThumbnails = 10;
constexpr const char* kSkeletonJson = "Tovik_Dress_Up.json";
constexpr const char* kSkeletonAtlas = "Tovik_Dress_Up.atlas";

// Category c, 1..5 (a value outside clamps to the nearest).
const DressUpCategory& category(int c);

const std::vector<std::string>& defaultSlots();
const std::vector<std::string>& itemSlots();
// Every animation the scene plays: the idle clips, the reactions.
const std::vector<std::string>& animations();
// The idle queue's six clips, in their order (random % 6 picks one).
const std::array<const char*, 6>& idleAnimations();
// Praise voice r (0..7).
const char* praiseVoice(int r);

// Slots and animations of the table that `skeleton` lacks (null: all).
std::vector<std::string> missingFromSkeleton(const plat::SkeletonAnimation* skeleton);

}  // namespace DressUpOutfit
