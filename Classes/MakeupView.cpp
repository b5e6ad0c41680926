/*
 * Runs a make-up scene in which picking an item in one of five categories changes a layered face.
 * A touch either switches the tab, which sets category_, or picks a thumbnail, which writes the
 * item number to that category's global; texcher_chnge reads it back, swaps the picture and starts
 * a mood. The choices live in globals, so they carry over into the next scene built here. The
 * background sprite doubles as the input lock: while it runs an action, new presses are ignored.
 * update waits until each category has been applied once, then makes the next button pulse.
 */
#include "MakeupView.h"

#include "ActivityScreen.h"
#include "AlbumCamera.h"
#include "CommonFunctions.h"
#include "DressUpView.h"
#include "GameGlobals.h"
#include "GameRandom.h"
#include "ImageChangeAction.h"
#include "LevelScreen.h"
#include "ParticleSetup.h"
#include "SettingPanel.h"
#include "SpriteWithHue.h"
#include "TransitionRoundFade.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Scene.h"
#include "plat/scene/Touch.h"
#include "plat/ui/ControlSlider.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"

using namespace plat;

namespace {

// ---- tables ---------------------------------------------------------------------------

// The five categories in tab order.
struct CategoryRow {
    // Points at the choice itself, so one code path can read and write whichever category is open.
    int* global;
    const char* thumbnail;  // "%d" with j + thumbnailOffset
    // Added to the item number, which counts from 1: with the cap's -1, item 1 loads
    // "panle_Cap-0.png" and item 5 "panle_Cap-4.png".
    int thumbnailOffset;
    // In design units; texcher_chnge multiplies it by POSX and POSY when it fires the burst.
    Vec2 burst;
    const char* prompt;
    const char* logDefault;
    const char* logAgain;
    const char* logOther;
};

// Row 0 is filler so that categories 1 to 5 index the table directly; its global is null and must
// not be dereferenced. The row order must match the tab order and the cases in showPictureOf.
const std::array<CategoryRow, MakeupView::kCategories + 1> kCategoryRows = {{
    {nullptr, "", 0, Vec2(), "", "", "", ""},
    {&MAkeup_Beard, "panle_Beard-%d.png", 0, Vec2(473, 304), "Pick a good style of beared.mp3", "change_Defult",
     "change_no", "change"},
    {&Makeup_cap, "panle_Cap-%d.png", -1, Vec2(503, 624), "Choose a Fancy Cap.mp3", "change_Defult_glass",
     "change_no_glass", "change_glass"},
    {&Makeup_Eye_brows, "panle_Eyebrow-%d.png", 0, Vec2(501, 567), "Pick some smart eyebraws.mp3",
     "change_Defult_glass", "change_no_glass", "change_glass"},
    {&Makeup_Eye_lens, "panle_Eye_Lance_%d.png", 0, Vec2(506, 522), "Choose a nice eyelence.mp3",
     "change_Defult_shose", "change_no_shose", "change_shose"},
    {&Makeup_Mustache, "panle_Mustache-%d.png", 0, Vec2(490, 399), "Choose a long moostach.mp3",
     "change_Defult_glass", "change_no_glass", "change_glass"},
}};

// vocal() draws an index with % 9, so the array size and that modulus must change together.
const char* const kPraiseVoices[9] = {"I like it.mp3", "Nice Shape.mp3",   "Well Done.mp3",
                                      "That was perfect.mp3", "Wow.mp3", "Very Good.mp3",
                                      "Good Choice.mp3", "Geat Work.mp3",  "Amazing.mp3"};

// The face, back to front, as far as the hat; then the hat; then the rest.
// A part whose picture follows a choice formats it with that global.
struct FacePart {
    // A pointer to member, so that buildFace can fill the view's own fields from a table.
    Sprite* MakeupView::*field;
    const char* picture;
    // Null for a fixed picture. Otherwise the global is read when the face is built, not when the
    // table is made, so a later scene shows the current choice.
    int* choice;
    float x, y;
    int z;
};

constexpr const char* kHappy = "Char_Happy.png";
constexpr const char* kFullHappy = "Char_Full-Happy.png";
constexpr const char* kSad = "Char_sad.png";
constexpr const char* kTired = "Char_tried.png";
constexpr const char* kPained = "Char_painstuck.png";

// Entry 0 is unused, as tabs count from 1. The thumbnail places use the same heights, 128 apart,
// so a change here moves both columns.
const float kTabY[6] = {0, 631, 503, 375, 247, 119};
const float kTabX[6] = {0, 89, 86, 86, 86, 89};

// Hat 10 comes in two pictures: 9 gives "used_Hat-9.png", but 10 gives the back part, and hatTop_
// must then be visible to complete it.
std::string hatPicture(int v) { return v == 10 ? "used_Hat-10-Back.png" : formatString("used_Hat-%d.png", v); }

}  // namespace

