/*
 * Builds acceleration listeners around a single callback. An empty callback is refused in init(),
 * before the member is written, so a successful init() always leaves something to call.
 */
#include "plat/scene/EventListenerAcceleration.h"

#include "plat/core/Log.h"

namespace plat {

EventListenerAcceleration* EventListenerAcceleration::create(const Callback& callback) {
    return createWith<EventListenerAcceleration>(callback);
}

bool EventListenerAcceleration::init(const Callback& callback) {
    if (!PLAT_ASSERT(static_cast<bool>(callback), "EventListenerAcceleration needs a callback")) return false;
    onAccelerationEvent = callback;
    return true;
}

}  // namespace plat
