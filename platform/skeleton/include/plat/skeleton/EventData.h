#pragma once
// EventData: an event declared by the skeleton file; SkeletonEvent: one key
// of an event timeline (its values default to the declaration's). Not
// "Event": plat::Event is the input event, and screens include both.

#include <string>

namespace plat {

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    std::string audioPath;
    float volume = 1.f;
    float balance = 0.f;
};

struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    float volume = 1.f;
    float balance = 0.f;
};

}  // namespace plat
