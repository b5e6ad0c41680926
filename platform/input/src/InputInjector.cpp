/*
 * Feeds synthetic touches, keys and accelerometer readings into an event dispatcher and hands back
 * its answer. The design-coordinate calls convert their point and then go through the
 * view-coordinate ones, so both take the same route. The conversion is static and goes through
 * Touch, so it does not depend on which dispatcher the injector was given.
 */
#include "plat/input/InputInjector.h"

#include "plat/scene/Director.h"
#include "plat/scene/EventAcceleration.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/Touch.h"

namespace plat {

// A dispatcher passed in is held as a plain pointer and must outlive its use here.
EventDispatcher* InputInjector::dispatcher() const {
    return dispatcher_ ? dispatcher_ : Director::getInstance()->getEventDispatcher();
}

bool InputInjector::touchDown(float viewX, float viewY, int pointerId) {
    return dispatcher()->handleTouchBegan(pointerId, Vec2(viewX, viewY));
}

bool InputInjector::touchMove(float viewX, float viewY, int pointerId) {
    return dispatcher()->handleTouchMoved(pointerId, Vec2(viewX, viewY));
}

bool InputInjector::touchUp(float viewX, float viewY, int pointerId) {
    return dispatcher()->handleTouchEnded(pointerId, Vec2(viewX, viewY));
}

bool InputInjector::touchCancel(int pointerId) {
    EventDispatcher* d = dispatcher();
    // With no touch down, a negative id is passed on unchanged and the dispatcher decides the
    // result.
    if (pointerId < 0 && d->getCurrentTouch()) pointerId = d->getCurrentTouch()->getID();
    return d->handleTouchCancelled(pointerId);
}

bool InputInjector::touchDownAt(const Vec2& design, int pointerId) {
    Vec2 v = designToView(design);
    return touchDown(v.x, v.y, pointerId);
}

bool InputInjector::touchMoveAt(const Vec2& design, int pointerId) {
    Vec2 v = designToView(design);
    return touchMove(v.x, v.y, pointerId);
}

bool InputInjector::touchUpAt(const Vec2& design, int pointerId) {
    Vec2 v = designToView(design);
    return touchUp(v.x, v.y, pointerId);
}

bool InputInjector::tapAt(const Vec2& design, int pointerId) {
    // Both results are stored before being combined. Writing the calls inside the || would skip
    // the up whenever the down was delivered, leaving the touch down.
    bool down = touchDownAt(design, pointerId);
    bool up = touchUpAt(design, pointerId);
    return down || up;
}

bool InputInjector::keyPress(EventKeyboard::KeyCode code) { return dispatcher()->handleKeyPressed(code); }

bool InputInjector::keyRelease(EventKeyboard::KeyCode code) { return dispatcher()->handleKeyReleased(code); }

bool InputInjector::key(int code) {
    // As in tapAt, the release is sent whatever the press returned, so the key does not stay
    // pressed.
    bool pressed = keyPress(code);
    bool released = keyRelease(code);
    return pressed || released;
}

// The readings are passed on unscaled, and the timestamp is the caller's; no clock is read.
bool InputInjector::acceleration(double x, double y, double z, double timestamp) {
    Acceleration acc;
    acc.x = x;
    acc.y = y;
    acc.z = z;
    acc.timestamp = timestamp;
    return dispatcher()->handleAcceleration(acc);
}

// In Touch's naming, UI is the view side with y down and GL the design side with y up.
Vec2 InputInjector::designToView(const Vec2& design) { return Touch::convertToUI(design); }

Vec2 InputInjector::viewToDesign(const Vec2& view) { return Touch::convertToGL(view); }

}  // namespace plat
