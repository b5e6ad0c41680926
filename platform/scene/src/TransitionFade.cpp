/*
 * Computes how opaque a colour overlay is while one scene gives way to another: it rises over the
 * first half of the duration and falls over the second. The swap state, finish state and elapsed
 * time come from the base transition, so nothing here advances on its own.
 */
#include "plat/scene/TransitionFade.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
template <class T>
T* make(float duration, Scene* scene, const Color3B& color) {
    T* t = new T();
    if (t->initWithDuration(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}
}  // namespace

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return make<TransitionFade>(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return make<TransitionFade>(duration, scene, color);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
    return initWithDuration(duration, scene, Color3B::BLACK);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    color_ = color;
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // Runs after the base has entered the incoming scene, which stays hidden under the overlay
    // until the swap.
    if (!isSwapped() && getInScene()) getInScene()->setVisible(false);
}

uint8_t TransitionFade::getOverlayOpacity() const {
    if (isFinished()) return 0;
    double half = getDuration() / 2.0;
    double e = getElapsed();
    double a;
    // A zero duration would divide by zero below.
    if (half <= 0.0) {
        a = isSwapped() ? 0.0 : 1.0;
    } else if (!isSwapped()) {
        a = e / half;
    } else {
        a = 1.0 - (e - half) / half;
    }
    // The clock can pass the half before the swap: elapsed 0.6 with half 0.5 gives 1.2, which
    // unclamped is 306 and wraps to 50.
    a = std::min(1.0, std::max(0.0, a));
    return static_cast<uint8_t>(std::lround(a * 255.0));
}

Scene* TransitionFade::getShownScene() const { return isSwapped() ? getInScene() : getOutScene(); }

TransitionFadeColor* TransitionFadeColor::create(float duration, Scene* scene, const Color3B& color) {
    return make<TransitionFadeColor>(duration, scene, color);
}

}  // namespace plat
