#pragma once
// DressUpView: the dress-up activity. The character stands as a skeleton
// ("Tovik_Dress_Up.json"); the child dresses him from a side panel of five
// tabs (1 caps, 2 glasses, 3 outfits, 4 shoes, 5 gloves), ten thumbnails
// each, five at a time on two pages (ThumbnailPager). A tapped item flies
// from the finger to the body and is then switched on the skeleton by
// showing and hiding slots; every rule of an item is in DressUpOutfit's
// table. Opened by the level map's house 3 and make-up's next button; next
// leads to the food sequence, home and the back key to the level map.
//
// Build, in order: screen view "Velmorin : DressUpView", the host's popup off
// and promotion button hidden; texture cache emptied; the menu layer at z 100
// (350, 2) and the particle layer at z 100; snow (z 99); the background
// "Dress_up_BG.png" at the window centre, running the 6.5 s entry delay; the
// blinking light (d1, d2 = 1 or 2 s, drawn once); Start_Vocal at 1.0 s; the
// character at (686, 148) z 1 playing "Idle" looping, then "Idle" added three
// times; every item slot hidden (a debug line "1".."9" per top); the shadow
// (scale 0.5); the panel layer (sub-panel, tabs, arrows, thumbnails; caps
// page 1 in view, thumbnail 1 of each category at opacity 150, every chosen
// thumbnail 1); whichLevel = 2; the camera item (tag 1003) alone in a menu at
// raw (420 - I5_Width, 130), z 5000; the photo's number reserved; the done
// button, the share and home buttons at scale 0, the next button; the idle
// queue every frame; the stored outfit restored; under the wide-screen
// profile the layer squeezed to 0.8 (and the background widened to 1.3) on
// the window's long axis; EnabledKeyBack at 1.0 s; all input off for 6.0 s;
// the touch listener (scene-graph priority, not swallowing); the per-frame
// completion check.
//
// Busy: the scene is busy while the background runs any action: 6.5 s at
// entry, 2.0 s after next or home, 3.0 s after share, 1.5 s after a tab
// press, 1.2 s after an arrow. The character's reaction has its own busy
// state (the skeleton runs a delay as long as the reaction).
//
// Touch began (the point in this layer's coordinates; nothing while the
// album is open or the scene is busy): next (stop effects, "tap button.mp3",
// busy 2.0 s, press, round fade 1.0 s to FoodView); home (stop effects,
// "main panel tap.mp3", press, busy 2.0 s, round fade 0.5 s to the level
// map) or else share (at opacity 255); done (at opacity 255); the up arrow
// (lit, not busy: "other button.mp3", busy 1.2 s, previous page) or else the
// down arrow (busy 1.2 s, "other button.mp3", next page); a tab (not busy:
// selected, its picture "select_effect_%d.png", its prompt once per visit, a
// 0.95 pulse, "main panel tap.mp3", busy 1.5 s, paging reset, first page);
// then the first thumbnail of the selected category under the finger is
// tapped. The tests run in that order on one touch; once a test has made the
// scene busy the later busy tests fail. The panel (tabs, arrows,
// thumbnails) is hit-tested in its own layer's coordinates, so once the
// done press has parked it nothing there answers.
//
// Thumbnail tap (category c, thumbnail j): the global = the value of j, in
// every case. Thumbnail 1 while its opacity is 255 (the default is not the
// chosen one): "main panel tap.mp3", the thumbnails untinted, thumbnail 1 at
// opacity 150, chosen = 1, and the default flies in (glasses: every glasses
// slot off at once, nothing flies, nothing counts as applied). The chosen
// thumbnail again: its debug line only. Another: every thumbnail untinted at
// opacity 255, thumbnail j tinted grey (outfits: also opacity 150), chosen
// = j, the item flies in.
//
// Fly-in (move_sprit): the item's picture(s) from the finger to the body at
// scale 0.1 to 1 in the flight time, then gone; the tool-complete burst after
// the same time unless the value skips it; applied[c] set; the slot switch
// (texcher_chnge) scheduled once after the switch delay. The switch acts on
// the (category, value) of the taps that scheduled it, not on whatever tab is
// selected when it runs: a tab press in the 0.2 s (caps 0.35 s) between
// changes nothing. A second tap of the same category before the switch runs
// replaces that category's value (the timer itself keeps its first time), and
// glasses taken off meanwhile cancel a pending glasses switch; so the
// character always ends up showing what the globals hold.
//
// Switch: the reaction (Tap_animaiton: only while the skeleton runs no
// action: the category's reaction on track 1, then "Happy" or "Laugh" by a
// coin, the delayed "Happy.mp3" / "laugh.mp3" of 0.3 s on the sub-panel but
// for glasses, the skeleton busy for the reaction's length), the praise
// (vocal: a random praise voice at most once in 1.8 s, cutting the prompt),
// then the category's hidden-first slots off and the value's slots on.
//
// Restore at entry (set_to_next_time_come): the ten default slots off, then
// each category's stored value on, and the thumbnail of a stored non-default
// value tinted grey. The build's dimmed thumbnail 1 and chosen thumbnail 1
// stay, so on a second visit thumbnail 1 counts as chosen: tapping it stores
// the default but changes nothing on the character.
//
// Idle queue (every frame): when track 1 runs dry, one random idle clip,
// "Idle", "Idle_EB", then "Idle" looping; a new current clip whose name
// contains "Happy" or "Laugh" plays "happy.mp3" / "laugh.mp3" (the last one
// cut first).
//
// Share (after the done press): "main panel tap.mp3", busy 3.0 s, the share
// button dimmed (245) for 0.5 s, "Tap Button.mp3", the texture cache
// emptied, the scene drawn without the menu layer and the share and home
// buttons at full height into "Image_Save.png" (ShareSnapshot), the scene's
// vertical scale then ScalePixels / 100, and the host's share sheet.
//
// Done (at opacity 255, from the end of the entry lock on, complete or not):
// the panel parked, the phase-complete burst 0.2 s later at (384, 512),
// "main panel tap.mp3", the done button's pulse stopped and its opacity 245,
// home and share at screenScale (1.2 times that wide-screen, moved by
// (0, -20) and (+15, -20)), the camera, done and next buttons parked, the
// menu layer hidden and parked.
//
// Completion (per-frame, once a visit): when all five categories were
// applied, the phase-complete burst 0.5 s later and the done button's
// endless pulse (0.85 / 1.0, wide-screen 1.1 / 1.2).
//
// Back key (6, while not busy): with the album open it only closes the album
// (tag 999 removed, the camera shown and enabled again); otherwise effects,
// the per-frame update and every callback stopped, all input off, a round
// fade of 1.0 s to the level map.
//
// Camera (AlbumCamera, owner 2): the press is ignored while the camera runs
// an action (0.67 s: the shutter); the scene is drawn without the menu
// layer, the next button, the panel and the done button into the number
// the press reserves (AlbumSlots::takePhoto: on a full album the oldest
// photo makes room; the build's Get_File_Name reserves a free number only,
// so entering with 20 photos gives nothing up and leaves the number -1),
// "right button tap.mp3", and the album opens
// (Save_Navigate: AlbumView, tag 999, z 800000). The album rebuilds itself
// through Save_Navigate after a delete and shows the camera again when it
// closes.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "AlbumView.h"
#include "ThumbnailPager.h"
#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Menu;
class MenuItem;
class MenuItemImage;
class Ref;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat
class ParticleSetup;
class SettingPanel;

