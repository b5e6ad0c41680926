// The brushing completion screen: build, title by language, reactions,
// buttons and the back key.

#include "BathView.h"
#include "GameRandom.h"
#include "BrushTestSupport.h"
#include "MultiLanguage.h"
#include "levle_complet_screen.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/Slot.h"
#include "plat/skeleton/TrackEntry.h"
#include "plat/storage/Array.h"
#include "plat/storage/Device.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/String.h"
#include "plat/ui/Label.h"

namespace brushtest {
namespace {

// Opens the completion screen directly, without playing the brushing first, and offers a tap on
// its buttons. The tests set the language or the random source before opening, because the title
// and the first reaction are already decided when openCompletion returns. The last but one test
// takes the long way instead, from the paste through brushing to this screen and on into a new
// bath.
class CompletionTest : public BrushTest {
protected:
    void TearDown() override {
        // Dropped here because the draw test installs a lambda that refers to its local table,
        // which is gone by the time the framework calls this.
        GameRandom::setPrimarySource(nullptr);
        BrushTest::TearDown();
    }
    // The tooth-brushing scene's way in: a plain fade of 0.1 s.
    levle_complet_screen* openCompletion() {
        Director::getInstance()->replaceScene(TransitionFade::create(0.1f, levle_complet_screen::createScene()));
        // A null result means that the screen never came up, so callers assert on it before use.
        // Otherwise the fade is waited out, so that taps and keys do not fall into the transition.
        if (!runUntilScreen("levle_complet_screen")) return nullptr;
        TestClock::tickUntil([] { return !inTransition(); }, 60);
        return screen<levle_complet_screen>();
    }
    // A tap on a button, given in the screen layer's coordinates.
    void press(levle_complet_screen* s, const Node* button) {
        // The bounding box is in the coordinates of the button's parent. Converting through the
        // screen applies the layer's own scale, so the button has to be a direct child of that
        // layer for the tap to land.
        const Rect b = button->getBoundingBox();
        const Vec2 at = s->convertToWorldSpace(Vec2(b.getMidX(), b.getMidY()));
        tap(at);
    }
};

TEST_F(CompletionTest, Build) {
    levle_complet_screen* s = openCompletion();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(hostCallCount("Analytics.sendScreen(Velmorin : levle_complet_screen)"), 1);
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(s->getBackground()->getScaleX(), 1.3f);
    SkeletonAnimation* c = s->getCharacter();
    EXPECT_EQ(c->getPosition(), Vec2(529, 72));
    EXPECT_FLOAT_EQ(c->getScale(), 0.4f);
    // No clothes, foam or dirt.
    for (const std::string& name : gametest::joined({gametest::kClothesSlots, gametest::kFaceBubbleSlots,
                                                      gametest::kDirtSlots})) {
        SCOPED_TRACE(name);
        ASSERT_NE(c->findSlot(name), nullptr);
        EXPECT_EQ(c->findSlot(name)->getColor().a, 0.0f);
    }
    EXPECT_EQ(s->getHomeButton()->getPosition(), Vec2(528, 123));
    EXPECT_EQ(s->getReplayButton()->getPosition(), Vec2(333, 123));
    EXPECT_EQ(s->getNextButton()->getPosition(), Vec2(721, 123));
    EXPECT_EQ(s->getNextButton()->getPictureName(), "Setting_6.png");
    // The completion voice comes after a delay, so the count is taken a second later.
    TestClock::tickSeconds(1.0);
    EXPECT_EQ(effectCount("Level Completed.mp3"), 1);
}

TEST_F(CompletionTest, TitleByLanguage) {
    struct Case {
        const char* device;
        bool picture;
        const char* title;
    };
    // Of these four languages English alone shows the title as a picture; the others show a label
    // with the translated text. The branches below also check that the other kind of title is
    // null.
    for (const Case& c : {Case{"en", true, ""}, Case{"fr", false, "Niveau terminé"},
                          Case{"de", false, "Level geschafft"}, Case{"hi", false, "स्तर पूरा हुआ"}}) {
        SCOPED_TRACE(c.device);
        Device::setLanguageCode(c.device);
        // The order matters: the device language is set first, this lookup carries it into
        // LanguageID, and then the screen opens and chooses its title.
        VuoMultiLanguageString("Level Completed");  // the lookup sets LanguageID
        levle_complet_screen* s = openCompletion();
        ASSERT_NE(s, nullptr);
        if (c.picture) {
            ASSERT_NE(s->getTitlePicture(), nullptr);
            EXPECT_EQ(s->getTitlePicture()->getPictureName(), "Level-Completed.png");
            EXPECT_EQ(s->getTitleLabel(), nullptr);
        } else {
            EXPECT_EQ(s->getTitlePicture(), nullptr);
            ASSERT_NE(s->getTitleLabel(), nullptr);
            EXPECT_EQ(s->getTitleLabel()->getString(), c.title);
            EXPECT_EQ(s->getTitleLabel()->getSystemFontSize(), 50.0f) << "short enough as it is";
        }
        // The cast gives both branches of the conditional a common type, since a picture and a
        // label are different classes under Node.
        Node* title = c.picture ? static_cast<Node*>(s->getTitlePicture()) : s->getTitleLabel();
        EXPECT_EQ(title->getPosition(), Vec2(548, 277));
        // This is read straight after the transition, when the fade has barely begun; three
        // seconds later the title must be fully opaque.
        EXPECT_LT(title->getOpacity(), 30) << "fading in";
        TestClock::tickSeconds(3.0);
        EXPECT_EQ(title->getOpacity(), 255);
    }
}

TEST_F(CompletionTest, ALongTitleIsShrunkToSixHundred) {
    Device::setLanguageCode("fr");
    VuoMultiLanguageString("Level Completed");
    auto* row = Array::create();
    // Every language id gets the same long text, so the lookup finds it whatever LanguageID holds.
    for (int id = 0; id < kLanguageCount; ++id) row->addObject(String::create("Niveau terminé avec un grand succès !!"));
    // The entry is replaced after the lookup has set the language and before the screen opens, so
    // the title is built from the long text.
    towerPositions->setObject(row, "Level Completed");
    levle_complet_screen* s = openCompletion();
    ASSERT_NE(s, nullptr);
    Label* label = s->getTitleLabel();
    ASSERT_NE(label, nullptr);
    // 50 is the size a short title keeps. This one must come out smaller, and its width must fit
    // the limit of 600.
    EXPECT_LT(label->getSystemFontSize(), 50.0f);
    EXPECT_LE(label->getContentSize().width, 600.0f);
}

// The reaction is the draw modulo 5 into the list "Lookaround", "Idle_1",
// "Idle_1_EB", "Laugh", "Happy", in this order.
TEST_F(CompletionTest, TheDrawPicksTheReactionFromTheListInItsOrder) {
    // The draw 5 wraps round to the first entry. The draw 4294967294 leaves a remainder of 4 and
    // so means "Happy", but only if it stays unsigned: as a signed 32-bit value it would be -2 and
    // its remainder would be no valid index.
    const struct {
        uint32_t draw;
        const char* reaction;
    } cases[] = {{0, "Lookaround"}, {1, "Idle_1"}, {2, "Idle_1_EB"}, {3, "Laugh"},
                 {4, "Happy"},      {5, "Lookaround"}, {4294967294u, "Happy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // The source is in place before the screen opens, because the first reaction is already
        // queued when openCompletion returns.
        GameRandom::setPrimarySource([&c] { return c.draw; });
        levle_complet_screen* s = openCompletion();
        ASSERT_NE(s, nullptr);
        TrackEntry* current = s->getCharacter()->getCurrent(1);
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->getNext(), nullptr);
        // The running entry is the idle, so the reaction is the one right behind it.
        EXPECT_EQ(current->getNext()->getAnimationName(), c.reaction);
    }
}

TEST_F(CompletionTest, ReactionsQueueBehindTheIdleCycleWithTheirVoices) {
    levle_complet_screen* s = openCompletion();
    ASSERT_NE(s, nullptr);
    SkeletonAnimation* c = s->getCharacter();
    TrackEntry* current = c->getCurrent(1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getAnimationName(), "Idle");
    // The entry after the first "Idle" is the random reaction. It is skipped by name here and the
    // fixed cycle is checked around it: "Idle", reaction, "Idle_EB", "Idle".
    ASSERT_NE(current->getNext(), nullptr);
    EXPECT_EQ(current->getNext()->getNext()->getAnimationName(), "Idle_EB");
    EXPECT_EQ(current->getNext()->getNext()->getNext()->getAnimationName(), "Idle");

    // Over a long run every started Happy or Laugh has its voice, and the
    // silent reactions none.
    int happy = 0, laugh = 0;
    std::string last;
    // 60 * 60 frames are one minute at 60 frames a second, long enough for several reactions.
    for (int f = 0; f < 60 * 60; ++f) {
        TestClock::tick();
        TrackEntry* e = c->getCurrent(1);
        // A start is seen as a change of name, so an animation that lasts many frames counts once.
        // The same reaction can count again later, because the idle cycle in between changes the
        // name.
        if (!e || e->getAnimationName() == last) continue;
        last = e->getAnimationName();
        happy += last == "Happy";
        laugh += last == "Laugh";
    }
    // Without this the two comparisons below would also hold for a run in which neither voiced
    // reaction came up.
    EXPECT_GT(happy + laugh, 0);
    EXPECT_EQ(effectCount("happy.mp3"), happy);
    EXPECT_EQ(effectCount("laugh.mp3"), laugh);
}

TEST_F(CompletionTest, ButtonsLeadHomeToANewBathAndToMakeUp) {
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"home", "LevelScreen"}, Case{"replay", "BathView"}, Case{"next", "MakeupView"}}) {
        SCOPED_TRACE(c.button);
        levle_complet_screen* s = openCompletion();
        ASSERT_NE(s, nullptr);
        TestClock::tickSeconds(1.1);
        // The recorder is emptied just before the press, so the single stopAll and the single
        // button sound belong to the press and not to the opening.
        Recorder::instance().clear();
        // Held as a string so that the comparisons below compare text and not pointers.
        const std::string which = c.button;
        Sprite* button = which == "home" ? s->getHomeButton()
                         : which == "replay" ? s->getReplayButton()
                                             : s->getNextButton();
        press(s, button);
        EXPECT_EQ(Recorder::instance().eventsOf("audio", "op", Value("stopAll")).size(), 1u);
        EXPECT_EQ(effectCount("other button.mp3"), 1);
        TestClock::tick();
        ASSERT_FALSE(sceneChanges().empty());
        EXPECT_EQ(sceneChanges().back(), std::string("TransitionRoundFade->") + c.screen);
        ASSERT_TRUE(runUntilScreen(c.screen));
        // The new screen's transition has to finish before the next case replaces the scene again.
        TestClock::tickUntil([] { return !inTransition(); }, 90);
    }
}

