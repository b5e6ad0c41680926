/*
 * Builds the blender scene with the lid on the cup and waits for one touch on the switch, which
 * starts the shake, its sounds and the timed hand-over together. dragState plays no part: the
 * action running on the background turns later touches away, through FoodView::isBusy.
 */
#include "FoodMixer.h"

#include "CommonFunctions.h"
#include "FoodMilkshake.h"
#include "FoodView.h"
#include "plat/actions/Actions.h"
#include "plat/core/Log.h"
#include "plat/audio/AudioEngine.h"
#include "plat/render/Sprite.h"
#include "plat/ui/Animate.h"
#include "plat/ui/ProgressTimer.h"

using namespace plat;

// The corner scales with POSX and POSY; the 80 x 80 size does not.
Rect FoodMixer::switchBox() { return Rect(483 * POSX, 151 * POSY, 80, 80); }

void FoodMixer::createPlayArea(FoodView& view) const {
    view.Mixture_And_Bg_For_Peace();
    view.lid->setPosition(Vec2(520, 439));
    view.markers[1]->setVisible(false);
    view.arrow = milkshake::unscaledSprite(view, "fv_arrow.png", Vec2(744 * POSX, 283 * POSY), 0);
    ScaleInOutEffect(view.arrow, 1.0f);
}

void FoodMixer::touchBegan(FoodView& view) const {
    if (!switchBox().containsPoint(view.touchPoint)) return;
    const int step = view.getStep().number;
    // 1-3. The switch works once: busy until the step is replaced.
    view.arrow->setVisible(false);
    // The delay outlasts the hand-over at 4.8 s, so isBusy holds until then.
    view.background->runAction(DelayTime::create(kRunningBusySeconds));
    view.milkLevel->setPercentage(0);
    // 4. The shake turns in the cup.
    Sprite* juice = milkshake::unscaledSprite(view, formatString("FV_CV_%d_JuiceAni_1.png", step), juiceSpot(), 0);
    // The pass ends at 0.18 + 6 x 0.38 = 2.46 s, before the burst at 3.5 s.
    juice->runAction(Sequence::create(
        DelayTime::create(0.18f),
        Animate::create(milkshake::frames(
            [step](int i) { return formatString("FV_CV_%d_JuiceAni_%d.png", step, i); }, 1, 6, 0.38f))));
    // 5-8.
    milkshake::finish(view, FoodKind::Mixer);
    AudioEngine::getInstance()->playEffect("mixer on off.mp3", false, 1.0f, 0.0f, 1.0f);
    milkshake::playAfter(view, "Mixer Run sound.mp3", 0.15f, 5.47f);
}
