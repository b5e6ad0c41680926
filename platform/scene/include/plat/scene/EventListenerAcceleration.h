#pragma once
// EventListenerAcceleration: one callback per accelerometer reading.
// Listeners receive readings whatever the device's accelerometer switch says;
// the switch only decides whether the host sends any.

#include <functional>

#include "plat/scene/EventAcceleration.h"
#include "plat/scene/EventListener.h"

namespace plat {

class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(Acceleration*, Event*)>;

    // A null callback fails: create returns null.
    static EventListenerAcceleration* create(const Callback& callback);
    bool init(const Callback& callback);

    Callback onAccelerationEvent;

    bool checkAvailable() const override { return static_cast<bool>(onAccelerationEvent); }

    // Public so that the create pattern can allocate; use create().
    EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
};

}  // namespace plat
