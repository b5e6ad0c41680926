#pragma once
// AlbumView: the photo album that the dress-up and make-up scenes lay over
// their own layer after a photo (tag 999, z 800000; see openAlbum below).
// It shows the listed photos of the owner `whichLevel` (2 dress-up, 7
// make-up, through AlbumSlots) on a strip of framed panels, newest first,
// dragged sideways; each panel has a delete and a save-to-gallery button; a
// close button takes the album away. W and H are the window's size (1024 and
// 768); positions are in the owner layer's units.
//
// Build (L = whichLevel, n = listed photos):
//  - a one-by-one touch listener that does not swallow (the owner's own
//    handlers see the same touches and test isAlbumViewOpen); sets
//    isAlbumViewOpen; a ParticleSetup kept in alabum_particl at z 1000;
//    clears isMainScreen;
//  - "Complete_PopupBg.png" at the window centre (z 1); the strip, a layer at
//    the origin (z 20); the close button "Setting_7.png" at (80 - I5_Width,
//    170) (z 50, scale 1.2 in the wide-screen profile);
//  - panel i (0..n-1): "Photo_Panel.png", tag 10000 + i, on the strip at
//    (W/2 + i W/2, H/2), z 2; its delete button "Photo_Del.png" and save
//    button "Photo_save.png", both tag 20000 + i, each alone in a menu at
//    (panel width/2 -/+ 150, 70) on the panel, z 10;
//  - photos: slots 19 down to 0; a listed number m whose picture exists goes
//    on the next panel k: the rectangle (x0, 10, 772, 790) of the picture (x0
//    80 for owner 7, 190 for every other owner) at scale 0.55, at (panel
//    width/2, panel height/1.7), z -1 (behind the frame). An even slot tilts
//    the panel +5 degrees (clockwise) and its save button -5; an odd slot
//    the reverse. A listed photo whose file is missing gets no panel of its
//    own: the last panels stay empty, untilted, and their buttons do nothing
//    (their photo number is -1, so they can never act on another photo).
//  - after a capture (AlbumView_del, cleared here) with k > 0: panel 0 comes
//    forward (z 10) and pops (1.5 in 0.2 s, 0.1 s, 1.0 in 0.2 s), a
//    "mainScreenParticle.plist" system at (512, 384) (z 10000), and four
//    "camera click.mp3" of 0.57 s, 0.2 s apart;
//  - after a delete (isDelete, cleared here) the strip starts at x =
//    (1 - n) W/2: the oldest photo in the middle. "HowMuch_Photos %d".
//
// Touches: began stores the point (album coordinates) as touch point and
// drag start and notes whether it lies on the close button. Moved: x =
// strip x + (point x - drag start x); only when (1 - n) W/2 < x <= 0 the
// strip moves there and drag start follows (so with n <= 1 it never moves).
// Ended: "Vec2(POSX*%2.0f,POSY*%2.0f)" with the point; when the touch both
// began and ended on the close button: "tap button.mp3", the owner's camera
// item visible and enabled, isAlbumViewOpen cleared, and the album removed
// from its parent - the last thing the handler does, so nothing of the
// album is touched after it is gone.
//
// Delete (CarDeleteAction, no confirmation): "open window pop up.mp3", then
// DeleteYES_Action on the panel's number: isDelete, "tap button.mp3", the
// number freed in the store ("DEl_Tag==== %d", "whichLevel==== %d"), the
// panel jumps (30, 0.2 s) and drops 1000 units in 0.2 s, and 1.0 s later
// reset_value_album_view asks the owner (of the album's own id) to rebuild
// the album through Save_Navigate. That timer lives on the album: closing
// the album first (close button, back key) cancels the rebuild.
//
// Save to the gallery (CarShareAction): ignored while the sender runs an
// action (a 2.0 s delay starts on every accepted press); "tap button.mp3",
// Tap_Sound ("Ph1_Other button.mp3"); the panel pulses (0.9, twice 0.95 and
// an eased back-out to 1, from the design scale); "Share_Image_Name" names
// the photo's file; the panel alone, upright at the window centre without
// its buttons, over "whiteImage.png", is drawn into a window-sized picture
// saved as "Image_Save.png" (PNG without alpha), and the host is handed
// that name (demoClass::saveToGallry, then demoClass::Photo_Save). When the
// picture cannot be written the host is not called (it would get an older
// picture) and "gallery picture not saved" is logged (tag "album").
//
// The album reports itself as an "overlay" event: "add" when it joins a
// running owner, "remove" when it is taken off one that stays.

