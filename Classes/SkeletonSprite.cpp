/*
 * Makes a sprite that follows a bone by polling. Creation loads the picture, remembers the
 * skeleton node and schedules update(), and only then adds the sprite to the node. AttachBone must
 * follow, since update() returns at once while no bone is bound. After that each frame reads the
 * bone afresh, so a changed offset or switch takes effect on the next update.
 */
#include "SkeletonSprite.h"

#include "plat/core/Log.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/skeleton/Bone.h"
#include "plat/skeleton/SkeletonAnimation.h"

namespace {

template <class Init>
SkeletonSprite* makeOn(plat::SkeletonAnimation* node, Init init) {
    // The sprite is autoreleased only after init succeeds, so the failure path can delete it
    // directly. With a null node it is returned without a parent, and the caller has to add it.
    auto* sprite = new SkeletonSprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    if (node) node->addChild(sprite, 0);
    return sprite;
}

}  // namespace

SkeletonSprite::SkeletonSprite() { setClassName("SkeletonSprite"); }

SkeletonSprite* SkeletonSprite::create(const char* file, plat::SkeletonAnimation* node) {
    return makeOn(node, [&](SkeletonSprite* s) { return s->initWithFile(file, node); });
}

SkeletonSprite* SkeletonSprite::create(const char* file, const plat::Rect& rect, plat::SkeletonAnimation* node) {
    return makeOn(node, [&](SkeletonSprite* s) { return s->initWithFile(file, rect, node); });
}

SkeletonSprite* SkeletonSprite::create() { return plat::createWith<SkeletonSprite>(); }

bool SkeletonSprite::initWithFile(const char* file, plat::SkeletonAnimation* node) {
    if (!PLAT_ASSERT(file != nullptr, "Invalid filename for sprite")) return false;
    plat::Texture2D* texture = plat::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    plat::Size size = texture->getContentSize();
    if (!initWithTexture(texture, plat::Rect(0, 0, size.width, size.height))) return false;
    setPictureName(file);
    return finishInit(node);
}

bool SkeletonSprite::initWithFile(const char* file, const plat::Rect& rect, plat::SkeletonAnimation* node) {
    if (!PLAT_ASSERT(file != nullptr, "Invalid filename for sprite")) return false;
    plat::Texture2D* texture = plat::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    if (!initWithTexture(texture, rect)) return false;
    setPictureName(file);
    return finishInit(node);
}

bool SkeletonSprite::finishInit(plat::SkeletonAnimation* node) {
    skeletonNode = node;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const char* name) {
    // A failed lookup replaces an earlier binding with null, so a sprite that was riding a bone
    // stops following it.
    plat::Bone* found = (skeletonNode && name) ? skeletonNode->findBone(name) : nullptr;
    PLAT_ASSERT(found != nullptr, "Argument must be non-NULL, Can not find Bone");
    bone = found;
    boneName = name;
}

void SkeletonSprite::AttachBone(const char* name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

// Scale offsets are added, not multiplied: 0 keeps the bone's scale, and 0.2 on a bone of scale 1
// gives 1.2. They are stored even when the bone is not found.
void SkeletonSprite::AttachBone(const char* name, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(name, x, y);
    SetOffsetScaleX(scaleX);
    SetOffsetScaleY(scaleY);
    SetOffsetRotation(rotation);
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
    bool known = skeletonNode && skeletonNode->findAnimation(name) != nullptr;
    PLAT_ASSERT(known, "Invalid Animation Name");
    excludedAnimations.push_back(name);
}

void SkeletonSprite::update(float) {
    if (!boneName || !bone) return;
    if (attachedScaling) {
        // Crossed on purpose: the sprite's x follows the bone's y axis.
        setScaleX(bone->getWorldScaleY() + offsetScaleY);
        setScaleY(bone->getWorldScaleX() + offsetScaleX);
    }
    // With an offset of 90, a bone turned by 30 gives 60.
    if (attachedRotation) setRotation(offsetRotation - bone->getRotation());
    if (attachedPosition) setPosition(bone->getWorldX() + offsetX, bone->getWorldY() + offsetY);
}
