// The timed custom actions inside ordinary action sequences.

#include <functional>
#include <string>

#include "AddAnimationAction.h"
#include "CommonFunctions.h"
#include "GlobalZOrderAction.h"
#include "ImageChangeAction.h"
#include "LocalZOrderAction.h"
#include "SetAnimationAction.h"
#include "SoundAction.h"
#include "TagChangeAction.h"
#include "ToolkitTestSupport.h"
#include "plat/actions/Actions.h"
#include "plat/render/Sprite.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/TrackEntry.h"

using namespace plat;
using toolkittest::ToolkitTest;

namespace {

constexpr const char* kPicture = "toolkit_test_picture.png";  // 64 x 32
// Its size differs from the first picture's, so a switch shows in the content size as well as in
// the name.
constexpr const char* kOther = "toolkit_test_other.png";      // 16 x 16
// The sound tests depend on this clip lasting 2 s: their durations of 4 and 5 s both run past its
// end.
constexpr const char* kTwoSeconds = "toolkit_test_2s.mp3";

bool playing(unsigned id) { return AudioEngine::getInstance()->isEffectPlaying(id); }

// Collects the stop events of one effect in recorded order. The playing field of such an event
// tells whether the stop cut a sounding effect (true) or came after it had ended by itself
// (false). The result is empty if no stop was sent, so callers assert the size before indexing.
std::vector<RecordedEvent> stopsOf(unsigned id) {
    std::vector<RecordedEvent> out;
    for (const auto& e : toolkittest::events("audio", "op", "stop"))
        if (e.get("id").asInt() == static_cast<int>(id)) out.push_back(e);
    return out;
}

}  // namespace

// --- SoundAction ---------------------------------------------------------------------------

TEST_F(ToolkitTest, SoundActionOfNoDurationStartsAndStopsInOneStep) {
    startScreen();
    SoundAction* sound = SoundAction::create(kTwoSeconds, 0.f, 0);
    // The trailing delay keeps the sequence running after the tick, and the sound action with it,
    // so getID() below reads a live object.
    layer_->runAction(Sequence::create(sound, DelayTime::create(1.f)));
    tick();
    auto started = toolkittest::effectsOf(kTwoSeconds);
    ASSERT_EQ(started.size(), 1u);
    const unsigned id = sound->getID();
    ASSERT_NE(id, 0u);
    EXPECT_FALSE(playing(id));
    auto stopped = stopsOf(id);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].frame, started[0].frame);
    EXPECT_TRUE(stopped[0].get("playing").asBool());
}

TEST_F(ToolkitTest, SoundActionLoopsForExactlyItsDuration) {
    startScreen();
    SoundAction* sound = SoundAction::create(kTwoSeconds, 4.f, 1);
    layer_->runAction(Sequence::create(sound, DelayTime::create(1.f)));
    // Run between frames, the sequence starts at the next frame's time: its
    // first step (dt 0) is the first of these frames.
    tick(240);
    // The first of the 240 frames has dt 0, so 239 / 60 = 3.98 s have passed and the loop still
    // sounds. Frame 241 completes the 4 s.
    const unsigned id = sound->getID();
    ASSERT_NE(id, 0u);
    auto started = toolkittest::effectsOf(kTwoSeconds);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].get("loop").asBool());
    EXPECT_TRUE(playing(id));  // a looping clip of 2 s is past its first end
    tick();                    // 4 s after its start
    EXPECT_FALSE(playing(id));
    auto stopped = stopsOf(id);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_TRUE(stopped[0].get("playing").asBool());
    EXPECT_EQ(stopped[0].frame - started[0].frame, 240);
}

TEST_F(ToolkitTest, SoundActionLongerThanItsClipStopsTheEndedEffect) {
    startScreen();
    SoundAction* sound = SoundAction::create(kTwoSeconds, 5.f, 0);
    layer_->runAction(sound);
    tick();  // its start: run between frames, it begins at the next frame's time
    tickSeconds(2.5);
    const unsigned id = sound->getID();
    EXPECT_FALSE(playing(id));  // silent after its 2 s
    auto ended = toolkittest::events("audio", "op", "ended");
    ASSERT_EQ(ended.size(), 1u);
    auto started = toolkittest::effectsOf(kTwoSeconds);
    const double heard = ended[0].time - started[0].time;
    EXPECT_GT(heard, 1.95);
    EXPECT_LT(heard, 2.1);
    // The clip ran out by itself, which is recorded as ended and not as a stop. The action is
    // still running at this point and sends its stop when its own 5 s are over.
    EXPECT_TRUE(stopsOf(id).empty());
    tickSeconds(2.5);
    auto stopped = stopsOf(id);
    ASSERT_EQ(stopped.size(), 1u);  // at 5 s, on the finished effect
    EXPECT_FALSE(stopped[0].get("playing").asBool());
    EXPECT_NEAR(stopped[0].time - started[0].time, 5.0, 1e-6);
}

