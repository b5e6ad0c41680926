// Frame animations: frames switch at their delay boundaries, passes repeat,
// the restore flag puts the original frame back, and frames come from files.

#include <vector>

#include "UiTestSupport.h"
#include "plat/render/Sprite.h"
#include "plat/render/SpriteFrame.h"
#include "plat/ui/Animate.h"
#include "plat/ui/Animation.h"

namespace plat::test {
namespace {

// Plays three solid-colour frames on one sprite and tells which is showing by comparing texture
// pointers. SetUp builds the frames and a white original and puts the sprite in the scene. Some
// tests start an Animate and step it by hand for exact times; others run it on the sprite and let
// frame ticks drive it, which also covers its start and removal.
class AnimateTest : public UiTest {
protected:
    void SetUp() override {
        // The base comes first because the sprite is added to scene_ below.
        UiTest::SetUp();
        for (uint32_t c : {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255)}) {
            Texture2D* t = solidTexture(8, 8, c);
            textures.push_back(t);
            frames_.push_back(SpriteFrame::createWithTexture(t, Rect(0, 0, 8, 8)));
            keepFrames_.emplace_back(frames_.back());
        }
        original = solidTexture(8, 8, rgba(255, 255, 255));
        sprite = Sprite::createWithTexture(original.get());
        scene_->addChild(sprite);
    }
    // Gives the frame's index, -1 for the original texture and -2 for any other, so an unexpected
    // texture is not taken for a restored one.
    int shownFrame() const {
        for (size_t i = 0; i < textures.size(); ++i)
            if (sprite->getTexture() == textures[i].get()) return static_cast<int>(i);
        return sprite->getTexture() == original.get() ? -1 : -2;
    }

    std::vector<RefPtr<Texture2D>> textures;
    // Plain pointers, in the form createWithSpriteFrames takes; keepFrames_ holds the references,
    // so both must be filled together.
    std::vector<SpriteFrame*> frames_;
    std::vector<RefPtr<SpriteFrame>> keepFrames_;  // the pool drains every frame
    RefPtr<Texture2D> original;
    Sprite* sprite = nullptr;
};

// Elapsed time -> frame shown, stepped on one action.
struct Step {
    float elapsed;
    int frame;
};

void expectSteps(Animate* a, const std::vector<Step>& steps, const std::function<int()>& shown) {
    float prev = 0.f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.elapsed);
        a->step(s.elapsed - prev);
        prev = s.elapsed;
        EXPECT_EQ(shown(), s.frame);
    }
}

TEST_F(AnimateTest, FramesSwitchAtDelayBoundaries) {
    Animation* anim = Animation::createWithSpriteFrames(frames_, 0.1f);
    Animate* a = Animate::create(anim);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.3f);
    a->startWithTarget(sprite);
    // The times lie just beside the 0.1 and 0.2 boundaries, not on them, where rounding in the
    // summed steps could decide the frame.
    expectSteps(a, {{0.f, 0}, {0.099f, 0}, {0.101f, 1}, {0.199f, 1}, {0.201f, 2}, {0.29f, 2}, {0.31f, 2}},
                [this] { return shownFrame(); });
    EXPECT_TRUE(a->isDone());
    a->stop();
    EXPECT_EQ(shownFrame(), 2) << "without the restore flag the last frame stays";
}

TEST_F(AnimateTest, DelayUnitsAndLoops) {
    Animation* anim = Animation::create();
    anim->addSpriteFrame(frames_[0], 2.f);  // 0.2 s
    anim->addSpriteFrame(frames_[1]);       // 0.1 s
    // Set after the frames were added and still applies to them: (2 + 1) units of 0.1 s make 0.3
    // s, and two loops make 0.6 s.
    anim->setDelayPerUnit(0.1f);
    anim->setLoops(2);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);
    Animate* a = Animate::create(anim);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.6f);
    a->startWithTarget(sprite);
    // The second pass starts at 0.3, so 0.49 is 0.19 into it and still frame 0, and 0.51 is 0.21
    // into it and frame 1. Past the end the last frame stays.
    expectSteps(a, {{0.01f, 0}, {0.19f, 0}, {0.21f, 1}, {0.31f, 0}, {0.49f, 0}, {0.51f, 1}, {0.61f, 1}},
                [this] { return shownFrame(); });
    EXPECT_TRUE(a->isDone());
}

