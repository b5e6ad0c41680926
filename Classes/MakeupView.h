#pragma once
// The make-up scene: the character's face built from sprites on a face layer,
// and a side panel whose five tabs (1 beard, 2 hat, 3 eyebrows, 4 eye lenses,
// 5 moustache) each offer ten thumbnails, five a page (ThumbnailPager). The
// hat is a SpriteWithHue whose colour the hue slider turns. Opened by the
// level map's make-up house and the brushing completion's next button; its
// next button leads to the dress-up scene, its back key to the level map.
// Positions are design units times POSX / POSY (raw where noted).
//
// Build, in order: screen view "Velmorin : MakeupView"; the host's popup off
// and promotion button hidden; SettingPanel at z 100 placed at (143, 2);
// "LEVEL SCREEN.mp3" looping; ParticleSetup at z 100; background
// "Makeup_BG.png" (it runs a 5.0 s delay: the entry lock); the lamp
// "Yellow_Light.png" (475, 766) switching to "Blue_Light.png" and back
// forever after d1 and d2 = random % 6 + 5 s; curtain and hanger; the face
// layer with kFaceParts (below) in table order, the parts showing the
// choices held in the globals (eyebrows always picture 1), the hat
// coloured by Makeup_color and, with hat 10, its back picture and the hat top
// shown; the front piece "makeup_Self.png" above the face; the eyelids; the
// next button "Setting_6.png" (1.2 wide-screen); the panel layer with the
// tabs (tab 1 selected), the arrows (up dimmed), the five thumb buttons and
// all fifty thumbnails (the beard page 1 in view, the rest parked at
// (100000, 100000)); Start_Vocal at 1.0 s; whichLevel = 7; the camera (tag
// 1003, raw (220 - I5_Width, 130), z 5000); Get_File_Name; Eye_EB every
// frame; in a wide window the layer x 0.8 and background and front piece
// x 1.3; the hue slider (0 .. 6.8, a drag gives 0.2 .. 6.5, value 0.2,
// upright, raw (220, H/2 + 16), z 5, hidden until the hat tab is chosen);
// sad_animation at 30 s, EnabledKeyBack at 1.0 s; a touch listener that does
// not swallow; the per-frame completion check.
//
// Touch began (always claims the touch): the point in the layer's space;
// nothing more while the album is open or the background runs an action
// (entry lock 5 s, arrow 1.2 s, tab 1.5 s). The first taken touch after a
// sad face (or since entry) cancels the pending sad face and brings the idle
// face back on the next frame. Then: the next button (to DressUpView through
// a 1.0 s round fade), else the dress area (303, 138, 300 x 100 raw): a poke,
// the fifth in a row the pained face; then the up / down arrow while lit
// ("other button.mp3", the background 1.2 s, the page turn); the tabs (poke
// count 0, the category's prompt once a visit, the tab picture and pulse,
// "tap button.mp3", the background 1.5 s, the slider shown with
// Makeup_color for the hat and hidden otherwise, the category's first page);
// the thumbnails of the selected category (the first whose box holds the
// point, with no busy test): a pulse; a hat tap puts the slider back to 0.2;
// the category's global = j; item 1 (the default) is applied again on every
// tap; a re-tap of the chosen thumbnail applies nothing and counts a poke
// (the third the pained face); any other becomes the chosen one (tinted
// grey, the others white) and is applied.
//
// texcher_chnge: item 1 plays the shared tap sound; others praise (vocal)
// and ask a tool-complete burst at the category's point 0.1 s later. The
// category's picture(s) change, applied[category] is set, Makeup_animation
// runs: unless the expression still holds a mood (its 2.0 s delay), the
// default item shows sad (with "Sad.mp3") or tired by a coin, another item
// the full-happy face with "happy.mp3" (the previous one stopped); idle again
// 2.0 s later. Pained: 1.5 s. The sad face (no sound) comes 30 s after the
// build, or 30 s after the first release following a taken touch, and stays
// until the next taken touch. One-shot timers keep their first delay while
// pending.
//
// Voices: a praise (random % 9 of kPraiseVoices) at most once in 8.0 s; it
// stops the prompt, a prompt stops the praise; each category's prompt plays
// once a visit, on its tab's press.
//
// Touch moved: unless over a tab or a thumb button, both lenses move by
// (point - lens base B) x 0.0065 from their bases (also while the album is
// open or the scene busy). Touch ended: the sad face re-armed when the face
// was touched, the lenses home, "Vec2(POSX*%.0f,POSY*%.0f)".
//
// Completion, once a visit: when all five categories have had an item
// applied, the next button pulses forever, the face is full-happy for 1.5 s
// and a phase-complete burst follows 0.5 s later.
//
// Camera (LeftPanelAction, see AlbumCamera.h) with its own 5.0 s lock: the
// picture leaves out the slider (scale 0), the next button, the panel layer
// and the menu layer; then the album opens on this layer. Back key (6): with
// the album open only the album closes; otherwise every effect stops, the
// layer's update and timers stop, input goes off and a 1.0 s round fade
// leads to the level map.

