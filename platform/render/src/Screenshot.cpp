/*
 * Draws a node tree or the running scene into a new Image by rendering it again, not by reading
 * back the screen. The capture functions return null if the image cannot be set up; otherwise the
 * caller must release the result, as saveScreenshot() does after writing it.
 */
#include "plat/render/Screenshot.h"

#include <cmath>

#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"

namespace plat {

Image* captureNode(Node* root, int frameWidth, int frameHeight, const Size& designSize) {
    return Renderer::getInstance()->renderFrameToImage(root, frameWidth, frameHeight, designSize);
}

Image* captureRunningScene() {
    Director* d = Director::getInstance();
    GLView* view = d->getOpenGLView();
    Scene* scene = d->getRunningScene();
    // Without a view there is no frame size to follow, so the window size serves as both pixel and
    // design size, one pixel per unit.
    if (!view) {
        Size win = d->getWinSize();
        return captureNode(scene, static_cast<int>(win.width), static_cast<int>(win.height), win);
    }
    Size frame = view->getFrameSize();
    int w = static_cast<int>(std::lround(frame.width)), h = static_cast<int>(std::lround(frame.height));
    Image* img = new Image();
    if (!img->initWithSize(w, h)) {
        delete img;
        return nullptr;
    }
    // Design units onto the view port (exact fit: the whole frame), y down.
    const Rect& vp = view->getViewPortRect();
    // With h = 640, a view port origin y of 40 and a scale of 2, design y = 0 lands on row 600 and
    // y = 280 on row 40.
    AffineTransform proj{view->getScaleX(), 0.f, 0.f, -view->getScaleY(), vp.origin.x,
                         static_cast<float>(h) - vp.origin.y};
    Renderer* r = Renderer::getInstance();
    r->pushTarget(reinterpret_cast<uint32_t*>(img->getData()), w, h, proj);
    // Covers the whole frame, so any bars outside the view port come out black, as does the entire
    // image when no scene is running.
    r->clear(Color4F(0, 0, 0, 1));
    if (scene) r->visit(scene, proj);
    r->popTarget();
    img->setPremultipliedAlpha(true);
    return img;
}

bool saveScreenshot(const std::string& path) {
    Image* img = captureRunningScene();
    if (!img) {
        logModule("render", "Screenshot: nothing to capture for \"%s\"", path.c_str());
        return false;
    }
    bool ok = img->saveToFile(path, true);
    img->release();
    return ok;
}

}  // namespace plat
