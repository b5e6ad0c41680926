// The main screen: its build timeline, the input lock, the buttons, the
// share snapshot, the album slots of the first launch and the back key.
#include <filesystem>

#include "HubTestSupport.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "ParticleSetup.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventListener.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/ParticleSystem.h"

namespace hubtest {
namespace {

using plat::TestClock;
using plat::Vec2;

// Director, TestClock and Recorder are process-wide, so a helper that builds a screen clears the
// Recorder as its last step. The counts in the tests then cover what happens after the helper
// returns. A test that checks something recorded earlier has to build its screen without these
// helpers.
class MainScreenTest : public HubTest {
protected:
    // Launched, then a main screen built now: its clock starts at the next frame.
    MainScreen* freshMainScreen() {
        // A launch happens only when no scene is running. A test can therefore launch first,
        // change the global state and then call this helper to see how a rebuild treats those
        // changes, with no second launch in between.
        if (!running()) launchToMainScreen();
        plat::Director::getInstance()->replaceScene(MainScreen::createScene());
        // The Director swaps scenes at the next frame, so without this tick screen<MainScreen>()
        // would still look at the previous scene.
        TestClock::tick();
        // Drops the sounds and host calls of the launch and of the build itself, so that one
        // recorded "slide.mp3" later means one sound from this screen's own timeline.
        plat::Recorder::instance().clear();
        return screen<MainScreen>();
    }
    // A main screen past its 4.2 s input lock.
    MainScreen* readyMainScreen() {
        MainScreen* m = freshMainScreen();
        // 4.2 + 0.05 = 4.25 s, the same instant at which TimelineAfterTheBuild finds the lock
        // action gone from the background.
        TestClock::tickSeconds(MainScreen::kInputLockSeconds + 0.05);
        // The entry has by now played the slide sound and the title voice and called the host.
        // Clearing again lets a test expect an exact count of 1 after its own tap.
        plat::Recorder::instance().clear();
        return m;
    }
    // A tap on the centre of a node of the main screen, then the 0.4 s press pulse.
    void press(const plat::Node* node) {
        tap(centreOf(node));
        // The wait outlasts the pulse during which the button carries kBusyTag. Two press() calls
        // in a row on the same button therefore both count, which two bare taps would not.
        TestClock::tickSeconds(0.45);
    }
    // Returns a number instead of a yes or no, so a back key registered twice on the same node
    // would show up as 2.
    static int keyboardListeners(plat::Node* node) {
        int n = 0;
        for (auto* l : plat::Director::getInstance()->getEventDispatcher()->getListenersForTarget(node))
            n += l->getType() == plat::EventListener::Type::KEYBOARD;
        return n;
    }
};

TEST_F(MainScreenTest, BuildResetsTheRunAndLaysOutTheScreen) {
    launchToMainScreen();
    // These values all differ from what the build sets (0, 0, 1, 0.2 and 1), so the checks below
    // can pass only if the rebuild wrote them. They are set after the launch because the launch
    // builds a main screen too and would wipe them early.
    Dress_Up_cap = 4;
    Dress_up_glass = 7;
    Makeup_cap = 3;
    Makeup_color = 1.5f;
    MAkeup_Beard = 6;
    isFirstTime = true;
    MainScreen* m = freshMainScreen();
    ASSERT_NE(m, nullptr);

    EXPECT_EQ(Dress_Up_cap, 0);
    EXPECT_EQ(Dress_up_glass, 0);
    EXPECT_EQ(Makeup_cap, 1);
    EXPECT_FLOAT_EQ(Makeup_color, 0.2f);
    EXPECT_EQ(MAkeup_Beard, 1);
    EXPECT_FALSE(isFirstTime) << "the next level map slides in";
    EXPECT_TRUE(isMainScreen);

    // Layers and their z orders; the wide-screen squeeze.
    EXPECT_EQ(m->getParticleLayer()->getLocalZOrder(), 100);
    // The flag is overwritten by each particle child in turn, so the last particle system among
    // the children decides the result. A second one added behind the snow would turn the check
    // false.
    bool snow = false;
    for (plat::Node* c : m->getChildren())
        if (auto* p = dynamic_cast<plat::ParticleSystem*>(c))
            snow = p->getFile() == "New_Snow_Falling.plist" && p->getLocalZOrder() == 99 && p->isActive();
    EXPECT_TRUE(snow);
    EXPECT_FLOAT_EQ(m->getScaleX(), 0.8f);
    // The background lies inside the squeezed layer, so its net horizontal scale is 0.8 * 1.3 =
    // 1.04, slightly more than its plain width.
    EXPECT_FLOAT_EQ(m->getBackground()->getScaleX(), 1.3f);
    EXPECT_EQ(m->getBackground()->getPosition(), Vec2(512, 384));

    // The left buttons, shifted by the wide-screen margin.
    EXPECT_EQ(m->getLanguageButton()->getPosition(), Vec2(131 - 110, 719));
    EXPECT_EQ(m->getVoiceButton()->getPosition(), Vec2(45 - 110, 719));
    EXPECT_EQ(m->getMusicButton()->getPosition(), Vec2(45 - 110, 633));
    EXPECT_EQ(m->getShareButton()->getPosition(), Vec2(45 - 110, 549));
    // Play keeps its plain x of 691, while the buttons on the left and the character carry the
    // shift of -110.
    EXPECT_EQ(m->getPlayButton()->getPosition(), Vec2(691, 199));
    EXPECT_EQ(m->getCharacter()->getPosition(), Vec2(389 - 110, 198));
    // Order and letter case both count here: "Idle_Eb" and "Idle_EB" are two different animation
    // names, and the two lists use one each.
    EXPECT_EQ(m->getIdleList(1), (std::vector<std::string>{"Idle_Eb", "Idle"}));
    EXPECT_EQ(m->getIdleList(2), (std::vector<std::string>{"Idle_Right", "Idle_Left", "Idle_EB", "Happy", "Happy_EB"}));
    for (int empty : {0, 3, 4}) EXPECT_TRUE(m->getIdleList(empty).empty());

    // The character slides in, then idles.
    plat::TrackEntry* slide = m->getCharacter()->getCurrent(1);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getAnimationName(), "Slide");
    ASSERT_NE(slide->getNext(), nullptr);
    EXPECT_EQ(slide->getNext()->getAnimationName(), "Idle_Eb");
    EXPECT_TRUE(slide->getNext()->getLoop());
    EXPECT_EQ(m->getPenguin()->getCurrent(1)->getAnimationName(), "Idle_EB");
}

TEST_F(MainScreenTest, TimelineAfterTheBuild) {
    MainScreen* m = freshMainScreen();
    ASSERT_NE(m, nullptr);
    plat::AudioEngine* audio = plat::AudioEngine::getInstance();
    double now = 0;
    // Takes a time measured from the build and ticks just the difference: until(0.45) after
    // until(0.35) advances 0.1 s. The calls must therefore come in rising order.
    auto until = [&](double t) {
        TestClock::tickSeconds(t - now);
        now = t;
    };

    // The starting state of the entry: buttons at scale 0, the shadow fully transparent and the
    // penguin below the lower edge at y -300.
    for (plat::Sprite* b : {m->getLanguageButton(), m->getVoiceButton(), m->getMusicButton(), m->getShareButton(),
                            m->getPlayButton()})
        EXPECT_EQ(b->getScaleX(), 0.0f);
    EXPECT_EQ(m->getShadow()->getOpacity(), 0);
    EXPECT_EQ(m->getPenguin()->getPosition(), Vec2(204, -300));

    // The samples sit 0.05 s to either side of the timeline's events. One check shows that an
    // event has not happened yet and the next that it has, which pins the slide sound between 0.35
    // s and 0.45 s, for instance.
    until(0.35);
    EXPECT_GT(m->getPlayButton()->getScaleX(), 0.0f) << "play bounces in from 0.3 s";
    EXPECT_EQ(count(audioFiles("effect"), "slide.mp3"), 0);
    until(0.45);
    EXPECT_EQ(count(audioFiles("effect"), "slide.mp3"), 1) << "the slide sound at 0.4 s";
    until(0.55);
    EXPECT_EQ(m->getVoiceButton()->getScaleX(), 0.0f);
    until(0.65);
    EXPECT_GT(m->getVoiceButton()->getScaleX(), 0.0f) << "voice pops in at 0.6 s";
    // Music and language are still at zero here and have grown by 0.75 s, when share is still at
    // zero. This fixes the order voice, then music and language, then share.
    EXPECT_EQ(m->getMusicButton()->getScaleX(), 0.0f);
    EXPECT_EQ(m->getLanguageButton()->getScaleX(), 0.0f);
    until(0.75);
    EXPECT_GT(m->getMusicButton()->getScaleX(), 0.0f);
    EXPECT_GT(m->getLanguageButton()->getScaleX(), 0.0f);
    EXPECT_EQ(m->getShareButton()->getScaleX(), 0.0f);
    // The space before the dot belongs to the file name. Names are compared whole, so dropping it
    // would make the count 0 at all times.
    EXPECT_EQ(count(audioFiles("effect"), "Velmorin .mp3"), 0);
    until(0.85);
    EXPECT_GT(m->getShareButton()->getScaleX(), 0.0f);
    EXPECT_EQ(count(audioFiles("effect"), "Velmorin .mp3"), 1) << "the title voice at 0.8 s";
    EXPECT_EQ(audio->getMusicState().file, "MAIN SCREEN.mp3");
    EXPECT_TRUE(audio->getMusicState().loop);
    // Until the listener is registered, a back key press has nothing on this layer to receive it.
    // The count goes from 0 to 1 between 0.85 s and 1.05 s.
    EXPECT_EQ(keyboardListeners(m), 0);
    until(1.05);
    EXPECT_EQ(keyboardListeners(m), 1) << "the back key from 1.0 s";
    until(1.25);
    EXPECT_EQ(m->getPenguin()->getPosition(), Vec2(204, 18));
    EXPECT_EQ(hostCallCount("AppActivity.mainScreenTrue()"), 0);
    until(1.55);
    EXPECT_EQ(hostCallCount("AppActivity.mainScreenTrue()"), 1) << "home-screen popup allowed at 1.5 s";
    EXPECT_EQ(hostCallCount("AppActivity.showMore()"), 0);
    until(2.05);
    EXPECT_EQ(hostCallCount("AppActivity.showMore()"), 1) << "promotion button at 2.0 s";
    EXPECT_EQ(m->getShadow()->getOpacity(), 255) << "the shadow fades in from 1.0 s to 2.0 s";
    // A lower bound, not an equality: a button that rests or pulses above its plain size passes as
    // well.
    for (plat::Sprite* b : {m->getLanguageButton(), m->getVoiceButton(), m->getMusicButton(), m->getShareButton(),
                            m->getPlayButton()})
        EXPECT_GE(b->getScaleX(), 1.0f);
    // The input lock is visible from outside as an action running on the background. Giving the
    // background any other lasting action would break the zero count at 4.25 s, even with the lock
    // over.
    until(4.15);
    EXPECT_GT(m->getBackground()->getNumberOfRunningActions(), 0u) << "input still locked";
    until(4.25);
    EXPECT_EQ(m->getBackground()->getNumberOfRunningActions(), 0u);
}

TEST_F(MainScreenTest, TitleByLanguage) {
    struct Case {
        const char* device;
        int id;
    };
    // Id 13 is the case whose title is put together from separate words in a title layer. Ids 19
    // and 26 show one numbered picture, such as "MS_MultiTitle_19.png", and have no title layer.
    for (const Case& c : {Case{"", 13}, Case{"fr", 19}, Case{"ja", 26}}) {
        SCOPED_TRACE(c.device);
        // The test framework runs SetUp and TearDown once per test, so the loop repeats them to
        // give each language its own launch. The language code is set after SetUp and before
        // freshMainScreen(), because the launch in there settles LanguageID.
        TearDown();
        SetUp();
        plat::Device::setLanguageCode(c.device);
        MainScreen* m = freshMainScreen();
        ASSERT_EQ(LanguageID, c.id);
        plat::Sprite* numbered = m->getNumberedTitle();
        EXPECT_EQ(numbered->getPictureName(), plat::formatString("MS_MultiTitle_%d.png", c.id));
        EXPECT_EQ(numbered->getPosition(), Vec2(695, 533));
        EXPECT_EQ(numbered->getLocalZOrder(), 3);
        TestClock::tickSeconds(2.1);  // the last English word settles at 2.0 s
        if (c.id == 13) {
            ASSERT_NE(m->getTitleLayer(), nullptr);
            EXPECT_FALSE(numbered->isVisible());
            EXPECT_EQ(numbered->getScaleX(), 1.0f) << "hidden, but at full size for the title tap";
            EXPECT_EQ(m->getTitleLayer()->getPosition(), Vec2(-50, -50));
            std::vector<std::string> words;
            for (plat::Node* n : m->getTitleLayer()->getChildren()) {
                // A child that is not a sprite stops the test here. The names are collected in
                // child order, so the comparison after the loop also fixes the order in which the
                // words were added.
                auto* s = dynamic_cast<plat::Sprite*>(n);
                ASSERT_NE(s, nullptr);
                words.push_back(s->getPictureName());
                EXPECT_EQ(s->getOpacity(), 255);
                EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
                EXPECT_FLOAT_EQ(s->getRotation(), 0.0f);
            }
            EXPECT_EQ(words, (std::vector<std::string>{"tovik.png", "quellmar.png", "zorvane.png"}));
        } else {
            EXPECT_EQ(m->getTitleLayer(), nullptr);
            EXPECT_TRUE(numbered->isVisible());
            EXPECT_FLOAT_EQ(numbered->getScaleX(), 1.0f) << "scaled in from 0.6 s to 1.4 s";
            EXPECT_FLOAT_EQ(numbered->getRotation(), 0.0f);
            TestClock::tickSeconds(1.5);  // 3.6 s: rocking since 2.5 s
            // At 3.6 s the rocking has run for 1.1 s. The angle has to lie from -3 to just below 0
            // degrees, so the title has left its upright position towards the negative side and
            // stays within 3 degrees.
            EXPECT_LT(numbered->getRotation(), 0.0f);
            EXPECT_GE(numbered->getRotation(), -3.0f);
        }
    }
}

TEST_F(MainScreenTest, InputIsClosedUntilTheLockEnds) {
    MainScreen* m = freshMainScreen();
    // 4.1 s is still 0.1 s inside the lock. The three taps aim at targets with different visible
    // effects, so whichever of them got through would trip one of the checks below.
    TestClock::tickSeconds(4.1);
    tap(centreOf(m->getMusicButton()));
    tap(centreOf(m->getPlayButton()));
    tap(worldOf(m, m->getNumberedTitle()->getPosition()));
    EXPECT_TRUE(isPlayBackground) << "taps in the first 4.2 s do nothing";
    EXPECT_TRUE(isMainScreen);
    EXPECT_TRUE(inputOn());
    // A title tap plays the same voice file as the timeline does, so a tap that slipped through
    // the lock would raise this count to 2.
    EXPECT_EQ(count(audioFiles("effect"), "Velmorin .mp3"), 1) << "only the title voice of 0.8 s";
    // 4.1 + 0.1 reaches 4.2 s. That the next press counts shows that the ignored taps did not
    // prolong the lock.
    TestClock::tickSeconds(0.1);
    press(m->getMusicButton());
    EXPECT_FALSE(isPlayBackground);
}

TEST_F(MainScreenTest, MusicAndVoiceSwitchIndependently) {
    MainScreen* m = readyMainScreen();
    plat::AudioEngine* audio = plat::AudioEngine::getInstance();
    struct Step {
        bool music;  // which button
        bool musicOn, voiceOn;
        const char *musicPicture, *voicePicture;
    };
    // Starting with both on, the four presses visit all four combinations: music off, both off,
    // voice off, both on. Each row states the expected state of both switches, so a button that
    // also moved the other switch would fail.
    const Step steps[] = {
        {true, false, true, "Setting_33.png", "Setting_4.png"},
        {false, false, false, "Setting_33.png", "Setting_44.png"},
        {true, true, false, "Setting_3.png", "Setting_44.png"},
        {false, true, true, "Setting_3.png", "Setting_4.png"},
    };
    for (const Step& s : steps) {
        press(s.music ? m->getMusicButton() : m->getVoiceButton());
        EXPECT_EQ(isPlayBackground, s.musicOn);
        EXPECT_EQ(isPlayVocal, s.voiceOn);
        // Switching changes the volume between 0 and 1. The track goes on silently, which is why
        // it can be heard again at once when the switch is turned back on.
        EXPECT_EQ(audio->getBackgroundMusicVolume(), s.musicOn ? 1.0f : 0.0f);
        EXPECT_EQ(audio->getEffectsVolume(), s.voiceOn ? 1.0f : 0.0f);
        EXPECT_EQ(m->getMusicButton()->getPictureName(), s.musicPicture);
        EXPECT_EQ(m->getVoiceButton()->getPictureName(), s.voicePicture);
    }
    EXPECT_EQ(audio->getMusicState().file, "MAIN SCREEN.mp3") << "the music itself never stops";
    EXPECT_TRUE(audio->getMusicState().playing);
    // The Recorder counts requests to play, not audible sounds: the third press happens with the
    // effects volume at 0 and is still among the 4.
    EXPECT_EQ(count(audioFiles("effect"), "other button.mp3"), 4);
}

TEST_F(MainScreenTest, APressedButtonIsBusyForItsPulse) {
    MainScreen* m = readyMainScreen();
    // A bare tap instead of press(), because the test needs the clock to stop inside the pulse.
    // The second tap comes at 0.2 s of 0.4 s. Had it counted, it would have flipped the flag back
    // to true.
    tap(centreOf(m->getMusicButton()));
    EXPECT_EQ(m->getMusicButton()->getTag(), MainScreen::kBusyTag);
    TestClock::tickSeconds(0.2);
    tap(centreOf(m->getMusicButton()));
    EXPECT_FALSE(isPlayBackground) << "the second press fell in the busy pulse";
    TestClock::tickSeconds(0.25);
    EXPECT_EQ(m->getMusicButton()->getTag(), MainScreen::kIdleTag);
    press(m->getMusicButton());
    EXPECT_TRUE(isPlayBackground);
}

TEST_F(MainScreenTest, SwitchedOffSoundsShowAtTheBuild) {
    launchToMainScreen();
    // Set after the launch and before the rebuild, so that the new screen has to derive its
    // pictures and both volumes from the flags with no button pressed.
    isPlayBackground = false;
    isPlayVocal = false;
    MainScreen* m = freshMainScreen();
    EXPECT_EQ(m->getMusicButton()->getPictureName(), "Setting_33.png");
    EXPECT_EQ(m->getVoiceButton()->getPictureName(), "Setting_44.png");
    EXPECT_EQ(plat::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(plat::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
}

TEST_F(MainScreenTest, TargetsAreTestedInOrder) {
    MainScreen* m = readyMainScreen();
    plat::Node* layer = m;

    // Share and music overlap by a few units: the share wins.
    const plat::Rect share = m->getShareButton()->getBoundingBox();
    const plat::Rect music = m->getMusicButton()->getBoundingBox();
    ASSERT_GT(share.getMaxY(), music.getMinY()) << "the pictures overlap";
    // Share stands at y 549 under music at y 633, both at the same x, so their boxes meet in a
    // narrow band. Halfway between the top of share and the bottom of music, a point lies in both
    // boxes. These are layer coordinates, hence worldOf() for the tap.
    const Vec2 overlap(share.getMidX(), (share.getMaxY() + music.getMinY()) / 2);
    tap(worldOf(layer, overlap));
    TestClock::tick();
    EXPECT_EQ(m->getShareBusy(), 1);
    EXPECT_TRUE(isPlayBackground) << "music was not tested";
    // Outlasts the 2.0 s for which the share keeps itself busy, before the next target is tapped.
    TestClock::tickSeconds(2.1);

    // The character: inside its rectangle and on its pose, while it rests.
    const Vec2 onCharacter = worldOf(layer, Vec2(300, 400));
    tap(onCharacter);
    // The tap replays the entry slide but queues "Idle" behind it, where the build queues
    // "Idle_Eb". The shadow goes back to 0 and is full again by 3.5 s after the tap.
    EXPECT_EQ(m->getCharacter()->getCurrent(1)->getAnimationName(), "Slide");
    EXPECT_EQ(m->getCharacter()->getCurrent(1)->getNext()->getAnimationName(), "Idle");
    EXPECT_EQ(m->getShadow()->getOpacity(), 0);
    EXPECT_EQ(count(audioFiles("effect"), "slide.mp3"), 1);
    TestClock::tickSeconds(1.0);
    tap(onCharacter);
    EXPECT_EQ(count(audioFiles("effect"), "slide.mp3"), 1) << "busy while the slide lasts";
    TestClock::tickSeconds(2.5);
    EXPECT_EQ(m->getShadow()->getOpacity(), 255);

    // The penguin laughs once at a time.
    const Vec2 onPenguin = worldOf(layer, Vec2(204, 40));
    tap(onPenguin);
    EXPECT_EQ(m->getPenguin()->getCurrent(1)->getAnimationName(), "laugh_EB");
    EXPECT_EQ(m->getPenguin()->getCurrent(1)->getNext()->getAnimationName(), "Idle");
    // The second tap at 0.5 s adds no laugh, while the one at 0.5 + 1.5 = 2.0 s does. The laugh
    // has to end somewhere between these two times.
    TestClock::tickSeconds(0.5);
    tap(onPenguin);
    EXPECT_EQ(count(audioFiles("effect"), "MainLaugh.mp3"), 1);
    TestClock::tickSeconds(1.5);
    tap(onPenguin);
    EXPECT_EQ(count(audioFiles("effect"), "MainLaugh.mp3"), 2);
}

TEST_F(MainScreenTest, TitleTapRocksTheTitleAndLocksInput) {
    for (const char* device : {"", "fr"}) {
        SCOPED_TRACE(device);
        TearDown();
        SetUp();
        plat::Device::setLanguageCode(device);
        MainScreen* m = readyMainScreen();
        // With a title layer the whole layer rocks, without one the numbered picture does. The
        // cast gives both branches of the conditional a common pointer type.
        plat::Node* title = m->getTitleLayer() ? static_cast<plat::Node*>(m->getTitleLayer()) : m->getNumberedTitle();
        // Even where the words are shown, the tap aims at the place of the hidden numbered title,
        // because that picture defines the area that reacts.
        tap(worldOf(m, m->getNumberedTitle()->getPosition()));
        // The word layer is at rest before the tap and ends up with 1 action. The numbered title
        // has been rocking since 2.5 s, so the tap brings it to 1 + 1 = 2.
        EXPECT_EQ(title->getNumberOfRunningActions(), 1u + (m->getTitleLayer() ? 0u : 1u));
        EXPECT_EQ(count(audioFiles("effect"), "Velmorin .mp3"), 1);
        // The first press comes 1.0 s after the title tap and is ignored. It still uses up 0.45 s,
        // so the next one comes at 1.0 + 0.45 + 2.0 = 3.45 s, past the 3.26 s.
        TestClock::tickSeconds(1.0);
        press(m->getMusicButton());
        EXPECT_TRUE(isPlayBackground) << "3.26 s of lock";
        TestClock::tickSeconds(2.0);
        press(m->getMusicButton());
        EXPECT_FALSE(isPlayBackground);
    }
}

TEST_F(MainScreenTest, IdleQueueNeverGrows) {
    MainScreen* m = freshMainScreen();
    // Counts the entries waiting behind the current one on track 1, and gives 0 for an empty
    // track. Idles added faster than they are played would show up as a number that keeps rising.
    auto queued = [](plat::SkeletonAnimation* node) {
        int n = 0;
        for (plat::TrackEntry* e = node->getCurrent(1); e && e->getNext(); e = e->getNext()) ++n;
        return n;
    };
    int characterPicks = 0;
    std::string last;
    // 60 * 30 = 1800 frames, starting from a fresh screen so that the entry slide is covered too.
    // The limits are checked in each frame because a short pile-up could be gone again by the end.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        TestClock::tick();
        ASSERT_LE(queued(m->getCharacter()), 1) << "frame " << frame;
        ASSERT_LE(queued(m->getPenguin()), 3) << "frame " << frame;
        const std::string now = m->getCharacter()->getCurrent(1)->getAnimationName();
        // Counts changes of the name, so the same idle picked twice in a row counts once and the
        // total is a lower bound. The first frame always adds one, since the last name starts out
        // empty.
        if (now != last) ++characterPicks;
        last = now;
    }
    EXPECT_GT(characterPicks, 5) << "the character goes on picking idles";
    // The looping idle queued at the build is not among these events, because freshMainScreen()
    // cleared the Recorder after it. What remains are idles added while the screen runs, and these
    // must not loop.
    for (const auto& e : plat::Recorder::instance().eventsOf("skeleton", "op", plat::Value("add"))) {
        EXPECT_FALSE(e.get("loop").asBool());
        EXPECT_EQ(e.get("track").asInt(), 1);
    }
}

TEST_F(MainScreenTest, PlayGoesToTheLevelMap) {
    MainScreen* m = readyMainScreen();
    // The burst is expected 30 units above the position of the play button, at (691, 229) in layer
    // coordinates.
    const Vec2 at = m->getPlayButton()->getPosition() + Vec2(0, 30);
    tap(centreOf(m->getPlayButton()));
    EXPECT_FALSE(isMainScreen);
    // Input goes off with the tap itself, so during the 1.0 s before the change no second tap can
    // start another one. Once the map is reached it must be on again, or the map would be dead.
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(hostCallCount("AppActivity.hideMore()"), 1);
    TestClock::tickSeconds(0.15);
    EXPECT_EQ(count(audioFiles("effect"), "PARTICLE 1.mp3"), 1) << "the burst 0.1 s after the tap";
    EXPECT_EQ(m->getParticleLayer()->getBurstPosition(), at);
    // 0.15 + 0.8 = 0.95 s is just before the change and the next 0.1 s carries the clock to 1.05
    // s, just after it.
    TestClock::tickSeconds(0.8);
    EXPECT_EQ(runningScreen(), "MainScreen") << "1.0 s before the change";
    TestClock::tickSeconds(0.1);
    EXPECT_TRUE(inTransition());
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
    EXPECT_TRUE(inputOn()) << "the transition switched input on again";
    EXPECT_EQ(sceneChanges().back(), "LevelScreen");
    EXPECT_EQ(sceneChanges()[sceneChanges().size() - 2], "TransitionRoundFade->LevelScreen");
}

TEST_F(MainScreenTest, ShareSnapshot) {
    MainScreen* m = readyMainScreen();
    // The banner has squeezed the scene; the picture must not show it.
    store()->setFloatForKey("Scale_Ratio", 0.9f);
    store()->flush();
    running()->setScaleY(0.9f);
    const std::string path = plat::FileUtils::getInstance()->getWritablePath() + "Image_Save.png";

    // The picture expected: this very frame at full height without the buttons.
    plat::Sprite* hidden[] = {m->getLanguageButton(), m->getPlayButton(), m->getVoiceButton(),
                              m->getMusicButton(), m->getShareButton(), m->getPlayShadow()};
    for (plat::Sprite* s : hidden) s->setVisible(false);
    running()->setScaleY(1.0f);
    // Drawn with no clock tick before the share, since falling snow or a moving idle would make
    // the pixel comparison fail. For the same reason the touch below goes straight to input_.
    plat::Image* expected = plat::Renderer::getInstance()->renderFrameToImage(running(), 1024, 768, plat::Size(1024, 768));
    running()->setScaleY(0.9f);
    for (plat::Sprite* s : hidden) s->setVisible(true);
    // A control picture with the buttons visible and the scene squeezed. It proves that the
    // comparison can tell a wrong snapshot from the right one.
    plat::Image* withButtons =
        plat::Renderer::getInstance()->renderFrameToImage(running(), 1024, 768, plat::Size(1024, 768));
    ASSERT_NE(expected, nullptr);

    input_.touchDownAt(centreOf(m->getShareButton()));
    input_.touchUpAt(centreOf(m->getShareButton()));
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f) << "squeezed again right after the picture";
    for (plat::Sprite* s : hidden) EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(m->getShareBusy(), 1);
    EXPECT_EQ(hostCalls().back(), "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)");

    plat::Image* saved = plat::Image::createWithImageFile(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getWidth(), 1024);
    EXPECT_EQ(saved->getHeight(), 768);
    size_t differentFromExpected = 0, differentFromButtons = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // Four bytes per pixel, row by row: y 1 and x 2 give (1024 + 2) * 4 = 4104. The fourth
            // byte is left out of the comparison because the file is written with 3 channels.
            const size_t i = (static_cast<size_t>(y) * 1024 + x) * 4;
            for (int k = 0; k < 3; ++k) {
                differentFromExpected += saved->getData()[i + k] != expected->getData()[i + k];
                differentFromButtons += saved->getData()[i + k] != withButtons->getData()[i + k];
            }
        }
    EXPECT_EQ(differentFromExpected, 0u) << "full height, buttons hidden";
    EXPECT_GT(differentFromButtons, 1000u);
    expected->release();
    withButtons->release();
    auto writes = plat::Recorder::instance().eventsOf("file", "op", plat::Value("write"));
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().get("path").asString(), "Image_Save.png");
    EXPECT_EQ(writes.back().get("channels").asInt(), 3);

    // Busy for 2.0 s: a second share and the back key do nothing.
    TestClock::tickSeconds(1.0);
    tap(centreOf(m->getShareButton()));
    back();
    EXPECT_EQ(hostCallCount("AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"), 1);
    EXPECT_EQ(hostCallCount("AppActivity.getInstance()"), 0);
    TestClock::tickSeconds(1.05);
    EXPECT_EQ(m->getShareBusy(), 0);
    EXPECT_EQ(hostCalls().back(), "AppActivity.showMore()");
    back();
    EXPECT_EQ(hostCallCount("AppActivity.getInstance()"), 1);
}

