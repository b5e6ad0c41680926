/*
 * Creates touch listeners; create() takes no callbacks or swallow flag.
 */
#include "plat/scene/EventListenerTouchOneByOne.h"

namespace plat {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createWith<EventListenerTouchOneByOne>();
}

}  // namespace plat