class DressUpView : public plat::Layer, public AlbumOwner {
public:
    static constexpr int kAlbumTag = AlbumView::kTag;
    static constexpr int kAlbumZOrder = AlbumView::kZOrder;
    static constexpr int kCameraTag = 1003;
    static constexpr int kSkeletonTrack = 1;

    static plat::Scene* createScene();
    static DressUpView* create();

    bool init() override;
    void update(float dt) override;
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);
    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);

    void Tap_Sound();
    void EnabledKeyBack(float dt);
    void Touch_Disable();
    void Touch_Enable(float dt = 0.f);
    void Touch_Method(float seconds);
    // Nothing: the build calls it before the next button is made.
    void Create_PlayArea();

    // Paging.
    void all_hide_img();
    void choise_panle_itme();
    void next_work();
    void prv_work();

    // Items.
    void thumbnailTap(int thumbnail);
    void move_sprit();
    void texcher_chnge(float dt);
    void Tap_animaiton();
    void set_to_next_time_come();
    void Random_ANimation_girl(float dt);

    // Voices.
    void Start_Vocal(float dt);
    void tap_vocal();
    void vocal();
    void menage_vocal(float dt);

    // Photo and album.
    void LeftPanelAction(plat::Ref* sender);
    void Get_File_Name();
    void SaveYES_Action();
    void Save_Navigate() override;
    int albumOwnerId() const override;
    plat::MenuItem* albumCameraItem() const override;

    // Nodes and state, for tests and dumps.
    SettingPanel* getMenuLayer() const { return menuLayer; }
    ParticleSetup* getParticleLayer() const { return particleLayer; }
    plat::Sprite* getBackground() const { return background; }
    plat::Sprite* getLight() const { return light; }
    plat::Sprite* getShadow() const { return shadow; }
    plat::Layer* getPanelLayer() const { return panelLayer; }
    plat::Sprite* getSubPanel() const { return subPanel; }
    plat::Sprite* getTab(int i) const { return tabs[static_cast<size_t>(i)]; }
    plat::Sprite* getThumbnail(int c, int j) const {
        return thumbnails[static_cast<size_t>(c)][static_cast<size_t>(j)];
    }
    plat::Sprite* getUpArrow() const { return upArrow; }
    plat::Sprite* getDownArrow() const { return downArrow; }
    plat::Sprite* getDoneButton() const { return doneButton; }
    plat::Sprite* getShareButton() const { return shareButton; }
    plat::Sprite* getHomeButton() const { return homeButton; }
    plat::Sprite* getNextButton() const { return nextButton; }
    plat::MenuItemImage* getCameraItem() const { return cameraItem; }
    plat::Menu* getCameraMenu() const { return cameraMenu; }
    plat::SkeletonAnimation* getSkeleton() const { return skeleton; }
    const ThumbnailPager& getPager() const { return pager; }
    int getCategory() const { return category; }
    int getChosenThumbnail(int c) const { return chosenThumbnail[static_cast<size_t>(c)]; }
    bool isApplied(int c) const { return applied[static_cast<size_t>(c)]; }
    bool isBusy() const;
    const std::string& getPhotoFileName() const { return photoFileName; }
    int getPhotoNumber() const { return photoNumber; }
    // Slots and animations the skeleton lacks (logged once at the build).
    const std::vector<std::string>& getMissingSkeletonParts() const { return missingParts; }

    DressUpView() = default;

