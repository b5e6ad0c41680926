/*
 * Defines globals the game shares and runs the launch that fills some of them before the first
 * scene is created. applicationDidFinishLaunching() settles the view, the language, the stored
 * flags, the text table and the layout values, then hands control to the director with the splash.
 * Store writes made here are each flushed, either by the small helpers or inside tidyUpStore().
 * Going to the background and coming back are mirrored calls on the director and the audio engine.
 */
#include "GameApplication.h"

#include "AlbumSlots.h"
#include "GoogleAnalytics.h"
#include "MultiLanguage.h"
#include "SplashActivity.h"
#include "demoClass.h"
#include "plat/audio/AudioEngine.h"
#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"
#include "plat/scene/Director.h"
#include "plat/scene/GLView.h"
#include "plat/scene/Scene.h"
#include "plat/storage/Device.h"
#include "plat/storage/Dictionary.h"
#include "plat/storage/UserDefault.h"

#ifndef VELMORIN_ANALYTICS_TRACKER_ID
#error "VELMORIN_ANALYTICS_TRACKER_ID comes from the build (Classes/CMakeLists.txt)"
#endif

// ---- The shared game state (see GameGlobals.h) -------------------------------

int LanguageID = 10;
// While non-null, this pointer owns one reference: the launch takes it with retain(), and whoever
// replaces or clears the pointer must release it first.
plat::Dictionary* towerPositions = nullptr;
bool isPlayBackground = true;
bool isPlayVocal = true;
bool isIphone5 = false;
int I5_Width = 0;
int RunningPhase = 1;
int Var_FoodView = 0;
bool isMainScreen = false;
bool isMultiLanguagePopupOpen = false;
bool isFirstTime = false;
plat::Vec2 s_tCurPos(0.f, 0.f);
float ScalePixels = 100.0f;
// The make-up choices start at 1 and the dress-up choices at 0. resetDressUpAndMakeupChoices()
// repeats these numbers, so a changed initial value has to be changed there as well.
int Makeup_cap = 1;
float Makeup_color = 0.2f;
int MAkeup_Beard = 1;
int Makeup_Eye_lens = 1;
int Makeup_Eye_brows = 1;
int Makeup_Mustache = 1;
int Dress_Up_Dress = 0;
int Dress_Up_Shose = 0;
int Dress_Up_cap = 0;
int Dress_up_glass = 0;
int Dress_up_Glovse = 0;
int whichLevel = 0;
bool isAlbumViewOpen = false;
bool AlbumView_del = false;
bool isDelete = false;
bool bath_view = false;

// The particle layers live with their screens: the level map's in
// LevelScreen.cpp, the tooth-brushing scene's in Brush_view.cpp, the album's
// in AlbumView.cpp.

void resetDressUpAndMakeupChoices() {
    Dress_Up_Dress = 0;
    Dress_Up_Shose = 0;
    Dress_Up_cap = 0;
    Dress_up_glass = 0;
    Dress_up_Glovse = 0;
    Makeup_cap = 1;
    Makeup_color = 0.2f;
    MAkeup_Beard = 1;
    Makeup_Eye_lens = 1;
    Makeup_Eye_brows = 1;
    Makeup_Mustache = 1;
}

void resetGameGlobalsForTest() {
    LanguageID = 10;
    // Gives back the reference taken at launch; clearing the pointer alone would leak the table.
    if (towerPositions) towerPositions->release();
    towerPositions = nullptr;
    isPlayBackground = true;
    isPlayVocal = true;
    isIphone5 = false;
    I5_Width = 0;
    RunningPhase = 1;
    Var_FoodView = 0;
    isMainScreen = false;
    isMultiLanguagePopupOpen = false;
    isFirstTime = false;
    s_tCurPos = plat::Vec2(0.f, 0.f);
    // The particle pointers are only cleared, not released: this function takes no part in owning
    // the layers.
    levle_screen_particl = nullptr;
    ScalePixels = 100.0f;
    resetDressUpAndMakeupChoices();
    whichLevel = 0;
    isAlbumViewOpen = false;
    AlbumView_del = false;
    isDelete = false;
    alabum_particl = nullptr;
    bath_view = false;
    bath_view_particl = nullptr;
}

// ---- The application object ----------------------------------------------------

