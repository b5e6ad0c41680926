#pragma once
// EventListener: the base of the touch, keyboard and acceleration listeners.
//
// A listener is registered with the dispatcher either with a node's
// scene-graph priority (it follows the node's place in the drawing order and
// its lifecycle) or with a fixed priority (engine-owned listeners without a
// node). The dispatcher retains it while registered.
//
// A listener receives events only while it is
//  - registered,
//  - enabled (setEnabled; true after creation), and
//  - not paused: a scene-graph listener is paused while its node is not
//    running (it starts paused when its node is not running at
//    registration), and whenever the node itself is paused.
//
// Every change of the enabled flag is reported to the recorder as an "input"
// event {"op":"listener","on":bool,"node":name,"type":type}, where the name is
// the node's game class name, else its platform type name ("" without a
// node) and the type is "touch", "keyboard" or "acceleration".

#include "plat/core/Ref.h"

namespace plat {

class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION };

    Type getType() const { return type_; }
    // "touch", "keyboard", "acceleration".
    static const char* typeText(Type type);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }

    // The node whose scene-graph priority the listener has, or null.
    Node* getAssociatedNode() const { return node_; }
    // The fixed priority (0 for a scene-graph listener).
    int getFixedPriority() const { return fixedPriority_; }

    // Whether the listener has what it needs to be registered (a touch
    // listener needs onTouchBegan).
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    // Order of registration: breaks ties between listeners of equal priority.
    unsigned long long serial_ = 0;
};

}  // namespace plat
