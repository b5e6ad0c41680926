// A whole bath, from the level map to the tooth brush, played as a child
// plays it: every request in its order, each step's items and counters, the
// prompts and praise it leaves behind, and the fade into the tooth-brushing
// scene. The same run, written as a script, is the desktop host's
// tests/desktop/scripts/bath_chain.txt (set VELMORIN_WRITE_BATH_SCRIPT to a
// path to write it again).
#include <cstdlib>
#include <fstream>

#include "BathTestSupport.h"
#include "plat/scene/TransitionFade.h"

namespace bathtest {
namespace {

class BathPlayTest : public BathTest {};

TEST_F(BathPlayTest, FromTheMapThroughEveryRequestToTheToothBrush) {
    launchToMainScreen();
    recording_ = true;
    exec("wait 5");           // past the main screen's lock
    exec("tap 655 300");      // play
    exec("wait 6.5");         // the round fade and the map's slide-in
    exec("tap 222 231");      // the bath house
    exec("wait 6.5");         // the fade, then the bath's 5.5 s entry gate
    ASSERT_EQ(runningScreen(), "BathView");
    bath_ = screen<BathView>();
    ASSERT_NE(bath_, nullptr);

    std::vector<int> asked, stages;
    for (size_t r = 0; r < kRequestOrder.size(); ++r) {
        SCOPED_TRACE(plat::formatString("request %zu", r + 1));
        asked.push_back(bath_->getRequestedTool());
        stages.push_back(bath_->getBathStage());
        ASSERT_TRUE(playRequest());
        if (r + 1 < kRequestOrder.size()) {
            EXPECT_EQ(bath_->getStepCounter(), 0) << "every step end resets the counter";
            EXPECT_TRUE(inputOn()) << "the step end's lock is over";
        }
    }
    EXPECT_EQ(asked, kRequestOrder);
    EXPECT_EQ(stages, kStageDuringRequest);

    // Everything the bath asked for is done: dry, rinsed, clean.
    for (int k = 1; k <= BathView::kDrops; ++k) EXPECT_EQ(bath_->getDrop(k)->getOpacity(), 0) << "drop " << k;
    for (int k = 1; k <= BathView::kFoamCount; ++k) {
        EXPECT_EQ(bath_->getFoamSpot(k)->getOpacity(), 0) << "foam " << k;
        EXPECT_EQ(bath_->slotAlpha(kDirtSlots[static_cast<size_t>(k - 1)].c_str()), 0.f) << "patch " << k;
    }
    for (int i = 1; i <= BathView::kHairCount; ++i) EXPECT_EQ(bath_->getHairFoam(i)->getOpacity(), 0);
    EXPECT_EQ(bath_->getIdleAnimations().size(), 5u);

    // Prompts: the shower's at each of its three steps, the others once.
    const auto effects = audioFiles("effect");
    const int showerPrompts = count(effects, "It's shower time") + count(effects, "Now shower me up.mp3");
    EXPECT_EQ(showerPrompts, 3);
    for (const char* clip : {"Help me choose a Soap.mp3", "It's Wiping Time.mp3", "Apply some Shampoo.mp3",
                             "Let's brush my teeth.mp3", "Spray Some Perfume.mp3"})
        EXPECT_EQ(count(effects, clip), 1) << clip;
    EXPECT_EQ(count(effects, "spray.mp3"), 15);

    // The tooth brush: a plain fade of 0.1 s, 1.0 s after the tap.
    exec("wait 1.2");
    const auto changes = sceneChanges();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "Brush_view");
    bool faded = false;
    for (const auto& e : plat::Recorder::instance().eventsOf("scene"))
        if (e.get("transition").asString() == "TransitionFade" && e.get("to").asString() == "Brush_view")
            faded = e.get("duration").asDouble() > 0.09 && e.get("duration").asDouble() < 0.11;
    EXPECT_TRUE(faded);

    if (const char* path = std::getenv("VELMORIN_WRITE_BATH_SCRIPT")) {
        std::ofstream out(path);
        out << "# Launch, the level map, the bath house, and the whole bath played to the\n"
               "# tooth brush. The bath part is written by bath_tests (BathPlayTest) with\n"
               "# VELMORIN_WRITE_BATH_SCRIPT=<path>; what follows the tooth brush is\n"
               "# written by hand.\n"
            << script_.str();
    }
}

}  // namespace
}  // namespace bathtest
