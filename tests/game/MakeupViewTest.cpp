// The make-up scene: its build and restore on entry, the entry lock, the
// items and moods with their timers, pokes, voices, the hue slider, the
// lenses, paging, completion, camera and album, back key and next button.

#include <cmath>

#include "MakeupTestSupport.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace makeuptest;
using plat::Vec2;

namespace {

// The tolerance is absolute and applies to each axis separately. At the parking point (100000,
// 100000) neighbouring float values are 1/128 apart, about 0.0078, so there the comparison comes
// down to exact equality.
bool near(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

// The world point of the slider's track at `fraction` of its length.
Vec2 sliderPoint(plat::ControlSlider* s, float fraction) {
    // The track is narrower than the control and centred in it, so x0 is the margin on its left.
    // The point is built in the slider's own space and then converted, which takes in the 90
    // degree turn and the scene's 0.8 scale. A fraction above 1 is allowed and gives a point past
    // the track's end, as the hue test needs.
    const plat::Size size = s->getContentSize();
    const float w = s->getBackgroundSprite()->getContentSize().width;
    const float x0 = (size.width - w) / 2;
    return s->convertToWorldSpace(Vec2(x0 + fraction * w, size.height / 2));
}

}  // namespace

// ---- build and restore --------------------------------------------------------------------

TEST_F(MakeupTest, BuildShowsTheDefaultFaceAndPanel) {
    MakeupView* v = enter();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(whichLevel, 7);
    // Because of this scale, scene coordinates differ from touch coordinates. Points given in the
    // scene's space go through convertToWorldSpace before they are tapped.
    EXPECT_EQ(v->getScaleX(), 0.8f);
    EXPECT_EQ(v->beard()->getPictureName(), "used_Beard-1.png");
    EXPECT_EQ(v->moustache()->getPictureName(), "used_Mustach-1.png");
    EXPECT_EQ(v->eyebrows()->getPictureName(), "used_Eyebrow-1.png");
    EXPECT_EQ(v->lensA()->getPictureName(), "used_Eyelance_1.png");
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-1.png");
    EXPECT_FLOAT_EQ(v->hat()->getHue(), 0.2f);
    EXPECT_FALSE(v->hatTop()->isVisible());
    EXPECT_EQ(mood(v), "Char_Happy.png");
    EXPECT_TRUE(near(v->lensBaseA(), Vec2(568, 499)));
    EXPECT_TRUE(near(v->lensBaseB(), Vec2(449, 499)));
    EXPECT_EQ(v->tab(1)->getPictureName(), "makeup_select_1.png");
    EXPECT_EQ(v->tab(2)->getPictureName(), "makeup_main_panel_2.png");
    // On the first page there is nothing above, so the up arrow is dimmed to 150 while the down
    // arrow stays at 255.
    EXPECT_EQ(v->upArrow()->getOpacity(), 150);
    EXPECT_EQ(v->downArrow()->getOpacity(), 255);
    for (int j = 1; j <= 10; ++j) {
        SCOPED_TRACE(j);
        const bool inView = j <= 5;
        // A thumbnail outside the page is parked at (100000, 100000), and its position is how the
        // tests tell the page. With j = 5 inView is true and the parked test must be false; with j
        // = 6 both turn round. Category 2 is not open, so its ten are parked.
        EXPECT_EQ(near(v->thumbnail(1, j)->getPosition(), Vec2(100000, 100000)), !inView);
        EXPECT_TRUE(near(v->thumbnail(2, j)->getPosition(), Vec2(100000, 100000)));
    }
    // The first cap's file ends in 0 while the tenth eyebrow's ends in 10, so the number in a file
    // name cannot be taken for the thumbnail index in every category.
    EXPECT_EQ(v->thumbnail(2, 1)->getPictureName(), "panle_Cap-0.png");
    EXPECT_EQ(v->thumbnail(3, 10)->getPictureName(), "panle_Eyebrow-10.png");
    // Slider: hidden, 0..6.8 with drags 0.2..6.5, at 0.2, upright.
    plat::ControlSlider* s = v->hueSlider();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FLOAT_EQ(s->getValue(), 0.2f);
    EXPECT_FLOAT_EQ(s->getMaximumValue(), 6.8f);
    EXPECT_FLOAT_EQ(s->getMinimumAllowedValue(), 0.2f);
    EXPECT_FLOAT_EQ(s->getMaximumAllowedValue(), 6.5f);
    EXPECT_FLOAT_EQ(s->getRotation(), 90.f);
    // Camera.
    ASSERT_NE(v->cameraItem(), nullptr);
    EXPECT_EQ(v->cameraItem()->getTag(), 1003);
    EXPECT_TRUE(near(v->cameraItem()->getParent()->getPosition(), Vec2(110, 130)));
    // High enough to lie over the room, yet far below the album, which the camera test finds at
    // 800000.
    EXPECT_EQ(v->cameraItem()->getParent()->getLocalZOrder(), 5000);
    EXPECT_EQ(v->photoFileName(), "My_Album_0_7.png");
    // Music and the screen view.
    EXPECT_EQ(count(audioFiles("music"), "LEVEL SCREEN.mp3"), 1);
}

TEST_F(MakeupTest, SecondVisitShowsTheEarlierChoicesButEyebrowsOne) {
    // These are set before enter() because the scene reads them while it is built. The numbers
    // differ from category to category, so a mix-up between two of them shows as a wrong picture.
    Makeup_Eye_lens = 4;
    Makeup_Eye_brows = 6;
    MAkeup_Beard = 3;
    Makeup_Mustache = 7;
    Makeup_cap = 10;
    Makeup_color = 1.5f;
    MakeupView* v = enter();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lensA()->getPictureName(), "used_Eyelance_4.png");
    EXPECT_EQ(v->lensB()->getPictureName(), "used_Eyelance_4.png");
    // The stored 6 is not shown: the eyebrows come up as number 1 whatever was chosen before,
    // unlike the other four parts.
    EXPECT_EQ(v->eyebrows()->getPictureName(), "used_Eyebrow-1.png");
    EXPECT_EQ(v->beard()->getPictureName(), "used_Beard-3.png");
    EXPECT_EQ(v->moustache()->getPictureName(), "used_Mustach-7.png");
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-10-Back.png");
    EXPECT_FLOAT_EQ(v->hat()->getHue(), 1.5f);
    // Hat 10 is drawn by two sprites, a back and a top, so that the head can sit between them. The
    // other hats tested here use the back sprite alone and keep the top hidden.
    EXPECT_TRUE(v->hatTop()->isVisible());
    EXPECT_EQ(v->hatTop()->getPictureName(), "used_hat-10-Top.png");
    EXPECT_GT(v->hatTop()->getLocalZOrder(), v->hat()->getLocalZOrder()) << "the top above the face";
    // No thumbnail counts as chosen at entry.
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(v->chosenThumbnail(c), 0);
}

