// Parts of the desktop host inside the test process, on the deterministic
// clock: the dump of a small scene and the answers to the game's share and
// gallery requests.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "HostAnswers.h"
#include "MessageOverlay.h"
#include "SceneDump.h"
#include "StartInFrame.h"
#include "plat/actions/MoveActions.h"
#include "plat/core/Recorder.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/render/Image.h"
#include "plat/render/Sprite.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"
#include "plat/scene/TestClock.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/UserDefault.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/ui/Label.h"
#include "plat/ui/ParticleSystem.h"
#include "plat/ui/ProgressTimer.h"

namespace velmorin::test {
namespace {

using plat::Recorder;
using plat::TestClock;
using plat::Value;

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder.
// The clock, the file paths and the user store are process-wide instead, which is why SetUp and
// TearDown both reset them: state left by one test would show up in the next one's events and
// dumps.
class DesktopPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestClock::setUp();
        // Relative file names resolve under this folder, so a picture saved as "panel.png" is
        // found again at dir_ / "data/panel.png".
        plat::FileUtils::getInstance()->setWritablePath(dir_ / "data");
        plat::UserDefault::getInstance()->reset();
        plat::HostClasses::installRoles();
    }
    // Runs before dir_ is destroyed, so the folder still exists while the clock and the singletons
    // are reset.
    void TearDown() override {
        TestClock::tearDown();
        plat::UserDefault::getInstance()->reset();
        plat::FileUtils::getInstance()->reset();
    }
    // A 4 x 3 picture in the writable folder.
    void writePicture(const std::string& name) {
        plat::Image* img = plat::Image::createWithSize(4, 3);  // autoreleased
        // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
        // failed and runs on.
        ASSERT_TRUE(img->saveToFile(name, true));
    }
    // What the game's host call leaves behind when the host has the method.
    static void gameAsksHost(const std::string& method, const std::string& file, bool found) {
        // Only the record of a call is made here, with no game code behind it. `found` says
        // whether the host has the method, which is separate from whether the named picture
        // exists.
        plat::JniHelper::recordHostCall(plat::HostClasses::kAndroidJNI, method, plat::HostClasses::kTakesString,
                                        {file}, found);
    }

    // As a member it is created before SetUp and removed after TearDown.
    TempDir dir_;
};