#include <array>
#include <string>

#include "plat/core/Geometry.h"
#include "plat/scene/Layer.h"

namespace plat {
class EventListenerTouchOneByOne;
class Event;
class Menu;
class MenuItem;
class MenuItemImage;
class Node;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace plat

// What a scene that owns an album offers it: its album id (2 or 7), its
// camera item (shown again when the album closes) and the rebuild.
class AlbumOwner {
public:
    virtual ~AlbumOwner() = default;
    virtual int albumOwnerId() const = 0;
    virtual plat::MenuItem* albumCameraItem() const = 0;
    virtual void Save_Navigate() = 0;
};

class AlbumView : public plat::Layer {
public:
    static constexpr int kTag = 999;
    static constexpr int kZOrder = 800000;
    static constexpr int kPanelTag = 10000;
    static constexpr int kButtonTag = 20000;
    static constexpr int kMaxPanels = 20;
    static constexpr float kRebuildDelay = 1.0f;
    static constexpr float kGalleryLockSeconds = 2.0f;

    static AlbumView* create();
    bool init() override;

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);

    void CarDeleteAction(plat::Ref* sender);
    void DeleteYES_Action();
    void reset_value_album_view(float dt);
    void CarShareAction(plat::Ref* sender);
    void Tap_Sound();

    void onEnter() override;
    void onExit() override;

    // --- Reads for tests and dumps ---
    int photoCount() const { return photoCount_; }
    plat::Layer* strip() const { return strip_; }
    plat::Sprite* closeButton() const { return closeButton_; }
    plat::Sprite* panel(int i) const { return i >= 0 && i < kMaxPanels ? panels_[i] : nullptr; }
    // The photo number shown on panel i; -1 for an empty panel.
    int panelPhotoNumber(int i) const { return i >= 0 && i < kMaxPanels ? panelNumbers_[i] : -1; }
    plat::MenuItemImage* deleteButton(int i) const { return i >= 0 && i < kMaxPanels ? deleteButtons_[i] : nullptr; }
    plat::MenuItemImage* saveButton(int i) const { return i >= 0 && i < kMaxPanels ? saveButtons_[i] : nullptr; }

    AlbumView() = default;

private:
    void buildPanels();
    void placePhotos();
    void playPostShotEffects();
    bool drawGalleryPicture(int panelIndex);

    int owner_ = 0;
    plat::Sprite* background_ = nullptr;
    plat::Vec2 touchPoint_;
    plat::Vec2 dragStart_;
    plat::Layer* strip_ = nullptr;
    plat::Sprite* closeButton_ = nullptr;
    plat::Sprite* whiteBackdrop_ = nullptr;
    bool closePressed_ = false;
    plat::EventListenerTouchOneByOne* listener_ = nullptr;
    int photoCount_ = 0;
    std::array<plat::Sprite*, kMaxPanels> panels_{};
    std::array<int, kMaxPanels> panelNumbers_{};
    int selectedNumber_ = -1;
    std::array<plat::MenuItemImage*, kMaxPanels> deleteButtons_{};
    std::array<plat::Menu*, kMaxPanels> deleteMenus_{};
    std::array<plat::MenuItemImage*, kMaxPanels> saveButtons_{};
    std::array<plat::Menu*, kMaxPanels> saveMenus_{};
    int selectedIndex_ = -1;
    plat::Vec2 savedPanelPosition_;
};

// The owners' Save_Navigate: the album with tag 999 on `ownerLayer` (if any)
// is removed with cleanup, and a new album joins it with tag 999 at z
// 800000. Null when the album could not be built.
AlbumView* openAlbum(plat::Node* ownerLayer);

// The owners' back key while the album shows: the album (tag 999) removed if
// there is one, `camera` visible and enabled, isAlbumViewOpen cleared.
void closeAlbum(plat::Node* ownerLayer, plat::MenuItem* camera);
