/*
 * Creates keyboard listeners; create() takes no callbacks, which are separate members.
 */
#include "plat/scene/EventListenerKeyboard.h"

namespace plat {

EventListenerKeyboard* EventListenerKeyboard::create() { return createWith<EventListenerKeyboard>(); }

}  // namespace plat
