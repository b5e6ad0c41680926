/*
 * Shows an animated skeleton as a scene node. The shared SkeletonData comes from SkeletonDataCache
 * or straight from the caller, and initWithData builds from it a private Skeleton (the pose) and
 * AnimationState (the tracks). In each frame update advances the tracks, applies them to the
 * skeleton and computes world transforms, which draw then turns into textured triangles. The atlas
 * textures sit in pages_, indexed by the page number of a region. Track methods pass straight
 * through to the state, whose events come back through onStateEvent to the callbacks set on the
 * node.
 */
#include "plat/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/skeleton/MeshAttachment.h"
#include "plat/skeleton/RegionAttachment.h"
#include "plat/skeleton/SkeletonDataCache.h"

namespace plat {

namespace {

// The source factor is ONE for additive and screen because alpha is already multiplied into the
// texels. NORMAL leaves the switch and shares the final return, as would a value outside the enum.
BlendFunc blendOf(SkeletonBlendMode mode) {
    // Textures hold premultiplied colours.
    switch (mode) {
        case SkeletonBlendMode::ADDITIVE: return {BlendFactor::ONE, BlendFactor::ONE};
        case SkeletonBlendMode::MULTIPLY: return {BlendFactor::DST_COLOR, BlendFactor::ONE_MINUS_SRC_ALPHA};
        case SkeletonBlendMode::SCREEN: return {BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_COLOR};
        case SkeletonBlendMode::NORMAL: break;
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128. The test is written as !(v > 0) so that NaN
// also ends up as 0, since casting NaN to an integer is undefined.
uint8_t toByte(float v) {
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    // The state's listeners point at this node: drop them before the entries go.
    if (state_) state_->setListener(nullptr);
    // Gives back the reference that loadTextures took for each page. Pages that failed to load are
    // null entries.
    for (Texture2D* t : pages_) {
        if (t) t->release();
    }
}

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createWith<SkeletonAnimation>(jsonFile, atlasFile, scale);
}

// The node goes to the autorelease pool only after a successful init, so a caller that wants to
// keep it must retain it or add it to a parent. A node that failed to init was never handed out
// and is deleted at once.
SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<SkeletonData> data, const std::string& name) {
    auto* node = new SkeletonAnimation();
    if (node->initWithData(std::move(data), name)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Nodes made with the same file pair and scale share one SkeletonData through the cache.
bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::shared_ptr<SkeletonData> data = SkeletonDataCache::instance().get(jsonFile, atlasFile, scale);
    if (!data) {
        logModule("skeleton", "no skeleton node for \"%s\" with \"%s\"", jsonFile.c_str(), atlasFile.c_str());
        return false;
    }
    return initWithData(std::move(data), jsonFile);
}

// Null data is refused before anything is built. The track, skeleton and drawing methods use
// state_ and skeleton_ without a check, so they may be called only after this has returned true.
bool SkeletonAnimation::initWithData(std::shared_ptr<SkeletonData> data, const std::string& name) {
    if (!data || !Node::init()) return false;
    // Set before loadTextures, which puts the name in its log lines.
    file_ = name;
    data_ = std::move(data);
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    state_->setTraceName(name);
    // The lambda captures this, which is why the destructor has to clear the listener.
    state_->setListener([this](TrackEntry* e, AnimationState::EventType type, const SkeletonEvent* ev) {
        onStateEvent(e, type, ev);
    });
    loadTextures();
    return true;
}

void SkeletonAnimation::loadTextures() {
    if (!data_->atlas) return;
    for (const AtlasPage& page : data_->atlas->pages()) {
        Texture2D* tex = nullptr;
        // The "#pma" suffix gives the premultiplied texture its own cache entry, apart from one
        // loaded from the same path in the ordinary way.
        if (page.pma) {
            // The picture already holds premultiplied colours: keep them as they are.
            const std::string key = page.path + "#pma";
            tex = TextureCache::getInstance()->getTextureForKey(key);
            if (!tex) {
                if (Image* img = Image::createWithImageFile(page.path)) {
                    // Has to happen before addImage, which creates the texture from the image as
                    // it is marked at that moment.
                    img->setPremultipliedAlpha(true);
                    tex = TextureCache::getInstance()->addImage(img, key);
                }
            }
        } else {
            tex = TextureCache::getInstance()->addImage(page.path);
        }
        if (!tex) logModule("skeleton", "%s: atlas page \"%s\" could not be read", file_.c_str(), page.path.c_str());
        if (tex) {
            // The atlas asks for its filter; nearest keeps texels exact.
            if (page.magFilter == "Nearest") tex->setAliasTexParameters();
            tex->retain();
        }
        // A failed page is stored as null rather than left out, so that pages_[region->page] still
        // hits the right texture for the pages after it.
        pages_.push_back(tex);
    }
}

// A callback that was never set is skipped. Only EVENT hands on the event data; the other kinds
// pass just the track entry.
void SkeletonAnimation::onStateEvent(TrackEntry* e, AnimationState::EventType type, const SkeletonEvent* ev) {
    switch (type) {
        case AnimationState::START: if (onStart_) onStart_(e); break;
        case AnimationState::INTERRUPT: if (onInterrupt_) onInterrupt_(e); break;
        case AnimationState::END: if (onEnd_) onEnd_(e); break;
        case AnimationState::COMPLETE: if (onComplete_) onComplete_(e); break;
        case AnimationState::DISPOSE: if (onDispose_) onDispose_(e); break;
        case AnimationState::EVENT: if (onEvent_) onEvent_(e, ev); break;
    }
}

// --- tracks ------------------------------------------------------------------------------

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    return state_->setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_->addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTrack(int track) { state_->clearTrack(track); }
void SkeletonAnimation::clearTracks() { state_->clearTracks(); }
TrackEntry* SkeletonAnimation::getCurrent(int track) const { return state_->getCurrent(track); }
AnimationClip* SkeletonAnimation::findAnimation(const std::string& name) const { return data_->findAnimation(name); }

// --- skeleton ------------------------------------------------------------------------------

Bone* SkeletonAnimation::findBone(const std::string& name) const { return skeleton_->findBone(name); }
Slot* SkeletonAnimation::findSlot(const std::string& name) const { return skeleton_->findSlot(name); }

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (skeleton_->setSkin(name)) return true;
    logModule("skeleton", "%s: no skin \"%s\"", file_.c_str(), name.c_str());
    return false;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_->setAttachment(slotName, attachmentName);
}

// --- node --------------------------------------------------------------------------------------

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The order matters: time moves first, then the tracks pose the bones, and only then can world
// transforms be computed from that pose. A time scale of 0 freezes the tracks, yet the pose is
// still applied.
void SkeletonAnimation::update(float dt) {
    state_->update(dt * timeScale_);
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

// Walks the slots in draw order and gathers their triangles into one batch for as long as texture
// and blend mode stay the same. Only neighbouring slots are merged, so the back to front order is
// kept.
void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
    const Color3B nodeColor = getDisplayedColor();
    const float nodeAlpha = getDisplayedOpacity() / 255.f;
    const Color4F& sk = skeleton_->getColor();

    Texture2D* batchTex = nullptr;
    BlendFunc batchBlend;
    // Sends the batch and empties the buffers. The first visible slot also triggers it, with
    // batchTex still null, and then nothing is drawn.
    auto flush = [&]() {
        if (!indices_.empty() && batchTex) {
            renderer.drawTriangles(batchTex, vertices_.data(), vertices_.size(), indices_.data(), indices_.size(),
                                   batchBlend, transform);
        }
        vertices_.clear();
        indices_.clear();
    };

    for (const Slot* slot : skeleton_->getDrawOrder()) {
        const Attachment* att = slot->getAttachment();
        if (!att || !slot->getBone().isActive()) continue;
        const AtlasRegion* region = nullptr;
        const Color4F* attColor = nullptr;
        const float* uvs = nullptr;
        const uint16_t* tris = nullptr;
        size_t vertexCount = 0, triCount = 0;
        // Two triangles that share the edge from corner 0 to corner 2.
        static const uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};
        if (att->getType() == AttachmentType::REGION) {
            const auto* r = static_cast<const RegionAttachment*>(att);
            region = r->region;
            attColor = &r->color;
            world_.resize(8);
            r->computeWorldVertices(slot->getBone(), world_.data());
            uvs = r->getUVs();
            tris = kQuad;
            vertexCount = 4;
            triCount = 6;
        } else {
            // Whatever is not a region is taken to be a mesh, so a third attachment type would
            // need a branch of its own here.
            const auto* m = static_cast<const MeshAttachment*>(att);
            region = m->region;
            attColor = &m->color;
            vertexCount = m->vertexCount();
            world_.resize(vertexCount * 2);
            m->computeWorldVertices(*skeleton_, *slot, world_.data());
            uvs = m->getUVs().data();
            tris = m->triangles.data();
            triCount = m->triangles.size();
        }
        // The cast turns a negative page number into a huge one, so a single comparison covers
        // both ends of the range.
        if (!region || static_cast<size_t>(region->page) >= pages_.size()) continue;
        Texture2D* tex = pages_[static_cast<size_t>(region->page)];
        if (!tex) continue;

        const Color4F& sc = slot->getColor();
        // Node, skeleton, slot and attachment each contribute a factor, so one zero among them
        // hides the slot.
        const float a = nodeAlpha * sk.a * sc.a * attColor->a;
        if (a <= 0.f) continue;
        const Color4B colour(toByte(nodeColor.r / 255.f * sk.r * sc.r * attColor->r),
                             toByte(nodeColor.g / 255.f * sk.g * sc.g * attColor->g),
                             toByte(nodeColor.b / 255.f * sk.b * sc.b * attColor->b), toByte(a));
        const BlendFunc blend = blendOf(slot->getData().blendMode);

        // Indices are 16 bits wide. With 65000 vertices waiting, a mesh of 600 would reach 65600,
        // so the batch is sent first and numbering restarts at 0.
        if (tex != batchTex || blend != batchBlend || vertices_.size() + vertexCount > 65535) {
            flush();
            batchTex = tex;
            batchBlend = blend;
        }
        // Shifts the attachment's own indices to its place in the batch: with 4 vertices already
        // there, the quad becomes 4, 5, 6, 6, 7, 4.
        const auto base = static_cast<uint16_t>(vertices_.size());
        for (size_t i = 0; i < vertexCount; ++i) {
            TexturedVertex v;
            v.position = Vec2(world_[i * 2], world_[i * 2 + 1]);
            v.texCoord = Vec2(uvs[i * 2], uvs[i * 2 + 1]);
            v.color = colour;
            vertices_.push_back(v);
        }
        for (size_t i = 0; i < triCount; ++i) indices_.push_back(static_cast<uint16_t>(base + tris[i]));
    }
    // The last batch has no later slot to push it out.
    flush();
}

// Without a skeleton or any bounds, an empty rectangle at the node's origin is transformed
// instead.
Rect SkeletonAnimation::getBoundingBox() const {
    Rect local;
    if (!skeleton_ || !skeleton_->getBounds(local)) local = Rect(0, 0, 0, 0);
    return getNodeToParentTransform().apply(local);
}

ValueList SkeletonAnimation::describe() const {
    ValueList out;
    out.emplace_back("file", file_);
    ValueVector tracks;
    for (int i : state_->getTrackIndices()) {
        const TrackEntry* e = state_->getCurrent(i);
        ValueVector queued;
        // Follows the chain of entries waiting behind the current one on this track.
        for (const TrackEntry* n = e->getNext(); n; n = n->getNext()) queued.emplace_back(n->getAnimationName());
        tracks.emplace_back(ValueList{{"track", i},
                                      {"name", e->getAnimationName()},
                                      {"loop", e->getLoop()},
                                      {"time", e->getTrackTime()},
                                      {"queued", queued}});
    }
    out.emplace_back("tracks", tracks);
    ValueList alphas;
    for (const auto& s : skeleton_->getSlots()) {
        // Lists only slots whose alpha differs from their setup value, which keeps the result
        // short.
        if (s->getColor().a != s->getData().color.a) alphas.emplace_back(s->getName(), s->getColor().a);
    }
    out.emplace_back("slotAlphas", alphas);
    return out;
}

}  // namespace plat
