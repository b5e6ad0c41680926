#pragma once
// EventTouch: one phase of a touch (began, moved, ended or cancelled).
// Only one touch is tracked at a time, so getTouches() holds exactly one.

#include <vector>

#include "plat/scene/Event.h"

namespace plat {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, Touch* touch);

    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

    // "began", "moved", "ended", "cancelled" (trace text).
    static const char* codeName(EventCode code);

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

}  // namespace plat
