#pragma once
// The dress-up tests: the game launched as the engine launches it (the hub
// tests' fixture), then the dress-up scene entered as the level map enters
// it, and driven by taps in design units on the scene's own nodes; read back
// from the skeleton's slots, the globals, the scene graph and the recorder.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DressUpOutfit.h"
#include "DressUpView.h"
#include "HubTestSupport.h"
#include "ParticleSetup.h"
#include "TransitionRoundFade.h"
#include "plat/render/Sprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"

namespace dressuptest {

using hubtest::audioFiles;
using hubtest::centreOf;
using hubtest::count;

// Every slot the outfit table names (default and item slots).
inline std::vector<std::string> tableSlots() {
    std::vector<std::string> all = DressUpOutfit::defaultSlots();
    for (const std::string& s : DressUpOutfit::itemSlots()) all.push_back(s);
    return all;
}

// The table's slots that show (alpha 1) on `skeleton`.
inline std::set<std::string> shownSlots(plat::SkeletonAnimation* skeleton) {
    std::set<std::string> out;
    for (const std::string& s : tableSlots())
        if (plat::Slot* slot = skeleton->findSlot(s))
            if (slot->getColor().a > 0.5f) out.insert(s);
    return out;
}

inline std::string trackName(plat::SkeletonAnimation* skeleton) {
    plat::TrackEntry* e = skeleton->getCurrent(DressUpView::kSkeletonTrack);
    return e ? e->getAnimationName() : "";
}

class DressUpTest : public hubtest::HubTest {
protected:
    // Launched, then the dress-up scene as the level map opens it (a round
    // fade of 1.0 s), run until it is the running screen.
    void enterDressUp() {
        if (runningScreen().empty()) {
            launchToMainScreen();
            plat::Recorder::instance().clear();  // the main screen's own sounds and logs
        }
        plat::Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, DressUpView::createScene()));
        ASSERT_TRUE(runUntilScreen("DressUpView"));
        view_ = screen<DressUpView>();
        ASSERT_NE(view_, nullptr);
    }
    // Entered and past the 6.5 s entry lock (counted from the build).
    void enterAndWait() {
        enterDressUp();
        tickUntilIdle();
    }
    // Frames until the scene is not busy any more.
    void tickUntilIdle() { plat::TestClock::tickUntil([this] { return !view_->isBusy(); }, 60 * 10); }

    static std::string runningScreen() { return hubtest::runningScreen(); }

    // A tap on the centre of a node of the scene.
    void tapNode(const plat::Node* node) { tap(centreOf(node)); }
    // Thumbnail j of the selected category, paging first when it is on the
    // other page.
    void tapThumbnail(int j) {
        showPageOf(j);
        tapNode(view_->getThumbnail(view_->getCategory(), j));
    }
    void showPageOf(int j) {
        const bool second = view_->getPager().pageStart() == 5;
        if (j > 5 && !second) {
            tapNode(view_->getDownArrow());
            tickUntilIdle();
        } else if (j <= 5 && second) {
            tapNode(view_->getUpArrow());
            tickUntilIdle();
        }
    }
    // A tab press and the end of its busy time.
    void selectTab(int i) {
        tapNode(view_->getTab(i));
        tickUntilIdle();
    }

    plat::SkeletonAnimation* skeleton() const { return view_->getSkeleton(); }
    std::set<std::string> shown() const { return shownSlots(skeleton()); }
    bool isShown(const std::string& slot) const { return shown().count(slot) > 0; }

    static int effects(const std::string& file) { return count(audioFiles("effect"), file); }
    static int allEffects() { return static_cast<int>(audioFiles("effect").size()); }

    // Pictures flying to the body now: the sprites at z 1 on the scene.
    std::vector<std::string> flyingPictures() const {
        std::vector<std::string> out;
        for (plat::Node* child : view_->getChildren())
            if (auto* s = dynamic_cast<plat::Sprite*>(child))
                if (s->getLocalZOrder() == 1) out.push_back(s->getPictureName());
        return out;
    }
    // Whether thumbnail j of category c shows the grey "chosen" tint.
    bool isGrey(int c, int j) const { return view_->getThumbnail(c, j)->getColor() == plat::Color3B(150, 150, 150); }

    DressUpView* view_ = nullptr;
};

}  // namespace dressuptest
