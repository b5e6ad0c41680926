// The bath's build: what it creates and where, the items on the character's
// bones within reach of the tools, the entry locks, the opening voice, the
// back key and the cloud band.
#include <fstream>

#include "BathTestSupport.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "TransitionRoundFade.h"
#include "plat/render/TextureCache.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonDataCache.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/Label.h"
#include "plat/ui/ParticleSystem.h"

namespace bathtest {
namespace {

// Adds nothing to BathTest but its own suite name; the opened bath, the simulated input and the
// clock helpers are shared from there. The tests compare the built view with the tables below,
// which are written out by hand so that a changed value in the game's own data shows up as a
// failure.
class BathBuildTest : public BathTest {};

// The items on the character's bones, written out here.
struct DropRow {
    // The bone's name, then the item's offset from that bone. The item stands at the bone's
    // position plus this offset.
    const char* bone;
    float x, y;
};
// Order matters: drop k is row k - 1, so drop 31 is bone3 moved by (150, 60). Bones may repeat, as
// several drops are spread around bone3 and bone4 by offset alone.
const DropRow kDropRows[40] = {
    {"bone3", 0, 0},      {"bone40", 0, 0},     {"bone39", 0, 0},      {"bone38", 0, 0},     {"L_Hand", 0, 0},
    {"bone34", 0, 0},     {"bone33", 0, 0},     {"bone31", 0, 0},      {"bone35", 0, 0},     {"bone5", 0, 0},
    {"bone5", 0, 0},      {"Nose", 0, 0},       {"L_White", 0, 0},     {"L_Ear", 0, 0},      {"R_White", 0, 0},
    {"bone3", 300, -20},  {"R_Ear", 0, 0},      {"bone38", 0, 0},      {"Beard", 0, 0},      {"bone28", -30, 0},
    {"bone36", 0, 0},     {"bone37", 0, 0},     {"R_Hand", 0, 0},      {"bone42", 0, 0},     {"bone43", 0, 0},
    {"bone44", 0, 0},     {"bone45", 0, 0},     {"L_Ear", 0, 0},       {"bone4", 0, 0},      {"bone3", 0, 0},
    {"bone3", 150, 60},   {"bone3", 200, -60},  {"bone3", 280, 150},   {"bone3", 200, 150},  {"bone3", 250, 100},
    {"bone4", -150, 60},  {"bone4", -200, 60},  {"bone4", -280, -150}, {"bone4", -200, -150}, {"bone4", -250, -100},
};
// Scales before the design factors (both 1 in this window).
struct SpotRow {
    const char* picture;
    const char* bone;
    float x, y;
    float scaleX, scaleY;
    // Visibility only. Opacity is checked apart from it: the body foam is visible but starts at
    // opacity 0, while the dirt patches are hidden but start at 255, so an item has to have both
    // before it can be seen.
    bool shown;
};
// The first six lie on the body and are visible from the start; the last two belong to the face
// and start hidden.
const SpotRow kFoamRows[8] = {
    {"body_burt_1.png", "bone40", 30, 0, 2, 2, true},        {"body_burt_2.png", "bone44", -20, 0, 2, 2, true},
    {"body_burt_3.png", "bone38", 80, -60, 3, 2.5f, true},   {"body_burt_4.png", "bone42", -160, -60, 3, 2.5f, true},
    {"body_burt_5.png", "bone4", -200, -100, 3, 2.5f, true}, {"body_burt_6.png", "bone4", 200, -100, 3, 2.5f, true},
    {"face_durt_1.png", "bone34", 90, 80, 2.5f, 3, false},   {"face_durt_2.png", "bone36", -300, 60, 2.5f, 3, false},
};
// The same pictures, bones, offsets and scales as the two face rows of the foam table, but these
// are separate sprites, reached through getHairFoam.
const SpotRow kHairRows[2] = {
    {"face_durt_1.png", "bone34", 90, 80, 2.5f, 3, false},
    {"face_durt_2.png", "bone36", -300, 60, 2.5f, 3, false},
};
// These patches are sprites of their own, all hidden at first. The dirt seen at the start is drawn
// by the character's slots, which the build test checks through kDirtSlots.
const SpotRow kDirtRows[8] = {
    {"main_durt_body_1.png", "bone40", 30, 0, 2, 2, false},
    {"main_durt_body_2.png", "bone44", 0, 0, 3, 2.5f, false},
    {"main_durt_body_3.png", "bone4", -180, -150, 3, 2.5f, false},
    {"main_durt_body_4.png", "bone3", 160, 0, 3, 2.5f, false},
    {"main_durt_body_5.png", "bone4", -180, 0, 3, 2.5f, false},
    {"main_durt_body_6.png", "bone4", 190, 30, 3, 2.5f, false},
    {"main_durt_face_1.png", "bone34", 140, 0, 3, 2.5f, false},
    {"main_durt_face_2.png", "bone36", -140, 0, 3, 2.5f, false},
};

TEST_F(BathBuildTest, BuildsEveryPieceInItsPlace) {
    openBath(0);
    EXPECT_EQ(hostCallCount("Analytics.sendScreen(Velmorin : BathView)"), 1);
    EXPECT_EQ(bath_->getMenuLayer()->getLocalZOrder(), 100);
    EXPECT_EQ(bath_->getParticleLayer()->getLocalZOrder(), 100);

    // The wide-screen squeeze, and the pictures stretched back over it.
    EXPECT_FLOAT_EQ(bath_->getScaleX(), 0.8f);
    // The pictures sit inside the squeezed view: 0.8 times 1.3 is 1.04, so they end up slightly
    // wider than their unsqueezed size and leave no bare edge.
    EXPECT_FLOAT_EQ(bath_->getBackground()->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(bath_->getBathWater()->getScaleX(), 1.3f);
    EXPECT_EQ(bath_->getBackground()->getPictureName(), "Bath_View-BG.png");

    // The character: five "Idle" loops, no clothes, no face foam, dirty.
    plat::SkeletonAnimation* c = character();
    EXPECT_EQ(c->getFile(), "Tovik_Character For Animation.json");
    EXPECT_FLOAT_EQ(c->getScaleX(), 0.4f);
    EXPECT_EQ(c->getPosition(), Vec2(529, 72));
    EXPECT_EQ(c->getLocalZOrder(), 1);
    EXPECT_EQ(queuedNames(c->getCurrent(1)), (std::vector<std::string>{"Idle*", "Idle*", "Idle*", "Idle*", "Idle*"}));
    // Hidden at the build: the clothes and the face bubbles.
    for (const std::string& slot : gametest::joined({gametest::kClothesSlots, kFaceBubbleSlots}))
        EXPECT_EQ(bath_->slotAlpha(slot.c_str()), 0.f) << slot;
    // For a slot the character lacks, slotAlpha answers -1. So the 0 above and the 1 here also
    // prove that these slots exist.
    for (const std::string& slot : kDirtSlots) EXPECT_EQ(bath_->slotAlpha(slot.c_str()), 1.f) << slot;
    EXPECT_EQ(bath_->getIdleAnimations(), (std::vector<std::string>{"Lookaround", "Laugh", "Happy"}));
    // The log would hold this line if hiding the clothes had failed to find the slot, as the test
    // with the broken character shows.
    EXPECT_FALSE(logged("BathView: the character has no slot \"Shirt\""));

    // The first request: the shower in the bubble.
    plat::Sprite* bubble = bath_->getThinkingBubble();
    EXPECT_EQ(bubble->getParent(), c);
    EXPECT_EQ(bubble->getTag(), BathView::kBubbleTag);
    // The bubble is a child of the character, whose scale is 0.4, so 2.5 brings it back to a width
    // of 1 in the bath's space.
    EXPECT_FLOAT_EQ(bubble->getScaleX(), 2.5f);
    EXPECT_EQ(bubble->getAnchorPoint(), Vec2(0.7f, 0.7f));
    plat::Sprite* icon = bath_->getThinkingIcon();
    EXPECT_EQ(icon->getTag(), BathView::kThinkingIconTag);
    EXPECT_EQ(icon->getPictureName(), "panle_img_4.png");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    for (int n = 1; n <= 6; ++n) {
        // Exactly one icon carries the requested tag, and at the start it is the shower, matching
        // the icon in the bubble.
        EXPECT_EQ(bath_->getToolIcon(n)->getTag(), n == kShower ? BathView::kRequestedTag : BathView::kOtherToolTag);
        EXPECT_EQ(bath_->getToolIcon(n)->getPosition(), kIconHomes[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(bath_->getToolIcon(n)->getParent(), bath_->getPanelLayer());
        // The toothbrush has no picture to drag, so its getter gives null, and the checks below
        // must be skipped for it.
        if (n == kToothBrush) {
            EXPECT_EQ(bath_->getToolPicture(n), nullptr);
            continue;
        }
        EXPECT_FALSE(bath_->getToolPicture(n)->isVisible());
        EXPECT_EQ(bath_->getToolPicture(n)->getLocalZOrder(), 10);
        EXPECT_EQ(bath_->getToolPicture(n)->getPictureName(), plat::formatString("used_img_%d.png", n));
    }
    EXPECT_EQ(bath_->getToolPicture(kShower)->getAnchorPoint(), Vec2(0.5f, 0.85f));
    EXPECT_EQ(bath_->getPanelLayer()->getLocalZOrder(), 2);
    EXPECT_EQ(bath_->getBathStage(), kWetBody);

    // The invisible working areas and the cross.
    for (plat::Sprite* box : {bath_->getHitBoxA(), bath_->getHitBoxB()}) {
        // The picture only gives the box a size. The box is never seen, but its bounding box
        // decides what a tool reaches, so its scale of 2 matters.
        EXPECT_EQ(box->getPictureName(), "close.png");
        EXPECT_FALSE(box->isVisible());
        EXPECT_FLOAT_EQ(box->getScaleX(), 2.f);
        EXPECT_EQ(box->getLocalZOrder(), 3);
    }
    EXPECT_EQ(bath_->getWrongFlash()->getOpacity(), 0);
    EXPECT_FALSE(bath_->getToolSparkle()->isActive());

    // The items on their bones: dry drops, visible body foam, hidden counters.
    for (int k = 1; k <= 40; ++k) {
        SkeletonSprite* d = bath_->getDrop(k);
        const DropRow& at = kDropRows[k - 1];
        EXPECT_EQ(d->getPictureName(), "Drops-on-Face - Copy.png");
        EXPECT_STREQ(d->GetBoneName(), at.bone) << k;
        // The name alone would not show that the skeleton has such a bone; a bone that was found
        // does.
        EXPECT_NE(d->GetBone(), nullptr) << at.bone;
        EXPECT_EQ(d->GetOffsetX(), at.x);
        EXPECT_EQ(d->GetOffsetY(), at.y);
        EXPECT_FALSE(d->GetAttachedRotation());
        EXPECT_FALSE(d->GetAttachedScaling());
        EXPECT_EQ(d->getOpacity(), 0);
        EXPECT_FLOAT_EQ(d->getScaleX(), 2.f);
    }
    struct Group {
        const char* name;
        const SpotRow* rows;
        int n;
        // A pointer to the getter lets one loop check three groups of different lengths. The value
        // of opacity goes for the whole group, unlike the visibility, which is set row by row.
        SkeletonSprite* (BathView::*get)(int) const;
        int opacity;
    } groups[] = {
        {"foam", kFoamRows, 8, &BathView::getFoamSpot, 0},
        {"hair", kHairRows, 2, &BathView::getHairFoam, 0},
        {"dirt", kDirtRows, 8, &BathView::getDirtPatch, 255},
    };
    for (const auto& g : groups) {
        for (int k = 1; k <= g.n; ++k) {
            SCOPED_TRACE(plat::formatString("%s %d", g.name, k));
            const SpotRow& spot = g.rows[k - 1];
            // The brackets are needed because a call binds tighter than the member pointer
            // operator.
            SkeletonSprite* s = (bath_->*g.get)(k);
            EXPECT_EQ(s->getPictureName(), spot.picture);
            EXPECT_STREQ(s->GetBoneName(), spot.bone);
            EXPECT_NE(s->GetBone(), nullptr);
            EXPECT_EQ(s->GetOffsetX(), spot.x);
            EXPECT_EQ(s->GetOffsetY(), spot.y);
            EXPECT_FALSE(s->GetAttachedRotation());
            EXPECT_FALSE(s->GetAttachedScaling());
            EXPECT_EQ(s->isVisible(), spot.shown);
            EXPECT_EQ(s->getOpacity(), g.opacity);
            EXPECT_FLOAT_EQ(s->getScaleX(), spot.scaleX);
            EXPECT_FLOAT_EQ(s->getScaleY(), spot.scaleY);
        }
    }
}

// The placeholder character holds every item on his body, within reach of
// the shower (whose finger stops rising at y 500) and inside the window.
TEST_F(BathBuildTest, EveryItemStandsOnTheBodyWhereTheToolsReachIt) {
    openBath(0.1);
    // Gathers the drops, the foam and the hair foam. The dirt patches are not part of this reach
    // check.
    std::vector<const plat::Node*> items;
    for (int k = 1; k <= BathView::kDrops; ++k) items.push_back(bath_->getDrop(k));
    for (int k = 1; k <= BathView::kFoamCount; ++k) items.push_back(bath_->getFoamSpot(k));
    for (int i = 1; i <= BathView::kHairCount; ++i) items.push_back(bath_->getHairFoam(i));
    // The bounding box already includes the box's scale, so this is half the height that really
    // works.
    const float halfBox = bath_->getHitBoxA()->getBoundingBox().size.height / 2;
    for (const plat::Node* item : items) {
        // The cast is sound because every node in the list came from a getter that returns a
        // SkeletonSprite.
        SCOPED_TRACE(static_cast<const SkeletonSprite*>(item)->GetBoneName());
        const plat::Bone* bone = static_cast<const SkeletonSprite*>(item)->GetBone();
        ASSERT_NE(bone, nullptr);
        EXPECT_FLOAT_EQ(item->getPositionX(), bone->getWorldX() + static_cast<const SkeletonSprite*>(item)->GetOffsetX());
        const Vec2 w = bath_->worldOf(item);
        EXPECT_GT(w.x, 360.f);
        EXPECT_LT(w.x, 700.f);
        EXPECT_GT(w.y, 230.f);
        const Vec2 finger = fingerOver(kShower, item);
        // The tool's working box stands 100 above the finger. With the finger held at y 500 the
        // box centre is at 600, so an item at 620 is reached only if half the box is at least 20
        // high.
        EXPECT_LE(std::fabs(finger.y + 100 - w.y), halfBox) << "the shower reaches it";
        const Vec2 onScreen = world(finger);
        EXPECT_GT(onScreen.x, 0.f);
        EXPECT_GT(onScreen.y, 0.f);
    }
    // While he animates the items keep their own scale and rotation.
    TestClock::tickSeconds(3.3);
    for (const plat::Node* item : items) {
        EXPECT_EQ(item->getRotation(), 0.f);
        // The smallest starting width among these items is 2, so anything below that means a scale
        // was changed.
        EXPECT_GE(item->getScaleX(), 2.f);
    }
}

TEST_F(BathBuildTest, ShowBonesLabelsEveryBoneWhereItIs) {
    openBath(0.1);
    plat::SkeletonAnimation* c = character();
    const size_t before = c->getChildrenCount();
    bath_->ShowBones(c);
    const auto& bones = c->getSkeleton()->getBones();
    // Asserted, not just expected: the loop below uses one bone per label, and a wrong count could
    // run it past the end of the list.
    ASSERT_EQ(c->getChildrenCount(), before + bones.size());
    size_t i = 0;
    for (plat::Node* child : c->getChildren()) {
        auto* label = dynamic_cast<plat::Label*>(child);
        // The character has other children too, such as the thinking bubble. They are skipped
        // without moving on to the next bone.
        if (!label) continue;
        const plat::Bone& bone = *bones[i++];
        EXPECT_EQ(label->getString(), bone.getName());
        EXPECT_EQ(label->getPosition(), Vec2(bone.getWorldX(), bone.getWorldY()));
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 1.f));
        EXPECT_FLOAT_EQ(label->getScaleX(), 1.5f);
        EXPECT_EQ(label->getLocalZOrder(), 1);
    }
    EXPECT_EQ(i, bones.size());
}

TEST_F(BathBuildTest, InputIsOffFor4sAndTheEntryGateIgnoresTouchesTo5_5s) {
    openBath(0);
    const Vec2 soap = iconPoint(kSoap);
    // The entry has two locks, one after the other. At 3.8 s the dispatcher is off and nothing
    // hears the touch; at 4.3 s the layer hears it, but the view's own gate drops it until 5.5 s.
    TestClock::tickSeconds(3.8);
    EXPECT_FALSE(input_.touchDownAt(soap)) << "input off";
    input_.touchUpAt(soap);
    TestClock::tickSeconds(0.5);
    EXPECT_TRUE(inputOn());
    plat::Recorder::instance().clear();
    EXPECT_TRUE(input_.touchDownAt(soap)) << "the layer hears it";
    TestClock::tick();
    input_.touchUpAt(soap);
    EXPECT_EQ(bath_->getWrongFlash()->getNumberOfRunningActions(), 0u) << "but the gate ignores it";
    EXPECT_TRUE(audioFiles("effect").empty());
    TestClock::tickSeconds(1.3);  // past 5.5 s
    // Now about 5.6 s in. The soap is not the requested tool, so an accepted tap flashes the cross
    // and plays the sound for a wrong choice.
    exec("tap " + point(soap));
    EXPECT_EQ(bath_->getWrongFlash()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 1);
}

TEST_F(BathBuildTest, OpeningVoiceAndBackKeyComeAfterASecond) {
    openBath(0);
    const char* voice = "I feel like having a bath,Can you guys help me.mp3";
    // Input is on as a transition's end would leave it; no key listener yet.
    plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    TestClock::tickSeconds(0.9);
    EXPECT_EQ(count(audioFiles("effect"), voice), 0);
    back();
    TestClock::tick();
    EXPECT_EQ(runningScreen(), "BathView");
    EXPECT_FALSE(inTransition()) << "no listener yet";
    TestClock::tickSeconds(0.2);
    EXPECT_EQ(count(audioFiles("effect"), voice), 1);

    plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    plat::Recorder::instance().clear();
    back();
    // Leaving silences all sound with a single call, so the opening voice does not run on into the
    // next screen.
    EXPECT_EQ(plat::Recorder::instance().eventsOf("audio", "op", plat::Value("stopAll")).size(), 1u);
    // Input goes off with the first press, so a second one cannot start another scene change.
    EXPECT_FALSE(inputOn());
    // The timer for random animations must stop here too, or it could still fire while the
    // transition is showing the old view.
    EXPECT_FALSE(bath_->isScheduled(schedule_selector(BathView::rand_animation)));
    TestClock::tick();
    ASSERT_TRUE(inTransition());
    EXPECT_EQ(sceneChanges().back(), "TransitionRoundFade->LevelScreen");
    EXPECT_TRUE(runUntilScreen("LevelScreen"));
}

TEST_F(BathBuildTest, TheCloudBandNeverShowsAGap) {
    openBath(0);
    plat::Layer* a = bath_->getCloudLayer(0);
    plat::Layer* b = bath_->getCloudLayer(1);
    EXPECT_EQ(a->getLocalZOrder(), 2);
    EXPECT_EQ(a->getChildrenCount() + b->getChildrenCount(), 4u);
    // One screen width apart at every moment of the 40 s cycle: one layer
    // covers the window while the other enters or leaves.
    for (int s = 0; s < 90; s += 5) {
        SCOPED_TRACE(s);
        const float ax = a->getPositionX(), bx = b->getPositionX();
        EXPECT_NEAR(std::fabs(ax - bx), 1024.f, 2.f);
        // For example, one layer at -300 and the other at 724 pass both checks. The extra unit at
        // each end allows for rounding.
        EXPECT_TRUE((ax >= -1025 && ax <= 1) || (bx >= -1025 && bx <= 1));
        TestClock::tickSeconds(5);
    }
}

}  // namespace
}  // namespace bathtest

namespace bathtest {
namespace {

// A pack whose character cannot be read and whose drop picture is broken:
// each is reported, and the bath still builds, answers touches and leaves.
TEST_F(BathBuildTest, ABrokenCharacterOrDropPictureIsReportedAndTheBathGoesOn) {
    gametest::ScratchDir broken{"velmorin-bath-broken"};
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the bath reads it.
    std::ofstream(broken.path() + "Tovik_Character For Animation.json") << "{ not a skeleton";
    std::ofstream(broken.path() + "Drops-on-Face - Copy.png") << "not a picture";
    // The scratch folder comes first in the search, so its two bad files hide the good ones, while
    // everything else is still found in the normal assets.
    plat::FileUtils::getInstance()->setAssetRoots({broken.path(), VELMORIN_ASSETS_DIR});
    // Earlier tests may have loaded the good files already. Unless both caches are emptied, the
    // bath would use those copies and never open the broken ones.
    plat::SkeletonDataCache::instance().purge();
    plat::TextureCache::getInstance()->removeAllTextures();

    openBath();
    EXPECT_TRUE(logged("BathView: the character has no slot \"Shirt\""));
    EXPECT_TRUE(logged("BathView: the character has no slot \"face cuts/_0002_02\""));
    EXPECT_TRUE(logged("BathView: no picture \"Drops-on-Face - Copy.png\"; the item is left empty"));
    EXPECT_EQ(bath_->slotAlpha("Shirt"), -1.f);
    // An item whose picture fails to load is still created, so code that goes through all the
    // drops needs no null check.
    for (int k = 1; k <= BathView::kDrops; ++k) ASSERT_NE(bath_->getDrop(k), nullptr);

    // The child can still pick and drag a tool; nothing breaks.
    drag(iconPoint(kShower), world(Vec2(400, 400)), 30);
    TestClock::tickSeconds(1.0);
    EXPECT_EQ(runningScreen(), "BathView");
    back();
    EXPECT_TRUE(runUntilScreen("LevelScreen"));

    // The search path and both caches outlive this test, so they are put back; otherwise later
    // tests would be given the broken character and drops.
    plat::FileUtils::getInstance()->setAssetRoots({VELMORIN_ASSETS_DIR});
    plat::SkeletonDataCache::instance().purge();
    plat::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace
}  // namespace bathtest
