/*
 * Builds touch events and names their phases for the input record. A null touch is left out, so
 * the event's touch list then stays empty.
 */
#include "plat/scene/EventTouch.h"

namespace plat {

EventTouch::EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), code_(code) {
    if (touch) touches_.push_back(touch);
}

const char* EventTouch::codeName(EventCode code) {
    switch (code) {
        case EventCode::BEGAN: return "began";
        case EventCode::MOVED: return "moved";
        case EventCode::ENDED: return "ended";
        case EventCode::CANCELLED: return "cancelled";
    }
    return "began";
}

}  // namespace plat
