#pragma once
// The application object: made once by the native entry (plain allocation,
// never deleted) and driven by the engine: initGLContextAttrs() before the GL
// view exists, applicationDidFinishLaunching() once on the main-loop thread,
// then any number of background / foreground changes.
//
// The launch, in this order:
//   1. a GL view named "AndroidSampleProject" when the director has none
//      (a host that makes its own view first keeps it);
//   2. LanguageID: the stored pick (see MultiLanguage.h), else the device
//      language; reported to the host with demoClass::My_LanguageCodeIs;
//   3. the store tidy-up (below);
//   4. towerPositions = "MultiLanguage.plist", retained for the run (a
//      missing file gives an empty table);
//   5. the tidy-up again;
//   6. statistics off, frame interval 1/60 s (the float 0.016666668);
//   7. design resolution 1024 x 768, exact fit;
//   8. "AdScaleRatio" 1.0, "Scale_Ratio" 1.0, "Ad_Gravity_Bottom" true, each
//      write flushed;
//   9. isIphone5 = true, I5_Width = 110, on every device;
//  10. the analytics tracker (trackerId(), a build setting);
//  11. the banner rule on every later scene change (demoClass::
//      applyBannerRuleOnSceneChange as the director's scene-change hook), then
//      the splash as the first scene;
//  12. true.
//
// The tidy-up: for i = 1000 while the stored int "SpineResetData" >= i (read
// again before every pass): bool "SpineDataFlag_<string stored under "<i>">"
// = false, flush. Then "SpineIndex" = 1, "IsAppOpenFirsTime_Spine" = false,
// "SpineResetData" = 1000, each flushed. The bound comes from a store the
// host shares, so one block runs at most kTidyUpMaxPasses passes (i never
// nears INT_MAX); a larger bound is logged and the block goes on to its end.
//
// Background: director paused, then all effects, then the music. Foreground:
// director resumed, then all effects, then the music - whatever
// isPlayBackground says: a muted player stays silent as the music volume
// stays 0. Nothing is saved.
//
// getCurrentLanguageCode() is the device query plat::Device::getLanguageCode()
// (hosts set the device language there); getCurrentLanguageID() maps it
// through kLanguageCodes.

#include <string>

#include "GameGlobals.h"
#include "plat/scene/Application.h"

class GameApplication : public plat::Application {
public:
    static constexpr const char* kViewName = "AndroidSampleProject";
    static constexpr float kDesignWidth = 1024.f;
    static constexpr float kDesignHeight = 768.f;
    static constexpr int kTidyUpFirstKey = 1000;
    static constexpr int kTidyUpMaxPasses = 1000;

    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Red, green, blue, alpha 8 bits, depth 24, stencil 8.
    void initGLContextAttrs() override;

    std::string getCurrentLanguageCode() const override;
    // The device language as a language id (13 when unknown). No side effects.
    int getCurrentLanguageID() const;
    // The host's interstitial advertisement: the engine activity's static
    // "showInterstitialAd" "()V" (silent when the host lacks it).
    void ShowFullScreenAd();

    // The running application object when it is a GameApplication, else null.
    static GameApplication* getRunning();
    // The tracker identifier this build was configured with.
    static const char* trackerId();
    // One tidy-up block (see above).
    static void tidyUpStore();
};