TEST_F(ToolkitTest, StoppingTheSequenceStopsItsSoundAtOnce) {
    startScreen();
    SoundAction* sound = SoundAction::create(kTwoSeconds, 10.f, 1);
    // The sound starts at 1 s and would last until 11 s. Stopping the outer sequence at 3 s
    // therefore has to reach the action running inside it, or the loop would go on.
    Action* sequence = layer_->runAction(Sequence::create(DelayTime::create(1.f), sound, DelayTime::create(1.f)));
    tickSeconds(3.0);
    const unsigned id = sound->getID();
    ASSERT_TRUE(playing(id));
    layer_->stopAction(sequence);
    EXPECT_FALSE(playing(id));
    ASSERT_EQ(stopsOf(id).size(), 1u);
    // Stopping everything on the node (a screen's exit) does it too.
    SoundAction* second = SoundAction::create(kTwoSeconds, 10.f, 1);
    layer_->runAction(Sequence::create(second));
    tick();
    const unsigned secondId = second->getID();  // the action goes with the stop
    ASSERT_TRUE(playing(secondId));
    layer_->stopAllActions();
    EXPECT_FALSE(playing(secondId));
}

TEST_F(ToolkitTest, SoundActionKeepsItsFieldsAndCopiesOnlyThroughItself) {
    startScreen();
    SoundAction* sound = SoundAction::create("Happy.mp3", 1.5f, 1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getFileName(), "Happy.mp3");
    // The id is 0 until the action starts its effect. getIDD() is something else: it returns the
    // loop argument given to create().
    EXPECT_EQ(sound->getID(), 0u);
    EXPECT_EQ(sound->getIDD(), 1);
    for (SoundAction* copy : {sound->clone(), sound->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, sound);
        EXPECT_EQ(copy->getFileName(), "Happy.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
        EXPECT_EQ(copy->getIDD(), 1);
    }
    // Through the engine's action interface there is no copy.
    const Action* asAction = sound;
    // The pointer's static type decides: clone() through a SoundAction pointer copies, through an
    // Action pointer it gives null. A sequence that holds a sound therefore gives null for clone()
    // and reverse() as well, and a screen that needs it twice has to build it twice.
    EXPECT_EQ(asAction->clone(), nullptr);
    EXPECT_EQ(asAction->reverse(), nullptr);
    Sequence* sequence = Sequence::create(DelayTime::create(1.f), sound);
    EXPECT_EQ(sequence->clone(), nullptr);
    EXPECT_EQ(sequence->reverse(), nullptr);
}

// --- ImageChangeAction -----------------------------------------------------------------------

TEST_F(ToolkitTest, ImageChangeActionSwitchesAfterItsDelayAndKeepsThePicture) {
    startScreen();
    Sprite* sprite = createSprite(layer_, kPicture, Vec2(100, 100));
    sprite->runAction(Sequence::create(ImageChangeAction::create(kOther, 1.5f)));
    tick();  // the sequence reaches the action
    // The tick before this one reaches the action at time 0. These 89 make 89 / 60 = 1.48 s, still
    // short of the delay, and the next one makes 1.5 s.
    tick(89);
    EXPECT_EQ(sprite->getPictureName(), kPicture);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    tick();  // 1.5 s after it was reached
    EXPECT_EQ(sprite->getPictureName(), kOther);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    tickSeconds(1.0);
    EXPECT_EQ(sprite->getPictureName(), kOther);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ToolkitTest, ImageChangeActionOfNoDurationSwitchesOnTheNextFrame) {
    startScreen();
    Sprite* sprite = createSprite(layer_, kPicture, Vec2(100, 100));
    // Without a duration the switch still gets two frames: one in which the sequence reaches the
    // action and one for the change. A SoundAction of no duration does all its work in a single
    // step.
    sprite->runAction(Sequence::create(ImageChangeAction::create(kOther), DelayTime::create(1.f)));
    tick();
    tick();
    EXPECT_EQ(sprite->getPictureName(), kOther);
}

// Once reached, the pending switch belongs to the sprite and no longer to the sequence. Stopping
// the sequence at 0.2 s does not prevent the change at 1.0 s, while stopAllActions() on the sprite
// does. Code that must cancel a switch has to stop everything on the target; keeping the sequence
// pointer is not enough.
TEST_F(ToolkitTest, ImageChangeSurvivesItsOwnStopButNotTheTargetsStopAll) {
    startScreen();
    Sprite* kept = createSprite(layer_, kPicture, Vec2(100, 100));
    Action* sequence =
        kept->runAction(Sequence::create(ImageChangeAction::create(kOther, 1.0f), DelayTime::create(5.f)));
    Sprite* cancelled = createSprite(layer_, kPicture, Vec2(300, 100));
    cancelled->runAction(Sequence::create(ImageChangeAction::create(kOther, 1.0f)));
    tickSeconds(0.2);
    kept->stopAction(sequence);
    cancelled->stopAllActions();
    tickSeconds(1.0);
    EXPECT_EQ(kept->getPictureName(), kOther);
    EXPECT_EQ(cancelled->getPictureName(), kPicture);
}

// A picture that cannot be loaded leaves both the old name and the old size, and the action still
// finishes, so a sequence is not held up by it.
TEST_F(ToolkitTest, ImageChangeToAMissingPictureLeavesTheSpriteAsItWas) {
    startScreen();
    Sprite* sprite = createSprite(layer_, kPicture, Vec2(100, 100));
    sprite->runAction(Sequence::create(ImageChangeAction::create("no such blink.png", 0.1f)));
    tickSeconds(0.5);
    EXPECT_EQ(sprite->getPictureName(), kPicture);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ToolkitTest, ImageChangeActionCopiesThroughItself) {
    ImageChangeAction* change = ImageChangeAction::create(kOther, 0.7f);
    ImageChangeAction* copy = change->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getFileName(), kOther);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.7f);
    EXPECT_EQ(static_cast<const Action*>(change)->clone(), nullptr);
}