namespace {

// Every launch write is flushed at once: the host reads the same store.
void setIntFlushed(const char* key, int value) {
    plat::UserDefault::getInstance()->setIntegerForKey(key, value);
    plat::UserDefault::getInstance()->flush();
}
void setBoolFlushed(const char* key, bool value) {
    plat::UserDefault::getInstance()->setBoolForKey(key, value);
    plat::UserDefault::getInstance()->flush();
}
void setFloatFlushed(const char* key, float value) {
    plat::UserDefault::getInstance()->setFloatForKey(key, value);
    plat::UserDefault::getInstance()->flush();
}

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

GameApplication* GameApplication::getRunning() {
    // The cast gives null both for an application object of another class and for a null instance,
    // so callers must test the result.
    return dynamic_cast<GameApplication*>(plat::Application::getInstance());
}

const char* GameApplication::trackerId() { return VELMORIN_ANALYTICS_TRACKER_ID; }

void GameApplication::initGLContextAttrs() {
    plat::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    plat::GLView::setGLContextAttrs(attrs);
}

// The order carries dependencies: the design resolution is set on the view ensured in step 1, and
// the globals are filled before the splash is created. Every path returns true.
bool GameApplication::applicationDidFinishLaunching() {
    plat::Director* director = plat::Director::getInstance();

    // 1. The view.
    if (!director->getOpenGLView()) director->setOpenGLView(plat::GLView::create(kViewName));

    // 2. The interface language, reported to the host.
    int picked = storedLanguagePick();
    // Zero is a valid language id, so the test is for a negative number, which stands for "nothing
    // picked". A stored 0 is therefore kept and does not fall through to the device language.
    LanguageID = picked >= 0 ? picked : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);

    // The leftovers of picture writes a kill interrupted (the store's own go
    // when it is read).
    AlbumSlots::removeInterruptedWrites();

    // 3.-5. Tidy-up, text table, tidy-up.
    tidyUpStore();
    // If the launch runs again in the same process, the earlier table's reference is dropped here
    // before the pointer is overwritten.
    if (towerPositions) towerPositions->release();
    towerPositions = plat::Dictionary::createWithContentsOfFile("MultiLanguage.plist");
    towerPositions->retain();
    // The first tidy-up left "SpineResetData" at 1000, so this one makes a single pass, for key
    // "1000", unless the stored bound has changed in between.
    tidyUpStore();

    // 6. Frame interval and statistics.
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);

    // 7. Design resolution.
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       plat::ResolutionPolicy::EXACT_FIT);

    // 8. Banner keys.
    setFloatFlushed("AdScaleRatio", 1.0f);
    setFloatFlushed("Scale_Ratio", 1.0f);
    setBoolFlushed("Ad_Gravity_Bottom", true);

    // 9. The wide-screen profile, on every device.
    isIphone5 = true;
    I5_Width = 110;

    // 10. Analytics.
    GoogleAnalytics::setTrackerWithTrackingId(trackerId());

    // 11. The banner rule for every later change, then the first scene.
    director->setSceneChangeHook(&demoClass::applyBannerRuleOnSceneChange);
    // Comes last because screens read the globals set above, such as LanguageID, towerPositions
    // and I5_Width.
    director->runWithScene(SplashActivity::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // Each pause has its counterpart in applicationWillEnterForeground(), in the same order.
    // Anything added here needs a matching resume there, or it stays stopped after the return.
    plat::Director::getInstance()->pause();
    plat::AudioEngine::getInstance()->pauseAllEffects();
    plat::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    plat::Director::getInstance()->resume();
    plat::AudioEngine::getInstance()->resumeAllEffects();
    plat::AudioEngine::getInstance()->resumeBackgroundMusic();
}

std::string GameApplication::getCurrentLanguageCode() const { return plat::Device::getLanguageCode(); }

// Asks the device on each call and ignores a stored pick, so the result can differ from
// LanguageID.
int GameApplication::getCurrentLanguageID() const { return languageIdForCode(getCurrentLanguageCode()); }

void GameApplication::ShowFullScreenAd() {
    plat::JniHelper::callStaticVoidMethod(plat::HostClasses::kEngineActivity, "showInterstitialAd",
                                          plat::JniSignature(plat::HostClasses::kNoArguments));
}

void GameApplication::tidyUpStore() {
    plat::UserDefault* store = plat::UserDefault::getInstance();
    int passes = 0;
    // The bound is inclusive: a stored 1002 gives passes for 1000, 1001 and 1002, a stored 1000
    // gives one pass, and anything lower gives none.
    for (int i = kTidyUpFirstKey; store->getIntegerForKey("SpineResetData") >= i; ++i) {
        // Reached only when another pass is still due. A bound of 1999 uses exactly 1000 passes
        // and ends without the log line; with 2000 the loop stops here at i = 2000.
        if (passes == kTidyUpMaxPasses) {
            plat::log("Store tidy-up: \"SpineResetData\" %d is past %d entries, the rest is left",
                      store->getIntegerForKey("SpineResetData"), kTidyUpMaxPasses);
            break;
        }
        // Two lookups are chained: the number is the key of a string, and that string completes
        // the key of the flag. An empty string leads to the bare key "SpineDataFlag_".
        std::string name = store->getStringForKey(plat::formatString("%d", i).c_str());
        store->setBoolForKey(("SpineDataFlag_" + name).c_str(), false);
        store->flush();
        ++passes;
    }
    // These writes also follow a loop that was cut short. The bound then drops back to 1000, so
    // entries past the limit are not picked up by the next call.
    setIntFlushed("SpineIndex", 1);
    setBoolFlushed("IsAppOpenFirsTime_Spine", false);
    setIntFlushed("SpineResetData", kTidyUpFirstKey);
}