TEST_F(MakeupTest, EntryLockIgnoresTapsButNotTheEyes) {
    // Plain enter(), as enterUnlocked() would wait out the very lock under test.
    MakeupView* v = enter();
    ASSERT_NE(v, nullptr);
    tapNode(v->tab(3));
    tapNode(v->thumbnail(1, 3));
    tapNode(v->nextButton());
    plat::TestClock::tick();
    EXPECT_EQ(v->category(), 1);
    EXPECT_EQ(MAkeup_Beard, 1);
    EXPECT_EQ(gametest::runningScreen(), "MakeupView");
    // The finger still moves the lenses.
    input_.touchDownAt(Vec2(500, 650));
    plat::TestClock::tick();
    input_.touchMoveAt(Vec2(600, 700));
    EXPECT_FALSE(near(v->lensA()->getPosition(), v->lensBaseA()));
    input_.touchUpAt(Vec2(600, 700));
    // The lenses are home as soon as the finger lifts, with no tick in between.
    EXPECT_TRUE(near(v->lensA()->getPosition(), v->lensBaseA()));
    // And the lock ends 5 s after the scene came in.
    plat::TestClock::tickSeconds(5.0);
    tapNode(v->thumbnail(1, 3));
    // The same thumbnail did nothing during the lock, so this shows that the lock, and not a
    // missed tap position, held back the first attempt.
    EXPECT_EQ(MAkeup_Beard, 3);
}

TEST_F(MakeupTest, OpeningVoiceAtOneSecondAndBackKeyFromThen) {
    // Straight in, without a transition, so the scene's first second is ours.
    plat::Director::getInstance()->replaceScene(MakeupView::createScene());
    plat::TestClock::tick(2);
    ASSERT_EQ(gametest::runningScreen(), "MakeupView");
    // 0.8 s stays short of the 1.0 s mark, and the 0.3 s further down brings the total to 1.1 s,
    // just past it. The voice and the back key are thus both checked on each side of the same
    // moment.
    plat::TestClock::tickSeconds(0.8);
    back();
    plat::TestClock::tick();
    EXPECT_EQ(gametest::runningScreen(), "MakeupView") << "no back key before 1.0 s";
    EXPECT_EQ(effects("Can you help me with my make up.mp3"), 0);
    plat::TestClock::tickSeconds(0.3);
    EXPECT_EQ(effects("Can you help me with my make up.mp3"), 1);
    back();
    EXPECT_TRUE(runUntilScreen("LevelScreen"));
}