// Private-member access for the face table.
struct MakeupViewFace {
    // The parts are split in two tables because the hat between them is a hue sprite that needs
    // its own set-up.
    static const std::vector<FacePart>& beforeHat();
    static const std::vector<FacePart>& afterHat();
};

// ---- creation ------------------------------------------------------------------------------

Scene* MakeupView::createScene() {
    Scene* scene = Scene::create();
    // If the layer can't be made, the caller still gets a scene, only an empty one.
    if (MakeupView* layer = MakeupView::create()) scene->addChild(layer);
    return scene;
}

MakeupView* MakeupView::create() { return createWith<MakeupView>(); }

Sprite* MakeupView::thumbnail(int c, int j) const {
    // Out-of-range input gives null, so the pager and the loops below can ask for an item without
    // checking the range themselves.
    if (!validCategory(c) || j < 1 || j > kItems) return nullptr;
    return thumbnails_[c][j];
}

MenuItem* MakeupView::albumCameraItem() const { return cameraItem_; }

// An invalid category falls back to row 1, because row 0 has no global behind it. The result is a
// reference, so assigning to it changes the stored choice.
int& MakeupView::globalOf(int c) const { return *kCategoryRows[validCategory(c) ? c : 1].global; }

// ---- build -------------------------------------------------------------------------------------

bool MakeupView::init() {
    // 1-2.
    if (!Layer::init()) return false;
    setClassName("MakeupView");
    announceScreen("MakeupView");

    // 3-5. Menu layer, music, particles.
    menuLayer_ = SettingPanel::create();
    addChild(menuLayer_, 100);
    menuLayer_->setPosition(Vec2(143 * POSX, 2 * POSY));
    AudioEngine::getInstance()->playBackgroundMusic("LEVEL SCREEN.mp3", true);
    particleLayer_ = ParticleSetup::create();
    addChild(particleLayer_, 100);

    // 6-8. The room; the background's delay is the entry lock.
    buildRoom();
    // 9-11. The face and what stands in front of it.
    buildFace();
    // 12. Next button.
    nextButton_ = createSprite(this, "Setting_6.png", Vec2(848 * POSX + I5_Width, 700.334412f * POSY));
    // The pulse in update uses the same 1.2 as its resting scale, so keep the two figures equal.
    if (isIphone5) nextButton_->setScale(1.2f);
    // 13-17. Panel.
    buildPanel();
    // 18-20. Voice, album owner, camera, the next photo's number.
    scheduleOnce(schedule_selector(MakeupView::Start_Vocal), 1.0f);
    // Must come before Get_File_Name, which reserves a photo slot for the owner held in
    // whichLevel.
    whichLevel = AlbumSlots::kMakeupOwner;
    buildCamera();
    Get_File_Name();
    // 21.
    schedule(schedule_selector(MakeupView::Eye_EB));
    Create_PlayArea();
    // 22. Wide-screen squeeze.
    const Size win = Director::getInstance()->getWinSize();
    // The layer shrinks to 0.8 in x, and 0.8 * 1.3 = 1.04 lets the background and the front piece
    // make up for it. Both must exist by now, so this follows buildRoom and buildFace.
    if (isIphone5 && win.width > win.height) {
        setScaleX(0.8f);
        background_->setScaleX(1.3f);
        frontPiece_->setScaleX(1.3f);
    }
    // 23. Hue slider.
    buildSlider();
    // 24-25.
    scheduleOnce(schedule_selector(MakeupView::sad_animation), kSadAfter);
    // The back key has no listener during the first second.
    scheduleOnce(schedule_selector(MakeupView::EnabledKeyBack), 1.0f);
    listenToTouches(this);
    scheduleUpdate();
    return true;
}

void MakeupView::buildRoom() {
    const Size win = Director::getInstance()->getWinSize();
    background_ = Sprite::create("Makeup_BG.png");
    // The background is also the input lock and is used without null checks, so a sprite must
    // exist even when the picture can't be loaded.
    if (!background_) background_ = Sprite::create();
    background_->setPosition(Vec2(win.width / 2, win.height / 2));
    background_->setScale(POSX, POSY);
    addChild(background_);
    // The delay moves nothing; it only keeps the count of running actions above zero, which is
    // what onTouchBegan tests. Arrows and tabs lock input the same way for 1.2 s and 1.5 s.
    background_->runAction(DelayTime::create(kEntryLockSeconds));

    lamp_ = createSprite(this, "Yellow_Light.png", Vec2(475 * POSX, 766 * POSY));
    // Gives 5 to 10 s: a draw of 7 becomes 7 % 6 + 5 = 6. Both waits are drawn once, so the lamp
    // keeps one rhythm for the life of the scene.
    const float d1 = static_cast<float>(GameRandom::next() % 6 + 5);
    const float d2 = static_cast<float>(GameRandom::next() % 6 + 5);
    lamp_->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(d1), ImageChangeAction::create("Blue_Light.png", 0.1f), DelayTime::create(d2),
        ImageChangeAction::create("Yellow_Light.png", 0.1f))));

    curtain_ = createSprite(this, "Makeup_Curtain.png", Vec2(103 * POSX, 387 * POSY));
    hanger_ = createSprite(this, "Makeup_view_Hanger.png", Vec2(924 * POSX, 690 * POSY));
}

