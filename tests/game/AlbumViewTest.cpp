// The album overlay on a small owner scene of its own (the owner interface
// of AlbumView.h: album id, camera item, rebuild), with photos written into
// the writable folder beforehand.

#include <cmath>
#include <filesystem>

#include "AlbumCamera.h"
#include "AlbumTestSupport.h"
#include "AlbumView.h"
#include "plat/render/LayerColor.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Layer.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace albumtest;
using hubtest::centreOf;

namespace {

// A scene layer that owns an album as the two activities do, squeezed to 0.8
// horizontally as they are in the wide-screen profile.
class TestOwner : public plat::Layer, public AlbumOwner {
public:
    // Two-step creation: the id is set before init, a layer whose init fails is deleted and null
    // returned, and a good one is autoreleased, so it lives on only once a parent has taken it.
    static TestOwner* create(int id) {
        auto* o = new TestOwner();
        o->id_ = id;
        if (!o->init()) {
            delete o;
            return nullptr;
        }
        o->autorelease();
        return o;
    }
    bool init() override {
        if (!Layer::init()) return false;
        setClassName("TestOwner");
        camera_ = plat::MenuItemImage::create("camera.png", "camera.png");
        plat::Menu* menu = plat::Menu::create(camera_);
        menu->setPosition(plat::Vec2(220 - I5_Width, 130));
        addChild(menu, 5000);
        // Shrinks about the middle of the layer: its left edge moves to 512 - 0.8 * 512 = 102.4,
        // which the pixel in the camera press test depends on.
        setScaleX(0.8f);
        return true;
    }
    int albumOwnerId() const override { return id_; }
    plat::MenuItem* albumCameraItem() const override { return camera_; }
    // Called by the album one second after a deletion. It counts the call and opens a new album on
    // the same owner, so a test can see both that a rebuild happened and what it shows.
    void Save_Navigate() override {
        ++rebuilds;
        openAlbum(this);
    }
    // Null once the album is closed, which is how the tests recognise closing.
    AlbumView* album() const { return dynamic_cast<AlbumView*>(getChildByTag(AlbumView::kTag)); }

    int rebuilds = 0;
    plat::MenuItemImage* camera_ = nullptr;

private:
    int id_ = 7;
};

class AlbumViewTest : public AlbumTest {
protected:
    // The window-sized picture of number n of `owner`, one flat colour, as
    // an earlier photo left it (album() presets the list).
    void writePicture(int owner, int n, const plat::Color4B& colour = plat::Color4B(200, 50, 50, 255)) {
        const int w = 1024, h = 768;
        std::vector<uint8_t> rgba;
        rgba.reserve(static_cast<size_t>(w) * h * 4);
        // Four bytes a pixel in the order r, g, b, a, all pixels alike, so a test can read any
        // uncovered point of the photo and expect this colour.
        for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        plat::Image* picture = plat::Image::createWithRawData(rgba.data(), w, h, false);  // autoreleased
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->saveToFile(AlbumSlots(owner).picturePath(n), true));
    }

    // `numbers` listed oldest first, each with a picture unless in `noFile`.
    void album(int owner, const std::vector<int>& numbers, const std::vector<int>& noFile = {}) {
        // A number in noFile is listed in the store all the same, which gives a photo whose
        // picture is missing.
        for (int n : numbers)
            if (std::find(noFile.begin(), noFile.end(), n) == noFile.end()) writePicture(owner, n);
        presetAlbum(owner, numbers);
    }

    TestOwner* openOwner(int id) {
        // openAlbum reads the album to show from this global, while the owner keeps its own id;
        // both are set alike here.
        whichLevel = id;
        plat::Scene* scene = plat::Scene::create();
        TestOwner* owner = TestOwner::create(id);
        scene->addChild(owner);
        plat::Director::getInstance()->replaceScene(scene);
        plat::TestClock::tick(2);
        return owner;
    }