TEST_F(MakeupTest, LampSwitchesBetweenYellowAndBlue) {
    FixedRandom random(0);  // d1 = d2 = 5 s
    MakeupView* v = enter();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lamp()->getPictureName(), "Yellow_Light.png");
    // Waiting for the change itself gives a known starting point, whatever time the entry used up.
    // From there 4.9 s is still inside the 5 s of blue and 5.3 s is past it. The wait does not
    // fail by itself when its ticks run out, hence the check after it.
    plat::TestClock::tickUntil([v] { return v->lamp()->getPictureName() == "Blue_Light.png"; }, 1200);
    EXPECT_EQ(v->lamp()->getPictureName(), "Blue_Light.png");
    plat::TestClock::tickSeconds(4.9);
    EXPECT_EQ(v->lamp()->getPictureName(), "Blue_Light.png");
    plat::TestClock::tickSeconds(0.4);
    EXPECT_EQ(v->lamp()->getPictureName(), "Yellow_Light.png");
}

// ---- items and moods ------------------------------------------------------------------------

struct MoodCase {
    // Becomes part of the test's name, where gtest takes only letters, digits and underscores.
    const char* name;
    int thumbnail;
    // The value every draw from the primary source returns; for the default item it is the coin
    // between sad and tired.
    uint32_t random;
    const char* mood;
    const char* sound;  // "" none
    // Whether the burst is expected. It is read from the burst's sound, not from a spoken praise.
    bool praise;
};

// MakeupTest already derives from a gtest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MakeupMoods : public MakeupTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(MakeupMoods, ItemSetsTheMoodForTwoSeconds) {
    const MoodCase& c = GetParam();
    FixedRandom random(c.random);
    MakeupView* v = enterUnlocked();
    ASSERT_NE(v, nullptr);
    // The first taken touch of a visit puts the idle face back on the next frame. Spending it here
    // keeps it from wiping out the mood that the thumbnail sets.
    touchOnce();
    plat::Recorder::instance().clear();
    tapThumb(v, c.thumbnail);
    EXPECT_EQ(mood(v), c.mood);
    if (*c.sound) {
        EXPECT_EQ(effects(c.sound), 1);
    }
    // Both sounds are counted in every case, so the tired case, whose sound is empty, also proves
    // that neither was played.
    EXPECT_EQ(effects("Sad.mp3"), std::string(c.sound) == "Sad.mp3" ? 1 : 0);
    EXPECT_EQ(effects("happy.mp3"), std::string(c.sound) == "happy.mp3" ? 1 : 0);
    plat::TestClock::tickSeconds(0.2);
    EXPECT_EQ(gametest::events("audio", "file", "PARTICLE 1.mp3").size(), c.praise ? 1u : 0u) << "the burst";
    // 0.2 s and 1.7 s make 1.9 s, when the mood must still hold; the next 0.2 s reaches 2.1 s,
    // when it must be gone. Together they pin the duration to about 2 s.
    plat::TestClock::tickSeconds(1.7);
    EXPECT_EQ(mood(v), c.mood);
    plat::TestClock::tickSeconds(0.2);
    EXPECT_EQ(mood(v), "Char_Happy.png");
}

// Thumbnail 1 is the default item, and the coin decides its mood: 1 gives sad, 0 gives tired.
// Thumbnail 3 with the same 0 gives the happy face, so the item is what separates the last two
// cases.
INSTANTIATE_TEST_SUITE_P(Cases, MakeupMoods,
                         ::testing::Values(MoodCase{"DefaultCoinOneIsSad", 1, 1, "Char_sad.png", "Sad.mp3", false},
                                           MoodCase{"DefaultCoinZeroIsTired", 1, 0, "Char_tried.png", "", false},
                                           MoodCase{"OtherItemIsHappy", 3, 0, "Char_Full-Happy.png", "happy.mp3", true}),
                         [](const ::testing::TestParamInfo<MoodCase>& i) { return std::string(i.param.name); });