const std::vector<FacePart>& MakeupViewFace::beforeHat() {
    static const std::vector<FacePart> rows = {
        {&MakeupView::hatTop_, "used_hat-10-Top.png", nullptr, 485, 548, 2},
        {&MakeupView::hairBack_, "Char_DefaultHair-Back.png", nullptr, 495, 489, 0},
        {&MakeupView::rightEyeWhite_, "Char_Right-Eye_White_Part.png", nullptr, 449, 500, 0},
        {&MakeupView::leftEyeWhite_, "Char_left-Eye_White_Part.png", nullptr, 570, 501, 0},
        {&MakeupView::lensA_, "used_Eyelance_%d.png", &Makeup_Eye_lens, 568, 499, 0},
        {&MakeupView::lensB_, "used_Eyelance_%d.png", &Makeup_Eye_lens, 449, 499, 0},
        {&MakeupView::dress_, "Char_Dress.png", nullptr, 499, 189, 0},
        {&MakeupView::face_, "Char_Face.png", nullptr, 506, 424, 0},
        {&MakeupView::leftEar_, "Char_Ear_L.png", nullptr, 371, 489, 0},
        {&MakeupView::rightEar_, "Char_Ear_R.png", nullptr, 651, 482, 0},
        {&MakeupView::rightEyelashes_, "Char_Right-Eyelashes.png", nullptr, 451, 508, 0},
        {&MakeupView::leftEyelashes_, "Char_left-Eyelashes.png", nullptr, 569, 508, 0},
        {&MakeupView::faceShadow_, "Char_shadow-under-Face.png", nullptr, 501, 317, 0},
        {&MakeupView::beard_, "used_Beard-%d.png", &MAkeup_Beard, 509, 183, 0},
        {&MakeupView::expression_, kHappy, nullptr, 506, 358, 0},
        {&MakeupView::moustache_, "used_Mustach-%d.png", &Makeup_Mustache, 507, 357, 1},
    };
    return rows;
}

const std::vector<FacePart>& MakeupViewFace::afterHat() {
    // The eyebrows always start as picture 1, whatever was chosen before.
    static const std::vector<FacePart> rows = {
        {&MakeupView::eyebrows_, "used_Eyebrow-1.png", nullptr, 517, 548, 0},
        {&MakeupView::nose_, "Char_Nose.png", nullptr, 507, 446, 2},
    };
    return rows;
}

void MakeupView::buildFace() {
    faceLayer_ = Layer::create();
    addChild(faceLayer_);
    auto add = [this](const FacePart& part) {
        // With a choice the number goes into the name: lens 3 makes "used_Eyelance_3.png" for both
        // lens rows. Without one the name is used as it stands.
        const std::string file = part.choice ? formatString(part.picture, *part.choice) : std::string(part.picture);
        this->*part.field = createSprite(faceLayer_, file, part.x * POSX, part.y * POSY, part.z);
    };
    for (const FacePart& part : MakeupViewFace::beforeHat()) add(part);
    hatTop_->setVisible(false);
    // The resting places are taken before any drag. onTouchMoved always offsets from them, so
    // small shifts don't add up, and onTouchEnded goes back to them.
    lensBaseA_ = lensA_->getPosition();
    lensBaseB_ = lensB_->getPosition();

    // The hat: a hue sprite showing the chosen hat in the chosen colour.
    hat_ = SpriteWithHue::create(hatPicture(Makeup_cap));
    // hat_ may stay null; showPictureOf and valueChanged test for that as well.
    if (hat_) {
        hat_->setPosition(Vec2(483 * POSX, 551 * POSY));
        hat_->setScale(POSX, POSY);
        faceLayer_->addChild(hat_);
        // Makeup_color outlives the scene, so the hat returns in the colour last set with the
        // slider.
        hat_->setHue(Makeup_color);
    }
    hatTop_->setVisible(Makeup_cap == 10);

    for (const FacePart& part : MakeupViewFace::afterHat()) add(part);

    frontPiece_ = createSprite(this, "makeup_Self.png", Vec2(513 * POSX, 378 * POSY));
    // At x 571 this lid lies over leftEyeWhite_ (570), not rightEyeWhite_ (449); the lids and the
    // eye whites name their sides the opposite way round.
    rightEyelid_ = createSprite(faceLayer_, "Char_R_0.png", 571 * POSX, 501 * POSY, 0);
    leftEyelid_ = createSprite(faceLayer_, "Char_L_0.png", 450 * POSX, 500 * POSY, 0);
}

