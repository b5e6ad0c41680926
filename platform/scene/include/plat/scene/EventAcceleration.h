#pragma once
// EventAcceleration: one accelerometer reading.
//
// Acceleration is in units of g on the device's axes (x right, y up, z out of
// the screen); timestamp in seconds, as the source reports it.

#include "plat/scene/Event.h"

namespace plat {

struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), acc_(acc) {}

    const Acceleration& getAcceleration() const { return acc_; }
    Acceleration* getAccelerationPtr() { return &acc_; }

private:
    Acceleration acc_;
};

}  // namespace plat
