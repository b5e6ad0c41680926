#pragma once
// The event dispatcher: touch, keyboard and acceleration listeners.
// (Only the part the node tree uses is declared so far; the input work fills
// in listeners, dispatch and the global switch.)

namespace plat {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // The global switch: while off, no event reaches any listener.
    void setEnabled(bool on);
    bool isEnabled() const;

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

}  // namespace plat
