// The celebration layer: bursts after a delay, the coalescing of requests,
// and what becomes of a pending burst when its screen goes.

#include <string>
#include <vector>

#include "ParticleSetup.h"
#include "ToolkitTestSupport.h"
#include "TransitionRoundFade.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

namespace {

constexpr const char* kToolSound = "PARTICLE 1.mp3";
constexpr const char* kPhaseSound = "PARTICLE.mp3";
constexpr const char* kToolBurst = "ToolCompleteParticle.plist";
constexpr const char* kPhaseBurst = "PhaseCompleteParticle.plist";

std::vector<ParticleSystem*> burstsOf(Node* layer) {
    std::vector<ParticleSystem*> out;
    for (Node* c : layer->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(c)) out.push_back(p);
    return out;
}

// Sums both kinds, so 0 means that neither was heard, and 1 beside a check of one kind means that
// the other stayed silent.
size_t soundsPlayed() { return toolkittest::effectsOf(kToolSound).size() + toolkittest::effectsOf(kPhaseSound).size(); }

}  // namespace

class ParticleSetupTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        startScreen();
        particles_ = ParticleSetup::create();
        ASSERT_NE(particles_, nullptr);
        layer_->addChild(particles_, 100);
    }

    ParticleSetup* particles_ = nullptr;
};

// The flags go to ResetParticle as its first argument: true asks for a phase burst, false for a
// tool burst.
struct CoalesceCase {
    const char* name;
    bool firstPhase;
    bool secondPhase;
};

class CoalesceTest : public ParticleSetupTest, public ::testing::WithParamInterface<CoalesceCase> {};

// A pending request keeps its due time, while a newer one replaces its kind and point. The second
// request comes at 0.1 s with a delay of 0.5 s, so alone it would fire at 0.6 s; the one burst is
// still expected at 0.5 s.
TEST_P(CoalesceTest, TwoRequestsGiveOneBurstAtTheFirstTimeOfTheLatestKind) {
    const CoalesceCase c = GetParam();
    particles_->ResetParticle(c.firstPhase, Vec2(100, 100), 0.5f);
    tickSeconds(0.1);
    particles_->ResetParticle(c.secondPhase, Vec2(300, 250), 0.5f);
    // At 60 frames a second the first 0.1 s takes 6 ticks; these 24 make 30, of which the first
    // only starts the count.
    tick(24);  // up to 29 frames after the first request's frame: t + 0.483 s
    EXPECT_TRUE(burstsOf(particles_).empty());
    EXPECT_EQ(soundsPlayed(), 0u);
    tick();  // 0.5 s after the first request
    auto bursts = burstsOf(particles_);
    ASSERT_EQ(bursts.size(), 1u);
    // A phase burst drops the requested point for the top centre of the 1024 x 768 design; a tool
    // burst takes the point of the second request, not (100, 100).
    if (c.secondPhase) {
        EXPECT_EQ(bursts[0]->getFile(), kPhaseBurst);
        EXPECT_EQ(bursts[0]->getPosition(), Vec2(512, 768));
        EXPECT_EQ(bursts[0]->getLocalZOrder(), 9990);
        EXPECT_EQ(toolkittest::effectsOf(kPhaseSound).size(), 1u);
    } else {
        EXPECT_EQ(bursts[0]->getFile(), kToolBurst);
        EXPECT_EQ(bursts[0]->getPosition(), Vec2(300, 250));
        EXPECT_EQ(bursts[0]->getLocalZOrder(), 10000);
        EXPECT_EQ(toolkittest::effectsOf(kToolSound).size(), 1u);
    }
    EXPECT_TRUE(bursts[0]->hasDescription());
    EXPECT_EQ(soundsPlayed(), 1u);
    // Runs on to about 1.5 s, well past 0.6 s, where a leftover timer would have added a burst and
    // a sound.
    tickSeconds(1.0);  // the second request's own time passes: nothing more
    EXPECT_EQ(burstsOf(particles_).size(), 1u);
    EXPECT_EQ(soundsPlayed(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoalesceTest,
                         ::testing::Values(CoalesceCase{"ToolThenTool", false, false},
                                           CoalesceCase{"ToolThenPhase", false, true},
                                           CoalesceCase{"PhaseThenTool", true, false},
                                           CoalesceCase{"PhaseThenPhase", true, true}),
                         [](const ::testing::TestParamInfo<CoalesceCase>& p) { return std::string(p.param.name); });

// The design size changes after the layer was created, so these values hold only if it is read at
// the request or later: x is 2048 / 2 = 1024, y is the full height 960, and the scales are 2048 /
// 1024 and 960 / 768.
TEST_F(ParticleSetupTest, APhaseBurstIsAtTheTopCentreWhateverThePoint) {
    setDesignSize(2048, 960);  // POSX 2, POSY 1.25
    particles_->ResetParticle(true, Vec2(5, 5), 0.f);
    tick();
    auto bursts = burstsOf(particles_);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), Vec2(1024, 960));
    EXPECT_FLOAT_EQ(bursts[0]->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(bursts[0]->getScaleY(), 1.25f);
    auto played = toolkittest::effectsOf(kPhaseSound);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].get("loop").asBool());
}