#include <array>
#include <string>

#include "AlbumSlots.h"
#include "AlbumView.h"
#include "ThumbnailPager.h"
#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/ui/Control.h"

namespace plat {
class ControlSlider;
class Event;
class Menu;
class MenuItem;
class MenuItemImage;
class RenderTexture;
class Image;
class Scene;
class Sprite;
class Touch;
}  // namespace plat
class ParticleSetup;
class SettingPanel;
class SpriteWithHue;

class MakeupView : public plat::Layer, public AlbumOwner {
public:
    static constexpr int kCategories = 5;
    static constexpr int kItems = 10;
    static constexpr int kCameraTag = 1003;
    static constexpr float kEntryLockSeconds = 5.0f;
    static constexpr float kCameraLockSeconds = 5.0f;
    static constexpr float kPraiseHoldOff = 8.0f;
    static constexpr float kSadAfter = 30.0f;
    static constexpr float kSliderReset = 0.2f;

    static plat::Scene* createScene();
    static MakeupView* create();
    bool init() override;
    void update(float dt) override;

    // --- Input ---
    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // --- Scene members ---
    void Start_Vocal(float dt);
    void Tap_Sound();
    void EnabledKeyBack(float dt);
    void Touch_Disable();
    void Touch_Enable(float dt);
    void Touch_Method(float t);
    void Create_PlayArea();
    void Eye_EB(float dt);
    void all_hide_img();
    void choise_panle_itme();
    void next_work();
    void prv_work();
    void valueChanged(plat::Ref* sender, plat::Control::EventType event);

    // --- Items, moods, voices ---
    void texcher_chnge();
    void Makeup_animation();
    void Makeup_painstuck();
    void sad_animation(float dt);
    void Makeup_Idel_animation(float dt);
    void vocal();
    void menage_vocal(float dt);
    void tap_vocal();

    // --- Photos ---
    void Get_File_Name();
    void LeftPanelAction(plat::Ref* sender);
    void SaveYES_Action();
    void Save_Navigate() override;
    int albumOwnerId() const override { return AlbumSlots::kMakeupOwner; }
    plat::MenuItem* albumCameraItem() const override;

    // --- Reads for tests and dumps ---
    int category() const { return category_; }
    int pokeCount() const { return pokeCount_; }
    int chosenThumbnail(int c) const { return validCategory(c) ? chosen_[c] : 0; }
    bool isApplied(int c) const { return validCategory(c) && applied_[c]; }
    plat::Sprite* tab(int i) const { return i >= 1 && i <= kCategories ? tabs_[i] : nullptr; }
    plat::Sprite* thumbButton(int k) const { return k >= 1 && k <= 5 ? thumbButtons_[k] : nullptr; }
    plat::Sprite* thumbnail(int c, int j) const;
    plat::Sprite* upArrow() const { return upArrow_; }
    plat::Sprite* downArrow() const { return downArrow_; }
    plat::Sprite* nextButton() const { return nextButton_; }
    plat::Sprite* background() const { return background_; }
    plat::Sprite* expression() const { return expression_; }
    plat::Sprite* lensA() const { return lensA_; }
    plat::Sprite* lensB() const { return lensB_; }
    plat::Vec2 lensBaseA() const { return lensBaseA_; }
    plat::Vec2 lensBaseB() const { return lensBaseB_; }
    plat::Sprite* beard() const { return beard_; }
    plat::Sprite* moustache() const { return moustache_; }
    plat::Sprite* eyebrows() const { return eyebrows_; }
    SpriteWithHue* hat() const { return hat_; }
    plat::Sprite* hatTop() const { return hatTop_; }
    plat::Sprite* rightEyelid() const { return rightEyelid_; }
    plat::Sprite* leftEyelid() const { return leftEyelid_; }
    plat::Sprite* lamp() const { return lamp_; }
    plat::ControlSlider* hueSlider() const { return hueSlider_; }
    plat::Layer* faceLayer() const { return faceLayer_; }
    plat::Layer* panelLayer() const { return panelLayer_; }
    SettingPanel* menuLayer() const { return menuLayer_; }
    ParticleSetup* particleLayer() const { return particleLayer_; }
    plat::MenuItemImage* cameraItem() const { return cameraItem_; }
    const std::string& photoFileName() const { return photoFileName_; }
    int photoNumber() const { return photoNumber_; }