private:
    // Build steps.
    void buildBackdrop();
    void buildCharacter();
    void buildPanel();
    void buildCamera();
    void buildButtons();
    void buildNextButton();

    // Touch-began steps.
    void locate(plat::Touch* touch);
    void pressNext();
    void pressHome();
    void pressShare();
    void pressDone();
    void pressTab(int i);
    void pressButton(plat::Sprite* button);

    // Item steps.
    void tintThumbnails(int c, const plat::Color3B& colour, bool opaque);
    void setSlotAlpha(const std::string& slot, float alpha);
    void showValue(int c, int v);
    void switchSlots(int c, int v);
    // The reaction of category c (Tap_animaiton: the selected one).
    void react(int c);
    void takeOffGlasses();

    void leaveToLevelMap(float fadeSeconds);

    SettingPanel* menuLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    plat::Sprite* shadow = nullptr;
    std::string lastAnimationName;
    unsigned reactionVoiceId = 0;
    plat::Sprite* background = nullptr;
    plat::Sprite* light = nullptr;
    plat::Vec2 touchPoint;
    plat::Vec2 panelTouchPoint;
    plat::Layer* panelLayer = nullptr;
    plat::Sprite* subPanel = nullptr;
    std::array<plat::Sprite*, 20> tabs{};
    std::array<plat::Vec2, 20> tabPlaces{};
    plat::SkeletonAnimation* skeleton = nullptr;
    plat::Sprite* upArrow = nullptr;
    plat::Sprite* downArrow = nullptr;
    std::array<std::array<plat::Sprite*, 30>, 6> thumbnails{};
    std::array<plat::Vec2, 30> thumbPlaces{};
    std::array<bool, 6> applied{};
    std::array<bool, 6> promptPlayed{};
    plat::Sprite* doneButton = nullptr;
    plat::Sprite* shareButton = nullptr;
    plat::Sprite* homeButton = nullptr;
    bool praiseGuard = false;
    unsigned promptVoiceId = 0;
    unsigned praiseVoiceId = 0;
    ThumbnailPager pager;
    std::array<int, 6> chosenThumbnail{};
    int category = 0;
    plat::Sprite* nextButton = nullptr;
    std::vector<std::string> idleAnimations;
    std::string photoFileName;
    int photoNumber = 0;
    plat::MenuItemImage* cameraItem = nullptr;
    plat::Menu* cameraMenu = nullptr;

    // The switches waiting for texcher_chnge: (category, value) in tap order,
    // one entry a category.
    std::vector<std::pair<int, int>> pendingSwitches;
    std::vector<std::string> missingParts;
};
