#pragma once
// Animate: plays an Animation on a Sprite.
//
//  - Duration: one pass × loops. Within a pass, frame i shows from the
//    moment its start (the delays of the frames before it) is reached, so
//    the first frame shows as soon as the action takes its first step and
//    the last frame stays when the action ends.
//  - Stop (at the end, or when the action is stopped early): with the
//    animation's restore flag set, the sprite gets back the frame it showed
//    when the action started.
//  - A target that is not a sprite is reported (assertion report) and left
//    alone.

#include <vector>

#include "plat/scene/Action.h"

namespace plat {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    ~Animate() override;

    const char* typeName() const override { return "Animate"; }
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_; }
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animate() = default;

private:
    Animation* animation_ = nullptr;
    std::vector<float> splitTimes_;  // start of each frame, 0..1 of a pass
    SpriteFrame* originalFrame_ = nullptr;
    int nextFrame_ = 0;
    int currentFrame_ = -1;
    unsigned executedLoops_ = 0;
};

}  // namespace plat
