// The menu layer's home button waits 0.3 s before it leaves; the activity's
// back key in that time wins, and the scene changes once.
#include <gtest/gtest.h>

#include "NightTestSupport.h"
#include "NightView.h"
#include "SettingPanel.h"
#include "SleepingView.h"
#include "plat/ui/MenuItemImage.h"

namespace nighttest {
namespace {

using plat::TestClock;

class NightRaceTest : public NightTest {
protected:
    void homeThenBack(SettingPanel* panel) {
        TestClock::tickSeconds(1.1);  // the back key is registered
        plat::MenuItemImage* home = panel->getItem(1);
        plat::Recorder::instance().clear();
        tap(hubtest::worldOf(home->getParent(), home->getPosition()));
        ASSERT_TRUE(logged("Tag 8988")) << "the home button took the press";
        back();
        TestClock::tickSeconds(0.5);  // past the menu's 0.3 s
        ASSERT_TRUE(runUntilScreen("LevelScreen"));
        TestClock::tickSeconds(1.5);
        const std::vector<std::string> changes = sceneChanges();
        EXPECT_EQ(changes, (std::vector<std::string>{"TransitionRoundFade->LevelScreen", "LevelScreen"}));
        EXPECT_EQ(Var_FoodView, 0);
    }
};

TEST_F(NightRaceTest, HomeThenTheBackKeyInTheNightGardenChangesTheSceneOnce) {
    homeThenBack(open<NightView>()->getMenuLayer());
}

TEST_F(NightRaceTest, HomeThenTheBackKeyAtBedtimeChangesTheSceneOnce) {
    homeThenBack(open<SleepingView>()->getMenuLayer());
}

}  // namespace
}  // namespace nighttest
