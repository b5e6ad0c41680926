#pragma once
// The event dispatcher: touch, keyboard and acceleration listeners, the global
// input switch and the one touch that is tracked at a time. The director owns
// one; everything runs on the main-loop thread.
//
// Order in which listeners are asked (the same for every kind of event):
//  1. fixed-priority listeners with a negative priority, lowest value first;
//  2. scene-graph listeners, the node drawn on top first: reverse drawing
//     order over the running scene's whole tree (a later sibling and a
//     higher local z above; children with z >= 0 above their parent, those
//     with z < 0 below it). A higher global z order puts a node above every
//     node of a lower one. Listeners of nodes outside the running scene's
//     tree come after those inside it. Several listeners of one node are
//     asked in the order they were added;
//  3. fixed-priority listeners with a positive priority, lowest value first.
// The order is worked out afresh for every event, so z-order changes and
// re-parenting take effect at once.
//
// The dispatcher does not hit-test: a listener is asked whatever its node's
// visibility, scale or position; the listener decides (menus and the game's
// handlers test bounding boxes themselves).
//
// Skipped listeners: disabled ones, paused ones (their node is not running,
// or was paused), and those of a node that is not running.
//
// Global switch (setEnabled): while off, no touch, key or acceleration event
// reaches any listener. Turning it off while a touch is down drops that touch
// for good: none of its later phases is delivered, even if the switch comes
// back on before it ends. A touch that goes down while the switch is off is
// never delivered either. Changes are reported to the recorder as
// {"op":"dispatcher","on":bool} ("input" kind).
//
// Touches: one at a time. A second pointer going down while a touch is down
// is ignored, and so are its moves and its lift; the tracked touch ends with
// its own up or cancel. Began goes to listeners in order until one that
// claims it swallows it (or the event's propagation is stopped); moved, ended
// and cancelled go to the listeners that claimed it, in claim order.
//
// Changes during a dispatch are safe: a listener removed during a dispatch
// (its own callback, or another's) is not called afterwards; a listener added
// during a dispatch first hears the next event; a removed claimer hears no
// more of the touch. Every listener being called is retained for the length
// of its callback, so it may remove (and destroy) itself.
//
// Each injected touch phase, key and acceleration is reported as an "input"
// event: {"op":"touch","phase":"began"|"moved"|"ended"|"cancelled","id":n,
// "x":glX,"y":glY,"delivered":bool[,"claimed":bool for began]},
// {"op":"key","phase":"pressed"|"released","code":n,"delivered":bool},
// {"op":"accel","x","y","z","delivered":bool}. "delivered" is true when at
// least one listener callback was called with the event.

#include <cstddef>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"
#include "plat/scene/EventAcceleration.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/EventListener.h"
#include "plat/scene/EventTouch.h"

namespace plat {

class Event;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- registration ---------------------------------------------------------
    // Registers `listener` with the scene-graph priority of `node`. Paused
    // until the node runs, if it does not yet. A null argument, a listener
    // that is already registered or one that fails checkAvailable() is
    // refused with the assertion report.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers `listener` with a fixed priority (not 0, which is the scene
    // graph's place); negative values are asked before the scene graph.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Changes the priority of a fixed-priority listener.
    void setPriority(EventListener* listener, int fixedPriority);

    // Unregisters and releases; a listener that is not registered is ignored.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    // Listeners of `target` (and of its whole subtree when `recursive`).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Registered listeners in the order they would be asked now (tests, dumps).
    std::vector<EventListener*> getListeners(EventListener::Type type) const;
    std::vector<EventListener*> getListenersForTarget(const Node* target) const;
    bool hasEventListener(const EventListener* listener) const;

    // --- the global switch ----------------------------------------------------
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // --- input from the host (main-loop thread) -------------------------------
    // View coordinates: pixels of the frame, origin top-left, y down. Each
    // returns whether any listener callback was called.
    bool handleTouchBegan(int id, const Vec2& viewLocation);
    bool handleTouchMoved(int id, const Vec2& viewLocation);
    bool handleTouchEnded(int id, const Vec2& viewLocation);
    // Cancels the tracked touch if `id` is its pointer.
    bool handleTouchCancelled(int id);
    bool handleKeyPressed(EventKeyboard::KeyCode code);
    bool handleKeyReleased(EventKeyboard::KeyCode code);
    bool handleAcceleration(const Acceleration& acc);

    // Dispatches a keyboard or acceleration event built by the caller (not
    // recorded). Touch events go through the handleTouch* calls, which keep
    // the touch's state; one passed here is logged and ignored.
    bool dispatchEvent(Event* event);

    // The touch that is down, or null.
    Touch* getCurrentTouch() const { return touch_.get(); }
    bool isTouchDown() const { return static_cast<bool>(touch_); }

    // Back to the state after construction: no listeners, switch on, no
    // touch down (tests; the director's reset).
    void reset();

private:
    bool usable(const EventListener* l) const;
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type) const;
    void unregister(EventListener* listener);
    bool dispatchTouchToClaimers(EventTouch::EventCode code, int id, const Vec2& viewLocation,
                                 bool hasLocation);
    bool dispatchKeyboard(EventKeyboard& event);
    bool dispatchAcceleration(EventAcceleration& event);
    void recordTouch(EventTouch::EventCode code, int id, const Vec2& viewLocation, bool delivered,
                     int claimed) const;

    std::vector<EventListener*> listeners_;  // registered, retained, in registration order
    unsigned long long nextSerial_ = 1;
    bool enabled_ = true;

    RefPtr<Touch> touch_;                          // the tracked touch
    bool touchLive_ = false;                       // its phases may still be delivered
    std::vector<RefPtr<EventListener>> claimers_;  // in claim order
};

}  // namespace plat
