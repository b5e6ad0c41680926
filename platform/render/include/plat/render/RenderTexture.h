#pragma once
// RenderTexture: a picture that nodes are drawn into, shown as a node.
//
//  - create(w, h[, format]): w x h pixels (one unit is one pixel), cleared to
//    transparent black. RGB888 keeps the alpha opaque on every clear.
//  - begin() ... end(): between them, visit(node) draws a node and its
//    children with the node's own transform only (not its ancestors'), in the
//    texture's units (y up, origin at its bottom-left). end() draws what was
//    queued at once, so the pixels are there when it returns;
//    Renderer::render() afterwards is harmless ("render now").
//  - beginWithClear(r, g, b, a) clears first; clear(r, g, b, a) clears at once
//    (outside begin/end too). Colours 0..1, straight.
//  - Shown as a node: content size w x h, anchor at the centre; it draws its
//    picture over its content rectangle with premultiplied source-over. Its
//    sprite (getSprite()) carries the picture; setting the sprite's blend
//    function or opacity changes how it is shown.
//  - newImage() reads the pixels back upright (row 0 is the top), premultiplied.
//  - saveToFile(path, PNG, isRGBA): path absolute or a name in the writable
//    folder; RGB without alpha by default. Returns success; failures log.

#include <string>

#include "plat/render/Image.h"
#include "plat/render/Texture2D.h"
#include "plat/scene/Node.h"

namespace plat {

class Sprite;

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);
    ~RenderTexture() override;

    const char* typeName() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` into the texture (between begin and end).
    void visit(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }
    // Clears the whole texture to (r, g, b, a) now.
    void clear(float r, float g, float b, float a);
    void setClearColor(const Color4F& c) { clearColor_ = c; }
    const Color4F& getClearColor() const { return clearColor_; }

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    int getPixelsWide() const;
    int getPixelsHigh() const;

    // Upright copy of the pixels; the caller releases it. `flipImage` is kept
    // for code written against GL (whose read-back is bottom-up): the image
    // is upright either way.
    Image* newImage(bool flipImage = true) const;
    bool saveToFile(const std::string& path, Image::Format format = Image::Format::PNG,
                    bool isRGBA = false) const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    RenderTexture() = default;

private:
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    Texture2D::PixelFormat format_ = Texture2D::PixelFormat::RGBA8888;
    Color4F clearColor_{0.f, 0.f, 0.f, 0.f};
    bool drawing_ = false;
};

}  // namespace plat