TEST_F(MakeupTest, DefaultThumbnailPlaysBothTapSoundsNoBurstNoPraise) {
    FixedRandom random(1);
    MakeupView* v = enterUnlocked();
    plat::Recorder::instance().clear();
    tapThumb(v, 1);
    plat::TestClock::tickSeconds(0.5);
    EXPECT_EQ(effects("tap button.mp3"), 1);
    EXPECT_EQ(effects("other button.mp3"), 1);
    EXPECT_EQ(effects("PARTICLE 1.mp3"), 0);
    EXPECT_EQ(effects("I like it.mp3") + effects("Nice Shape.mp3"), 0);
    EXPECT_EQ(v->chosenThumbnail(1), 1);
    EXPECT_TRUE(v->isApplied(1));
    // Applied again on every tap.
    plat::TestClock::tickSeconds(2.0);
    // 2.5 s after the first tap its mood has run out, so this one can set the mood and play its
    // sound again. Thumbnail 1 is already the chosen one, yet it is applied anew; another chosen
    // thumbnail would count the tap as a poke.
    tapThumb(v, 1);
    EXPECT_EQ(effects("Sad.mp3"), 2);
}

TEST_F(MakeupTest, SecondItemWithinTwoSecondsChangesThePartButNotTheMood) {
    FixedRandom random(0);
    MakeupView* v = enterUnlocked();
    touchOnce();
    tapThumb(v, 3);
    EXPECT_EQ(mood(v), "Char_Full-Happy.png");
    plat::TestClock::tickSeconds(1.0);
    tapThumb(v, 1);
    EXPECT_EQ(v->beard()->getPictureName(), "used_Beard-1.png");
    EXPECT_EQ(mood(v), "Char_Full-Happy.png") << "not tired: the first mood holds";
    // 2.1 s after the first tap but only 1.1 s after the second. The idle face shows that the
    // second tap did not restart the timer; otherwise the mood would last until 3.0 s.
    plat::TestClock::tickSeconds(1.1);
    EXPECT_EQ(mood(v), "Char_Happy.png");
}

TEST_F(MakeupTest, PainedFaceOnTheThirdExtraTapOfTheChosenThumbnail) {
    FixedRandom random(0);
    MakeupView* v = enterUnlocked();
    pressTab(v, 5);
    tapThumb(v, 4);
    EXPECT_EQ(v->moustache()->getPictureName(), "used_Mustach-4.png");
    // Lets the happy mood of the first, applying tap run out, so that the faces read in the loop
    // come from the pokes alone.
    plat::TestClock::tickSeconds(2.1);
    plat::Recorder::instance().clear();
    for (int extra = 1; extra <= 3; ++extra) {
        SCOPED_TRACE(extra);
        tapThumb(v, 4);
        plat::TestClock::tick();
        EXPECT_EQ(mood(v), extra < 3 ? "Char_Happy.png" : "Char_painstuck.png");
        // The count runs 1, 2 and then 0: the third poke shows the pained face and clears the
        // count at once.
        EXPECT_EQ(v->pokeCount(), extra < 3 ? extra : 0);
    }
    EXPECT_EQ(effects("happy.mp3"), 0) << "not applied again";
    EXPECT_EQ(effects("PARTICLE 1.mp3"), 0);
    EXPECT_TRUE(hubtest::logged("change_no_glass"));
    // The pained face has its own, shorter time. It still holds at 1.4 s and is gone at 1.6 s,
    // against the 2 s of an item's mood.
    plat::TestClock::tickSeconds(1.4);
    EXPECT_EQ(mood(v), "Char_painstuck.png");
    plat::TestClock::tickSeconds(0.2);
    EXPECT_EQ(mood(v), "Char_Happy.png");
}

TEST_F(MakeupTest, FifthDressPokeShowsThePainedFace) {
    MakeupView* v = enterUnlocked();
    // The dress is hit by a point in the scene's space, 150 across and 50 up from (303, 138),
    // converted because touches come in world coordinates.
    const Vec2 dress = v->convertToWorldSpace(Vec2(303 + 150, 138 + 50));
    for (int i = 1; i <= 5; ++i) {
        tap(dress);
        plat::TestClock::tick();
        EXPECT_EQ(mood(v), i < 5 ? "Char_Happy.png" : "Char_painstuck.png") << i;
    }
    EXPECT_TRUE(hubtest::logged("Dress_touch------"));
    // A tab press resets the count.
    for (int i = 0; i < 4; ++i) tap(dress);
    // Four pokes stop one short of the face. Without the reset the next tap would be the fifth; a
    // count of 1 shows that it started over.
    pressTab(v, 2);
    tap(dress);
    EXPECT_EQ(v->pokeCount(), 1);
}

