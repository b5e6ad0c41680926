/*
 * A slider made of a track, a progress picture and a thumb, with an optional second thumb shown
 * during a drag. Touches are turned into a position along the track, then into a value, and
 * setValue stores it, lays the pictures out again and sends VALUE_CHANGED. A drag runs from
 * onTouchBegan to sliderEnded, with dragging_ guarding the steps between. Layout depends on the
 * sprites and the original progress rectangle being stored first.
 */
#include "plat/ui/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Touch.h"

namespace plat {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
    return create(trackFile, progressFile, thumbFile, std::string());
}

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile, const std::string& selectedThumbFile) {
    Sprite* track = Sprite::create(trackFile);
    Sprite* progress = Sprite::create(progressFile);
    Sprite* thumb = Sprite::create(thumbFile);
    Sprite* selected = selectedThumbFile.empty() ? nullptr : Sprite::create(selectedThumbFile);
    // The selected thumb is left out of this check: without it the slider still works and shows
    // the normal thumb during a drag.
    if (!track || !progress || !thumb) {
        logModule("ui", "ControlSlider: pictures \"%s\", \"%s\", \"%s\" cannot all be read; no slider",
                  trackFile.c_str(), progressFile.c_str(), thumbFile.c_str());
        return nullptr;
    }
    return create(track, progress, thumb, selected);
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    auto* s = new ControlSlider();
    if (s->initWithSprites(track, progress, thumb, selectedThumb)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ControlSlider::init() { return false; }  // a slider needs its pictures

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    if (!PLAT_ASSERT(track && progress && thumb, "ControlSlider: track, progress and thumb pictures are required"))
        return false;
    if (!Control::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    selectedThumb_ = selectedThumb;

    Size ts = track->getContentSize();
    // The control is as tall as the taller of track and thumb, and the pictures are centred on
    // that height. A track of 10 and a thumb of 30 give 30, with centres at y = 15.
    float height = std::max(ts.height, thumb->getContentSize().height);
    setContentSize(Size(ts.width, height));

    track->setAnchorPoint(Vec2(0.5f, 0.5f));
    track->setPosition(Vec2(ts.width / 2.f, height / 2.f));
    addChild(track);
    // The full rectangle is kept because needsLayout crops the sprite's own one; cropping from the
    // sprite's current rectangle could never widen it again.
    progressRect_ = progress->getTextureRect();
    // Anchored at its left edge, so the picture stays at the start of the track while its width
    // changes.
    progress->setAnchorPoint(Vec2(0.f, 0.5f));
    progress->setPosition(Vec2(0.f, height / 2.f));
    addChild(progress);
    thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    thumb->setPosition(Vec2(0.f, height / 2.f));
    addChild(thumb);
    if (selectedThumb) {
        selectedThumb->setAnchorPoint(Vec2(0.5f, 0.5f));
        selectedThumb->setPosition(Vec2(0.f, height / 2.f));
        selectedThumb->setVisible(false);
        addChild(selectedThumb);
    }

    minimumValue_ = 0.f;
    maximumValue_ = 1.f;
    minimumAllowedValue_ = 0.f;
    maximumAllowedValue_ = 1.f;
    value_ = minimumValue_;
    // Lays out without going through setValue, so creating a slider sends no event.
    needsLayout();
    return true;
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (thumb_) thumb_->setOpacity(enabled ? 255 : 128);
}

void ControlSlider::setValue(float value) {
    // NaN becomes the minimum, while infinities are clamped to the nearer end. The event is sent
    // even when the value is unchanged.
    if (std::isnan(value)) value = minimumValue_;
    value = std::max(minimumValue_, std::min(value, maximumValue_));
    value_ = value;
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float v) {
    if (!std::isfinite(v)) return;
    minimumValue_ = v;
    minimumAllowedValue_ = v;
    // The range must not be empty. With a range of 0 to 1, a new minimum of 5 moves the maximum to
    // 6, and setValue then lifts a value of 0 to 5.
    if (minimumValue_ >= maximumValue_) maximumValue_ = minimumValue_ + 1.f;
    setValue(value_);
}

void ControlSlider::setMaximumValue(float v) {
    if (!std::isfinite(v)) return;
    maximumValue_ = v;
    maximumAllowedValue_ = v;
    // The mirror case: with a range of 0 to 1, a new maximum of -3 moves the minimum to -4.
    if (maximumValue_ <= minimumValue_) minimumValue_ = maximumValue_ - 1.f;
    setValue(value_);
}

void ControlSlider::needsLayout() {
    if (!track_) return;
    float range = maximumValue_ - minimumValue_;
    float fraction = range > 0.f ? (value_ - minimumValue_) / range : 0.f;
    float trackWidth = track_->getContentSize().width;
    // With a range of 0 to 10, a value of 4 and a track 200 wide, the fraction is 0.4 and x is 80.
    float x = fraction * trackWidth;
    float y = getContentSize().height / 2.f;
    thumb_->setPosition(Vec2(x, y));
    if (selectedThumb_) selectedThumb_->setPosition(Vec2(x, y));
    // The progress picture shows its left part, up to the thumb.
    Rect r = progressRect_;
    // Capped at the picture's own width: if that is 180, x = 80 shows 80 units, but x = 200 shows
    // 180.
    r.size.width = std::max(0.f, std::min(x, progressRect_.size.width));
    progress_->setTextureRect(r, progress_->isTextureRectRotated(), r.size);
}

float ControlSlider::valueForLocation(const Vec2& location) const {
    float trackWidth = track_ ? track_->getContentSize().width : 0.f;
    float fraction = trackWidth > 0.f ? location.x / trackWidth : 0.f;
    fraction = std::max(0.f, std::min(fraction, 1.f));
    float v = minimumValue_ + fraction * (maximumValue_ - minimumValue_);
    // The allowed range limits values taken from a position; setValue itself checks only the
    // minimum and maximum. On a 200 wide track with a range of 0 to 10, x = 50 gives 2.5, which an
    // allowed range of 3 to 8 raises to 3.
    return std::max(minimumAllowedValue_, std::min(v, maximumAllowedValue_));
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) const {
    Vec2 p = getTouchLocation(touch);
    float trackWidth = track_ ? track_->getContentSize().width : 0.f;
    p.x = std::max(0.f, std::min(p.x, trackWidth));
    return p;
}

bool ControlSlider::isTouchInside(Touch* touch) const {
    Vec2 p = getTouchLocation(touch);
    float thumbWidth = thumb_ ? thumb_->getContentSize().width : 0.f;
    // Widened by half a thumb on each side, so the thumb can be grabbed at either end of the
    // track. A control 200 wide with a thumb of 40 accepts x from -20 to 220.
    Rect box(-thumbWidth / 2.f, 0.f, getContentSize().width + thumbWidth, getContentSize().height);
    return box.containsPoint(p);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    if (!acceptsTouches() || !isTouchInside(touch)) return false;
    dragging_ = true;
    if (selectedThumb_) {
        thumb_->setVisible(false);
        selectedThumb_->setVisible(true);
    }
    // Selected before the value is set, so handlers of the first VALUE_CHANGED already see the
    // selected state.
    setSelected(true);
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_) return;
    setValue(valueForLocation(locationFromTouch(touch)));
}

void ControlSlider::onTouchEnded(Touch*, Event*) { sliderEnded(); }

void ControlSlider::onTouchCancelled(Touch*, Event*) { sliderEnded(); }

void ControlSlider::sliderEnded() {
    if (!dragging_) return;
    dragging_ = false;
    if (selectedThumb_) {
        selectedThumb_->setVisible(false);
        thumb_->setVisible(true);
    }
    setSelected(false);
    // The final value comes from where the thumb stands, not from the touch, so ending and
    // cancelling behave alike. This sends one last VALUE_CHANGED with the drag flag and the
    // selection already cleared.
    setValue(valueForLocation(thumb_->getPosition()));
}

}  // namespace plat
