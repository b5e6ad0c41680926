/*
 * Draws a rectangle of one colour over the layer's content size. The colour given at creation is
 * split: red, green and blue become the node's colour and alpha its opacity, and draw joins the
 * displayed values of both again. The resizing methods only set the content size, which draw reads
 * at each call.
 */
#include "plat/render/LayerColor.h"

#include "plat/render/Renderer.h"

namespace plat {

LayerColor* LayerColor::create() { return createWith<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* l = new LayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new LayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

// For example, Color4B(255, 0, 0, 128) becomes colour (255, 0, 0) with opacity 128.
bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

// The rectangle starts at the layer's own origin; transform places it on the target.
void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    renderer.drawSolidRect(Rect(0, 0, contentSize_.width, contentSize_.height),
                           Color4B(displayedColor_, displayedOpacity_), blend_, transform);
}

}  // namespace plat