void MakeupView::buildPanel() {
    panelLayer_ = Layer::create();
    addChild(panelLayer_);
    // Three things must agree at the start: this category, the highlighted tab 1 and the beard
    // thumbnails put in view below.
    category_ = 1;

    // 14. Tabs.
    for (int i = 1; i <= kCategories; ++i) {
        // I5_Width is subtracted for this left column and added for the arrows and thumbnails on
        // the right, so a positive value moves the two sides apart.
        tabPlaces_[i] = Vec2(kTabX[i] * POSX - I5_Width, kTabY[i] * POSY);
        tabs_[i] = createSprite(panelLayer_, formatString("makeup_main_panel_%d.png", i), tabPlaces_[i]);
    }
    tabs_[1]->setTexture(formatString("makeup_select_%d.png", 1));

    // 15. Arrows.
    downArrow_ = createSprite(panelLayer_, "Dress_up_Down.png", Vec2(962 * POSX + I5_Width, 34 * POSY));
    upArrow_ = createSprite(panelLayer_, "Dress_up_Up.png", Vec2(956 * POSX + I5_Width, 718 * POSY));
    // Page 1 has no page before it. pressArrows takes only a lit arrow, so the dimmed one also
    // ignores presses.
    upArrow_->setOpacity(ThumbnailPager::kDimmed);

    // 16-17. Thumb places, buttons and thumbnails (the beard's page 1 in view).
    ThumbnailPagerDefinition def;
    for (int k = 1; k <= 5; ++k) {
        thumbPlaces_[k] = Vec2(963 * POSX + I5_Width, kTabY[k] * POSY);
        // The pager's list counts from 0 while thumbPlaces_ counts from 1, so place 1 becomes
        // entry 0.
        def.places.push_back(thumbPlaces_[k]);
    }
    for (int j = 1; j <= kItems; ++j) {
        if (j <= 5) thumbButtons_[j] = createSprite(panelLayer_, "Sub-Panel-Button.png", thumbPlaces_[j]);
        for (int c = 1; c <= kCategories; ++c) {
            const CategoryRow& row = kCategoryRows[c];
            // Only beard items 1 to 5 start in view. Beard item 6 or cap item 1, for example,
            // waits at the parking place until the pager brings it in.
            const Vec2 at = c == 1 && j <= 5 ? thumbPlaces_[j] : def.parking;
            thumbnails_[c][j] = createSprite(panelLayer_, formatString(row.thumbnail, j + row.thumbnailOffset), at);
        }
    }
    // The pager fetches thumbnails through this callback instead of holding its own list. The
    // callback captures this, so the pager must not be used after the view is gone.
    pager_ = ThumbnailPager(def, [this](int c, int j) { return thumbnail(c, j); });
    // Has to follow the assignment above, which replaces the whole pager object.
    pager_.setArrows(upArrow_, downArrow_);
}

void MakeupView::buildCamera() {
    cameraItem_ = MenuItemImage::create("camera.png", "camera.png", [this](Ref* s) { LeftPanelAction(s); });
    // Falls back to an item without a picture, so that cameraItem_ can be used below and in
    // closeAlbum without a null check.
    if (!cameraItem_) {
        cameraItem_ = MenuItemImage::create();
        cameraItem_->setCallback([this](Ref* s) { LeftPanelAction(s); });
    }
    cameraItem_->setScale(POSX, POSY);
    cameraItem_->setTag(kCameraTag);
    if (isIphone5) cameraItem_->setScale(1.2f * POSX, 1.2f * POSY);
    cameraMenu_ = Menu::create(cameraItem_);
    cameraMenu_->setPosition(Vec2(220.f - I5_Width, 130.f));
    // Lies above the setting panel and the particles, which are both at z 100.
    addChild(cameraMenu_, 5000);
}