TEST_F(MakeupTest, SadFaceThirtySecondsAfterEntryWithoutATouch) {
    MakeupView* v = enter();
    // The scene's timers started with the 1.0 s fade that brought it in.
    plat::TestClock::tickSeconds(28.8);
    EXPECT_EQ(mood(v), "Char_Happy.png");
    // With the 1.0 s fade, 28.8 s comes to about 29.8 s and this step to about 30.1 s, one on each
    // side of the 30 s limit.
    plat::TestClock::tickSeconds(0.3);
    EXPECT_EQ(mood(v), "Char_sad.png");
    EXPECT_EQ(effects("Sad.mp3"), 0) << "the pause is silent";
    // The next taken touch brings the idle face back on the next frame.
    input_.touchDownAt(Vec2(600, 650));
    plat::TestClock::tick();
    EXPECT_EQ(mood(v), "Char_Happy.png");
    input_.touchUpAt(Vec2(600, 650));
}

TEST_F(MakeupTest, SadFaceUnderAFingerHeldThirtySecondsAfterARelease) {
    MakeupView* v = enterUnlocked();
    tap(Vec2(600, 650));  // taken: the sad face is re-armed at the release
    plat::TestClock::tickSeconds(1.0);
    input_.touchDownAt(Vec2(600, 650));
    // Counted from the release, 1.0 s and 28.5 s make 29.5 s, and the next 0.6 s makes 30.1 s. The
    // finger put down in between neither stops the timer nor restarts it.
    plat::TestClock::tickSeconds(28.5);
    EXPECT_EQ(mood(v), "Char_Happy.png");
    plat::TestClock::tickSeconds(0.6);
    EXPECT_EQ(mood(v), "Char_sad.png");
    input_.touchUpAt(Vec2(600, 650));
}

TEST_F(MakeupTest, LaterReleasesDoNotPostponeTheSadFace) {
    MakeupView* v = enterUnlocked();
    tap(Vec2(600, 650));
    plat::TestClock::tickSeconds(10.0);
    tap(Vec2(600, 650));
    // 30.1 s after the first release but only 20.1 s after the second. Had the second release
    // armed the timer again, the sad face would be due at 40 s.
    plat::TestClock::tickSeconds(20.1);
    EXPECT_EQ(mood(v), "Char_sad.png");
}

// ---- voices -------------------------------------------------------------------------------------

TEST_F(MakeupTest, PraiseAtMostOnceInEightSeconds) {
    FixedRandom random(0);  // r % 9 = 0: "I like it.mp3"
    MakeupView* v = enterUnlocked();
    tapThumb(v, 2);
    plat::TestClock::tickSeconds(3.0);
    // A different thumbnail each time, because a second tap on the chosen one would be a poke and
    // could not bring a praise.
    tapThumb(v, 3);
    EXPECT_EQ(effects("I like it.mp3"), 1) << "skipped 3 s after the first";
    // 8.1 s after the first praise and 5.1 s after the skipped one. The praise that follows shows
    // that a skipped one does not start the 8 s again.
    plat::TestClock::tickSeconds(5.1);
    tapThumb(v, 4);
    EXPECT_EQ(effects("I like it.mp3"), 2) << "8 s after the first";
}

TEST_F(MakeupTest, PromptOncePerCategoryAndPraiseStopsIt) {
    FixedRandom random(4);  // "Wow.mp3"
    MakeupView* v = enterUnlocked();
    // Category 1 is already open at entry, but pressing its tab still counts as opening it and
    // brings its prompt.
    pressTab(v, 1);
    EXPECT_EQ(effects("Pick a good style of beared.mp3"), 1) << "the beard prompt comes on its tab, not at entry";
    pressTab(v, 3);
    pressTab(v, 1);
    EXPECT_EQ(effects("Pick a good style of beared.mp3"), 1);
    EXPECT_EQ(effects("Pick some smart eyebraws.mp3"), 1);
    // A praise stops the prompt that is playing.
    pressTab(v, 4);
    const auto prompts = gametest::events("audio", "file", "Choose a nice eyelence.mp3");
    ASSERT_EQ(prompts.size(), 1u);
    const plat::Value promptId = prompts[0].get("id");
    tapThumb(v, 5);
    bool stopped = false;
    // A stop carries the id of the playing it ends, so the prompt is matched by id. The whole list
    // is searched because other sounds may have been stopped as well.
    for (const auto& e : gametest::events("audio", "op", "stop")) stopped |= e.get("id") == promptId;
    EXPECT_TRUE(stopped);
    EXPECT_EQ(effects("Wow.mp3"), 1);
}

// ---- hat and hue slider -------------------------------------------------------------------------

