/*
 * Builds the end screen of the food chain and turns a press on one of its three buttons into a
 * scene change. createPlayArea stores the pictures, title and buttons in the FoodView and starts
 * their staggered growth from nothing. touchBegan later reads the same button pointers, so the
 * build has to come first.
 */
#include "FoodCompletion.h"

#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "CompletionParts.h"
#include "FoodView.h"
#include "LevelScreen.h"
#include "NightView.h"
#include "ParticleSetup.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/render/Sprite.h"

using namespace plat;

namespace {

// From scale 0, after `delay`, to 1.0 with a back-out ease.
void growIn(Node* node, float delay) { popIn(node, delay, FoodCompletion::kGrowSeconds); }

// A button is hit only once it has some size.
bool hits(const Sprite* button, const Vec2& point) {
    // The bounding box follows the current scale, so a button still growing answers only over the
    // size it has at that moment.
    return button->getScaleX() != 0.0f && button->getScaleY() != 0.0f &&
           button->getBoundingBox().containsPoint(point);
}

}  // namespace

void FoodCompletion::createPlayArea(FoodView& view) const {
    // 1. Background.
    view.makeBackground("Completion_Food_Bg.png");

    // 2. The four pictures, one after another.
    const float xs[4] = {160, 401, 637, 868};
    for (int i = 1; i <= 4; ++i) {
        Sprite* picture = addPicture(&view, formatString("FV_Completion_%d.png", i), Vec2(xs[i - 1], 171));
        // With the anchor at the bottom centre, y 171 is the lower edge and each picture grows
        // upwards from it.
        picture->setAnchorPoint(Vec2(0.5f, 0.0f));
        // Picture 1 starts at 0.9 s and picture 4 at 1.5 s, so the last one is full size at 2.0 s.
        growIn(picture, 0.7f + 0.2f * static_cast<float>(i));
        view.completionPictures[i] = picture;
    }

    // 3. The title: the picture in English, the translated text otherwise.
    const CompletionTitle title = addCompletionTitle(&view, "Level-Completed.png", static_cast<float>(kTitleFontSize),
                                                     kTitleWidth, Vec2(512, 621));
    view.titleSprite = title.picture;
    view.titleLabel = title.label;
    growIn(title.node(), kGrowDelay);

    // 4. Buttons, in this order.
    view.homeButton = addPicture(&view, "Setting_2.png", Vec2(512, 92));
    view.replayButton = addPicture(&view, "replay.png", Vec2(360, 92));
    view.nextButton = addPicture(&view, "Setting_6.png", Vec2(655, 92));
    for (Sprite* button : {view.homeButton, view.replayButton, view.nextButton}) growIn(button, kGrowDelay);

    // 5.
    view.particleLayer->ResetParticle(true, Vec2(512, 384), 1.0f);
}

void FoodCompletion::touchBegan(FoodView& view) const {
    Sprite* pressed = nullptr;
    for (Sprite* button : {view.replayButton, view.homeButton, view.nextButton}) {
        if (hits(button, view.touchPoint)) {
            pressed = button;
            break;
        }
    }
    // A touch beside the buttons, or before they have any size, changes nothing.
    if (!pressed) return;

    // The choice passes a createScene function, not a finished scene, so the two destinations not
    // chosen are never built here. Next is the remaining case once replay and home are ruled out;
    // a fourth button would need its own test.
    leaveByCompletionButton(&view, pressed,
                            pressed == view.replayButton ? &FoodView::createScene
                            : pressed == view.homeButton ? &LevelScreen::createScene
                                                         : &NightView::createScene);
}