TEST_F(ParticleSetupTest, DelayZeroBurstsOnTheNextTickNotInsideTheRequest) {
    particles_->ResetParticle(false, Vec2(40, 60), 0.f);
    EXPECT_TRUE(burstsOf(particles_).empty());
    EXPECT_EQ(soundsPlayed(), 0u);
    tick();
    auto bursts = burstsOf(particles_);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), Vec2(40, 60));
    EXPECT_FLOAT_EQ(bursts[0]->getScaleX(), 1.f);
}

TEST_F(ParticleSetupTest, EachBurstAfterTheLastFiredAddsANode) {
    for (int i = 0; i < 10; ++i) {
        particles_->ResetParticle(false, Vec2(10.f * i, 20), 0.2f);
        // 0.25 s outlasts the 0.2 s delay, so each request has fired before the next is made; a
        // shorter wait would merge them and the count would fall behind i + 1.
        tickSeconds(0.25);
        ASSERT_EQ(burstsOf(particles_).size(), static_cast<size_t>(i + 1));
    }
    tickSeconds(3.0);  // long after every emission ended they are still there
    auto bursts = burstsOf(particles_);
    ASSERT_EQ(bursts.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bursts[static_cast<size_t>(i)]->getPosition(), Vec2(10.f * i, 20));
    EXPECT_EQ(toolkittest::effectsOf(kToolSound).size(), 10u);
}

// The delay runs on while the transition still holds the old screen: due at 0.3 s of a 1 s
// transition, the burst fires. The second request, made at 0.4 s, falls due at 2.4 s, long after
// the switch, and must stay silent.
TEST_F(ParticleSetupTest, APendingBurstFiresDuringATransitionAwayButNotOnceTheSceneIsGone) {
    Scene* next = Scene::create();
    particles_->ResetParticle(false, Vec2(1, 1), 0.3f);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, next));
    tickSeconds(0.4);
    EXPECT_EQ(toolkittest::effectsOf(kToolSound).size(), 1u);

    // A second request on the screen that is leaving, due after it is gone.
    particles_->ResetParticle(true, Vec2(1, 1), 2.0f);
    // The old scene goes during these ticks, so particles_ may not be used after them; the played
    // sounds are checked instead.
    tickSeconds(3.0);
    ASSERT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(toolkittest::effectsOf(kPhaseSound).empty());
}

TEST_F(ParticleSetupTest, CreateSceneHoldsALayer) {
    Scene* scene = ParticleSetup::createScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<ParticleSetup*>(scene->getChildren()[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getClassName(), "ParticleSetup");
    // A new layer holds no burst node; one appears only after a request.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}
