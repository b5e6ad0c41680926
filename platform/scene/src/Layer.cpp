/*
 * Creates a node as large as the window, whose position refers to its corner, not its centre.
 */
#include "plat/scene/Layer.h"

#include "plat/scene/Director.h"

namespace plat {

Layer* Layer::create() { return createWith<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace plat