void MakeupView::buildSlider() {
    const Size win = Director::getInstance()->getWinSize();
    hueSlider_ = ControlSlider::create("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png");
    // The scene works without a slider, so each later use of hueSlider_ tests it first.
    if (!hueSlider_) return;
    hueSlider_->setAnchorPoint(Vec2(0.5f, 1.0f));
    // Range and value first: no callback is attached yet, so nothing fires.
    hueSlider_->setMinimumValue(0.0f);
    hueSlider_->setMaximumValue(6.8f);
    // The allowed band is narrower than the range: 0.2 is cut off at the low end and 6.8 - 6.5 =
    // 0.3 at the high end.
    hueSlider_->setMinimumAllowedValue(0.2f);
    hueSlider_->setMaximumAllowedValue(6.5f);
    // With the handler already attached, this would overwrite the stored Makeup_color with the
    // reset value and recolour the hat.
    hueSlider_->setValue(kSliderReset);
    hueSlider_->setPosition(Vec2(220.f, win.height / 2 + 16));
    hueSlider_->setRotation(90.f);
    hueSlider_->setScale(POSX, POSY);
    hueSlider_->addTargetWithActionForControlEvents(
        this, static_cast<Control::Handler>(&MakeupView::valueChanged), Control::EventType::VALUE_CHANGED);
    addChild(hueSlider_, 5);
    // The view opens on the beard; pressTab shows the slider for category 2 only.
    hueSlider_->setVisible(false);
}

// ---- small members ---------------------------------------------------------------------------

void MakeupView::Start_Vocal(float) { playEffect("Can you help me with my make up.mp3"); }

void MakeupView::Tap_Sound() { playEffect("tap button.mp3"); }

void MakeupView::EnabledKeyBack(float) {
    listenToBackKey(this);
}

void MakeupView::Touch_Disable() { getEventDispatcher()->setEnabled(false); }

void MakeupView::Touch_Enable(float) { getEventDispatcher()->setEnabled(true); }

// Input stays dead until the one-shot timer switches the dispatcher on again after t seconds.
void MakeupView::Touch_Method(float t) {
    Touch_Disable();
    scheduleOnce(schedule_selector(MakeupView::Touch_Enable), t);
}

void MakeupView::Create_PlayArea() {}

void MakeupView::Eye_EB(float) {
    // Called every frame, so this test keeps blinks from piling up. Testing one lid is enough,
    // because both start together with sequences of equal length.
    if (!rightEyelid_ || !leftEyelid_ || rightEyelid_->getNumberOfRunningActions() > 0) return;
    // Gives 3 to 6 s: a draw of 6 becomes (6 & 3) + 3 = 5. It is drawn anew for each blink.
    const float d = static_cast<float>((GameRandom::next() & 3) + 3);
    // Both lids capture the same d, which keeps the eyes in step. The pictures run 1, 2, 3, 2, 1,
    // 0 and so end on the one buildFace started with.
    auto blink = [d](const char* side) {
        return Sequence::create(DelayTime::create(d),
                                ImageChangeAction::create(formatString("Char_%s_1.png", side), 0.1f),
                                ImageChangeAction::create(formatString("Char_%s_2.png", side), 0.1f),
                                ImageChangeAction::create(formatString("Char_%s_3.png", side), 0.1f),
                                ImageChangeAction::create(formatString("Char_%s_2.png", side), 0.1f),
                                ImageChangeAction::create(formatString("Char_%s_1.png", side), 0.1f),
                                ImageChangeAction::create(formatString("Char_%s_0.png", side), 0.1f));
    };
    leftEyelid_->runAction(blink("L"));
    rightEyelid_->runAction(blink("R"));
}

// ---- paging -------------------------------------------------------------------------------------

void MakeupView::all_hide_img() { pager_.hideAll(); }

void MakeupView::choise_panle_itme() { pager_.showFirstPage(category_); }

void MakeupView::next_work() { pager_.nextPage(category_); }

void MakeupView::prv_work() { pager_.previousPage(category_); }

// ---- completion and next -----------------------------------------------------------------------

void MakeupView::update(float) {
    for (int c = 1; c <= kCategories; ++c)
        if (!applied_[c]) return;
    // Makes the finish happen once; otherwise each further frame would add another endless pulse
    // to the button.
    unscheduleUpdate();
    // The pulse runs between 1.1 and 1.2 on the wide screen and between 0.85 and 1.0 elsewhere,
    // 0.2 s each way.
    const float big = isIphone5 ? 1.1f : 0.85f;
    const float rest = isIphone5 ? 1.2f : 1.0f;
    nextButton_->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, big), ScaleTo::create(0.2f, rest))));
    // applied_ is what counts, not the globals: a choice left over from an earlier scene doesn't
    // complete a category, while picking item 1 does.
    expression_->setTexture(kFullHappy);
    scheduleOnce(schedule_selector(MakeupView::Makeup_Idel_animation), 1.5f);
    particleLayer_->ResetParticle(true, Vec2(0, 0), 0.5f);
}

