/*
 * Plays an Animation's frames on a Sprite over a timed interval. Initialising turns the frame
 * delays into start fractions within one pass, starting resets the playback counters, and each
 * update maps the interval's progress to a pass and then to a frame. If the animation asks for it,
 * the frame the sprite had at the start is held from start to stop and then put back.
 */
#include "plat/ui/Animate.h"

#include <cmath>

#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/render/SpriteFrame.h"
#include "plat/ui/Animation.h"

namespace plat {

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    if (a->initWithAnimation(animation)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!PLAT_ASSERT(animation != nullptr, "Animate: animation must not be null")) return false;
    float single = animation->getDuration();
    // The interval covers all the loops: a 0.6 s animation with 3 loops runs for 1.8 s. The
    // animation is retained only once this has succeeded.
    if (!ActionInterval::initWithDuration(single * static_cast<float>(animation->getLoops()))) return false;
    animation->retain();
    animation_ = animation;

    splitTimes_.clear();
    float units = 0.f;
    float total = animation->getTotalDelayUnits();
    for (const Animation::Frame& f : animation->getFrames()) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5. With a zero total every start
        // is 0, so the first update goes straight to the last frame.
        splitTimes_.push_back(total > 0.f ? units / total : 0.f);
        units += f.delayUnits;
    }
    return true;
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    Animation* r = Animation::create();
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) r->addSpriteFrame(it->spriteFrame, it->delayUnits);
    r->setDelayPerUnit(animation_->getDelayPerUnit());
    r->setLoops(animation_->getLoops());
    r->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(r);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    PLAT_ASSERT(sprite != nullptr, "Animate: the target must be a Sprite");
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getSpriteFrame();
        if (originalFrame_) originalFrame_->retain();
    }
    nextFrame_ = 0;
    currentFrame_ = -1;
    executedLoops_ = 0;
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        // Done ahead of the base stop, so the restore does not depend on what that does to
        // target_.
        if (animation_->getRestoreOriginalFrame() && originalFrame_) sprite->setSpriteFrame(originalFrame_);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;

    unsigned loops = animation_->getLoops();
    // At t = 1 the wrap is skipped, as fmod would give 0 and match the first frame instead of the
    // last. Before that, 3 loops at t = 0.5 give 1.5: pass 1, halfway through.
    if (t < 1.f && loops > 0) {
        // Which pass we are in, and how far into it.
        float scaled = t * static_cast<float>(loops);
        auto pass = static_cast<unsigned>(scaled);
        if (pass > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = pass;
        }
        t = std::fmod(scaled, 1.f);
    }

    // The latest frame whose start has been reached (several at once after a
    // long step: only the last is shown).
    int count = static_cast<int>(frames.size());
    int reached = -1;
    // Searching from nextFrame_ means a frame already shown in this pass is not set again.
    for (int i = nextFrame_; i < count && splitTimes_[static_cast<size_t>(i)] <= t; ++i) reached = i;
    if (reached < 0) return;
    sprite->setSpriteFrame(frames[static_cast<size_t>(reached)].spriteFrame);
    currentFrame_ = reached;
    nextFrame_ = reached + 1;
}

}  // namespace plat
