/*
 * Holds an ordered list of sprite frames, each with a delay in units, plus the settings for
 * playing them. The adding methods and clone all end in addSpriteFrame, which keeps the reference
 * counts and the running delay total in step with the list.
 */
#include "plat/ui/Animation.h"

#include <cmath>

#include "plat/render/SpriteFrame.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"

namespace plat {

Animation* Animation::create() { return createWith<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return createWith<Animation>(frames, delayPerUnit, loops);
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

Animation::~Animation() {
    // One release per entry: a frame added twice was retained twice. Entries are never null,
    // because addSpriteFrame drops null frames.
    for (Frame& f : frames_) f.spriteFrame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    // The negated test also catches NaN. A negative, NaN or infinite delay becomes 0, which keeps
    // the total finite input by input and free of negative parts.
    if (!(delayUnits >= 0.f) || !std::isfinite(delayUnits)) delayUnits = 0.f;
    frame->retain();
    frames_.push_back({frame, delayUnits});
    totalDelayUnits_ += delayUnits;
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* tex = TextureCache::getInstance()->addImage(file);
    if (!tex) return false;
    // Made from the file name, so sprites showing it know their picture.
    SpriteFrame* frame = SpriteFrame::create(file, Rect(Vec2::ZERO, tex->getContentSize()));
    if (!frame) return false;
    frame->setTexture(tex);
    addSpriteFrame(frame);
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    Animation* a = create();
    // The copy shares the sprite frames but has its own list, so adding frames to one leaves the
    // other alone.
    for (const Frame& f : frames_) a->addSpriteFrame(f.spriteFrame, f.delayUnits);
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

}  // namespace plat
