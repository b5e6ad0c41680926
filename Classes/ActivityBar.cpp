/*
 * Builds a progress bar in two parts: the front timer is a child of the back sprite, so moving or
 * scaling the back carries the bar along. Callers fill it through the timer's percentage.
 */
#include "ActivityBar.h"

#include "CommonFunctions.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

ActivityBar createActivityBar(Node* parent, const char* backPicture, const char* frontPicture,
                              const Vec2& position, int zOrder) {
    ActivityBar out;
    out.back = createSprite(parent, backPicture, position, zOrder);
    // With no back to hold the timer, both pointers stay null.
    if (!out.back) return out;
    Sprite* front = Sprite::create(frontPicture);
    if (!PLAT_ASSERT(front != nullptr, "Invalid filename for sprite")) front = Sprite::create();
    out.bar = ProgressTimer::create(front);
    const Size size = out.back->getContentSize();
    out.bar->setPosition(Vec2(size.width / 2, size.height / 2));
    out.bar->setType(ProgressTimer::Type::BAR);
    out.bar->setMidpoint(Vec2(0, 1));
    out.bar->setBarChangeRate(Vec2(1, 0));
    out.bar->setPercentage(0);
    out.back->addChild(out.bar);
    return out;
}
