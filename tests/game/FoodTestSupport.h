#pragma once
// The food tests: the game launched as the hub tests launch it, then a food
// step built from Var_FoodView as the map, a hand-over or a replay builds it,
// and driven with touches in the step layer's own coordinates (the layer is
// squeezed to 0.8 horizontally; the helpers convert to design points).

#include <string>
#include <vector>

#include "FoodView.h"
#include "HubTestSupport.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Scheduler.h"
#include "plat/ui/MenuItemImage.h"

namespace foodtest {

using plat::TestClock;
using plat::Vec2;
using gametest::running;
using gametest::runningScreen;

class FoodTest : public hubtest::HubTest {
protected:
    void TearDown() override {
        GameRandom::setPrimarySource(nullptr);
        GameRandom::setSecondSource(nullptr);
        hubtest::HubTest::TearDown();
    }

    // Step `n` built now, as a hand-over into it builds it (Var_FoodView is
    // n - 1 before), and entered at the next frame; input on, as the
    // transition that normally brings a step leaves it. The recorder is
    // cleared after the build.
    FoodView* openStep(int n) {
        if (!running()) launchToMainScreen();
        TestClock::tickUntil([] { return !inTransition(); });
        isMainScreen = false;  // as the main screen's play button leaves it
        Var_FoodView = n - 1;
        plat::Director::getInstance()->replaceScene(FoodView::createScene());
        TestClock::tick();
        plat::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        plat::Recorder::instance().clear();
        return food();
    }
    // Step n, past its busy time (1.5 s covers every kind).
    FoodView* openStepReady(int n) {
        FoodView* f = openStep(n);
        TestClock::tickSeconds(1.6);
        plat::Recorder::instance().clear();
        return f;
    }

    static FoodView* food() { return screen<FoodView>(); }

    // The design point of a point in the step layer.
    static Vec2 world(const Vec2& layerPoint) { return food()->convertToWorldSpace(layerPoint); }

    void down(const Vec2& layerPoint) { input_.touchDownAt(world(layerPoint)); }
    void move(const Vec2& layerPoint) { input_.touchMoveAt(world(layerPoint)); }
    void up(const Vec2& layerPoint) { input_.touchUpAt(world(layerPoint)); }
    void tapLayer(const Vec2& layerPoint) { tap(world(layerPoint)); }
    // Down at `from`, moves a frame apart to `to`, up there.
    void dragLayer(const Vec2& from, const Vec2& to, int steps = 6) { drag(world(from), world(to), steps); }

    // Picks `item` up, moves it a little and has the system cancel the touch.
    void cancelDragOf(plat::Sprite* item) {
        down(middle(item));
        TestClock::tick();
        move(middle(item) + Vec2(5, 5));
        input_.touchCancel();
    }

    // The centre of a node's box, in the layer.
    static Vec2 middle(const plat::Node* node) {
        const plat::Rect b = node->getBoundingBox();
        return Vec2(b.getMidX(), b.getMidY());
    }

    // The home button of the step's menu layer, in design units.
    static Vec2 homeButtonSpot() {
        SettingPanel* panel = food()->menuLayer;
        plat::Node* item = panel->getItem(1);
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }

    static int effects(const std::string& file) { return hubtest::count(hubtest::audioFiles("effect"), file); }
    static int stopAlls() { return static_cast<int>(hubtest::audioFiles("stopAll").size()); }
    static int screenReports() {
        return hostCallCount("Analytics.sendScreen(Velmorin : FoodView)");
    }
    static int changesTo(const std::string& change) {
        return hubtest::count(hubtest::sceneChanges(), change);
    }

    // Children of the step layer showing `picture`.
    static std::vector<plat::Sprite*> spritesShowing(const std::string& picture) {
        std::vector<plat::Sprite*> out;
        for (plat::Node* c : food()->getChildren())
            if (auto* s = dynamic_cast<plat::Sprite*>(c); s && s->getPictureName() == picture) out.push_back(s);
        return out;
    }
};

}  // namespace foodtest
