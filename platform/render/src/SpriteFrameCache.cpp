/*
 * Maps names to sprite frames and holds one reference per entry; lookups hand out plain pointers
 * that a caller must retain to keep past a removal.
 */
#include "plat/render/SpriteFrameCache.h"

#include "plat/render/SpriteFrame.h"

namespace plat {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // lives for the process
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released, so adding the same frame again under its name
    // cannot drop its last reference.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* f = it->second;
    frames_.erase(it);
    f->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied first, so no entry points at a frame being released.
    auto old = std::move(frames_);
    frames_.clear();
    for (auto& kv : old) kv.second->release();
}

}  // namespace plat
