#include "ShareSnapshot.h"

#include <string>

#include "demoClass.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/RenderTexture.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/storage/FileUtils.h"

using namespace plat;

// The host shares the store, so a ratio that is no shrinking factor (not
// above 0, above 1, or not a number) is taken as 1, as the banner rule of
// every scene change takes it.
namespace {

float sceneScaleY(float ratio) { return ratio > 0.0f && ratio <= 1.0f ? ratio : 1.0f; }

}  // namespace

float storedSceneScaleY() { return sceneScaleY(demoClass::GetAdScaleRatio()); }

void saveShareSnapshot(Node* root) { saveShareSnapshot(root, demoClass::GetAdScaleRatio()); }

void saveShareSnapshot(Node* root, float restoredScaleY) {
    const Size win = Director::getInstance()->getWinSize();
    RenderTexture* picture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!picture || !scene || !root) return;

    picture->setPosition(Vec2(win.width / 2, win.height / 2));
    // The picture is taken at full height, without the banner's squeeze.
    scene->setScaleY(1.0f);
    picture->begin();
    picture->visit(root);
    Renderer::getInstance()->render();
    picture->end();
    scene->setScaleY(sceneScaleY(restoredScaleY));

    const std::string path = FileUtils::getInstance()->getWritablePath() + "Image_Save.png";
    Renderer::getInstance()->render();
    if (Image* image = picture->newImage(true)) {
        image->saveToFile(path, true);
        image->release();
    }
}
