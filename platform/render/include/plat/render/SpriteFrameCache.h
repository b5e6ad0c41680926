#pragma once
// SpriteFrameCache: sprite frames by name.

#include <map>
#include <string>

namespace plat {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Retains the frame; a frame already under `name` is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when missing (no log here: the callers report it).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    std::map<std::string, SpriteFrame*> frames_;
};

}  // namespace plat