// Nothing here or in onTouchBegan asks whether all categories are done, so the player may leave
// early; the pulse is only a hint.
void MakeupView::pressNext() {
    nextButton_->stopAllActions();
    Tap_Sound();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, DressUpView::createScene()));
}

// ---- back key -------------------------------------------------------------------------------------

void MakeupView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
    // With the album open, the key closes just the album and the scene stays; another press is
    // needed to leave.
    if (isAlbumViewOpen) {
        closeAlbum(this, cameraItem_);
        return;
    }
    stopScreen(this);
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, LevelScreen::createScene()));
}

// ---- touches ----------------------------------------------------------------------------------------

Vec2 MakeupView::layerPoint(Touch* touch) const {
    return touchPointIn(this, touch);
}

bool MakeupView::onTouchBegan(Touch* touch, Event*) {
    // 1-2.
    touchPoint_ = layerPoint(touch);
    if (isAlbumViewOpen || background_->getNumberOfRunningActions() > 0) return true;

    // 3. The first taken touch after a sad face.
    if (!touched_) {
        // touched_ means the sad timer has been dealt with since the last sad face. onTouchEnded
        // starts the timer again, and sad_animation clears the flag.
        touched_ = true;
        // Without this the sad face could appear while the player is already touching the screen.
        unschedule(schedule_selector(MakeupView::sad_animation));
        scheduleOnce(schedule_selector(MakeupView::Makeup_Idel_animation), 0.0f);
    }

    // 4. Next button, else the dress; the later tests run in both cases.
    if (nextButton_->getBoundingBox().containsPoint(touchPoint_)) {
        pressNext();
    } else if (Rect(Vec2(303 * POSX, 138 * POSY), Size(300, 100)).containsPoint(touchPoint_)) {
        pokeDress();
    }

    // 5-6. Arrows, tabs.
    pressArrows();
    for (int i = 1; i <= kCategories; ++i)
        if (tabs_[i]->getBoundingBox().containsPoint(touchPoint_) && background_->getNumberOfRunningActions() == 0)
            pressTab(i);

    // 7. The first thumbnail of the selected category under the finger.
    for (int j = 1; j <= kItems; ++j) {
        // category_ is read after the tab loop, so it is already the new one if this same touch
        // pressed a tab.
        Sprite* t = thumbnail(category_, j);
        if (t && t->getBoundingBox().containsPoint(touchPoint_)) {
            tapThumbnail(j);
            break;
        }
    }
    return true;
}

void MakeupView::pokeDress() {
    // The counter is shared with repeated thumbnail taps, where the limit is 3: two pokes here and
    // one repeat there already give the pained face. A tab press clears it.
    if (++pokeCount_ == 5) {
        pokeCount_ = 0;
        Makeup_painstuck();
    }
    plat::log("Dress_touch------");
}

bool MakeupView::pressArrows() {
    auto pressable = [this](Sprite* arrow) {
        return arrow && arrow->getBoundingBox().containsPoint(touchPoint_) && ThumbnailPager::isLit(arrow) &&
               background_->getNumberOfRunningActions() == 0;
    };
    if (pressable(upArrow_)) {
        playEffect("other button.mp3");
        // Starts the lock at once, so the tab loop that follows in onTouchBegan finds an action
        // running and the same touch can't also switch tabs.
        background_->runAction(DelayTime::create(1.2f));
        prv_work();
        return true;
    }
    if (pressable(downArrow_)) {
        playEffect("other button.mp3");
        background_->runAction(DelayTime::create(1.2f));
        next_work();
        return true;
    }
    return false;
}

void MakeupView::pressTab(int i) {
    // 1.
    pokeCount_ = 0;
    category_ = i;
    // Must follow the assignment to category_, which selects the prompt to play.
    tap_vocal();
    // 2.
    for (int k = 1; k <= kCategories; ++k) tabs_[k]->setTexture(formatString("makeup_main_panel_%d.png", k));
    // All tabs got their plain picture just before, so only this one is highlighted and the
    // previous tab needn't be remembered.
    tabs_[i]->setTexture(formatString("makeup_select_%d.png", i));
    tabs_[i]->runAction(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f)));
    // 3.
    Tap_Sound();
    background_->runAction(DelayTime::create(1.5f));
    // 4. The slider belongs to the hat; showing it restores the hat's colour.
    if (hueSlider_) {
        if (i == 2) {
            hueSlider_->setVisible(true);
            // Read from the global, because the slider itself was created at kSliderReset while
            // the colour may come from an earlier scene.
            hueSlider_->setValue(Makeup_color);
        } else {
            hueSlider_->setVisible(false);
        }
    }
    // 5.
    pager_.resetForTab();
    choise_panle_itme();
}

