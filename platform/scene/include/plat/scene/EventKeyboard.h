#pragma once
// EventKeyboard: a key pressed or released.
//
// Key codes are plain integers carried through unchanged: any value the host
// injects reaches the listeners as it is. The names below are the ones the
// game and the desktop host use; the back key (Android's back button, Escape
// on the desktop) is 6.

#include "plat/scene/Event.h"

namespace plat {

class EventKeyboard : public Event {
public:
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        KEY_BACK = 6,
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}

    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace plat
