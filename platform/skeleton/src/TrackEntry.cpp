/*
 * Maps a track's running time onto the animation's start-to-end range, wrapping when looped and
 * otherwise holding at the end.
 */
#include "plat/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "plat/skeleton/AnimationClip.h"

namespace plat {

const std::string& TrackEntry::getAnimationName() const {
    static const std::string none;
    return animation_ ? animation_->getName() : none;
}

float TrackEntry::getAnimationTime() const {
    const double span = static_cast<double>(animationEnd_) - animationStart_;
    if (loop_) {
        // A zero span would make fmod return NaN.
        if (span <= 0) return animationStart_;
        // With range 0.5 to 2.5, track time 5 leaves 1 and gives 1.5.
        return static_cast<float>(animationStart_ + std::fmod(trackTime_, span));
    }
    return static_cast<float>(std::min(animationStart_ + trackTime_, static_cast<double>(animationEnd_)));
}

bool TrackEntry::isComplete() const {
    return trackTime_ >= static_cast<double>(animationEnd_) - animationStart_;
}

}  // namespace plat
