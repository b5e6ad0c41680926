#pragma once
// ImageChangeAction: a picture change inside an action sequence. When it
// starts on its target (a sprite), the target is made to run a sequence of
// its own: a delay of this action's duration, then a one-frame animation of
// `fileName` (0.1 s per frame, the previous frame not restored). The sprite
// shows the new picture from the end of that delay on and keeps it.
//
// The switch belongs to the target's own sequence: stopping this action
// does not cancel it, stopping all of the target's actions does. Since the
// target's sequence first steps on the frame after it was started, a
// duration of 0 changes the picture on the next frame, and a duration of
// 1.5 s changes it 1.5 s after the outer sequence reached the action.
// A picture that cannot be loaded is logged by the image reader; the target
// then keeps its picture and runs nothing extra.
//
// clone() is the class's own: a new ImageChangeAction with the same file and
// duration; through the engine's action interface it yields no action.

#include <string>

#include "plat/scene/Action.h"

class ImageChangeAction : public plat::ActionInterval {
public:
    // Null when initialisation fails.
    static ImageChangeAction* create(const std::string& fileName, float duration);
    // The instant form (duration 0); no screen uses it.
    static ImageChangeAction* create(const std::string& fileName);
    bool initWithFile(const std::string& fileName, float duration);
    bool initWithFile(const std::string& fileName);

    const char* typeName() const override { return "ImageChangeAction"; }

    void startWithTarget(plat::Node* target) override;
    // Only the base's work: the target's own sequence goes on.
    void stop() override;
    void update(float) override {}

    using plat::ActionInterval::clone;
    ImageChangeAction* clone();

    const std::string& getFileName() const { return fileName; }

    ImageChangeAction() = default;

private:
    std::string fileName;
};
