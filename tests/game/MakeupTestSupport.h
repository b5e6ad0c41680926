#pragma once
// The make-up tests: the game launched as the hub tests launch it, then the
// make-up scene entered through the level map's 1.0 s round fade, driven by
// taps on its nodes and read back from the scene graph, the recorder and the
// store.

#include <gtest/gtest.h>

#include <string>

#include "AlbumTestSupport.h"
#include "GameRandom.h"
#include "MakeupView.h"
#include "SpriteWithHue.h"
#include "TransitionRoundFade.h"
#include "plat/render/Sprite.h"
#include "plat/ui/ControlSlider.h"

namespace makeuptest {

using hubtest::audioFiles;
using hubtest::centreOf;
using hubtest::count;

// The primary random source giving one value every time (the blinks, the
// lamp and the coins all draw from it, so a queue would be eaten by them).
class FixedRandom {
public:
    explicit FixedRandom(uint32_t value) { set(value); }
    ~FixedRandom() { GameRandom::setPrimarySource(nullptr); }
    void set(uint32_t value) {
        GameRandom::setPrimarySource([value] { return value; });
    }
};

inline int effects(const std::string& file) { return count(audioFiles("effect"), file); }

class MakeupTest : public albumtest::AlbumTest {
protected:
    // Into the make-up scene as the level map's house leads there.
    MakeupView* enter() {
        plat::Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, MakeupView::createScene()));
        if (!runUntilScreen("MakeupView")) return nullptr;
        plat::TestClock::tick();
        return view();
    }
    // Entered and past the 5 s entry lock.
    MakeupView* enterUnlocked() {
        MakeupView* v = enter();
        if (!v) return nullptr;
        plat::TestClock::tickUntil([v] { return v->background()->getNumberOfRunningActions() == 0; }, 400);
        return v;
    }
    MakeupView* view() { return screen<MakeupView>(); }

    // A tap on the room, away from every control. The first taken touch of a
    // visit (and the first after a sad face) brings the idle face back on
    // the next frame, over whatever mood that touch set.
    void touchOnce() {
        tap(plat::Vec2(600, 650));
        plat::TestClock::tick();
    }
    void tapNode(const plat::Node* node) { tap(centreOf(node)); }
    // The tab, then the 1.5 s it keeps the scene busy.
    void pressTab(MakeupView* v, int i) {
        tapNode(v->tab(i));
        plat::TestClock::tickSeconds(1.6);
    }
    void tapThumb(MakeupView* v, int j) { tapNode(v->thumbnail(v->category(), j)); }
    std::string mood(MakeupView* v) { return v->expression()->getPictureName(); }
};

}  // namespace makeuptest
