#pragma once
// SoundAction: a sound effect inside an action sequence. An interval action
// of the given duration that plays `fileName` when it starts (looping when
// `loop` is nonzero; pitch 1, pan 0, gain 1) and stops that effect when it
// stops: at the end of its duration, or at once when its runner or the
// sequence holding it is stopped. A clip longer than the duration is cut at
// its end; a looping one plays for exactly the duration; one of duration 0
// starts and stops in the same step, so nothing is heard. The target node is
// not touched.
//
// clone() and reverse() are the class's own (not the engine action's): each
// gives a new SoundAction with the same file, duration and loop flag (the
// reverse plays the same sound forwards). Copying or reversing through the
// engine's action interface (a Sequence's clone or reverse) yields no action.

#include <string>

#include "plat/scene/Action.h"

class SoundAction : public plat::ActionInterval {
public:
    // Null when initialisation fails.
    static SoundAction* create(const std::string& fileName, float duration, int loop);
    bool initWithFile(const std::string& fileName, float duration, int loop);

    const char* typeName() const override { return "SoundAction"; }

    void startWithTarget(plat::Node* target) override;
    void stop() override;
    // Nothing changes while it runs.
    void update(float) override {}

    // The engine's copy and reverse (null) stay reachable through the base.
    using plat::ActionInterval::clone;
    using plat::ActionInterval::reverse;
    SoundAction* clone();
    SoundAction* reverse();

    const std::string& getFileName() const { return fileName; }
    // The id of the effect it started; 0 until it starts.
    unsigned int getID() const { return effectId; }
    // The loop flag.
    int getIDD() const { return loop; }

    SoundAction() = default;

private:
    std::string fileName;
    unsigned int effectId = 0;
    int loop = 0;
};