TEST_F(MakeupTest, HueSliderTurnsTheHatAndIsResetByHatTaps) {
    MakeupView* v = enterUnlocked();
    plat::ControlSlider* s = v->hueSlider();
    pressTab(v, 2);
    ASSERT_TRUE(s->isVisible());
    tapThumb(v, 3);
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-3.png");
    plat::TestClock::tickSeconds(2.1);

    // Drag the thumb along most of the track.
    drag(sliderPoint(s, 0.03f), sliderPoint(s, 0.75f), 10);
    const float value = s->getValue();
    EXPECT_GT(value, 4.0f);
    EXPECT_LE(value, 6.5f);
    EXPECT_FLOAT_EQ(v->hat()->getHue(), value);
    EXPECT_FLOAT_EQ(Makeup_color, value);
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-3.png") << "the drag is the slider's, not a thumbnail tap";
    // To the very end: no more than 6.5.
    drag(sliderPoint(s, 0.5f), sliderPoint(s, 1.2f), 10);
    // The drag aims past the end of the track, yet the value stops at the highest allowed 6.5 and
    // not at the slider's maximum of 6.8.
    EXPECT_FLOAT_EQ(Makeup_color, 6.5f);
    const float chosenColour = Makeup_color;

    // Another tab hides the slider; the hat tab shows it with the colour.
    pressTab(v, 1);
    EXPECT_FALSE(s->isVisible());
    pressTab(v, 2);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FLOAT_EQ(s->getValue(), chosenColour);
    EXPECT_FLOAT_EQ(v->hat()->getHue(), chosenColour);

    // Every hat tap, of the chosen hat too, puts the colour back to 0.2.
    tapThumb(v, 3);
    EXPECT_FLOAT_EQ(s->getValue(), 0.2f);
    EXPECT_FLOAT_EQ(v->hat()->getHue(), 0.2f);
    EXPECT_FLOAT_EQ(Makeup_color, 0.2f);
}

TEST_F(MakeupTest, HatTenShowsItsTopHatThreeHidesIt) {
    MakeupView* v = enterUnlocked();
    pressTab(v, 2);
    tapNode(v->downArrow());
    // An arrow press keeps the scene busy for a while, and a tap on a thumbnail before that ends
    // would be ignored.
    plat::TestClock::tickSeconds(1.3);
    tapThumb(v, 10);
    EXPECT_EQ(Makeup_cap, 10);
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-10-Back.png");
    EXPECT_TRUE(v->hatTop()->isVisible());
    tapNode(v->upArrow());
    plat::TestClock::tickSeconds(1.3);
    tapThumb(v, 3);
    EXPECT_EQ(v->hat()->getPictureName(), "used_Hat-3.png");
    EXPECT_FALSE(v->hatTop()->isVisible());
}

// ---- lenses ----------------------------------------------------------------------------------------

TEST_F(MakeupTest, LensesFollowTheFingerAndGoHome) {
    MakeupView* v = enterUnlocked();
    const Vec2 a = v->lensBaseA();
    const Vec2 b = v->lensBaseB();
    input_.touchDownAt(Vec2(512, 700));
    plat::TestClock::tick();
    input_.touchMoveAt(Vec2(700, 650));
    const Vec2 p = v->convertToNodeSpace(Vec2(700, 650));
    // Both lenses take the same shift, measured from the second lens's base, so the eyes stay
    // parallel. A finger 200 units to the right of that base moves each of them by 200 * 0.0065 =
    // 1.3 units.
    const Vec2 d = (p - b) * 0.0065f;
    EXPECT_TRUE(near(v->lensA()->getPosition(), a + d));
    EXPECT_TRUE(near(v->lensB()->getPosition(), b + d));
    // Over a tab or a thumb button they stay where they were.
    const Vec2 before = v->lensA()->getPosition();
    plat::TestClock::tick();
    input_.touchMoveAt(centreOf(v->tab(2)));
    EXPECT_TRUE(near(v->lensA()->getPosition(), before));
    plat::TestClock::tick();
    input_.touchMoveAt(centreOf(v->thumbButton(4)));
    EXPECT_TRUE(near(v->lensA()->getPosition(), before));
    plat::TestClock::tick();
    input_.touchUpAt(centreOf(v->thumbButton(4)));
    // The release sends the lenses home even over a thumb button, where moves had left them still.
    EXPECT_TRUE(near(v->lensA()->getPosition(), a));
    EXPECT_TRUE(near(v->lensB()->getPosition(), b));
}

TEST_F(MakeupTest, LensItemChangesBothLenses) {
    MakeupView* v = enterUnlocked();
    pressTab(v, 4);
    tapThumb(v, 5);
    EXPECT_EQ(v->lensA()->getPictureName(), "used_Eyelance_5.png");
    EXPECT_EQ(v->lensB()->getPictureName(), "used_Eyelance_5.png");
    EXPECT_EQ(Makeup_Eye_lens, 5);
}

