#pragma once
// EventData: an event declared by the skeleton file; Event: one key of an
// event timeline (its values default to the declaration's).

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

struct Event {
    const EventData* data = nullptr;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    float volume = 1.f;
    float balance = 0.f;
};

}  // namespace plat
