/*
 * Builds a scene whose content size is the Director's window size, read once during init.
 */
#include "plat/scene/Scene.h"

#include "plat/scene/Director.h"

namespace plat {

Scene* Scene::create() { return createWith<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace plat
