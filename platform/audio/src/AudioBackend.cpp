/*
 * Answers -1 for playback positions, for backends that do not override these queries.
 */
#include "plat/audio/AudioBackend.h"

namespace plat {

AudioBackend::~AudioBackend() = default;

double AudioBackend::effectPosition(unsigned) const { return -1.0; }

double AudioBackend::musicPosition() const { return -1.0; }

}  // namespace plat
