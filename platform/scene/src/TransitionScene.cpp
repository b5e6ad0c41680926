/*
 * Keeps an outgoing and an incoming scene running together for a set time, then passes the
 * incoming one to the director. onEnter starts a clock and, with automatic timing, the swap at
 * half time and the finish at full time. finish leads to handOver one tick later, and onExit and
 * cleanup treat the scenes according to whether the hand-over took place. Input is switched off on
 * entry and on again on exit.
 */
#include "plat/scene/TransitionScene.h"

#include "plat/core/Log.h"
#include "plat/scene/Director.h"
#include "plat/scene/EventDispatcher.h"

namespace plat {

namespace {

void inputOff() {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (d && d->isEnabled()) d->setEnabled(false);
}

void inputOn() {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (d && !d->isEnabled()) d->setEnabled(true);
}

void resetScene(Scene* s, bool visible) {
    if (!s) return;
    s->setVisible(visible);
    s->setPosition(Vec2::ZERO);
    s->setScale(1.f);
    s->setRotation(0.f);
    s->setSkewX(0.f);
    s->setSkewY(0.f);
}

}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!PLAT_ASSERT(scene != nullptr, "Argument scene must be non-nil")) return false;
    if (!Scene::init()) return false;
    // Written as a negation so that NaN is caught along with negative values.
    if (!(duration >= 0.f)) {
        logModule("scene", "transition duration %f is not a time; 0 used", static_cast<double>(duration));
        duration = 0.f;
    }
    duration_ = duration;
    if (inScene_ != scene) {
        scene->retain();
        if (inScene_) inScene_->release();
        inScene_ = scene;
    }
    return true;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

void TransitionScene::setOutScene(Scene* scene) {
    if (scene == outScene_) return;
    // Retained before the old scene is released, in case that release frees an owner of the new
    // one.
    if (scene) scene->retain();
    if (outScene_) outScene_->release();
    outScene_ = scene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    elapsed_ = 0.0;
    inputOff();
    if (outScene_) outScene_->onExitTransitionDidStart();
    if (inScene_ && !inScene_->isRunning()) inScene_->onEnter();
    // Repeated because the incoming scene's onEnter may have switched input on again.
    inputOff();

    // The clock first: it ticks before the steps in the same frame.
    schedule([this](float dt) { elapsed_ += dt; }, 0.f, REPEAT_FOREVER, 0.f, "TransitionScene::clock");
    // Without automatic timing only the clock runs, and hideOutShowIn and finish must be called
    // from elsewhere.
    if (automaticTiming_) {
        scheduleOnce([this](float) { hideOutShowIn(); }, duration_ / 2.f, "TransitionScene::hideOutShowIn");
        scheduleOnce([this](float) { finish(); }, duration_, "TransitionScene::finish");
    }
}

void TransitionScene::hideOutShowIn() {
    if (inScene_) inScene_->setVisible(true);
    if (outScene_) outScene_->setVisible(false);
    swapped_ = true;
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    // Set here too, so the end state holds even if the halfway step never ran.
    swapped_ = true;
    resetScene(inScene_, true);
    resetScene(outScene_, false);
    // Not from inside this call: the director takes over on the next tick.
    scheduleOnce([this](float) { handOver(); }, 0.f, "TransitionScene::handOver");
}

void TransitionScene::handOver() {
    if (handedOver_ || !inScene_) return;
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    inputOn();
    if (outScene_) {
        if (outScene_->isRunning()) outScene_->onExit();
        if (handedOver_) outScene_->cleanup();
    }
    if (!inScene_) return;
    if (handedOver_) {
        // The incoming scene keeps running after the hand-over, so it is told the transition ended
        // and gets no onExit.
        inScene_->onEnterTransitionDidFinish();
    } else if (inScene_->isRunning()) {
        // Torn down before the hand-over: the incoming scene goes too.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene_) outScene_->cleanup();
    // Once handed over, the incoming scene outlives this transition and must not be cleaned up
    // with it.
    if (inScene_ && !handedOver_) inScene_->cleanup();
}

}  // namespace plat
