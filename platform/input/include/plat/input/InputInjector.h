#pragma once
// InputInjector: how tests and the desktop host feed touches, keys and
// accelerometer readings to the game.
//
// Delivery is immediate: each call dispatches on the calling thread before it
// returns, so call it from the main-loop thread between two frames (the
// desktop host injects between mainLoop calls). Each call returns whether any
// listener callback received the event, and the dispatcher reports every
// injected event to the recorder ("input" kind).
//
// Two coordinate systems:
//  - view: pixels of the device frame, origin top-left, y down (what a touch
//    screen reports);
//  - design: the game's units, 1024 x 768, origin bottom-left, y up (what the
//    layouts and the host's scripts use). The *At calls convert design to
//    view through the director's GL view, and the dispatcher converts back
//    for the listeners, so a listener's touch->getLocation() is the design
//    point again (up to float rounding).
//
// One touch at a time: a second pointer's down is ignored by the dispatcher
// (see EventDispatcher.h). Pointer ids are the host's; 0 is the first finger.

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"

namespace plat {

class EventDispatcher;

class InputInjector {
public:
    // Injects into `dispatcher`, or into the director's (looked up at every
    // call) when null.
    explicit InputInjector(EventDispatcher* dispatcher = nullptr) : dispatcher_(dispatcher) {}

    // --- touches in view coordinates ---------------------------------------------
    bool touchDown(float viewX, float viewY, int pointerId = 0);
    bool touchMove(float viewX, float viewY, int pointerId = 0);
    bool touchUp(float viewX, float viewY, int pointerId = 0);
    // Cancels the touch of `pointerId`; a negative id (the default) cancels
    // whichever touch is down (the script's `cancel`).
    bool touchCancel(int pointerId = -1);

    // --- touches in design coordinates ---------------------------------------------
    bool touchDownAt(const Vec2& design, int pointerId = 0);
    bool touchMoveAt(const Vec2& design, int pointerId = 0);
    bool touchUpAt(const Vec2& design, int pointerId = 0);
    // Down and up at the same point, with nothing in between (the host's
    // script `tap` puts a frame between them; tests that need that call
    // touchDownAt, run a frame, then touchUpAt). True if either phase was
    // delivered.
    bool tapAt(const Vec2& design, int pointerId = 0);

    // --- keys ------------------------------------------------------------------------
    bool keyPress(EventKeyboard::KeyCode code);
    bool keyRelease(EventKeyboard::KeyCode code);
    bool keyPress(int code) { return keyPress(static_cast<EventKeyboard::KeyCode>(code)); }
    bool keyRelease(int code) { return keyRelease(static_cast<EventKeyboard::KeyCode>(code)); }
    // Press then release (the script's `key CODE`); true if either was delivered.
    bool key(int code);
    // Press and release of the back key (6).
    bool back() { return key(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)); }

    // --- accelerometer -----------------------------------------------------------------
    bool acceleration(double x, double y, double z, double timestamp = 0.0);

    // --- coordinates -----------------------------------------------------------------
    // Design (y up) to view pixels (y down) and back, through the GL view.
    static Vec2 designToView(const Vec2& design);
    static Vec2 viewToDesign(const Vec2& view);

private:
    EventDispatcher* dispatcher() const;
    EventDispatcher* dispatcher_;
};

}  // namespace plat