void MakeupView::tintCategory(int c, int chosen) {
    // Returns the whole category to white first, so the previous choice needn't be known.
    for (int j = 1; j <= kItems; ++j)
        if (Sprite* t = thumbnail(c, j)) t->runAction(TintTo::create(0.1f, 255, 255, 255));
    // Zero means that no thumbnail is darkened, which is how item 1 is shown. Otherwise the chosen
    // one gets both tints, the grey started last.
    if (chosen > 0)
        if (Sprite* t = thumbnail(c, chosen)) t->runAction(TintTo::create(0.1f, 150, 150, 150));
}

void MakeupView::tapThumbnail(int j) {
    const int c = category_;
    const CategoryRow& row = kCategoryRows[c];
    // 1-3.
    thumbnail(c, j)->runAction(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f)));
    // A tap on any hat, even the one being worn, resets the colour, and it does so before the new
    // picture is set.
    if (c == 2 && hueSlider_) hueSlider_->setValue(kSliderReset);
    // Must be stored before texcher_chnge runs, as that takes the item from the global and not
    // from a parameter.
    globalOf(c) = j;
    // 4-6.
    if (j == 1) {
        // Item 1 is tested before the repeat case, so tapping it again applies it again and never
        // counts as a poke.
        plat::log("%s", row.logDefault);
        Tap_Sound();
        chosen_[c] = 1;
        tintCategory(c, 0);
        texcher_chnge();
    } else if (j == chosen_[c]) {
        plat::log("%s", row.logAgain);
        // A repeat changes no picture. With item 4 chosen and the counter at 0, three more taps on
        // it count 1, 2, 3; the third shows the pained face and starts over.
        if (++pokeCount_ == 3) {
            pokeCount_ = 0;
            Makeup_painstuck();
        }
    } else {
        plat::log("%s", row.logOther);
        tintCategory(c, j);
        chosen_[c] = j;
        texcher_chnge();
    }
}

void MakeupView::onTouchMoved(Touch* touch, Event*) {
    touchPoint_ = layerPoint(touch);
    // Over a tab or a thumbnail button the lenses stay where they last were.
    if (overPanelControl(touchPoint_)) return;
    // The eyes follow the finger by a tiny share of its distance: 200 units to the right shift the
    // lenses by 200 * 0.0065 = 1.3. Both use the offset from lens B, so they move in parallel.
    const Vec2 d = (touchPoint_ - lensBaseB_) * 0.0065f;
    lensA_->setPosition(lensBaseA_ + d);
    lensB_->setPosition(lensBaseB_ + d);
}

bool MakeupView::overPanelControl(const Vec2& p) const {
    for (int i = 1; i <= kCategories; ++i)
        if (tabs_[i] && tabs_[i]->getBoundingBox().containsPoint(p)) return true;
    for (int k = 1; k <= 5; ++k)
        if (thumbButtons_[k] && thumbButtons_[k]->getBoundingBox().containsPoint(p)) return true;
    return false;
}

void MakeupView::onTouchEnded(Touch* touch, Event*) {
    touchPoint_ = layerPoint(touch);
    // The wait for the sad face counts from lifting the finger. After a sad face, a touch ignored
    // by the lock leaves touched_ false and starts no timer.
    if (touched_) scheduleOnce(schedule_selector(MakeupView::sad_animation), kSadAfter);
    lensA_->setPosition(lensBaseA_);
    lensB_->setPosition(lensBaseB_);
    logTouchPoint(touchPoint_);
}

// ---- items ------------------------------------------------------------------------------------------

void MakeupView::showPictureOf(int c, int v) {
    switch (c) {
        case 1: beard_->setTexture(formatString("used_Beard-%d.png", v)); break;
        case 2:
            if (hat_) hat_->setTexture(hatPicture(v));
            // Set on each hat change, so leaving hat 10 also removes its top part.
            hatTop_->setVisible(v == 10);
            break;
        case 3: eyebrows_->setTexture(formatString("used_Eyebrow-%d.png", v)); break;
        case 4:
            lensA_->setTexture(formatString("used_Eyelance_%d.png", v));
            lensB_->setTexture(formatString("used_Eyelance_%d.png", v));
            break;
        case 5: moustache_->setTexture(formatString("used_Mustach-%d.png", v)); break;
        default: break;
    }
}

void MakeupView::texcher_chnge() {
    const int c = category_;
    const int v = globalOf(c);
    // 1.
    if (v == 1) {
        TapSound();
    } else {
        // The voice may stay silent during its hold-off, but the burst below is fired for each
        // choice other than item 1.
        vocal();
        particleLayer_->ResetParticle(false, Vec2(kCategoryRows[c].burst.x * POSX, kCategoryRows[c].burst.y * POSY),
                                      0.1f);
    }
    // 2-4.
    showPictureOf(c, v);
    // Makeup_animation picks the mood from this value, so it has to be set before that call.
    lastAppliedValue_ = v;
    applied_[c] = true;
    Makeup_animation();
}