    AlbumView* open(int id, TestOwner** ownerOut = nullptr) {
        TestOwner* owner = openOwner(id);
        if (ownerOut) *ownerOut = owner;
        AlbumView* a = openAlbum(owner);
        plat::TestClock::tick();
        return a;
    }

    static float W() { return 1024.f; }
};

// Finds the photo among the panel's children by its z order of -1, which draws it behind the
// frame; other sprites are passed over, and a panel without a photo gives null.
plat::Sprite* photoOf(plat::Sprite* panel) {
    for (plat::Node* c : panel->getChildren())
        if (auto* s = dynamic_cast<plat::Sprite*>(c); s && c->getLocalZOrder() == -1) return s;
    return nullptr;
}

struct CountCase {
    const char* name;
    int owner;
    std::vector<int> listed;  // oldest first
    std::vector<int> noFile;
    // A listed photo without a file leaves no gap: the older ones move up and the -1 comes at the
    // end.
    std::vector<int> panelNumbers;  // panel 0.. (newest first); -1 empty
    // Degrees, by the photo's slot and not its panel: even slots tilt 5, odd ones -5, an empty
    // panel 0. In ListedPhotoWithNoFile photo 1 drops out and photo 0 moves up to panel 1, but
    // keeps the 5 of its slot 0.
    std::vector<float> tilts;
};

class AlbumCounts : public AlbumViewTest, public ::testing::WithParamInterface<CountCase> {};

}  // namespace

