#pragma once
// Event: what the dispatcher hands to a listener's callbacks.
//
// Events live on the dispatcher's stack for the length of one dispatch; do not
// keep the pointer. A callback may call stopPropagation() to keep the event
// from every listener below the current one.

namespace plat {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Type getType() const { return type_; }

    // No listener below the current one receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    // The node of the listener being called (null for a fixed-priority one).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace plat