// --- skeleton animation actions --------------------------------------------------------------

class SkeletonActionTest : public ToolkitTest {
protected:
    // The order matters: the rig needs the layer_ that startScreen() provides, and the recorder is
    // cleared last so that nothing logged while the rig was made counts in the tests' event
    // totals.
    void SetUp() override {
        ToolkitTest::SetUp();
        startScreen();
        rig_ =
            createSkeletonAnimation(layer_, "toolkit_test_rig.json", "toolkit_test_rig.atlas", 1.f, Vec2(500, 100), 1);
        Recorder::instance().clear();
    }

    static std::vector<RecordedEvent> skeletonOps(const std::string& op) {
        return toolkittest::events("skeleton", "op", op);
    }

    SkeletonAnimation* rig_ = nullptr;
};

TEST_F(SkeletonActionTest, AddAnimationActionQueuesOnceWhenTheSequenceReachesIt) {
    rig_->setAnimation(0, "Idle", true);  // 1.5 s cycles
    // Another node runs it: only the skeleton named is acted on.
    layer_->runAction(Sequence::create(DelayTime::create(2.f), AddAnimationAction::create(rig_, "Walk", true, 0),
                                       DelayTime::create(3.f)));
    tick(120);  // the start's own frame (it was run between frames) and 119 more
    EXPECT_TRUE(skeletonOps("add").empty());
    tick();  // 2 s
    auto added = skeletonOps("add");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].get("name").asString(), "Walk");
    EXPECT_EQ(added[0].get("track").asInt(), 0);
    EXPECT_TRUE(added[0].get("loop").asBool());
    EXPECT_FLOAT_EQ(added[0].get("delay").asFloat(), 0.f);
    ASSERT_NE(rig_->getCurrent(0), nullptr);
    // Walk waits behind Idle as its next entry and does not cut it off. Idle is still the current
    // animation here, and Walk has taken over by the check 4 s later.
    ASSERT_NE(rig_->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(rig_->getCurrent(0)->getNext()->getAnimationName(), "Walk");
    tickSeconds(4.0);
    EXPECT_EQ(skeletonOps("add").size(), 1u);
    EXPECT_EQ(rig_->getCurrent(0)->getAnimationName(), "Walk");
    EXPECT_EQ(layer_->getNumberOfRunningActions(), 0u);
}

// The action names track 1, yet tracks 0 and 2 and their queued entries are emptied too. It does
// not suit a skeleton on which another track has to keep playing.
TEST_F(SkeletonActionTest, SetAnimationActionClearsEveryTrackFirst) {
    rig_->setAnimation(0, "Idle", false);
    rig_->addAnimation(0, "Walk", true, 0.f);
    rig_->setAnimation(1, "Walk", true);
    rig_->setAnimation(2, "idle", false);
    rig_->addAnimation(2, "Idle", true, 0.f);
    tick();
    Recorder::instance().clear();

    static const char* const kSpit = "Idle";  // the name must outlive the action
    rig_->runAction(Sequence::create(SetAnimationAction::create(rig_, kSpit, false, 1)));
    tick();
    EXPECT_EQ(rig_->getCurrent(0), nullptr);
    EXPECT_EQ(rig_->getCurrent(2), nullptr);
    ASSERT_NE(rig_->getCurrent(1), nullptr);
    EXPECT_EQ(rig_->getCurrent(1)->getAnimationName(), "Idle");
    EXPECT_FALSE(rig_->getCurrent(1)->getLoop());
    EXPECT_EQ(rig_->getCurrent(1)->getNext(), nullptr);
    auto all = toolkittest::events("skeleton");
    // Exactly two events, in this order: clearing after setting would remove the animation just
    // started. One clearAll covers the three tracks.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get("op").asString(), "clearAll");
    EXPECT_EQ(all[1].get("op").asString(), "set");
    EXPECT_EQ(all[1].get("track").asInt(), 1);
}

