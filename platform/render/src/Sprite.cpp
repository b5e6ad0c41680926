/*
 * Shows a rectangle of a texture as a node. The creation paths that carry a picture lead to the
 * initWithTexture() overload taking a rectangle and a rotation, which sets the defaults, takes a
 * reference to the texture and sizes the node. Later changes go through setTexture(),
 * setTextureRect() or setSpriteFrame(), which keep the texture, rectangle, offset and untrimmed
 * size in step. On drawing, makeQuad() packs that state into a TextureQuad for the Renderer.
 */
#include "plat/render/Sprite.h"

#include "plat/core/Log.h"
#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramCache.h"
#include "plat/render/GLProgramState.h"
#include "plat/render/SpriteFrame.h"
#include "plat/render/SpriteFrameCache.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"

namespace plat {

namespace {

// The name a texture shows in dumps: the file part of the path it came from.
std::string pictureNameOf(const Texture2D* t) {
    if (!t) return "";
    const std::string& p = t->getPath();
    size_t slash = p.find_last_of('/');
    // "ui/hero.png" gives "hero.png"; a path without a slash is returned whole.
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

template <class F>
Sprite* makeSprite(F init) {
    // Runs the given init on a new sprite. On success the caller gets an autoreleased object and
    // must retain it to keep it; on failure the sprite is deleted and null returned.
    Sprite* s = new Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (programState_) programState_->release();
}

Sprite* Sprite::create() { return createWith<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        std::string msg = "Invalid spriteFrameName: " + name;
        // An unknown frame name is reported as an assertion and the caller still gets null, so the
        // result has to be checked.
        reportAssert(msg.c_str(), __FILE__, __func__, __LINE__);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

// Starts with no texture and an empty rectangle, so draw() does nothing until a picture is set.
// setTexture() recognises the empty rectangle and fills it in.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) {
        logModule("render", "Sprite: empty picture name");
        return false;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    Size s = tex->getContentSize();
    if (!initWithTexture(tex, Rect(0, 0, s.width, s.height))) return false;
    // Must follow initWithTexture(), which sets the name to the bare file part.
    pictureName_ = filename;
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) {
        logModule("render", "Sprite: empty picture name");
        return false;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    if (!initWithTexture(tex, rect)) return false;
    pictureName_ = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // This overload needs a texture for its size, while the one taking a rectangle accepts null.
    if (!texture) {
        logModule("render", "Sprite: no texture");
        return false;
    }
    Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    flippedX_ = flippedY_ = false;
    // A program state that is already set survives a second init.
    if (!programState_) {
        GLProgramState* st =
            GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        setGLProgramState(st);
    }
    // Retaining first matters when the same texture is passed again: releasing first could drop
    // its last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    pictureName_ = pictureNameOf(texture);
    setTextureRect(rect, rotated, rect.size);
    // Refreshes the colour that makeQuad() reads.
    updateColor();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logModule("render", "Sprite: no sprite frame");
        return false;
    }
    Texture2D* tex = frame->getTexture();
    if (!tex) return false;
    if (!initWithTexture(tex, frame->getRect(), frame->isRotated())) return false;
    // initWithTexture() took the trimmed rectangle as the full size; this call puts in the frame's
    // original size, offset and name.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        std::string msg = "Invalid spriteFrameName: " + name;
        reportAssert(msg.c_str(), __FILE__, __func__, __LINE__);
        return false;
    }
    return initWithSpriteFrame(frame);
}

// --- picture ---------------------------------------------------------------------

void Sprite::setTexture(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    // Returning before any change leaves the old picture in place when the load fails.
    if (!tex) return;  // logged by the image reader
    setTexture(tex);
    Size s = tex->getContentSize();
    // Shows the whole new picture, unlike the overload taking a texture, which keeps a rectangle
    // that is already set.
    setTextureRect(Rect(0, 0, s.width, s.height));
    pictureName_ = filename;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture != texture_) {
        if (texture) texture->retain();
        if (texture_) texture_->release();
        texture_ = texture;
    }
    pictureName_ = pictureNameOf(texture);
    // Only a rectangle empty in both directions is replaced, so swapping textures keeps the part
    // being shown. Null drops the texture but leaves the rectangle.
    if (texture && rect_.size.width == 0.f && rect_.size.height == 0.f) {
        Size s = texture->getContentSize();
        setTextureRect(Rect(0, 0, s.width, s.height));
    }
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // The rectangle holds the upright picture's size even when rotated; drawTexture() swaps the
    // sides when it addresses texels.
    rect_ = rect;
    rectRotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    // The offset is reset here, so a caller that needs one must set it after this call, as
    // setSpriteFrame() does.
    frameOffset_ = Vec2::ZERO;
    // The node takes the untrimmed size, so frames trimmed differently keep the same box and
    // anchor.
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    Texture2D* tex = frame->getTexture();
    if (!tex) return;
    // Keeps the frame alive while the sprite's state is being replaced from it.
    RefPtr<SpriteFrame> keep(frame);
    if (tex != texture_) setTexture(tex);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frameOffset_ = frame->getOffset();
    // The frame's own file name is preferred; a frame made from a texture has none and falls back
    // to the texture's path.
    pictureName_ = frame->getTextureFilename().empty() ? pictureNameOf(tex) : frame->getTextureFilename();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        std::string msg = "Invalid spriteFrameName: " + frameName;
        reportAssert(msg.c_str(), __FILE__, __func__, __LINE__);
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    // Builds a new autoreleased frame on each call, so two results cannot be compared by pointer;
    // use isFrameDisplayed() for that.
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, frameOffset_, untrimmedSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    // Offset and original size are not compared, so frames differing only in those count as the
    // same. Asking for the frame's texture may load it.
    return frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rectRotated_;
}

// --- drawing ---------------------------------------------------------------------

void Sprite::setGLProgramState(GLProgramState* state) {
    if (state == programState_) return;
    // The new state is retained before the old one is released.
    if (state) state->retain();
    if (programState_) programState_->release();
    programState_ = state;
}

GLProgram* Sprite::getGLProgram() const { return programState_ ? programState_->getGLProgram() : nullptr; }

void Sprite::setGLProgram(GLProgram* program) {
    // Null is ignored and the current program state stays.
    if (!program) return;
    setGLProgramState(GLProgramState::create(program));
}

// makeQuad() reads this copy and not the displayed values, so it must be refreshed whenever colour
// or opacity changes.
void Sprite::updateColor() { quadColor_ = Color4B(displayedColor_, displayedOpacity_); }

TextureQuad Sprite::makeQuad() const {
    TextureQuad q;
    q.texture = texture_;
    q.textureRect = rect_;
    q.rotated = rectRotated_;
    q.flipX = flippedX_;
    q.flipY = flippedY_;
    // A trimmed frame sits inside its untrimmed box, shifted by its offset.
    float x = (untrimmedSize_.width - rect_.size.width) * 0.5f + frameOffset_.x;
    // The trimmed part is centred in the box and then shifted. For a 100x80 box, a 60x40 rectangle
    // and offset (5, -10), the quad starts at x = 20 + 5 = 25 and y = 20 - 10 = 10.
    float y = (untrimmedSize_.height - rect_.size.height) * 0.5f + frameOffset_.y;
    q.quad = Rect(x, y, rect_.size.width, rect_.size.height);
    q.color = Color3B(quadColor_.r, quadColor_.g, quadColor_.b);
    q.opacity = quadColor_.a;
    q.blend = blend_;
    q.programState = programState_;
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || rect_.size.width <= 0.f || rect_.size.height <= 0.f) return;
    renderer.drawTexture(makeQuad(), transform);
}

}  // namespace plat
