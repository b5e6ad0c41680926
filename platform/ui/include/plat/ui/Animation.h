#pragma once
// Animation: the frames of a frame animation and their timing.
//
//  - Each frame lasts delayUnits × delayPerUnit seconds (1 unit per frame
//    unless given); the duration of one pass is the sum.
//  - loops: how many passes an Animate plays (default 1; 0 plays none and
//    ends at once on the last frame).
//  - restoreOriginalFrame: whether an Animate puts the sprite's frame from
//    before the animation back when it stops (default false).
//  - Frames made from a file use the whole picture through the texture
//    cache; a file that cannot be read is left out (the image reader logged
//    why) and addSpriteFrameWithFile returns false.

#include <string>
#include <vector>

#include "plat/core/Geometry.h"
#include "plat/core/Ref.h"

namespace plat {

class SpriteFrame;
class Texture2D;

class Animation : public Ref {
public:
    struct Frame {
        SpriteFrame* spriteFrame;  // retained by the animation
        float delayUnits;
    };

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
        return initWithSpriteFrames(frames, delayPerUnit, loops);
    }
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.f);
    bool addSpriteFrameWithFile(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One pass: total delay units × delay per unit.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    const std::vector<Frame>& getFrames() const { return frames_; }
    Animation* clone() const;

    Animation() = default;

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0.f;
    float totalDelayUnits_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace plat
