/*
 * Swaps a sprite's picture by starting a second action on the same target: initWithFile keeps the
 * file name and the duration, and startWithTarget builds the delayed one-frame animation from
 * them.
 */
#include "ImageChangeAction.h"

#include "plat/actions/DelayTime.h"
#include "plat/actions/Sequence.h"
#include "plat/scene/Node.h"
#include "plat/ui/Animate.h"
#include "plat/ui/Animation.h"

ImageChangeAction* ImageChangeAction::create(const std::string& fileName, float duration) {
    auto* action = new ImageChangeAction();
    if (action->initWithFile(fileName, duration)) {
        action->autorelease();
        return action;
    }
    // Not autoreleased at this point, so a failed object is deleted directly.
    delete action;
    return nullptr;
}

ImageChangeAction* ImageChangeAction::create(const std::string& fileName) { return create(fileName, 0.f); }

bool ImageChangeAction::initWithFile(const std::string& file, float duration) {
    if (!initWithDuration(duration)) return false;
    fileName = file;
    return true;
}

bool ImageChangeAction::initWithFile(const std::string& file) { return initWithFile(file, 0.f); }

void ImageChangeAction::startWithTarget(plat::Node* target) {
    // The base is started even for a null target; the animation needs a real one.
    plat::ActionInterval::startWithTarget(target);
    if (!target) return;
    plat::Animation* animation = plat::Animation::create();
    if (!animation->addSpriteFrameWithFile(fileName)) return;  // the image reader said why
    animation->setDelayPerUnit(0.1f);
    // With restoring on, the sprite would fall back to its old picture once the 0.1 s frame ended.
    animation->setRestoreOriginalFrame(false);
    target->runAction(plat::Sequence::create(plat::DelayTime::create(getDuration()), plat::Animate::create(animation)));
}

void ImageChangeAction::stop() { plat::ActionInterval::stop(); }

ImageChangeAction* ImageChangeAction::clone() { return create(fileName, getDuration()); }
