/*
 * Supplies what the listener types share: a name for the record and the enabled switch, which the
 * dispatcher reads before each callback.
 */
#include "plat/scene/EventListener.h"

#include <string>

#include "plat/core/Recorder.h"
#include "plat/scene/Node.h"

namespace plat {

const char* EventListener::typeText(Type type) {
    switch (type) {
        case Type::TOUCH_ONE_BY_ONE: return "touch";
        case Type::KEYBOARD: return "keyboard";
        case Type::ACCELERATION: return "acceleration";
    }
    return "touch";
}

void EventListener::setEnabled(bool on) {
    // Setting the same value again leaves no record.
    if (enabled_ == on) return;
    enabled_ = on;
    std::string name;
    // A listener without a node is recorded with an empty name.
    if (node_) name = node_->getClassName().empty() ? node_->typeName() : node_->getClassName();
    Recorder::instance().record(
        "input", {{"op", "listener"}, {"on", on}, {"node", name}, {"type", typeText(type_)}});
}

}  // namespace plat
