/*
 * Builds and runs a photo album laid over an owner's layer: a draggable strip of panels, each with
 * a delete and a save button. openAlbum() drops any album already there and adds a new one, whose
 * init() makes the panels, fills them from AlbumSlots and plays the effects requested by global
 * flags. Button callbacks find their panel through the button's tag, and panelNumbers_ links that
 * panel to its photo in the store. A delete does not close the gap in the strip: it changes the
 * store, sets isDelete and later has the owner build a fresh album, which reads the flag.
 */
#include "AlbumView.h"

#include "ActivityScreen.h"
#include "AlbumSlots.h"
#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "OverlayTrace.h"
#include "ParticleSetup.h"
#include "SoundAction.h"
#include "demoClass.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventListenerTouchOneByOne.h"
#include "plat/scene/Touch.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/UserDefault.h"
#include "plat/ui/Menu.h"
#include "plat/ui/MenuItemImage.h"
#include "plat/ui/ParticleSystem.h"

using namespace plat;

// The album's particle layer lives with its screen.
ParticleSetup* alabum_particl = nullptr;

namespace {

constexpr float kTilt = 5.0f;
constexpr float kPhotoScale = 0.55f;
// At kPhotoScale the cut-out covers about 425 by 435 of the panel's own units (772 × 0.55 and 790
// × 0.55).
const Size kPhotoSize(772, 790);

Size winSize() { return Director::getInstance()->getWinSize(); }

// The photo's left column: make-up pictures from 80, every other owner's
// from 190.
float cropLeft(int owner) { return owner == AlbumSlots::kMakeupOwner ? 80.f : 190.f; }

// Makes a button that looks the same pressed or not. If the picture cannot be loaded, an empty
// item with the same callback takes its place, because buildPanels() puts the result in a menu and
// placePhotos() rotates it without a null check.
MenuItemImage* panelButton(const char* file, const std::function<void(Ref*)>& callback, int tag) {
    MenuItemImage* item = MenuItemImage::create(file, file, callback);
    if (!item) {
        item = MenuItemImage::create();
        item->setCallback(callback);
    }
    item->setScale(1.0f);
    item->setTag(tag);
    return item;
}

}  // namespace

AlbumView* AlbumView::create() { return createWith<AlbumView>(); }

// ---- build ------------------------------------------------------------------------------

bool AlbumView::init() {
    // 1. The layer.
    if (!Layer::init()) return false;
    setClassName("AlbumView");
    // Copied once, so the crop, the store and the file names stay with this owner even if
    // whichLevel changes while the album is open.
    owner_ = whichLevel;

    // 2. Touches, not swallowed: the owner tests isAlbumViewOpen itself.
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    isAlbumViewOpen = true;
    listener_->setEnabled(true);

    // 3-4. Particle layer (no burst asked of it); not the main screen.
    alabum_particl = ParticleSetup::create();
    addChild(alabum_particl, 1000);
    isMainScreen = false;

    // 5-7. Background, strip, close button.
    const Size win = winSize();
    background_ = Sprite::create("Complete_PopupBg.png");
    if (!background_) background_ = Sprite::create();
    background_->setPosition(Vec2(win.width / 2, win.height / 2));
    background_->setScale(POSX, POSY);
    addChild(background_, 1);
    strip_ = Layer::create();
    strip_->setPosition(Vec2(0, 0));
    addChild(strip_, 20);
    closeButton_ = createSprite(this, "Setting_7.png", Vec2(80.f - I5_Width, 170.f), 50);
    if (isIphone5) closeButton_->setScale(1.2f);

    // 8-10. Panels and photos.
    photoCount_ = AlbumSlots(owner_).count();
    // The panel, button and number arrays hold kMaxPanels entries and are indexed up to
    // photoCount_, so the count must be capped before buildPanels() runs.
    if (photoCount_ > kMaxPanels) photoCount_ = kMaxPanels;
    buildPanels();
    placePhotos();

    // 11-12. After a capture / after a delete.
    playPostShotEffects();
    if (isDelete) {
        isDelete = false;
        // With three photos left and a width of 1024 the strip starts at -1024; panel 2, built at
        // x 1536, then appears at 512, the middle.
        strip_->setPositionX((1 - photoCount_) * win.width / 2);
    }

    // 13.
    plat::log("HowMuch_Photos %d", photoCount_);
    return true;
}