// Builds one node of each kind the dump treats specially, runs a known number of frames and checks
// values worked out from that number. Changing the tick count changes the frame number, the
// action's elapsed time, the track time, the slot alpha and the timer's remainder together.
TEST_F(DesktopPartsTest, TheDumpDescribesEveryNodeTimerAndGlobal) {
    writePicture("panel.png");
    plat::Scene* scene = plat::Scene::create();
    plat::Layer* layer = plat::Layer::create();
    layer->setClassName("TestLayer");
    scene->addChild(layer);
    plat::Sprite* sprite = plat::Sprite::create(dir_ / "data/panel.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 50);
    sprite->setScale(2.f, 3.f);
    sprite->setTag(7);
    // The z orders differ from the order of adding: the sprite is added first with z 2, the label
    // second with z 1. The dump lists children by z, so the label comes first below.
    layer->addChild(sprite, 2);
    plat::Label* label = plat::Label::createWithSystemFont("Hello", "DejaVu Sans", 24.f);
    layer->addChild(label, 1);
    const std::string data = VELMORIN_TEST_DATA;
    auto* skeleton = plat::SkeletonAnimation::create(data + "/skeleton/hero-4.2.json", data + "/skeleton/hero4.atlas");
    ASSERT_NE(skeleton, nullptr);
    skeleton->setAnimation(0, "walk", false);  // 3 s
    // Queued behind "walk", which lasts 3 s and does not loop. At 0.5 s it is still waiting, so
    // the dump must list it under "queued" and not as a track of its own.
    skeleton->addAnimation(0, "idle", true);
    skeleton->setAnimation(1, "fade", false);  // a slot's alpha from 1 to 0 in 2 s
    layer->addChild(skeleton, 3);
    auto* particles = plat::ParticleSystem::create(data + "/particles/gravity.plist");
    ASSERT_NE(particles, nullptr);
    layer->addChild(particles, 4);
    auto* bar = plat::ProgressTimer::create(plat::Sprite::create(dir_ / "data/panel.png"));
    ASSERT_NE(bar, nullptr);
    bar->setPercentage(40.f);
    layer->addChild(bar, 5);
    auto* listener = plat::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](plat::Touch*, plat::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    // The key "later" is what the dump gives as the timer's callback name.
    layer->scheduleOnce([](float) {}, 2.f, "later");
    plat::Director::getInstance()->runWithScene(scene);
    // The move starts inside the first frame, so the 30 after it are 0.5 s of it.
    plat::test::inNextFrame([sprite] { sprite->runAction(plat::MoveTo::create(1.f, plat::Vec2(200, 50))); });
    // These 30 frames follow the one that started the move, which makes the 31 expected as "f".
    TestClock::tick(30);

    // Read back as a checker reads the written dump.
    Value built = SceneDump::build();
    // Keep this a named local: field() returns references into the value it is given, and root, l,
    // kids and the rest below all point into d.
    Value d = parseJson(built.toJson());
    EXPECT_EQ(field(d, "f").asInt(), 31);
    // The scene is named after the class name of its layer, set above, while the root node keeps
    // its own type "Scene".
    EXPECT_EQ(field(field(d, "scene"), "name").asString(), "TestLayer");
    const Value& root = field(d, "root");
    EXPECT_EQ(field(root, "type").asString(), "Scene");
    const Value& l = field(root, "children").asVector().at(0);
    EXPECT_EQ(field(l, "type").asString(), "Layer");
    EXPECT_EQ(field(l, "class").asString(), "TestLayer");
    EXPECT_TRUE(field(l, "enabled").asBool());
    ASSERT_EQ(field(l, "listeners").asVector().size(), 1u);
    EXPECT_EQ(field(field(l, "listeners").asVector()[0], "type").asString(), "touch");

    const auto& kids = field(l, "children").asVector();
    // ASSERT rather than EXPECT, because the fixed indexes 0 to 4 below would run past a shorter
    // list.
    ASSERT_EQ(kids.size(), 5u);
    const Value& lab = kids[0];  // z 1 draws first
    EXPECT_EQ(field(lab, "type").asString(), "Label");
    EXPECT_EQ(field(lab, "text").asString(), "Hello");
    EXPECT_EQ(field(lab, "font").asString(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(field(lab, "fontSize").asDouble(), 24.0);
    const Value& s = kids[1];
    EXPECT_EQ(field(s, "type").asString(), "Sprite");
    EXPECT_NE(field(s, "picture").asString().find("panel.png"), std::string::npos);
    EXPECT_EQ(field(s, "rect").asVector().size(), 4u);
    // Entry 2 of the rect is the width, 4 for the 4 x 3 picture; it is the unscaled size, unlike
    // the box below.
    EXPECT_DOUBLE_EQ(field(s, "rect").asVector()[2].asDouble(), 4.0);
    EXPECT_EQ(field(s, "z").asInt(), 2);
    EXPECT_EQ(field(s, "tag").asInt(), 7);
    EXPECT_DOUBLE_EQ(field(s, "scale").asVector()[1].asDouble(), 3.0);
    // The world box: 8 x 9 units about the sprite's centre.
    const auto& bbox = field(s, "bbox").asVector();
    // Picture size times scale: 4 x 2 = 8 wide and 3 x 3 = 9 high. Entries 2 and 3 are the width
    // and the height.
    EXPECT_NEAR(bbox[2].asDouble(), 8.0, 1e-4);
    EXPECT_NEAR(bbox[3].asDouble(), 9.0, 1e-4);
    const auto& actions = field(s, "actions").asVector();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(field(actions[0], "type").asString(), "MoveTo");
    EXPECT_DOUBLE_EQ(field(actions[0], "duration").asDouble(), 1.0);
    EXPECT_NEAR(field(actions[0], "elapsed").asDouble(), 0.5, 1e-4);

    // By kind: the skeleton's tracks, the particles, the bar.
    const Value& sk = kids[2];
    EXPECT_EQ(field(sk, "type").asString(), "SkeletonAnimation");
    EXPECT_NE(field(sk, "file").asString().find("hero-4.2.json"), std::string::npos);
    const auto& tracks = field(sk, "tracks").asVector();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(field(tracks[0], "track").asInt(), 0);
    EXPECT_EQ(field(tracks[0], "name").asString(), "walk");
    EXPECT_FALSE(field(tracks[0], "loop").asBool());
    EXPECT_NEAR(field(tracks[0], "time").asDouble(), 0.5, 1e-4);
    ASSERT_EQ(field(tracks[0], "queued").asVector().size(), 1u);
    EXPECT_EQ(field(tracks[0], "queued").asVector()[0].asString(), "idle");
    EXPECT_EQ(field(tracks[1], "name").asString(), "fade");
    // The slash belongs to the slot's name: field() looks up one key and does not walk a path. The
    // value is 1 - 0.5 / 2 = 0.75, a quarter of the way through the 2 s fade.
    EXPECT_NEAR(field(field(sk, "slotAlphas"), "body cuts/_0003_01").asDouble(), 0.75, 0.01);
    const Value& ps = kids[3];
    EXPECT_EQ(field(ps, "type").asString(), "ParticleSystem");
    EXPECT_NE(field(ps, "file").asString().find("gravity.plist"), std::string::npos);
    EXPECT_TRUE(field(ps, "active").asBool());
    EXPECT_GT(field(ps, "count").asInt(), 0);
    const Value& pt = kids[4];
    EXPECT_EQ(field(pt, "type").asString(), "ProgressTimer");
    EXPECT_DOUBLE_EQ(field(pt, "percent").asDouble(), 40.0);
    EXPECT_NE(field(pt, "picture").asString().find("panel.png"), std::string::npos);

    const auto& timers = field(d, "timers").asVector();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(field(timers[0], "node").asString(), "TestLayer");
    EXPECT_EQ(field(timers[0], "callback").asString(), "later");
    EXPECT_NEAR(field(timers[0], "left").asDouble(), 2.0 - 30.0 / 60.0, 1e-3);
    // The count is exact, so adding or removing a dumped global means changing it here, after the
    // second parse below and in HeadlessSessionTest.
    EXPECT_EQ(field(d, "globals").asMap().size(), 32u);

    // The written text is the same tree, indented.
    bool ok = false;
    // The `ok` flag is needed because parseJson returns a null value for broken text, which would
    // otherwise show only as missing fields.
    Value again = parseJson(SceneDump::pretty(built), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(field(field(again, "root"), "type").asString(), "Scene");
    EXPECT_EQ(field(again, "globals").asMap().size(), 32u);
}

TEST_F(DesktopPartsTest, StartingClearsTheGalleryOfInterruptedCopies) {
    // A copy killed half-way by a process long gone, and one still being
    // written by a live process (pid 1 always runs).
    std::filesystem::create_directories(dir_ / "gallery");
    // The name ends in ".tmp.", the writer's pid and a number. Linux hands out no pid as high as
    // 999999999, so this writer cannot be running.
    const auto stale = dir_ / "gallery/Image_Save_3.png.tmp.999999999.0";
    const auto live = dir_ / "gallery/Image_Save_4.png.tmp.1.0";
    const auto kept = dir_ / "gallery/Image_Save.png";
    // The gallery is the user's folder: a temporary of another program stays.
    const auto foreign = dir_ / "gallery/thesis.odt.tmp.999999999.1";
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before install() looks at the folder.
    for (const auto& f : {stale, live, kept, foreign}) std::ofstream(f) << "partial";

    HostAnswers answers;
    // The clearing happens inside install(); no frame is ticked in this test.
    answers.install();

    EXPECT_FALSE(exists(stale));
    EXPECT_TRUE(exists(live));
    EXPECT_TRUE(exists(foreign));
    EXPECT_EQ(readText(kept), "partial");
}

TEST_F(DesktopPartsTest, ShareAndGalleryAreAnsweredAtTheNextFrame) {
    writePicture("Image_Save.png");
    HostAnswers answers;
    answers.install();
    // Drops whatever the setup recorded, so the counts below cover only the requests that follow.
    Recorder::instance().clear();

    gameAsksHost("SaveImageAndroidJNI", "Image_Save.png", true);
    gameAsksHost("SaveImageToGallery", "Image_Save.png", true);
    gameAsksHost("SaveImageToGallery", "Image_Save.png", true);
    // Three gallery requests but two copies expected: a call the host could not take must not be
    // answered.
    gameAsksHost("SaveImageToGallery", "Image_Save.png", false);  // the host lacked it
    EXPECT_TRUE(Recorder::instance().eventsOf("share").empty()) << "answered inside the game's call";
    TestClock::tick(1);

    auto shares = Recorder::instance().eventsOf("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].get("file").asString(), "Image_Save.png");
    EXPECT_TRUE(shares[0].get("found").asBool());
    // A SHA-256 is 32 bytes, written as 64 hex digits.
    EXPECT_EQ(shares[0].get("sha256").asString().size(), 64u);
    // No frame has run before the requests, so the answer at the start of the first one carries
    // frame 0.
    EXPECT_EQ(shares[0].frame, 0);

    auto copies = Recorder::instance().eventsOf("file", "op", Value("copy"));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].get("path").asString(), "gallery/Image_Save.png");
    // A name already taken gets a number, starting at 2, so the second request leaves the first
    // copy in place.
    EXPECT_EQ(copies[1].get("path").asString(), "gallery/Image_Save_2.png");
    EXPECT_EQ(copies[0].get("from").asString(), "Image_Save.png");
    EXPECT_EQ(copies[0].get("w").asInt(), 4);
    EXPECT_EQ(copies[0].get("h").asInt(), 3);
    EXPECT_EQ(copies[0].get("channels").asInt(), 3);
    EXPECT_EQ(copies[0].get("sha256"), shares[0].get("sha256"));
    EXPECT_EQ(readText(dir_ / "gallery/Image_Save.png"), readText(dir_ / "data/Image_Save.png"));
    EXPECT_TRUE(exists(dir_ / "gallery/Image_Save_2.png"));

    // A request for a picture that is not there: a log line, no copy.
    Recorder::instance().clear();
    gameAsksHost("SaveImageToGallery", "Nothing.png", true);
    gameAsksHost("SaveImageAndroidJNI", "Nothing.png", true);
    TestClock::tick(1);
    EXPECT_TRUE(Recorder::instance().eventsOf("file", "op", Value("copy")).empty());
    auto missing = Recorder::instance().eventsOf("share");
    ASSERT_EQ(missing.size(), 1u);
    // The host method was found for this call; false here means the picture was not. A share is
    // recorded even then, unlike a gallery copy.
    EXPECT_FALSE(missing[0].get("found").asBool());

    answers.uninstall();
    gameAsksHost("SaveImageAndroidJNI", "Image_Save.png", true);
    TestClock::tick(1);
    // Still the one event from the missing picture, as the recorder was not cleared: after
    // uninstall() the new request adds none.
    EXPECT_EQ(Recorder::instance().eventsOf("share").size(), 1u);
}

TEST_F(DesktopPartsTest, MessageBoxesArePanelsOverTheFrameUntilDismissed) {
    const int w = 512, h = 384;  // a half-size frame: the panel scales with it
    auto frameWith = [&](MessageOverlay& o) {
        // Each call draws on a fresh, all-zero buffer of four bytes a pixel, so any colour found
        // in it came from the overlay.
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
        o.draw(px.data(), w, h);
        return px;
    };
    // Packs red, green and blue into one number and leaves out the fourth byte, so a change of
    // alpha alone still reads as 0.
    auto at = [&](const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    MessageOverlay o;
    EXPECT_FALSE(o.isShowing());
    EXPECT_EQ(at(frameWith(o), w / 2, h / 2 + 40), 0) << "nothing to show draws nothing";
    o.show("AdColony ad Available", "AdColony ad Available");
    o.show("Second", "waits its turn");
    ASSERT_TRUE(o.isShowing());
    std::vector<uint8_t> px = frameWith(o);
    // Dimming black gives black, so 0 here shows that the panel does not reach the corner.
    EXPECT_EQ(at(px, 4, 4), 0) << "the frame around the panel is only dimmed";
    // The pixel at x 376, y 232, to the right of the centre and below it. The pointer goes into
    // px, which must outlive it.
    const uint8_t* panel = &px[(static_cast<size_t>(h / 2 + 40) * w + w / 2 + 120) * 4];
    EXPECT_GT(panel[0], 200);  // the light panel, off the text
    EXPECT_TRUE(o.dismiss());
    EXPECT_TRUE(o.isShowing()) << "the second box follows";
    EXPECT_TRUE(o.dismiss());
    EXPECT_FALSE(o.isShowing());
    // With the queue empty, dismiss() returns false, which tells a caller that no box was there to
    // close.
    EXPECT_FALSE(o.dismiss());
}

}  // namespace
}  // namespace velmorin::test
