#include "CommonFunctions.h"

#include <memory>

#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/scene/Layer.h"
#include "plat/skeleton/SkeletonAnimation.h"
#include "plat/skeleton/SkeletonData.h"
#include "plat/ui/Label.h"

using namespace plat;

// --- design factors --------------------------------------------------------------------

float designFactorX() {
    Size win = Director::getInstance()->getWinSize();
    return win.width / (win.height > win.width ? 768.f : 1024.f);
}

float designFactorY() {
    Size win = Director::getInstance()->getWinSize();
    return win.height / (win.width > win.height ? 768.f : 1024.f);
}

float designScreenScale() { return (designFactorX() + designFactorY()) / 2.f; }

// --- sprites -----------------------------------------------------------------------------

namespace {

// The sprite for `file` (or a rectangle of it); an empty sprite when the
// picture cannot be had, so that the caller's layout goes on.
Sprite* spriteFor(const std::string& file, const Rect* rect) {
    Sprite* sprite = rect ? Sprite::create(file, *rect) : Sprite::create(file);
    if (!PLAT_ASSERT(sprite != nullptr, "Invalid filename for sprite")) sprite = Sprite::create();
    return sprite;
}

Sprite* addSprite(Node* parent, const std::string& file, const Rect* rect, const Vec2& position, int zOrder) {
    if (!PLAT_ASSERT(parent != nullptr, "Argument must be non-NULL, parent")) return nullptr;
    Sprite* sprite = spriteFor(file, rect);
    sprite->setPosition(position);
    // Only layers are laid out in design units; children of sprites and
    // skeletons live in their parent's own pixels.
    if (dynamic_cast<Layer*>(parent) != nullptr) {
        sprite->setScaleX(POSX);
        sprite->setScaleY(POSY);
    }
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position) {
    return addSprite(parent, file, nullptr, position, 0);
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position, int zOrder) {
    return addSprite(parent, file, nullptr, position, zOrder);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int zOrder) {
    return addSprite(parent, file, nullptr, Vec2(x, y), zOrder);
}

Sprite* createSprite(Node* parent, const std::string& file, const Rect& rect, float x, float y) {
    return addSprite(parent, file, &rect, Vec2(x, y), 0);
}

// --- skeletons ---------------------------------------------------------------------------

SkeletonAnimation* createSkeletonAnimation(Node* parent, const char* jsonFile, const char* atlasFile, float scale,
                                           const Vec2& position, int zOrder) {
    if (!PLAT_ASSERT(parent != nullptr, "Argument must be non-NULL, parent")) return nullptr;
    const std::string json = jsonFile ? jsonFile : "";
    const std::string atlas = atlasFile ? atlasFile : "";
    SkeletonAnimation* node = SkeletonAnimation::create(json, atlas, 1.0f);
    if (!PLAT_ASSERT(node != nullptr, "Invalid skeleton file or atlas for skeleton animation")) {
        // No bones, slots or animations: every later set, add or bone look-up
        // is a logged no-op instead of a crash.
        node = SkeletonAnimation::createWithData(std::make_shared<SkeletonData>(), json);
    }
    node->setScale(scale);
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}

float GetAnimationDuration(SkeletonAnimation* node, const char* name) {
    if (!node || !name) return 0.f;
    const SkeletonData* data = node->getSkeletonData();
    if (!data) return 0.f;
    for (const auto& animation : data->animations) {
        if (animation->getName() == name) return animation->getDuration();
    }
    return 0.f;
}

// --- taps and pulses ---------------------------------------------------------------------

void TapSound() { AudioEngine::getInstance()->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f); }

void TapEffect(Node* node) {
    if (!node) return;
    const float s = screenScale;
    auto* pulse = Sequence::create(ScaleTo::create(0.2f, s * 1.1f), ScaleTo::create(0.2f, s));
    node->runAction(EaseBackOut::create(pulse));
}

void ScaleInOutEffect(Node* node, float delay) {
    if (!node || node->getActionByTag(kScaleInOutTag) != nullptr) return;
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    auto* pulse = Sequence::create(ScaleTo::create(0.5f, sx + 0.1f, sy + 0.1f), ScaleTo::create(0.5f, sx, sy));
    // The largest unsigned count: the pulse lasts the node's whole life.
    auto* action = Sequence::create(DelayTime::create(delay), Repeat::create(pulse, 4294967295u));
    action->setTag(kScaleInOutTag);
    node->runAction(action);
}

// --- labels ------------------------------------------------------------------------------

void wrapText(Label* label, const Size& size) {
    if (!label) return;
    const float fontSize = label->getSystemFontSize();
    const float width = label->getContentSize().width;
    // An empty label has no width to fit.
    if (!(width > 0.f)) return;
    const float fitting = (size.width / width) * fontSize;
    // At or past one point above the current size the label stays as it is;
    // below one point there is no font size to take. Both tests also keep
    // the conversion to int in range.
    if (!(fitting < fontSize + 1.f) || !(fitting >= 1.f)) return;
    const int n = static_cast<int>(fitting);
    if (static_cast<float>(n) < fontSize) label->setSystemFontSize(static_cast<float>(n));
}

// --- jelly effects -----------------------------------------------------------------------

void MyEffect::BouncingJelly(Sprite* sprite, float d, float delay) {
    if (!sprite) return;
    const float px = POSX, py = POSY;
    sprite->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(d, 1.2f * px, 0.9f * py),
                                       ScaleTo::create(d, 0.85f * px, py),
                                       JumpBy::create(2.f * d, Vec2::ZERO, 25.f * py, 1), ScaleTo::create(d, px, py)));
}

void MyEffect::SmartJelly(Sprite* sprite, float a, float b) {
    if (!sprite) return;
    const float px = POSX, py = POSY;
    sprite->runAction(
        Sequence::create(ScaleTo::create(b, px, 0.4f * py), EaseBackOut::create(ScaleTo::create(a, px, py))));
}

void MyEffect::SimpleJelly(Sprite* sprite, float d, float) {
    if (!sprite) return;
    sprite->runAction(Sequence::create(ScaleTo::create(d, 1.2f), ScaleTo::create(d, 1.f, 1.2f),
                                       ScaleTo::create(d, 1.2f, 1.f), ScaleTo::create(d, 1.f, 1.2f),
                                       ScaleTo::create(d, 1.f)));
}

void MyEffect::ShakingJelly(Sprite* sprite, float d, float delay) {
    if (!sprite) return;
    const float px = POSX, py = POSY, s = screenScale;
    sprite->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(d, s * 1.2f),
                                       ScaleTo::create(d, px, 1.2f * py), ScaleTo::create(d, 1.2f * px, py),
                                       ScaleTo::create(d, px, 1.2f * py), ScaleTo::create(d, s)));
}