TEST_F(MainScreenTest, FirstLaunchPreparesTheAlbumSlots) {
    launchToMainScreen();
    EXPECT_TRUE(store()->getBoolForKey("IsAlbumSet"));
    EXPECT_TRUE(store()->getBoolForKey("isGameLaunchFirstTime"));
    int slots = 0;
    // rfind() with start position 0 can match only at the beginning, so this counts the keys that
    // start with the prefix.
    for (const std::string& key : store()->getKeys())
        if (key.rfind("Saved_Album_Photo_", 0) == 0) ++slots;
    EXPECT_EQ(slots, 180);
    // Slots run from 0 to 19 and owners from 1 to 9, and 20 * 9 = 180. Together with the exact
    // count above, this rules out any further key with the prefix.
    for (int slot = 0; slot < 20; ++slot)
        for (int owner = 1; owner <= 9; ++owner) {
            const std::string key = plat::formatString("Saved_Album_Photo_%d_%d", slot, owner);
            ASSERT_TRUE(store()->hasKey(key)) << key;
            // The default of 99 differs from the expected -1, so a value that could not be read
            // would not pass as an empty slot.
            EXPECT_EQ(store()->getIntegerForKey(key.c_str(), 99), -1) << key;
        }
    EXPECT_FALSE(store()->hasKey("Saved_Album_Photo_0_0"));
    EXPECT_FALSE(store()->hasKey("Saved_Album_Photo_20_1"));
    // The slots must have been written out by the end of the launch, not just be waiting in
    // memory.
    EXPECT_FALSE(store()->isDirty());
}