    MakeupView() = default;

private:
    friend struct MakeupViewFace;

    static bool validCategory(int c) { return c >= 1 && c <= kCategories; }

    // Build steps.
    void buildRoom();
    void buildFace();
    void buildPanel();
    void buildCamera();
    void buildSlider();

    // Touch-began steps.
    void pressNext();
    void pokeDress();
    bool pressArrows();
    void pressTab(int i);
    void tapThumbnail(int j);
    void tintCategory(int c, int chosen);
    void showPictureOf(int c, int v);
    void showControls(bool shown);
    plat::Vec2 layerPoint(plat::Touch* touch) const;
    bool overPanelControl(const plat::Vec2& p) const;
    int& globalOf(int c) const;

    SettingPanel* menuLayer_ = nullptr;
    ParticleSetup* particleLayer_ = nullptr;
    unsigned happyVoiceId_ = 0;
    plat::ControlSlider* hueSlider_ = nullptr;
    plat::Layer* faceLayer_ = nullptr;
    plat::Sprite* dress_ = nullptr;
    plat::Sprite* face_ = nullptr;
    plat::Sprite* leftEar_ = nullptr;
    plat::Sprite* rightEar_ = nullptr;
    plat::Sprite* hairBack_ = nullptr;
    plat::Sprite* rightEyeWhite_ = nullptr;
    plat::Sprite* leftEyeWhite_ = nullptr;
    plat::Sprite* lensA_ = nullptr;
    plat::Sprite* lensB_ = nullptr;
    plat::Sprite* rightEyelashes_ = nullptr;
    plat::Sprite* leftEyelashes_ = nullptr;
    plat::Sprite* expression_ = nullptr;
    plat::Sprite* beard_ = nullptr;
    plat::Sprite* moustache_ = nullptr;
    plat::Sprite* eyebrows_ = nullptr;
    SpriteWithHue* hat_ = nullptr;
    plat::Sprite* hatTop_ = nullptr;
    plat::Sprite* nose_ = nullptr;
    plat::Sprite* faceShadow_ = nullptr;
    plat::Sprite* rightEyelid_ = nullptr;
    plat::Sprite* leftEyelid_ = nullptr;
    plat::Sprite* frontPiece_ = nullptr;
    plat::Sprite* lamp_ = nullptr;
    plat::Sprite* curtain_ = nullptr;
    plat::Sprite* hanger_ = nullptr;
    plat::Vec2 lensBaseA_;
    plat::Vec2 lensBaseB_;
    int lastAppliedValue_ = 0;
    int pokeCount_ = 0;
    std::array<bool, kCategories + 1> applied_{};
    plat::Layer* panelLayer_ = nullptr;
    std::array<plat::Sprite*, kCategories + 1> tabs_{};
    std::array<plat::Vec2, kCategories + 1> tabPlaces_{};
    // thumbnails_[c][j], c 1..5, j 1..10.
    std::array<std::array<plat::Sprite*, kItems + 1>, kCategories + 1> thumbnails_{};
    std::array<plat::Sprite*, 6> thumbButtons_{};
    std::array<plat::Vec2, 6> thumbPlaces_{};
    bool touched_ = false;
    std::array<bool, kCategories + 1> promptPlayed_{};
    int category_ = 1;
    std::string photoFileName_;
    int photoNumber_ = 0;
    plat::MenuItemImage* cameraItem_ = nullptr;
    plat::Menu* cameraMenu_ = nullptr;
    ThumbnailPager pager_;
    plat::Sprite* downArrow_ = nullptr;
    plat::Sprite* upArrow_ = nullptr;
    std::array<int, kCategories + 1> chosen_{};
    plat::Sprite* nextButton_ = nullptr;
    bool praiseGuard_ = false;
    unsigned promptVoiceId_ = 0;
    unsigned praiseVoiceId_ = 0;
    plat::Sprite* background_ = nullptr;
    plat::Vec2 touchPoint_;
};
