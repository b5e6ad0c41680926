/*
 * Ties one audio-engine effect to the run of an interval action: starting the action starts the
 * effect and keeps its id, and stopping the action hands that id back to the engine.
 */
#include "SoundAction.h"

#include "plat/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& fileName, float duration, int loop) {
    auto* action = new SoundAction();
    if (action->initWithFile(fileName, duration, loop)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool SoundAction::initWithFile(const std::string& file, float duration, int loopFlag) {
    // The base goes first, so when it fails the file name and flag stay unset and create() deletes
    // the object.
    if (!initWithDuration(duration)) return false;
    fileName = file;
    loop = loopFlag;
    return true;
}

void SoundAction::startWithTarget(plat::Node* target) {
    plat::ActionInterval::startWithTarget(target);
    // Each start overwrites the id, so stop() reaches the effect of the latest start.
    effectId = plat::AudioEngine::getInstance()->playEffect(fileName.c_str(), loop != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    plat::ActionInterval::stop();
    plat::AudioEngine::getInstance()->stopEffect(effectId);
}

SoundAction* SoundAction::clone() { return create(fileName, getDuration(), loop); }

SoundAction* SoundAction::reverse() { return create(fileName, getDuration(), loop); }
