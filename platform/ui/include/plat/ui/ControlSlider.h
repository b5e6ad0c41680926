#pragma once
// ControlSlider: a thumb dragged along a track, with a progress picture
// filling the track up to the thumb.
//
// Layout (the slider's own space, before its scale and rotation): the
// content size is the track's width by the taller of track and thumb; the
// track is centred in it; the progress picture starts at the left end and
// shows the part of its picture left of the thumb; the thumb's centre
// stands at x = fraction × track width on the middle line, where fraction
// = (value − minimum) / (maximum − minimum). Anchor (0.5, 0.5).
//
// Values:
//  - minimum and maximum (default 0 and 1): setMinimumValue also makes it
//    the minimum allowed value (and pushes the maximum to minimum + 1 when
//    it would not be above); setMaximumValue likewise. Both then re-apply
//    the current value (which fires value-changed).
//  - minimum and maximum allowed values bound what a drag can give;
//    setting them changes nothing else.
//  - setValue clamps to minimum..maximum (not to the allowed range), lays
//    the pictures out and always fires VALUE_CHANGED, even for an unchanged
//    value.
//
// Touches (its own swallowing listener): a touch is claimed when the slider
// is enabled, visible with all its ancestors, and the touch lies, in the
// slider's own space, over the content box widened by half the thumb's width
// on both ends. The position along the track (own space, so a rotated or
// scaled slider drags along its track) then gives the value: fraction of the
// track width (clamped to the track), mapped to minimum..maximum and clamped
// to the allowed range. Began and every move set that value; the end sets
// the value of the thumb's position once more. While the finger is down the
// thumb shows its selected picture when there is one.

#include <string>

#include "plat/ui/Control.h"

namespace plat {

class Sprite;

class ControlSlider : public Control {
public:
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile, const std::string& selectedThumbFile);
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb = nullptr);

    bool init() override;
    bool init(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
        return initWithSprites(track, progress, thumb, selectedThumb);
    }
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb);

    const char* typeName() const override { return "ControlSlider"; }

    void setValue(float value);
    float getValue() const { return value_; }
    void setMinimumValue(float v);
    float getMinimumValue() const { return minimumValue_; }
    void setMaximumValue(float v);
    float getMaximumValue() const { return maximumValue_; }
    void setMinimumAllowedValue(float v) { minimumAllowedValue_ = v; }
    float getMinimumAllowedValue() const { return minimumAllowedValue_; }
    void setMaximumAllowedValue(float v) { maximumAllowedValue_ = v; }
    float getMaximumAllowedValue() const { return maximumAllowedValue_; }

    Sprite* getBackgroundSprite() const { return track_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }
    Sprite* getSelectedThumbSprite() const { return selectedThumb_; }

    void setEnabled(bool enabled) override;

    // The value a point of the slider's own space gives (see the file comment).
    float valueForLocation(const Vec2& location) const;
    // The touch in own space, x clamped to the track.
    Vec2 locationFromTouch(Touch* touch) const;
    bool isTouchInside(Touch* touch) const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    ControlSlider() = default;

private:
    void needsLayout();
    void sliderEnded();

    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Sprite* selectedThumb_ = nullptr;
    Rect progressRect_;  // the progress picture's full texture rectangle
    float value_ = 0.f;
    float minimumValue_ = 0.f;
    float maximumValue_ = 1.f;
    float minimumAllowedValue_ = 0.f;
    float maximumAllowedValue_ = 1.f;
    bool dragging_ = false;
};

}  // namespace plat
