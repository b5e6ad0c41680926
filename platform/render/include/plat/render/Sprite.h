#pragma once
// Sprite: a node that draws a rectangle of a texture.
//
//  - Pictures come by file (an asset name or an absolute path, through the
//    texture cache), by texture, or by sprite frame. A file or frame that
//    cannot be had gives null from create (one log line, from the image
//    reader or the frame lookup); the caller decides what to do.
//  - The texture rectangle is in the texture's pixels, top-left origin. A
//    rectangle reaching past the picture's edge keeps its size; the part
//    outside shows the edge texels (clamped sampling).
//  - The content size is the rectangle's size (the untrimmed size for frames).
//  - Changing the picture (setTexture, setTextureRect, setSpriteFrame) keeps
//    the node's program state, blend function, colour and flips.
//  - The blend function is per sprite: premultiplied source-over by default;
//    (ZERO, ZERO) clears the pixels it covers.
//  - getPictureName() is the file name the picture came from (as given by the
//    caller), kept up to date on every picture change, for dumps; "" for a
//    texture that did not come from a file.
//  - A sprite does not cascade opacity or colour by default.

#include <string>

#include "plat/core/Color.h"
#include "plat/render/Renderer.h"
#include "plat/scene/Node.h"

namespace plat {

class GLProgram;
class GLProgramState;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Logs the assertion report "Invalid spriteFrameName: <name>" and gives
    // null when the frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    // Every initialiser ends here.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    const char* typeName() const override { return "Sprite"; }

    // --- picture -------------------------------------------------------------
    // A new picture by file: the whole picture, the content size follows.
    // A file that cannot be read leaves the sprite as it was (logged).
    virtual void setTexture(const std::string& filename);
    // A new texture; the rectangle becomes the whole texture when the sprite
    // had none (keeps the rectangle otherwise, as the engine's sprites do).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // A new frame of the current picture (caller does not own it: autoreleased).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    const std::string& getPictureName() const { return pictureName_; }
    void setPictureName(const std::string& n) { pictureName_ = n; }

    // --- drawing -------------------------------------------------------------
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The node's program state (the default sprite program until replaced).
    GLProgramState* getGLProgramState() const { return programState_; }
    void setGLProgramState(GLProgramState* state);
    GLProgram* getGLProgram() const;
    // A new state for `program`.
    void setGLProgram(GLProgram* program);

    // The colour the quad is drawn with: displayed colour and opacity.
    void updateColor() override;
    const Color4B& getQuadColor() const { return quadColor_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The quad this sprite draws (tests, subclasses that draw it their way).
    TextureQuad makeQuad() const;

    Sprite();
    ~Sprite() override;

protected:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    Size untrimmedSize_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool flippedX_ = false;
    bool flippedY_ = false;
    GLProgramState* programState_ = nullptr;
    Color4B quadColor_;
    std::string pictureName_;
};

}  // namespace plat
