/*
 * Creates fixed-length delays; reversing one gives a fresh delay of equal duration, like cloning.
 */
#include "plat/actions/DelayTime.h"

namespace plat {

DelayTime* DelayTime::create(float duration) { return createWith<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace plat