// ---- paging ----------------------------------------------------------------------------------------

TEST_F(MakeupTest, EyebrowsSecondPageAndTheDimmedArrow) {
    MakeupView* v = enterUnlocked();
    pressTab(v, 3);
    tapNode(v->downArrow());
    // The second page uses the same five buttons: thumbnail 6 sits on button 1 and thumbnail 10 on
    // button 5. The page changes at the tap itself, so no tick is needed before the check.
    for (int j = 6; j <= 10; ++j) EXPECT_TRUE(near(v->thumbnail(3, j)->getPosition(), v->thumbButton(j - 5)->getPosition()));
    for (int j = 1; j <= 5; ++j) EXPECT_TRUE(near(v->thumbnail(3, j)->getPosition(), Vec2(100000, 100000)));
    EXPECT_EQ(v->downArrow()->getOpacity(), 150);
    EXPECT_EQ(v->upArrow()->getOpacity(), 255);
    // The busy time of the first press must be over, or the silence checked next could come from
    // that and not from the dimmed arrow.
    plat::TestClock::tickSeconds(1.3);
    plat::Recorder::instance().clear();
    tapNode(v->downArrow());
    EXPECT_EQ(effects("other button.mp3"), 0) << "a dimmed arrow takes no press";
    // The lock that follows a press runs as an action on the background, the same one
    // enterUnlocked() waits for. None running means the press was not taken.
    EXPECT_EQ(v->background()->getNumberOfRunningActions(), 0u);
    tapNode(v->upArrow());
    EXPECT_TRUE(near(v->thumbnail(3, 1)->getPosition(), v->thumbButton(1)->getPosition()));
    EXPECT_EQ(v->upArrow()->getOpacity(), 150);
}

TEST_F(MakeupTest, TabShowsItsFirstPageWithItsPicture) {
    MakeupView* v = enterUnlocked();
    pressTab(v, 5);
    EXPECT_EQ(v->category(), 5);
    EXPECT_EQ(v->tab(5)->getPictureName(), "makeup_select_5.png");
    EXPECT_EQ(v->tab(1)->getPictureName(), "makeup_main_panel_1.png");
    for (int j = 1; j <= 5; ++j) EXPECT_TRUE(near(v->thumbnail(5, j)->getPosition(), v->thumbButton(j)->getPosition()));
    for (int j = 1; j <= 5; ++j) EXPECT_TRUE(near(v->thumbnail(1, j)->getPosition(), Vec2(100000, 100000)));
    EXPECT_TRUE(hubtest::logged("show_item==5"));
}

// ---- completion and next ------------------------------------------------------------------------

TEST_F(MakeupTest, AllFiveCategoriesCompleteTheScene) {
    MakeupView* v = enterUnlocked();
    for (int c = 1; c <= 5; ++c) {
        pressTab(v, c);
        tapThumb(v, 2);
        plat::TestClock::tickSeconds(2.1);
    }
    plat::TestClock::tick();
    EXPECT_GT(v->nextButton()->getNumberOfRunningActions(), 0u) << "the next button pulses";
    plat::TestClock::tickSeconds(0.6);
    EXPECT_EQ(effects("PARTICLE.mp3"), 1);
    // The last item's tool burst was still waiting: the phase burst took its
    // place (and its time).
    EXPECT_EQ(effects("PARTICLE 1.mp3"), 4);
    plat::TestClock::tickSeconds(1.0);
    EXPECT_EQ(mood(v), "Char_Happy.png");
    // Once a visit.
    plat::TestClock::tickSeconds(3.0);
    // The scene stays complete for these further seconds, but the phase burst is not played a
    // second time.
    EXPECT_EQ(effects("PARTICLE.mp3"), 1);
}

TEST_F(MakeupTest, NextButtonLeadsToDressUp) {
    MakeupView* v = enterUnlocked();
    tapNode(v->nextButton());
    EXPECT_TRUE(runUntilScreen("DressUpView"));
}

TEST_F(MakeupTest, BackKeyLeadsToTheLevelMap) {
    MakeupView* v = enterUnlocked();
    (void)v;
    back();
    // Input goes off with the key press itself, before the level map appears, so nothing can be
    // tapped during the change of scene.
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(runUntilScreen("LevelScreen"));
}

// ---- camera and album -------------------------------------------------------------------------------