// Makes one panel with its two buttons for each counted photo, but no photo yet; placePhotos()
// needs these nodes in place.
void AlbumView::buildPanels() {
    const Size win = winSize();
    // The array starts out zeroed, and 0 would read as a photo number; -1 marks every panel empty
    // until placePhotos() assigns it.
    panelNumbers_.fill(-1);
    for (int i = 0; i < photoCount_; ++i) {
        Sprite* panel = Sprite::create("Photo_Panel.png");
        if (!panel) panel = Sprite::create();
        panel->setScale(POSX, POSY);
        panel->setTag(kPanelTag + i);
        panel->setPosition(Vec2(win.width / 2 + i * win.width / 2, win.height / 2));
        strip_->addChild(panel, 2);
        panels_[i] = panel;
        const Size size = panel->getContentSize();

        // Both buttons of panel i carry the same tag, kButtonTag + i; the callbacks subtract
        // kButtonTag to get the index back.
        deleteButtons_[i] = panelButton("Photo_Del.png", [this](Ref* s) { CarDeleteAction(s); }, kButtonTag + i);
        deleteMenus_[i] = Menu::create(deleteButtons_[i]);
        deleteMenus_[i]->setPosition(Vec2(size.width / 2 - 150, 70));
        panel->addChild(deleteMenus_[i], 10);

        saveButtons_[i] = panelButton("Photo_save.png", [this](Ref* s) { CarShareAction(s); }, kButtonTag + i);
        saveMenus_[i] = Menu::create(saveButtons_[i]);
        saveMenus_[i]->setPosition(Vec2(size.width / 2 + 150, 70));
        panel->addChild(saveMenus_[i], 10);
    }
}

// Two indices run apart: s walks the slots from the newest down, while k moves on only when a
// picture exists. With three listed photos of which the middle one has no file, panels 0 and 1 are
// filled and panel 2 keeps -1.
void AlbumView::placePhotos() {
    AlbumSlots album(owner_);
    int k = 0;
    for (int s = AlbumSlots::kCapacity - 1; s >= 0 && k < photoCount_; --s) {
        const int m = album.slot(s);
        if (m == -1 || !album.hasPicture(m)) continue;
        Sprite* panel = panels_[k];
        const Size size = panel->getContentSize();
        Sprite* photo = Sprite::create(album.picturePath(m), Rect(Vec2(cropLeft(owner_), 10), kPhotoSize));
        // A picture that exists but cannot be loaded leaves the frame bare. The panel still takes
        // its number below, so that photo can be deleted.
        if (photo) {
            photo->setScale(kPhotoScale);
            photo->setPosition(Vec2(size.width / 2, size.height / 1.7f));
            panel->addChild(photo, -1);
        }
        panelNumbers_[k] = m;
        panel->setVisible(true);
        const float tilt = s % 2 == 0 ? kTilt : -kTilt;
        panel->setRotation(tilt);
        saveButtons_[k]->setRotation(-tilt);
        ++k;
    }
}

void AlbumView::playPostShotEffects() {
    // Leaving here keeps AlbumView_del set when there is no photo to show, so the effects wait for
    // the next album that has one.
    if (!AlbumView_del || panelNumbers_[0] < 0 || !panels_[0]) return;
    AlbumView_del = false;
    // The other panels sit at z 2; without this the neighbour added later would cover panel 0
    // while it is enlarged.
    panels_[0]->setLocalZOrder(10);
    if (ParticleSystem* burst = ParticleSystem::create("mainScreenParticle.plist")) {
        burst->setScale(POSX, POSY);
        burst->setPosition(Vec2(512, 384));
        addChild(burst, 10000);
    }
    panels_[0]->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.5f), DelayTime::create(0.1f), ScaleTo::create(0.2f, 1.0f)));
    runAction(Repeat::create(Sequence::create(DelayTime::create(0.2f), SoundAction::create("camera click.mp3", 0.57f, 0)),
                             4));
}

// ---- overlay events ------------------------------------------------------------------------

void AlbumView::onEnter() {
    Layer::onEnter();
    recordOverlay(this, "add");
}

void AlbumView::onExit() {
    // Taken off an owner that stays (close, back key, rebuild), not gone with it.
    if (getParent() && getParent()->isRunning()) recordOverlay(this, "remove");
    Layer::onExit();
}

// ---- touches --------------------------------------------------------------------------------

