/*
 * Sends the game's requests to the host's static Java methods and squeezes scenes vertically to
 * leave room for a banner. The host requests go through two small helpers that fix the signature,
 * except the full-screen ad, which goes through the application object. For the banner,
 * ScaleMyView_Global works out a factor, animates the running scene and stores the factor;
 * applyBannerRuleOnSceneChange later reads it back for the next scene. The stored "Scale_Ratio" is
 * the only link between the two.
 */
#include "demoClass.h"

#include <algorithm>
#include <cmath>

#include "GameApplication.h"
#include "GameGlobals.h"
#include "SplashActivity.h"
#include "plat/actions/ScaleActions.h"
#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/storage/UserDefault.h"

using plat::HostClasses;
using plat::JniHelper;
using plat::JniSignature;

namespace {

// The activity's promotion calls hand back the activity; it is dropped here.
void callActivity(const char* method) {
    // JNI matches the return type as part of the signature, so a void method would not be found
    // through this helper.
    JniHelper::callStaticObjectMethod(HostClasses::kAppActivity, method,
                                      JniSignature(HostClasses::kReturnsAppActivity));
}

void callWithText(const char* className, const char* method, const std::string& text) {
    JniHelper::callStaticVoidMethod(className, method, JniSignature(HostClasses::kTakesString), text);
}

bool bannerAtBottom() { return plat::UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom"); }

// Used by all three paths of ScaleMyView_Global that store a factor; the key must stay the one
// GetAdScaleRatio reads.
void storeRatio(float s) {
    plat::UserDefault::getInstance()->setFloatForKey("Scale_Ratio", s);
    plat::UserDefault::getInstance()->flush();
}

}  // namespace

void demoClass::VUOPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::VUOPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::VUOPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::My_LanguageCodeIs(int id) {
    callWithText(HostClasses::kAppActivity, "call_multilang", plat::formatString("%d", id));
}

void demoClass::Open_Share_Sheet() { callWithText(HostClasses::kAndroidJNI, "SaveImageAndroidJNI", "Image_Save.png"); }

void demoClass::saveToGallry(std::string fileName) {
    callWithText(HostClasses::kAndroidJNI, "SaveImageToGallery", fileName);
}

void demoClass::ShowFullScreenAd() {
    if (GameApplication* app = GameApplication::getRunning()) app->ShowFullScreenAd();
}

float demoClass::GetAdScaleRatio() { return plat::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"); }

void demoClass::Photo_Save() {}

float demoClass::bannerFactor() {
    // The same share of the height whichever side the banner is on.
    float s = ScalePixels / 100.0f;
    // Written as a negation so that NaN is caught too. 85 gives 0.85 and is kept; 120 gives 1.2
    // and becomes 1.
    if (!(s <= 1.0f)) {
        plat::log("Banner factor %f would enlarge the scene; 1 is used", static_cast<double>(s));
        s = 1.0f;
    }
    return s;
}

namespace {

// The first scene of the process is the splash, and nothing ever returns to it.
bool isSplash(const plat::Scene* scene) {
    // Only direct children are searched, so the splash layer must sit directly under its scene.
    for (const plat::Node* child : scene->getChildren())
        if (dynamic_cast<const SplashActivity*>(child)) return true;
    return false;
}

}  // namespace

void demoClass::ScaleMyView_Global() {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    const bool bottom = bannerAtBottom();
    const float s = bannerFactor();
    // Tested before the anchor is touched, so the splash keeps its anchor as well as its scale.
    if (scene && isSplash(scene)) {
        plat::log("Scale : %f", s);
        plat::log("Banner scaling during the splash: the factor waits for the next scene change");
        storeRatio(s);
        return;
    }
    // Set before the equal-scale test below, so a banner that changes side at the same factor
    // still moves the fixed edge.
    if (scene) scene->setAnchorPoint(bottom ? plat::Vec2(0.5f, 1.0f) : plat::Vec2(0.5f, 0.0f));
    plat::log("Scale : %f", s);
    if (!scene) {
        plat::log("Banner scaling before the first scene: the factor waits for the next scene change");
        storeRatio(s);
        return;
    }
    if (scene->getScaleY() == s) return;
    // Each shrink starts from full height: going from 0.9 to 0.8, the scene first jumps back to 1.
    scene->setScaleY(1.0f);
    scene->runAction(plat::ScaleTo::create(0.5f, 1.0f, s));
    storeRatio(s);
}

void demoClass::applyBannerRuleOnSceneChange(plat::Scene* outgoing, plat::Scene* incoming) {
    if (outgoing) {
        // The actions stop first, because a ScaleTo still running would overwrite the scale set on
        // the next line.
        outgoing->stopAllActions();
        outgoing->setScaleY(1.0f);
    }
    if (!incoming) return;
    // An absent key reads as 0, which fails the test below, so the incoming scene gets scale 1.
    float ratio = GetAdScaleRatio();
    if (!(ratio > 0.0f && ratio <= 1.0f)) {  // NaN and infinities too
        plat::log("Stored \"Scale_Ratio\" %f is no scale, 1 is used", static_cast<double>(ratio));
        ratio = 1.0f;
    }
    incoming->setScaleY(1.0f);
    incoming->setScaleY(ratio);
}
