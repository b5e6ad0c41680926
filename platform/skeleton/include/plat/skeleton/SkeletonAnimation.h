#pragma once
// SkeletonAnimation: the skeleton node. It shows one skeleton made from a
// skeleton JSON file and its atlas, and plays animations on numbered tracks.
//
//  - create(json, atlas, scale): data read at that data scale (cached by
//    files and scale, SkeletonDataCache). Null, with one log line, when
//    either file is missing or malformed. The node starts in the setup pose
//    with no animation.
//  - It advances in its per-frame update, which it schedules itself when it
//    enters: update(dt) advances the tracks, poses the skeleton and
//    recomputes the world transforms. Bones and slots are read and written
//    between frames (findBone, findSlot).
//  - Tracks: see AnimationState (set, add with delay, clear; a non-looping
//    entry that has ended stays current holding its last pose; mix 0;
//    unknown names log and change nothing). Every set, add and clear is
//    recorded (kind "skeleton", "node" = the JSON file name as given).
//  - Drawing, y up in the node's space (the skeleton's origin is the node's
//    origin; content size stays 0): slots in draw order, each region or mesh
//    attachment textured from its atlas page with the colour node (displayed
//    colour and opacity) × skeleton × slot × attachment, and the slot's blend
//    mode (normal, additive, multiply, screen, for premultiplied textures).
//    Slots with alpha 0 draw nothing. Children with z >= 0 draw after the
//    skeleton, negative z before it. Dark colours (two-colour tint) are read
//    and animated but not drawn.
//  - getBoundingBox(): the box, in the parent's space, of every attachment of
//    the current pose (transparent slots included), through the node's
//    transform; a node showing nothing gives a zero-size box at its origin.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plat/core/Value.h"
#include "plat/render/Renderer.h"
#include "plat/scene/Node.h"
#include "plat/skeleton/AnimationState.h"
#include "plat/skeleton/Skeleton.h"
#include "plat/skeleton/SkeletonData.h"

namespace plat {

class Texture2D;

class SkeletonAnimation : public Node {
public:
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.f);
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.f) {
        return create(jsonFile, atlasFile, scale);
    }
    // From data already read; `name` stands for the file in traces and dumps.
    static SkeletonAnimation* createWithData(std::shared_ptr<SkeletonData> data, const std::string& name);

    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool initWithData(std::shared_ptr<SkeletonData> data, const std::string& name);
    using Node::init;

    const char* typeName() const override { return "SkeletonAnimation"; }
    // The JSON file name as given to create.
    const std::string& getFile() const { return file_; }

    // --- tracks ---------------------------------------------------------------
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    void clearTrack(int track = 0);
    void clearTracks();
    TrackEntry* getCurrent(int track = 0) const;
    AnimationClip* findAnimation(const std::string& name) const;
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    using EntryListener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const SkeletonEvent*)>;
    void setStartListener(EntryListener l) { onStart_ = std::move(l); }
    void setInterruptListener(EntryListener l) { onInterrupt_ = std::move(l); }
    void setEndListener(EntryListener l) { onEnd_ = std::move(l); }
    void setCompleteListener(EntryListener l) { onComplete_ = std::move(l); }
    void setDisposeListener(EntryListener l) { onDispose_ = std::move(l); }
    void setEventListener(EventListener l) { onEvent_ = std::move(l); }

    // --- skeleton ---------------------------------------------------------------
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    bool setSkin(const std::string& name);
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    void setToSetupPose() { skeleton_->setToSetupPose(); }
    void setBonesToSetupPose() { skeleton_->setBonesToSetupPose(); }
    void setSlotsToSetupPose() { skeleton_->setSlotsToSetupPose(); }
    void updateWorldTransform() { skeleton_->updateWorldTransform(); }
    Skeleton* getSkeleton() const { return skeleton_.get(); }
    AnimationState* getState() const { return state_.get(); }
    const SkeletonData* getSkeletonData() const { return data_.get(); }

    // --- node -------------------------------------------------------------------
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    Rect getBoundingBox() const override;

    // For dumps: "file"; "tracks": per track {"track", "name", "loop",
    // "time", "queued": [names]}; "slotAlphas": {slot: alpha} for every slot
    // whose alpha differs from the setup pose.
    ValueList describe() const;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

private:
    void loadTextures();
    void onStateEvent(TrackEntry* e, AnimationState::EventType type, const SkeletonEvent* ev);

    std::string file_;
    std::shared_ptr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Texture2D*> pages_;  // retained; null where the picture is missing
    float timeScale_ = 1.f;
    EntryListener onStart_, onInterrupt_, onEnd_, onComplete_, onDispose_;
    EventListener onEvent_;
    // Scratch space of draw().
    std::vector<float> world_;
    std::vector<TexturedVertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace plat