TEST_F(MakeupTest, CameraTakesAPhotoWithoutControlsAndOpensTheAlbum) {
    MakeupView* v = enterUnlocked();
    pressTab(v, 2);  // the slider shows
    tapNode(v->cameraItem());
    plat::TestClock::tick();
    auto* album = dynamic_cast<AlbumView*>(v->getChildByTag(AlbumView::kTag));
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getLocalZOrder(), 800000);
    EXPECT_EQ(album->photoCount(), 1);
    EXPECT_EQ(album->panelPhotoNumber(0), 0);
    EXPECT_TRUE(isAlbumViewOpen);
    EXPECT_FALSE(v->cameraItem()->isVisible());
    EXPECT_EQ(effects("right button tap.mp3"), 1);
    EXPECT_EQ(v->photoFileName(), "My_Album_0_7.png");
    // Controls are back after the picture.
    EXPECT_TRUE(v->nextButton()->isVisible());
    EXPECT_TRUE(v->panelLayer()->isVisible());
    EXPECT_TRUE(v->menuLayer()->isVisible());
    // The slider is checked by its scale, not its visibility: a picture must leave it at full
    // width again.
    EXPECT_FLOAT_EQ(v->hueSlider()->getScaleX(), 1.0f);

    // The picture: the room, no panel, no next button.
    const std::string path = world_.dir() + "My_Album_0_7.png";
    const albumtest::PngHeader h = albumtest::pngHeader(path);
    EXPECT_EQ(h.width, 1024);
    EXPECT_EQ(h.height, 768);
    // Colour type 2 in a PNG header is plain RGB without an alpha channel.
    EXPECT_EQ(h.colourType, 2);
    const Vec2 thumb = centreOf(v->thumbButton(3));
    const Vec2 next = centreOf(v->nextButton());
    const albumtest::Rgb background{232, 201, 216};
    // Picture rows count from the top while world y counts from the bottom, hence 768 - y. The
    // added 40 goes down from the button's centre: a button at y = 300 is sampled in row 468 + 40
    // = 508. Seeing the room's colour there means the panel was left out.
    EXPECT_EQ(albumtest::pixelOf(path, static_cast<int>(thumb.x), static_cast<int>(768 - thumb.y) + 40), background);
    const albumtest::Rgb nextColour{0x29, 0x80, 0xB9};
    EXPECT_FALSE(albumtest::pixelOf(path, static_cast<int>(next.x) + 40, static_cast<int>(768 - next.y) + 40) ==
                 nextColour)
        << "no next button in the picture";

    // While the album is open the scene ignores taps.
    tapThumb(v, 4);
    // The hat tab is open, so a tap that got through would have set this to 4.
    EXPECT_EQ(Makeup_cap, 1);

    // The back key closes only the album; the second leaves.
    back();
    plat::TestClock::tick();
    EXPECT_EQ(v->getChildByTag(AlbumView::kTag), nullptr);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_TRUE(v->cameraItem()->isVisible());
    EXPECT_EQ(gametest::runningScreen(), "MakeupView");
    // Within 5 s of the first press the camera takes no photo.
    tapNode(v->cameraItem());
    plat::TestClock::tick();
    EXPECT_EQ(v->getChildByTag(AlbumView::kTag), nullptr);
    // The album still holds photo 0 alone, so the ignored press stored nothing either.
    EXPECT_EQ(albumtest::slots(7), albumtest::packed({0}));
    back();
    EXPECT_TRUE(runUntilScreen("LevelScreen"));
}

TEST_F(MakeupTest, EnteringWithTwentyPhotosGivesNothingUp) {
    // The album is filled before entry, since the point is that entering by itself neither picks a
    // photo number nor drops an old photo to make room.
    albumtest::presetAlbum(7, albumtest::firstNumbers(20));
    MakeupView* v = enter();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(AlbumSlots(7).count(), 20);
    EXPECT_EQ(v->photoNumber(), -1);
    EXPECT_EQ(hubtest::store()->getStringForKey("Delete1"), "");
}

TEST_F(MakeupTest, BlinkEveryFewSeconds) {
    FixedRandom random(0);  // (r & 3) + 3 = 3 s
    MakeupView* v = enterUnlocked();
    // Picture 3 is awaited on the right eyelid and the left one is checked on the same tick, so
    // the lids must move together. Within 0.4 s both must be back at picture 0.
    plat::TestClock::tickUntil([v] { return v->rightEyelid()->getPictureName() == "Char_R_3.png"; }, 600);
    EXPECT_EQ(v->leftEyelid()->getPictureName(), "Char_L_3.png");
    plat::TestClock::tickSeconds(0.4);
    EXPECT_EQ(v->rightEyelid()->getPictureName(), "Char_R_0.png");
    EXPECT_EQ(v->leftEyelid()->getPictureName(), "Char_L_0.png");
}