TEST_F(MainScreenTest, LaterLaunchesLeaveTheSlots) {
    struct Case {
        const char* what;
        bool albumSet, firstTimeSeen;
    };
    // Either flag alone is enough to leave the slots untouched. In the third case IsAlbumSet
    // starts out false and must still be true after the launch.
    for (const Case& c : {Case{"a later launch", true, true}, Case{"IsAlbumSet alone", true, false},
                          Case{"isGameLaunchFirstTime alone", false, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        store()->setBoolForKey("IsAlbumSet", c.albumSet);
        store()->setBoolForKey("isGameLaunchFirstTime", c.firstTimeSeen);
        // A planted photo number that a fresh preparation would overwrite with -1.
        store()->setIntegerForKey("Saved_Album_Photo_3_2", 5);
        store()->flush();
        // Without this the planted slot above would itself be counted as a slot write.
        plat::Recorder::instance().clear();
        launchToMainScreen();
        int slotWrites = 0;
        for (const auto& e : plat::Recorder::instance().eventsOf("store", "op", plat::Value("set")))
            slotWrites += e.get("key").asString().rfind("Saved_Album_Photo_", 0) == 0;
        EXPECT_EQ(slotWrites, 0);
        EXPECT_EQ(store()->getIntegerForKey("Saved_Album_Photo_3_2"), 5);
        EXPECT_TRUE(store()->getBoolForKey("IsAlbumSet"));
    }
}

TEST_F(MainScreenTest, BackKeyClosesThePopupOrStays) {
    MainScreen* m = readyMainScreen();
    back();
    EXPECT_EQ(hostCallCount("AppActivity.getInstance()"), 1);
    TestClock::tickSeconds(0.5);
    EXPECT_EQ(runningScreen(), "MainScreen") << "the game neither leaves nor ends";

    press(m->getLanguageButton());
    ASSERT_NE(m->getChildByTag(MainScreen::kPopupTag), nullptr);
    EXPECT_EQ(m->getChildByTag(MainScreen::kPopupTag)->getLocalZOrder(), MainScreen::kPopupZOrder);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    // Opening the popup also leaves events behind. Clearing them lets the exact lists below
    // describe the closing alone: two host calls in this order and a single overlay removal.
    plat::Recorder::instance().clear();
    back();
    EXPECT_EQ(m->getChildByTag(MainScreen::kPopupTag), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_TRUE(logged("multi open"));
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{"AppActivity.showMore()", "AppActivity.mainScreenTrue()"}));
    auto overlays = plat::Recorder::instance().eventsOf("overlay");
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].get("op").asString(), "remove");
    EXPECT_EQ(overlays[0].get("parent").asString(), "MainScreen");
}

TEST_F(MainScreenTest, ComingBackFromTheMapStartsAfresh) {
    MainScreen* m = readyMainScreen();
    tap(centreOf(m->getPlayButton()));
    ASSERT_TRUE(runUntilScreen("LevelScreen", 3.5));
    EXPECT_TRUE(isFirstTime);
    // Values a visit to the activities could leave behind, different from the 0 and 1 of a new
    // build. Here the main screen is rebuilt by the map's back key and not by the fixture.
    Dress_Up_Dress = 3;
    Makeup_Mustache = 4;
    TestClock::tickSeconds(0.1);
    back();
    ASSERT_TRUE(runUntilScreen("MainScreen"));
    EXPECT_FALSE(isFirstTime);
    EXPECT_EQ(Dress_Up_Dress, 0);
    EXPECT_EQ(Makeup_Mustache, 1);
}

}  // namespace
}  // namespace hubtest