// ---- moods -----------------------------------------------------------------------------------------

void MakeupView::Makeup_animation() {
    // 1-2. A mood holds for 2.0 s.
    if (expression_->getNumberOfRunningActions() > 0) return;
    // The delay on the expression is the mood's own lock: a choice made 1 s later still changes
    // the face part, but not the mood or its sound.
    expression_->runAction(DelayTime::create(2.0f));
    // 3-4.
    if (lastAppliedValue_ == 1) {
        // Item 1 disappoints: an odd draw gives the sad face with its sound, an even one the tired
        // face without any.
        if (GameRandom::next() & 1) {
            expression_->setTexture(kSad);
            playEffect("Sad.mp3");
        } else {
            expression_->setTexture(kTired);
        }
    } else {
        // Stops the previous laugh by its id, so that two don't overlap.
        AudioEngine::getInstance()->stopEffect(happyVoiceId_);
        expression_->setTexture(kFullHappy);
        happyVoiceId_ = playEffect("happy.mp3");
    }
    // 5.
    scheduleOnce(schedule_selector(MakeupView::Makeup_Idel_animation), 2.0f);
}

void MakeupView::Makeup_painstuck() {
    // Starts no delay on the expression, so a choice made right afterwards can replace this face
    // at once.
    expression_->setTexture(kPained);
    scheduleOnce(schedule_selector(MakeupView::Makeup_Idel_animation), 1.5f);
}

void MakeupView::sad_animation(float) {
    // Lets the next accepted touch bring the happy face back.
    touched_ = false;
    expression_->setTexture(kSad);
}

// The common way back from the other faces; the callers differ only in the delay, from 0 to 2.0 s.
void MakeupView::Makeup_Idel_animation(float) { expression_->setTexture(kHappy); }

// ---- voices ------------------------------------------------------------------------------------------

void MakeupView::vocal() {
    if (praiseGuard_) return;
    praiseGuard_ = true;
    // Praise cuts off the prompt here, and tap_vocal cuts off the praise, so the two voices don't
    // talk over each other.
    AudioEngine::getInstance()->stopEffect(promptVoiceId_);
    scheduleOnce(schedule_selector(MakeupView::menage_vocal), kPraiseHoldOff);
    praiseVoiceId_ = playEffect(kPraiseVoices[GameRandom::next() % 9]);
}

void MakeupView::menage_vocal(float) { praiseGuard_ = false; }

void MakeupView::tap_vocal() {
    if (promptPlayed_[category_]) return;
    // Each category's prompt plays once per view. Coming back to a tab returns above, before the
    // running praise would be stopped.
    promptPlayed_[category_] = true;
    AudioEngine::getInstance()->stopEffect(praiseVoiceId_);
    promptVoiceId_ = playEffect(kCategoryRows[category_].prompt);
}

void MakeupView::valueChanged(Ref*, Control::EventType) {
    const float v = hueSlider_->getValue();
    plat::log("%f", v);
    if (hat_) hat_->setHue(v);
    // Stored even when there is no hat sprite, since buildFace and pressTab take the colour from
    // this global.
    Makeup_color = v;
}

// ---- photos ------------------------------------------------------------------------------------------

void MakeupView::Get_File_Name() {
    const AlbumSlots::Reservation r = AlbumSlots(whichLevel).reserve();
    photoNumber_ = r.number;
    photoFileName_ = r.fileName;
}

void MakeupView::showControls(bool shown) {
    // Hidden by scale and not by visibility, because visibility already records whether the hat
    // tab is open; bringing the controls back thus doesn't reveal the slider on another tab.
    if (hueSlider_) hueSlider_->setScale(shown ? 1.0f : 0.0f);
    nextButton_->setVisible(shown);
    panelLayer_->setVisible(shown);
    menuLayer_->setVisible(shown);
}

void MakeupView::LeftPanelAction(Ref*) {
    AlbumSlots::Reservation reserved;
    if (!pressAlbumCamera(this, cameraItem_, kCameraLockSeconds, reserved, [this](bool s) { showControls(s); }))
        return;
    // Replaces the number and name that init reserved, and only once the press has been accepted;
    // a refused press leaves both as they were.
    photoNumber_ = reserved.number;
    photoFileName_ = reserved.fileName;
    SaveYES_Action();
}

void MakeupView::SaveYES_Action() {
    playEffect("right button tap.mp3");
    Save_Navigate();
}

void MakeupView::Save_Navigate() { openAlbum(this); }