bool AlbumView::onTouchBegan(Touch* touch, Event*) {
    // The point is in album coordinates, which suits the close button because it is a direct child
    // of the album and does not scroll with the strip.
    touchPoint_ = touchPointIn(this, touch);
    dragStart_ = touchPoint_;
    if (closeButton_->getBoundingBox().containsPoint(touchPoint_)) closePressed_ = true;
    return true;
}

// Each accepted move shifts the strip by the distance since the last accepted one. A move past
// either end is dropped, not clamped, and dragStart_ stays put: with three photos (limit -1024)
// and the strip at -1000, a 30 unit pull left does nothing, and a 20 unit pull gives -1020.
void AlbumView::onTouchMoved(Touch* touch, Event*) {
    touchPoint_ = touchPointIn(this, touch);
    const float x = strip_->getPositionX() + (touchPoint_.x - dragStart_.x);
    const float leftmost = (1 - photoCount_) * winSize().width / 2;
    if (leftmost < x && x <= 0) {
        strip_->setPositionX(x);
        dragStart_ = touchPoint_;
    }
}

void AlbumView::onTouchEnded(Touch* touch, Event*) {
    touchPoint_ = touchPointIn(this, touch);
    // The press flag is read before it is reset, so a touch that began elsewhere and ends on the
    // button does not close the album.
    const bool close = closePressed_ && closeButton_->getBoundingBox().containsPoint(touchPoint_);
    closePressed_ = false;
    plat::log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
    if (!close) return;

    playEffect("tap button.mp3");
    // The owner is reached through getParent(), so this has to happen while the album is still
    // attached.
    if (auto* owner = dynamic_cast<AlbumOwner*>(getParent())) {
        if (MenuItem* camera = owner->albumCameraItem()) {
            camera->setEnabled(true);
            camera->setVisible(true);
        }
    }
    isAlbumViewOpen = false;
    // Last: nothing of the album is used once it is off its parent.
    removeFromParent();
}

// ---- delete ---------------------------------------------------------------------------------

void AlbumView::CarDeleteAction(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item) return;
    const int i = item->getTag() - kButtonTag;
    // An empty panel (its photo's file is missing) has no photo to delete.
    if (panelPhotoNumber(i) < 0) return;
    playEffect("open window pop up.mp3");
    // DeleteYES_Action() takes no arguments and works on these two fields, so both must be set
    // before the call.
    selectedNumber_ = panelNumbers_[i];
    selectedIndex_ = i;
    DeleteYES_Action();
}

void AlbumView::DeleteYES_Action() {
    // 1.
    isDelete = true;
    playEffect("tap button.mp3");
    // 2-3, 5. The store: number freed, its slot emptied, the list packed.
    AlbumSlots album(owner_);
    plat::log("DEl_Tag==== %d", selectedNumber_);
    plat::log("whichLevel==== %d", owner_);
    album.remove(selectedNumber_);
    // 4. The panel jumps and drops out of view.
    if (Sprite* dropped = panel(selectedIndex_)) {
        const Vec2 p = dropped->getPosition();
        // The jump has no sideways or net vertical travel, so the fall starts from p again.
        // Together they last 0.4 s and end well before the rebuild at kRebuildDelay.
        dropped->runAction(Sequence::create(JumpBy::create(0.2f, Vec2(0, 0), 30, 1),
                                          MoveTo::create(0.2f, Vec2(p.x, p.y - 1000))));
    }
    // 6.
    scheduleOnce(schedule_selector(AlbumView::reset_value_album_view), kRebuildDelay);
}

void AlbumView::reset_value_album_view(float) {
    auto* owner = dynamic_cast<AlbumOwner*>(getParent());
    // The owner's rebuild removes this album: nothing of it is used after.
    if (owner && owner->albumOwnerId() == owner_) owner->Save_Navigate();
}

// ---- save to the gallery ------------------------------------------------------------------

