/*
 * Hides a change of scenes behind one scaled picture. onEnter() adds the mask and runs a sequence
 * on it: scale to the inner size, swap the scenes, scale back out, finish. That sequence alone
 * drives the transition, so it has to run even when the picture is missing. onExit() takes the
 * mask off again.
 */
#include "TransitionRoundFade.h"

#include "plat/actions/InstantActions.h"
#include "plat/actions/ScaleActions.h"
#include "plat/actions/Sequence.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"

namespace {

const char* const kMaskPicture = "TransitionRoundFade.png";

TransitionRoundFade* make(float duration, plat::Scene* scene, const plat::Color3B& color) {
    auto* transition = new TransitionRoundFade();
    if (transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

}  // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, plat::Scene* scene) {
    return make(duration, scene, plat::Color3B::BLACK);
}

TransitionRoundFade* TransitionRoundFade::create(float duration, plat::Scene* scene, const plat::Color3B& c) {
    return make(duration, scene, c);
}

bool TransitionRoundFade::initWithDuration(float duration, plat::Scene* scene) {
    return initWithDuration(duration, scene, plat::Color3B::BLACK);
}

bool TransitionRoundFade::initWithDuration(float duration, plat::Scene* scene, const plat::Color3B& c) {
    if (!plat::TransitionScene::initWithDuration(duration, scene)) return false;
    // The mask's own sequence swaps and finishes.
    setAutomaticTiming(false);
    setClassName("TransitionRoundFade");
    color = plat::Color4B(c.r, c.g, c.b, 0);
    return true;
}

void TransitionRoundFade::onEnter() {
    plat::TransitionScene::onEnter();

    plat::Sprite* mask = plat::Sprite::create(kMaskPicture);
    if (!mask) {
        plat::log("TransitionRoundFade: no mask picture \"%s\"; the scenes change without it", kMaskPicture);
        // An empty sprite stands in so that there is still a node to run the sequence; without it
        // neither the swap nor finish() would be called.
        mask = plat::Sprite::create();
    }
    const plat::Size win = plat::Director::getInstance()->getWinSize();
    mask->setPosition(win.width / 2.f, win.height / 2.f);
    // Starts at the scale the second half returns to, so the two halves mirror each other.
    mask->setScale(kMaskOuterScale);
    // The incoming scene stays hidden until the callback between the two scalings shows it.
    getInScene()->setVisible(false);
    addChild(mask, kMaskZOrder, kMaskTag);

    // A duration of 1 s gives 0.5 s each way, with the swap at 0.5 s and finish() at 1 s.
    const float half = getDuration() / 2.f;
    getChildByTag(kMaskTag)->runAction(plat::Sequence::create(
        plat::ScaleTo::create(half, kMaskInnerScale), plat::CallFunc::create([this] { hideOutShowIn(); }),
        plat::ScaleTo::create(half, kMaskOuterScale), plat::CallFunc::create([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    plat::TransitionScene::onExit();
    // Each onEnter() adds a new mask under this tag, so the old one must go or a second entry
    // would leave two.
    removeChildByTag(kMaskTag, false);
}