TEST_P(AlbumCounts, PanelsNewestFirstWithTheirTilt) {
    const CountCase& c = GetParam();
    album(c.owner, c.listed, c.noFile);
    AlbumView* a = open(c.owner);
    ASSERT_NE(a, nullptr);

    const int n = static_cast<int>(c.listed.size());
    EXPECT_EQ(a->photoCount(), n);
    EXPECT_TRUE(hubtest::logged(plat::formatString("HowMuch_Photos %d", n)));
    EXPECT_TRUE(isAlbumViewOpen);
    EXPECT_EQ(a->getTag(), 999);
    EXPECT_EQ(a->getLocalZOrder(), 800000);
    ASSERT_NE(a->closeButton(), nullptr);
    EXPECT_EQ(a->closeButton()->getPictureName(), "Setting_7.png");
    EXPECT_FLOAT_EQ(a->strip()->getPositionX(), 0.f);
    int panels = 0;
    for (plat::Node* child : a->strip()->getChildren()) panels += dynamic_cast<plat::Sprite*>(child) != nullptr;
    EXPECT_EQ(panels, n);

    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        plat::Sprite* panel = a->panel(i);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTag(), 10000 + i);
        // Both buttons of a panel carry the same tag, which tells the panel but not which of the
        // two was pressed.
        EXPECT_EQ(a->deleteButton(i)->getTag(), 20000 + i);
        EXPECT_EQ(a->saveButton(i)->getTag(), 20000 + i);
        // Panels stand half a window apart: panel 0 at 512, the middle, panel 1 at 1024, panel 2
        // at 1536 and outside the window.
        EXPECT_FLOAT_EQ(panel->getPositionX(), W() / 2 + i * W() / 2);
        EXPECT_EQ(a->panelPhotoNumber(i), c.panelNumbers[i]);
        EXPECT_FLOAT_EQ(panel->getRotation(), c.tilts[i]);
        EXPECT_FLOAT_EQ(a->saveButton(i)->getRotation(), -c.tilts[i]);
        EXPECT_FLOAT_EQ(a->deleteButton(i)->getRotation(), 0.f);
        plat::Sprite* photo = photoOf(panel);
        if (c.panelNumbers[i] < 0) {
            EXPECT_EQ(photo, nullptr);
            continue;
        }
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->getPictureName(), AlbumSlots(c.owner).picturePath(c.panelNumbers[i]));
        const plat::Rect r = photo->getTextureRect();
        // The crop starts at a different column for each owner; its 772 columns end at 852 or 962,
        // both inside the 1024 of the picture.
        EXPECT_FLOAT_EQ(r.origin.x, c.owner == 7 ? 80.f : 190.f);
        EXPECT_FLOAT_EQ(r.origin.y, 10.f);
        EXPECT_FLOAT_EQ(r.size.width, 772.f);
        EXPECT_FLOAT_EQ(r.size.height, 790.f);
        EXPECT_FLOAT_EQ(photo->getScaleX(), 0.55f);
        EXPECT_FLOAT_EQ(photo->getPositionY(), panel->getContentSize().height / 1.7f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlbumCounts,
    ::testing::Values(CountCase{"None", 7, {}, {}, {}, {}},
                      CountCase{"One", 7, {0}, {}, {0}, {5}},
                      CountCase{"Three", 7, {0, 1, 2}, {}, {2, 1, 0}, {5, -5, 5}},
                      CountCase{"FiveDressUp", 2, {4, 0, 1, 2, 3}, {}, {3, 2, 1, 0, 4}, {5, -5, 5, -5, 5}},
                      CountCase{"ListedPhotoWithNoFile", 7, {0, 1, 2}, {1}, {2, 0, -1}, {5, 5, 0}}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

TEST_F(AlbumViewTest, EmptyPanelButtonsActOnNoPhoto) {
    album(7, {0, 1, 2}, {1});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    ASSERT_EQ(a->panelPhotoNumber(2), -1);
    hubtest::store()->setStringForKey("Share_Image_Name", "");
    // Called directly because panel 2 stands at x 1536, where no tap can reach it without dragging
    // first.
    a->CarDeleteAction(a->deleteButton(2));
    a->CarShareAction(a->saveButton(2));
    // Longer than the second a deletion waits before it rebuilds, so a rebuild would have happened
    // by now.
    plat::TestClock::tickSeconds(1.5);
    EXPECT_EQ(slots(7), packed({0, 1, 2})) << "photo 0 is not deleted through an empty panel";
    EXPECT_EQ(owner->rebuilds, 0);
    EXPECT_EQ(hubtest::store()->getStringForKey("Share_Image_Name"), "");
    EXPECT_EQ(hostCallCount("AndroidJNI.SaveImageToGallery(Image_Save.png)"), 0);
}

TEST_F(AlbumViewTest, DragStaysWithinTheStripBounds) {
    album(7, {0, 1, 2, 3, 4});
    AlbumView* a = open(7);
    // Right at x = 0: nothing.
    drag(plat::Vec2(500, 400), plat::Vec2(800, 400));
    EXPECT_FLOAT_EQ(a->strip()->getPositionX(), 0.f);
    // Far to the left: the strip stops short of -2 W, never past it.
    for (int i = 0; i < 8; ++i) {
        // Five panels reach to 512 + 4 * 512 = 2560, so the strip would have to move by -2048, or
        // -2 W, to bring the last to the middle. Eight drags of 800 would go far past that if the
        // bound did not stop them.
        drag(plat::Vec2(900, 400), plat::Vec2(100, 400), 20);
        EXPECT_GT(a->strip()->getPositionX(), -2 * W());
        EXPECT_LE(a->strip()->getPositionX(), 0.f);
    }
    // Shows the drags did move the strip most of the way; the two bounds above would also hold for
    // one that barely moved.
    EXPECT_LT(a->strip()->getPositionX(), -1.5f * W());
    // No snapping: the strip stays where the drag left it.
    const float x = a->strip()->getPositionX();
    plat::TestClock::tickSeconds(1.0);
    EXPECT_FLOAT_EQ(a->strip()->getPositionX(), x);
    // And back right, up to 0 at most.
    for (int i = 0; i < 8; ++i) drag(plat::Vec2(100, 400), plat::Vec2(900, 400), 20);
    EXPECT_LE(a->strip()->getPositionX(), 0.f);
    EXPECT_GT(a->strip()->getPositionX(), -W() / 2);
}

TEST_F(AlbumViewTest, OnePhotoNeverMoves) {
    album(7, {0});
    AlbumView* a = open(7);
    // With a single panel the strip has no room in either direction.
    drag(plat::Vec2(900, 400), plat::Vec2(100, 400));
    drag(plat::Vec2(100, 400), plat::Vec2(900, 400));
    EXPECT_FLOAT_EQ(a->strip()->getPositionX(), 0.f);
}

struct CloseCase {
    const char* name;
    bool beginOn, endOn, closes;
};

class AlbumClose : public AlbumViewTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AlbumClose, NeedsTheTouchToBeginAndEndOnTheButton) {
    const CloseCase& c = GetParam();
    album(7, {0});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    // Puts the camera button in the state a press leaves it in, so that only closing can bring it
    // back.
    owner->camera_->setVisible(false);
    owner->camera_->setEnabled(false);
    const plat::Vec2 on = centreOf(a->closeButton());
    const plat::Vec2 off(600, 600);
    input_.touchDownAt(c.beginOn ? on : off);
    // A tick after each step lets the touch begin, move and end in frames of their own.
    plat::TestClock::tick();
    input_.touchMoveAt(c.endOn ? on : off);
    plat::TestClock::tick();
    input_.touchUpAt(c.endOn ? on : off);
    plat::TestClock::tick();

    EXPECT_EQ(owner->album() == nullptr, c.closes);
    EXPECT_EQ(isAlbumViewOpen, !c.closes);
    EXPECT_EQ(owner->camera_->isVisible(), c.closes);
    EXPECT_EQ(owner->camera_->isEnabled(), c.closes);
    EXPECT_EQ(hubtest::count(hubtest::audioFiles("effect"), "tap button.mp3"), c.closes ? 1 : 0);
    if (!c.closes) {
        // A later clean press still closes: the flag did not stick.
        tap(on);
        plat::TestClock::tick();
        EXPECT_EQ(owner->album(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, AlbumClose,
                         ::testing::Values(CloseCase{"BeginOnEndOn", true, true, true},
                                           CloseCase{"BeginOnEndOff", true, false, false},
                                           CloseCase{"BeginOffEndOn", false, true, false},
                                           CloseCase{"BeginOffEndOff", false, false, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

TEST_F(AlbumViewTest, ClosingRecordsTheOverlayAndLogsThePoint) {
    album(7, {0});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    tap(centreOf(a->closeButton()));
    plat::TestClock::tick();
    auto overlays = plat::Recorder::instance().eventsOf("overlay");
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_EQ(overlays[0].get("op").asString(), "add");
    EXPECT_EQ(overlays[0].get("name").asString(), "AlbumView");
    EXPECT_EQ(overlays[0].get("parent").asString(), "TestOwner");
    EXPECT_EQ(overlays[1].get("op").asString(), "remove");
    bool pointLogged = false;
    // rfind with position 0 matches only at the start of the text, so the coordinates after the
    // prefix may be anything.
    for (const auto& t : hubtest::logTexts()) pointLogged |= t.rfind("Vec2(POSX*", 0) == 0;
    EXPECT_TRUE(pointLogged);
}

TEST_F(AlbumViewTest, SaveTwiceWithinTwoSecondsSavesOnce) {
    album(7, {0, 1});
    AlbumView* a = open(7);
    ASSERT_EQ(a->panelPhotoNumber(0), 1);
    tap(centreOf(a->saveButton(0)));
    plat::TestClock::tickSeconds(1.0);
    // One second after the first tap and so inside the two-second lock: no second file, hand-over
    // or sound.
    tap(centreOf(a->saveButton(0)));
    plat::TestClock::tick();

    EXPECT_EQ(hostCallCount("AndroidJNI.SaveImageToGallery(Image_Save.png)"), 1);
    EXPECT_EQ(gametest::events("file", "path", "Image_Save.png").size(), 1u);
    EXPECT_EQ(hubtest::store()->getStringForKey("Share_Image_Name"), "My_Album_1_7.png");
    EXPECT_EQ(hubtest::count(hubtest::audioFiles("effect"), "Ph1_Other button.mp3"), 1);

    // The picture: the panel upright in the middle on white, its photo
    // showing above the frame's bar, its buttons left out.
    const std::string path = world_.dir() + "Image_Save.png";
    EXPECT_EQ(pngHeader(path).colourType, 2);
    EXPECT_EQ(pixelOf(path, 100, 100), (Rgb{255, 255, 255})) << "white around the panel";
    const plat::Size frame = a->panel(0)->getContentSize();
    // The panel's centre is at height 384, so its lower edge lies half a frame below that row. The
    // photo's centre is height / 1.7 above this edge, and 100 rows further up is still photo.
    const int bottom = static_cast<int>(384 + frame.height / 2);  // rows from the top
    EXPECT_EQ(pixelOf(path, 512, bottom - static_cast<int>(frame.height / 1.7f) - 100), (Rgb{200, 50, 50}))
        << "the photo";
    EXPECT_EQ(pixelOf(path, 512 - 150 - 20, bottom - 70 + 30), (Rgb{245, 230, 200}))
        << "the frame, not its delete button";

    // After the lock the save works again; the panel is back in its place.
    plat::TestClock::tickSeconds(1.1);
    // About 2.1 s have passed since the first tap. The panel was upright and without buttons for
    // the picture, so its tilt of -5 (slot 1), its place and its buttons must have been put back.
    EXPECT_FLOAT_EQ(a->panel(0)->getRotation(), -5.f);
    EXPECT_FLOAT_EQ(a->panel(0)->getPositionX(), W() / 2);
    EXPECT_TRUE(a->saveButton(0)->getParent()->isVisible());
    tap(centreOf(a->saveButton(0)));
    EXPECT_EQ(hostCallCount("AndroidJNI.SaveImageToGallery(Image_Save.png)"), 2);
}

TEST_F(AlbumViewTest, GalleryPictureThatCannotBeWrittenIsNotHandedToTheHost) {
    album(7, {0});
    AlbumView* a = open(7);
    // A directory under the picture's name makes the write fail, and a picture that was not
    // written must not reach the gallery.
    std::filesystem::create_directory(world_.dir() + "Image_Save.png");
    tap(centreOf(a->saveButton(0)));
    plat::TestClock::tick();
    EXPECT_EQ(hostCallCount("AndroidJNI.SaveImageToGallery(Image_Save.png)"), 0);
    EXPECT_TRUE(hubtest::logged("gallery picture not saved", "album"));
}

TEST_F(AlbumViewTest, DeleteTheMiddleOfThreeThenTheRebuildOneSecondLater) {
    album(7, {0, 1, 2});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    ASSERT_EQ(a->panelPhotoNumber(1), 1);
    const float y = a->panel(1)->getPositionY();
    tap(centreOf(a->deleteButton(1)));
    plat::TestClock::tick();
    EXPECT_EQ(slots(7), packed({0, 2}));
    EXPECT_FALSE(AlbumSlots(7).isInUse(1));
    EXPECT_TRUE(hubtest::logged("DEl_Tag==== 1"));
    EXPECT_TRUE(hubtest::logged("whichLevel==== 7"));
    plat::TestClock::tickSeconds(0.5);
    EXPECT_FLOAT_EQ(a->panel(1)->getPositionY(), y - 1000) << "the panel dropped out of view";
    EXPECT_EQ(owner->album(), a) << "not rebuilt before 1.0 s";

    // 0.5 s and 0.6 s together pass the one-second delay.
    plat::TestClock::tickSeconds(0.6);
    EXPECT_EQ(owner->rebuilds, 1);
    AlbumView* rebuilt = owner->album();
    ASSERT_NE(rebuilt, nullptr);
    // Only the addresses are compared; the old album has been replaced and must not be used from
    // here on.
    EXPECT_NE(rebuilt, a);
    EXPECT_EQ(rebuilt->photoCount(), 2);
    EXPECT_EQ(rebuilt->panelPhotoNumber(0), 2);
    EXPECT_EQ(rebuilt->panelPhotoNumber(1), 0);
    // Two photos put the oldest on panel 1 at x 1024, and -512 brings it to 512, the middle.
    EXPECT_FLOAT_EQ(rebuilt->strip()->getPositionX(), -W() / 2) << "the oldest in the middle";
    EXPECT_FALSE(isDelete);
    EXPECT_TRUE(isAlbumViewOpen);
    EXPECT_TRUE(AlbumSlots(7).hasPicture(1)) << "the file stays";
    EXPECT_EQ(AlbumSlots(7).reserve().number, 1);
}

TEST_F(AlbumViewTest, DeleteTheOnlyPhotoLeavesBackgroundAndClose) {
    album(7, {0});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    tap(centreOf(a->deleteButton(0)));
    plat::TestClock::tickSeconds(1.1);
    AlbumView* rebuilt = owner->album();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->photoCount(), 0);
    EXPECT_TRUE(rebuilt->strip()->getChildren().empty());
    EXPECT_TRUE(rebuilt->closeButton()->isVisible());
    EXPECT_EQ(slots(7), packed({}));
}

TEST_F(AlbumViewTest, DeleteThenCloseWithinOneSecondCancelsTheRebuild) {
    album(7, {0, 1});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    tap(centreOf(a->deleteButton(0)));
    plat::TestClock::tickSeconds(0.5);
    tap(centreOf(a->closeButton()));
    // Runs to 1.5 s after the first tap, past the moment the rebuild was due; the deletion itself
    // stands, only the rebuild is cancelled.
    plat::TestClock::tickSeconds(1.0);
    EXPECT_EQ(owner->album(), nullptr);
    EXPECT_EQ(owner->rebuilds, 0);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_EQ(slots(7), packed({0}));
}

TEST_F(AlbumViewTest, DeleteThenBackKeyCloseWithinOneSecondCancelsTheRebuild) {
    album(7, {0, 1});
    TestOwner* owner = nullptr;
    AlbumView* a = open(7, &owner);
    tap(centreOf(a->deleteButton(0)));
    plat::TestClock::tickSeconds(0.3);
    // Closes through the function instead of the button, which must cancel the pending rebuild
    // just the same.
    closeAlbum(owner, owner->camera_);
    plat::TestClock::tickSeconds(1.0);
    EXPECT_EQ(owner->album(), nullptr);
    EXPECT_EQ(owner->rebuilds, 0);
    EXPECT_TRUE(owner->camera_->isVisible());
}

TEST_F(AlbumViewTest, RebuildOnlyForTheAlbumsOwnOwner) {
    album(7, {0, 1});
    // The album reads owner 7 but sits on an owner of another id.
    TestOwner* owner = openOwner(2);
    // Overrides the 2 that openOwner stored, so the album belongs to 7 while albumOwnerId() still
    // answers 2. The ids differ, and the rebuild is skipped.
    whichLevel = 7;
    AlbumView* a = openAlbum(owner);
    plat::TestClock::tick();
    a->CarDeleteAction(a->deleteButton(0));
    plat::TestClock::tickSeconds(1.1);
    EXPECT_EQ(owner->rebuilds, 0);
}

TEST_F(AlbumViewTest, AfterACaptureTheNewestPhotoPops) {
    album(7, {0, 1});
    // Marks that a photo has just been taken. It must be set before the album opens, as opening
    // uses it up and sets it back to false.
    AlbumView_del = true;
    AlbumView* a = open(7);
    EXPECT_FALSE(AlbumView_del);
    EXPECT_EQ(a->panel(0)->getLocalZOrder(), 10);
    EXPECT_GT(a->panel(0)->getNumberOfRunningActions(), 0u);
    plat::TestClock::tickSeconds(3.5);
    EXPECT_EQ(hubtest::count(hubtest::audioFiles("effect"), "camera click.mp3"), 4);
    EXPECT_FLOAT_EQ(a->panel(0)->getScaleX(), 1.0f);
}

TEST_F(AlbumViewTest, NoPostShotEffectsWithoutAPhoto) {
    // The flag alone is not enough: with nothing listed there is no panel to pop.
    AlbumView_del = true;
    open(7);
    plat::TestClock::tickSeconds(3.5);
    EXPECT_EQ(hubtest::count(hubtest::audioFiles("effect"), "camera click.mp3"), 0);
}

// --- The camera press shared by the scenes ----------------------------------

TEST_F(AlbumViewTest, CameraPressCapturesHidesTheControlsAndLocks) {
    TestOwner* owner = openOwner(7);
    plat::LayerColor* control = plat::LayerColor::create(plat::Color4B(0, 255, 0, 255), 100, 100);
    owner->addChild(control, 10);
    AlbumSlots::Reservation reserved;
    std::vector<bool> shown;
    // The callback gets false before the picture is taken and true after it, which hides the green
    // control just for the capture.
    ASSERT_TRUE(pressAlbumCamera(owner, owner->camera_, 5.0f, reserved, [&](bool s) {
        shown.push_back(s);
        control->setVisible(s);
    }));
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(reserved.number, 0);
    EXPECT_EQ(reserved.fileName, "My_Album_0_7.png");
    EXPECT_EQ(slots(7), packed({0}));
    EXPECT_TRUE(AlbumView_del);
    EXPECT_FALSE(owner->camera_->isVisible());
    EXPECT_FALSE(owner->camera_->isEnabled());
    // The control is not in the picture (the squeezed layer puts its corner at 102).
    const std::string path = world_.dir() + "My_Album_0_7.png";
    // Columns 102 to 182 and the lowest 100 rows are where the control stands on the screen; black
    // here means it was hidden in time.
    EXPECT_EQ(pixelOf(path, 110, 760), (Rgb{0, 0, 0}));

    // Within 5 s a new press is ignored; after it, taken.
    plat::TestClock::tickSeconds(4.9);
    // A press during the lock returns false and takes no picture, so the next one gets number 1,
    // not 2. Null is accepted where there are no controls to hide.
    EXPECT_FALSE(pressAlbumCamera(owner, owner->camera_, 5.0f, reserved, nullptr));
    plat::TestClock::tickSeconds(0.2);
    EXPECT_TRUE(pressAlbumCamera(owner, owner->camera_, 5.0f, reserved, nullptr));
    EXPECT_EQ(reserved.number, 1);
    EXPECT_EQ(hubtest::count(hubtest::audioFiles("effect"), "open window pop up.mp3"), 2);
}

TEST_F(AlbumViewTest, CameraWithoutLockIsBusyOnlyForTheShutter) {
    TestOwner* owner = openOwner(2);
    AlbumSlots::Reservation reserved;
    ASSERT_TRUE(pressAlbumCamera(owner, owner->camera_, 0.0f, reserved, nullptr));
    plat::TestClock::tickSeconds(0.5);
    // A lock of 0 still leaves the camera busy for the shutter, which takes more than 0.5 s and
    // ends by 0.8 s.
    EXPECT_FALSE(pressAlbumCamera(owner, owner->camera_, 0.0f, reserved, nullptr));
    plat::TestClock::tickSeconds(0.3);
    EXPECT_TRUE(pressAlbumCamera(owner, owner->camera_, 0.0f, reserved, nullptr));
    EXPECT_EQ(slots(2), packed({0, 1}));
}

TEST_F(AlbumViewTest, CameraWhoseSaveFailsOpensNoPostShotEffects) {
    TestOwner* owner = openOwner(7);
    std::filesystem::create_directory(world_.dir() + "My_Album_0_7.png");
    AlbumSlots::Reservation reserved;
    // True says that the press was accepted, not that a photo was saved; the failure shows in the
    // flag and the empty slots.
    ASSERT_TRUE(pressAlbumCamera(owner, owner->camera_, 5.0f, reserved, nullptr));
    EXPECT_FALSE(AlbumView_del);
    EXPECT_EQ(slots(7), packed({}));
}