// Each action reports its own missing argument once, and the sequence goes on from the first to
// the second. No skeleton event at all is allowed, so a SetAnimationAction without a name must not
// clear the tracks of its valid rig either.
TEST_F(SkeletonActionTest, AnimationActionsWithoutANodeOrNameReportAndDoNothing) {
    layer_->runAction(Sequence::create(AddAnimationAction::create(nullptr, "Idle", true, 0),
                                       SetAnimationAction::create(rig_, nullptr, true, 0)));
    tick();
    EXPECT_TRUE(toolkittest::events("skeleton").empty());
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Argument must be non-NULL, skeleton node"), 1);
    EXPECT_EQ(toolkittest::countLogged("Assert failed: Argument must be non-NULL, animation name"), 1);
}

// --- tag and z-order actions -----------------------------------------------------------------

TEST_F(ToolkitTest, TagChangeActionSetsTheTagWhenTheSequenceReachesIt) {
    startScreen();
    Sprite* button = createSprite(layer_, kPicture, Vec2(100, 100));
    button->setTag(10);
    // The busy-tag pulse of the buttons: tag 10 while it runs, then 1.
    button->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.f), TagChangeAction::create(1)));
    // With dt 0 on the first frame, 24 frames make 23 / 60 = 0.38 s, so the second ScaleTo is
    // still running and the tag is untouched. The next frame completes the 0.4 s and reaches the
    // tag change in the same step.
    tick(24);  // the start's own frame (it was run between frames) and 23 more
    EXPECT_EQ(button->getTag(), 10);
    tick();  // 0.4 s
    EXPECT_EQ(button->getTag(), 1);
}

struct NumberCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> check;
};

class NumberActionTest : public ToolkitTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberActionTest, ActsOnceAsAnInstant) {
    startScreen();
    Sprite* first = createSprite(layer_, kPicture, Vec2(100, 100));
    Sprite* second = createSprite(layer_, kPicture, Vec2(120, 100));
    FiniteTimeAction* action = GetParam().make();
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 0.f);
    first->runAction(Sequence::create(action, DelayTime::create(0.5f)));
    tick();
    GetParam().check(first);
    // Nothing spilled over to its sibling.
    EXPECT_EQ(second->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(second->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(second->getGlobalZOrder(), 0.f);
}

// The actions take unsigned numbers while a tag is an int. 0xFADEFADE is above the largest 32-bit
// int, so the tag keeps the same bits and reads as -86050082. Each case builds its action inside
// the test through make, as the parameter list is evaluated before the fixture is set up.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberActionTest,
                         ::testing::Values(NumberCase{"Tag", [] { return TagChangeAction::create(1); },
                                                      [](Node* n) { EXPECT_EQ(n->getTag(), 1); }},
                                           NumberCase{
                                               "TagBitPattern", [] { return TagChangeAction::create(0xFADEFADEu); },
                                               [](Node* n) { EXPECT_EQ(n->getTag(), static_cast<int>(0xFADEFADEu)); }},
                                           NumberCase{"LocalZOrder", [] { return LocalZOrderAction::create(5); },
                                                      [](Node* n) {
                                                          EXPECT_EQ(n->getLocalZOrder(), 5);
                                                          // The parent draws it above its sibling now.
                                                          EXPECT_EQ(n->getParent()->getChildren().back(), n);
                                                      }},
                                           NumberCase{"GlobalZOrder", [] { return GlobalZOrderAction::create(7); },
                                                      [](Node* n) { EXPECT_FLOAT_EQ(n->getGlobalZOrder(), 7.f); }}),
                         [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.name); });

// getFileName() returns a pointer to the number here, not a text. It must point into the action:
// the caller's variable may change, as with the 99 below, or go out of scope before the sequence
// reaches the action.
TEST_F(ToolkitTest, NumberActionsKeepTheirOwnCopyOfTheNumber) {
    unsigned int tag = 3;
    TagChangeAction* action = TagChangeAction::create(tag);
    tag = 99;
    ASSERT_NE(action->getFileName(), &tag);
    EXPECT_EQ(*action->getFileName(), 3u);
    EXPECT_EQ(*LocalZOrderAction::create(4)->getFileName(), 4u);
    EXPECT_EQ(*GlobalZOrderAction::create(8)->getFileName(), 8u);
}
