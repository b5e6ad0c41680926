/*
 * Builds a completion screen's title as a picture or a fitted label, and swaps scenes when a
 * completion button is tapped. The title's two pointers are alternatives: addCompletionTitle sets
 * at most one, and node() returns the picture if there is one, else the label.
 */
#include "CompletionParts.h"

#include "ActivityScreen.h"
#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "MultiLanguage.h"
#include "TransitionRoundFade.h"
#include "plat/render/Sprite.h"
#include "plat/scene/Director.h"
#include "plat/ui/Label.h"

using namespace plat;

namespace {

constexpr int kEnglish = 13;

}  // namespace

Node* CompletionTitle::node() const {
    if (picture) return picture;
    return label;
}

CompletionTitle addCompletionTitle(Node* parent, const char* englishPicture, float fontSize, float fitWidth,
                                   const Vec2& at) {
    CompletionTitle title;
    if (LanguageID == kEnglish) {
        title.picture = addPicture(parent, englishPicture, at);
        return title;
    }
    title.label =
        Label::createWithSystemFont(VuoMultiLanguageString("Level Completed"), "Arial Rounded MT Bold", fontSize);
    title.label->setPosition(at);
    parent->addChild(title.label, 0);
    // wrapText reads only the width, so the label's own height just fills the Size. A label 400
    // wide at size 40 with fitWidth 300 drops to 300 / 400 * 40 = 30.
    wrapText(title.label, Size(fitWidth, title.label->getContentSize().height));
    return title;
}

void leaveByCompletionButton(Node* screen, Node* button, Scene* (*next)()) {
    Var_FoodView = 0;
    stopScreen(screen);
    playEffect("tap button.mp3");
    TapEffect(button);
    // Built only now: the next screen's build comes after this one stopped.
    Director::getInstance()->replaceScene(TransitionRoundFade::create(kCompletionFadeSeconds, next()));
}