void AlbumView::CarShareAction(Ref* sender) {
    // 1.
    auto* item = dynamic_cast<MenuItem*>(sender);
    // A running action on the button serves as the lock; the delay started below holds it for
    // kGalleryLockSeconds. Each button has its own lock, so another panel's save button still
    // answers.
    if (!item || item->getNumberOfRunningActions() > 0) return;
    const int i = item->getTag() - kButtonTag;
    // An empty panel has no photo to save.
    if (panelPhotoNumber(i) < 0) return;

    // 2-3.
    playEffect("tap button.mp3");
    item->runAction(DelayTime::create(kGalleryLockSeconds));
    Tap_Sound();
    Sprite* panel = panels_[i];
    // A pulse or pop still running would fight over the scale. The new pulse uses absolute sizes
    // and lasts 0.35 s (0.05 + 2 × 0.15), ending at the design scale.
    panel->stopAllActions();
    auto* bounce = Sequence::create(ScaleTo::create(0.05f, 0.95f * POSX, 0.95f * POSY),
                                    EaseBackOut::create(ScaleTo::create(0.1f, POSX, POSY)));
    panel->runAction(Sequence::create(ScaleTo::create(0.05f, 0.9f * POSX, 0.9f * POSY), Repeat::create(bounce, 2)));

    // 4.
    selectedNumber_ = panelNumbers_[i];
    UserDefault::getInstance()->setStringForKey("Share_Image_Name", AlbumSlots::fileName(selectedNumber_, owner_));
    UserDefault::getInstance()->flush();

    // 5-7.
    if (!drawGalleryPicture(i)) {
        logModule("album", "gallery picture not saved");
        return;
    }
    demoClass::saveToGallry("Image_Save.png");
    demoClass::Photo_Save();
}

// Poses the real panel for the picture, draws it, then puts everything back, and returns whether
// the file was written. The index must belong to a built panel; CarShareAction() has checked that
// through panelPhotoNumber().
bool AlbumView::drawGalleryPicture(int i) {
    const Size win = winSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    Sprite* panel = panels_[i];
    whiteBackdrop_ = createSprite(this, "whiteImage.png", centre);
    RenderTexture* picture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!picture) {
        // Nothing on the panel has changed yet, so only the backdrop has to be undone.
        whiteBackdrop_->removeFromParent();
        whiteBackdrop_ = nullptr;
        return false;
    }
    picture->setPosition(centre);
    addChild(picture);

    // The panel alone, upright in the middle, without its buttons.
    savedPanelPosition_ = panel->getPosition();
    const float rotation = panel->getRotation();
    panel->setPosition(centre);
    panel->setRotation(0);
    deleteMenus_[i]->setVisible(false);
    saveMenus_[i]->setVisible(false);
    Renderer::getInstance()->render();
    picture->begin();
    picture->visit(whiteBackdrop_);
    picture->visit(panel);
    picture->end();
    // Rendered while the panel is still posed; the buttons, tilt and position are restored only
    // afterwards.
    Renderer::getInstance()->render();
    deleteMenus_[i]->setVisible(true);
    saveMenus_[i]->setVisible(true);
    panel->setRotation(rotation);
    panel->setPosition(savedPanelPosition_);
    whiteBackdrop_->removeFromParent();
    whiteBackdrop_ = nullptr;
    Renderer::getInstance()->render();

    bool saved = false;
    if (Image* image = picture->newImage(true)) {
        saved = image->saveToFile(FileUtils::getInstance()->getWritablePath() + "Image_Save.png", true);
        // newImage() hands over a reference that has to be released here, whether or not the save
        // worked.
        image->release();
    }
    picture->removeFromParent();
    return saved;
}

void AlbumView::Tap_Sound() { playEffect("Ph1_Other button.mp3"); }

// ---- the owners' side -------------------------------------------------------------------

AlbumView* openAlbum(Node* ownerLayer) {
    // The old album goes first, so that only one child carries kTag. If the new one cannot be
    // made, the owner is left without an album.
    if (!ownerLayer) return nullptr;
    if (ownerLayer->getChildByTag(AlbumView::kTag)) ownerLayer->removeChildByTag(AlbumView::kTag, true);
    AlbumView* album = AlbumView::create();
    if (!album) return nullptr;
    album->setTag(AlbumView::kTag);
    ownerLayer->addChild(album, AlbumView::kZOrder);
    return album;
}

void closeAlbum(Node* ownerLayer, MenuItem* camera) {
    // Each part stands alone: a null owner or an absent album still gives the camera back and
    // clears the flag.
    if (ownerLayer && ownerLayer->getChildByTag(AlbumView::kTag)) ownerLayer->removeChildByTag(AlbumView::kTag, true);
    if (camera) {
        camera->setVisible(true);
        camera->setEnabled(true);
    }
    isAlbumViewOpen = false;
}