TEST_F(AnimateTest, RestoreFlagPutsTheOriginalFrameBack) {
    struct Case {
        bool restore;
        bool stopEarly;
        int expected;
    };
    // With restore the original returns however the action ends. Without it the sprite keeps what
    // it showed: frame 2 after a full run, frame 0 when stopped early.
    for (Case c : std::vector<Case>{{true, false, -1}, {true, true, -1}, {false, false, 2}, {false, true, 0}}) {
        // The trace number holds both flags: 11 means restore and stopped early.
        SCOPED_TRACE(c.restore * 10 + c.stopEarly);
        // The cases share one sprite, and an earlier one may leave an animation frame on it, so
        // the original is put back before the next action starts.
        sprite->setTexture(original.get());
        sprite->setTextureRect(Rect(0, 0, 8, 8));
        Animation* anim = Animation::createWithSpriteFrames(frames_, 0.1f);
        anim->setRestoreOriginalFrame(c.restore);
        sprite->runAction(Animate::create(anim));
        // Three ticks must end within the first 0.1 s and thirty must pass 0.3 s, so both counts
        // depend on the frame time.
        frames(c.stopEarly ? 3 : 30);
        if (c.stopEarly) {
            EXPECT_EQ(shownFrame(), 0);
            sprite->stopAllActions();
        }
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(shownFrame(), c.expected);
    }
}

TEST_F(AnimateTest, OneFrameAnimationShowsAtItsFirstStep) {
    // What a timed picture change does: one frame, 0.1 s, no restore.
    Animation* anim = Animation::createWithSpriteFrames({frames_[1]}, 0.1f);
    sprite->runAction(Animate::create(anim));
    // runAction alone changes nothing on the sprite; the next tick does.
    EXPECT_EQ(shownFrame(), -1);
    frame();
    EXPECT_EQ(shownFrame(), 1);
    frames(10);
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(AnimateTest, FramesFromPictureFiles) {
    ScratchFolder dir;
    Animation* anim = Animation::create();
    EXPECT_TRUE(anim->addSpriteFrameWithFile(dir.writePng("MilkPour_1.png", 6, 4, rgba(255, 0, 0))));
    EXPECT_TRUE(anim->addSpriteFrameWithFile(dir.writePng("MilkPour_2.png", 6, 4, rgba(0, 0, 255))));
    EXPECT_FALSE(anim->addSpriteFrameWithFile(dir.file("MilkPour_3.png"))) << "a missing file is left out";
    // Stops the test here on a wrong count, since the steps below rely on exactly two frames.
    ASSERT_EQ(anim->getFrames().size(), 2u);
    anim->setDelayPerUnit(0.1f);
    Animate* a = Animate::create(anim);
    a->startWithTarget(sprite);
    a->step(0.f);
    EXPECT_EQ(sprite->getPictureName(), dir.file("MilkPour_1.png"));
    // The sprite was 8 x 8 before, so this shows that it takes the size of the new picture.
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    // 0.15 s falls in the second frame's span, 0.1 to 0.2.
    a->step(0.15f);
    EXPECT_EQ(sprite->getPictureName(), dir.file("MilkPour_2.png"));
}

TEST_F(AnimateTest, CloneReverseAndAWrongTarget) {
    Animation* anim = Animation::createWithSpriteFrames(frames_, 0.1f);
    RefPtr<Animate> reversed(Animate::create(anim)->reverse());
    reversed->startWithTarget(sprite);
    reversed->step(0.f);
    // Reversed, the first frame shown is the last one of the list, index 2.
    EXPECT_EQ(shownFrame(), 2);
    RefPtr<Animate> copy(reversed->clone());
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.3f);

    Node* plain = Node::create();
    scene_->addChild(plain);
    // The target is a plain Node with no picture to change; the expected result is an "assert" log
    // entry.
    plain->runAction(Animate::create(anim));
    frames(2);
    EXPECT_FALSE(Recorder::instance().eventsOf("log", "tag", Value("assert")).empty());
}

}  // namespace
}  // namespace plat::test
