// The dress-up camera: a photo into the dress-up album (owner 2) without the
// scene's controls, the album opening over the scene, the back key closing
// it, and the entry into a full album.

#include "AlbumSlots.h"
#include "AlbumView.h"
#include "DressUpTestSupport.h"
#include "GameGlobals.h"
#include "SettingPanel.h"
#include "plat/render/Image.h"
#include "plat/storage/FileUtils.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace plat;
using dressuptest::DressUpTest;
using gametest::store;
using hubtest::centreOf;

namespace {

class DressUpCameraTest : public DressUpTest {
protected:
    void pressCamera() { tapNode(view_->getCameraItem()); }
    AlbumView* album() const { return dynamic_cast<AlbumView*>(view_->getChildByTag(DressUpView::kAlbumTag)); }
};

TEST_F(DressUpCameraTest, PhotoGoesIntoTheDressUpAlbumAndTheAlbumOpens) {
    enterAndWait();
    EXPECT_EQ(view_->getPhotoNumber(), 0);
    EXPECT_EQ(view_->getPhotoFileName(), "My_Album_0_2.png");
    Recorder::instance().clear();
    pressCamera();
    AlbumSlots dressUp(2);
    EXPECT_EQ(dressUp.listed(), std::vector<int>{0});
    EXPECT_TRUE(dressUp.isInUse(0));
    EXPECT_TRUE(dressUp.hasPicture(0));
    EXPECT_TRUE(AlbumSlots(7).listed().empty());
    ASSERT_NE(album(), nullptr);
    EXPECT_EQ(album()->getLocalZOrder(), DressUpView::kAlbumZOrder);
    EXPECT_TRUE(isAlbumViewOpen);
    EXPECT_FALSE(view_->getCameraItem()->isVisible());
    EXPECT_FALSE(view_->getCameraItem()->isEnabled());
    EXPECT_EQ(effects("right button tap.mp3"), 1);
    // The controls are back once the picture is taken.
    EXPECT_TRUE(view_->getPanelLayer()->isVisible());
    EXPECT_TRUE(view_->getNextButton()->isVisible());
    EXPECT_TRUE(view_->getDoneButton()->isVisible());
    EXPECT_TRUE(view_->getMenuLayer()->isVisible());

    Image* photo = Image::createWithImageFile(dressUp.picturePath(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getWidth(), 1024);
    EXPECT_EQ(photo->getHeight(), 768);

    // While the album shows, the scene's own handlers ignore touches.
    TestClock::tickSeconds(1.0);
    tapNode(view_->getTab(3));
    EXPECT_EQ(view_->getCategory(), 1);

    // The back key closes only the album; the camera is back.
    back();
    TestClock::tick();
    EXPECT_EQ(album(), nullptr);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_TRUE(view_->getCameraItem()->isVisible());
    EXPECT_EQ(runningScreen(), "DressUpView");

    // A second photo takes the next number.
    TestClock::tickSeconds(1.0);
    pressCamera();
    EXPECT_EQ(dressUp.listed(), (std::vector<int>{0, 1}));
    EXPECT_EQ(view_->getPhotoFileName(), "My_Album_1_2.png");
}

// The picture shows the dressed character but not the panel, the buttons or
// the menu: drawn again with them hidden, it is the same picture.
TEST_F(DressUpCameraTest, PhotoLeavesTheControlsOut) {
    enterAndWait();
    view_->getMenuLayer()->setVisible(false);
    view_->getNextButton()->setVisible(false);
    view_->getPanelLayer()->setVisible(false);
    view_->getDoneButton()->setVisible(false);
    view_->getCameraItem()->setVisible(false);
    AlbumSlots dressUp(2);
    AlbumSlots::Reservation hidden;
    ASSERT_TRUE(dressUp.takePhoto(view_, hidden));
    view_->getMenuLayer()->setVisible(true);
    view_->getNextButton()->setVisible(true);
    view_->getPanelLayer()->setVisible(true);
    view_->getDoneButton()->setVisible(true);
    view_->getCameraItem()->setVisible(true);
    // Read before the camera's photo takes the number again.
    Image* expected = Image::createWithImageFile(dressUp.picturePath(hidden.number));
    ASSERT_NE(expected, nullptr);
    dressUp.remove(hidden.number);

    // Pressed within the same frame, so nothing moved in between.
    const Vec2 camera = centreOf(view_->getCameraItem());
    input_.touchDownAt(camera);
    input_.touchUpAt(camera);
    ASSERT_EQ(view_->getPhotoNumber(), hidden.number);
    Image* photo = Image::createWithImageFile(dressUp.picturePath(hidden.number));
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->getDataLen(), expected->getDataLen());
    size_t different = 0;
    for (size_t i = 0; i < photo->getDataLen(); ++i) different += photo->getData()[i] != expected->getData()[i];
    EXPECT_EQ(different, 0u);
}

// Entering with 20 photos listed gives nothing up; the next photo makes
// room by giving up the oldest.
TEST_F(DressUpCameraTest, EnteringAFullAlbumKeepsEveryPhotoTheNextGivesUpTheOldest) {
    launchToMainScreen();
    for (int s = 0; s < 20; ++s) {
        store()->setIntegerForKey(AlbumSlots::slotKey(s, 2).c_str(), (s + 3) % 20);
        store()->setBoolForKey(AlbumSlots::fileName((s + 3) % 20, 2).c_str(), true);
    }
    store()->flush();
    enterDressUp();
    EXPECT_EQ(AlbumSlots(2).count(), 20);
    EXPECT_EQ(view_->getPhotoNumber(), -1);
    EXPECT_EQ(view_->getPhotoFileName(), "");
    EXPECT_EQ(store()->getStringForKey("Delete1"), "");

    tickUntilIdle();
    pressCamera();
    EXPECT_EQ(AlbumSlots(2).count(), 20);
    EXPECT_EQ(view_->getPhotoNumber(), 3);
    EXPECT_EQ(view_->getPhotoFileName(), "My_Album_3_2.png");
    EXPECT_EQ(store()->getStringForKey("Delete1"), "My_Album_3_2.png");
    EXPECT_EQ(AlbumSlots(2).slot(19), 3) << "the new photo is the newest";
    EXPECT_EQ(AlbumSlots(2).slot(0), 4);
}

}  // namespace
