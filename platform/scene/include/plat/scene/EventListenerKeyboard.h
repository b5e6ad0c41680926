#pragma once
// EventListenerKeyboard: key pressed and key released, with the key code
// (EventKeyboard::KeyCode; the back key is KEY_BACK = 6). Either callback may
// be left empty.

#include <functional>

#include "plat/scene/EventKeyboard.h"
#include "plat/scene/EventListener.h"

namespace plat {

class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    static EventListenerKeyboard* create();
    bool init() { return true; }

    Callback onKeyPressed;
    Callback onKeyReleased;

    bool checkAvailable() const override { return true; }

    // Public so that the create pattern can allocate; use create().
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace plat