// The whole tooth brushing, the completion's replay into a new bath from its
// first step, and that bath's tooth brush into a tooth-brushing scene that
// opens at brushing.
TEST_F(CompletionTest, AReplayThroughTheBathOpensAtBrushing) {
    Brush_view* paste = openBrushing();
    ASSERT_NE(paste, nullptr);
    pasteAll(paste);
    ASSERT_TRUE(paste->isPasteDone());
    // Finishing the paste sets bath_view and changes to a second Brush_view. Both the flag and the
    // end of the transition are awaited, and the scene is then fetched anew, because the pointer
    // to the first one no longer stands for the running screen.
    TestClock::tickUntil([] { return bath_view && !inTransition(); }, 120);
    Brush_view* brushing = screen<Brush_view>();
    ASSERT_NE(brushing, nullptr);
    ASSERT_FALSE(brushing->isPasteStage());
    brushAndGargle(brushing);
    ASSERT_EQ(brushing->getPhase(), 5);
    // The completion follows 5.0 s after the gargle begins, so a limit of 6.0 s leaves a second to
    // spare.
    ASSERT_TRUE(runUntilScreen("levle_complet_screen", 6.0));
    TestClock::tickUntil([] { return !inTransition(); }, 30);
    levle_complet_screen* s = screen<levle_complet_screen>();
    ASSERT_NE(s, nullptr);

    press(s, s->getReplayButton());
    ASSERT_TRUE(runUntilScreen("BathView"));
    TestClock::tickUntil([] { return !inTransition(); }, 90);
    BathView* bath = screen<BathView>();
    ASSERT_NE(bath, nullptr);
    EXPECT_EQ(bath->getBathStage(), kWetBody) << "a new bath from its first step";

    // The bath's tooth brush opens the scene; the paste stage is not shown again.
    Recorder::instance().clear();
    bath->go_tube_view(0);
    ASSERT_TRUE(runUntilScreen("Brush_view"));
    EXPECT_EQ(sceneChanges().front(), "TransitionFade->Brush_view");
    TestClock::tickUntil([] { return !inTransition(); }, 30);
    Brush_view* again = screen<Brush_view>();
    ASSERT_NE(again, nullptr);
    // The flag set by the paste stage is still in force after the completion screen and a new
    // bath, so the scene opens at brushing again.
    EXPECT_FALSE(again->isPasteStage());
    EXPECT_NE(again->getCharacter(), nullptr);
}

TEST_F(CompletionTest, BackKeyGoesToTheMap) {
    levle_complet_screen* s = openCompletion();
    ASSERT_NE(s, nullptr);
    back();
    TestClock::tick();
    EXPECT_FALSE(inTransition()) << "the back key listens only from 1.0 s";
    // After this wait the listener is active, so the next key is ignored because of its code and
    // not because it came too early.
    TestClock::tickSeconds(1.0);
    input_.key(4);
    TestClock::tick();
    EXPECT_FALSE(inTransition()) << "other keys do nothing";
    back();
    // Input is switched off by the key itself, before the frame in which the scene change is
    // recorded.
    EXPECT_FALSE(inputOn());
    TestClock::tick();
    EXPECT_EQ(sceneChanges().back(), "TransitionRoundFade->LevelScreen");
    ASSERT_TRUE(runUntilScreen("LevelScreen"));
}

}  // namespace
}  // namespace brushtest
