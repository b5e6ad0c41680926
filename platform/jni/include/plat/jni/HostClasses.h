#pragma once
// The host's Java classes, in one place: the class paths the game looks up,
// the signatures it calls them with, the roles the trace names them by and
// the natives the host calls back. The Java stand-ins under host/java (tests,
// desktop host) and a real Android host must use the same paths.
//
//   AppActivity      org/velmorin/game/AppActivity     the host activity
//   EngineActivity   org/velmorin/lib/EngineActivity   its base, the engine's activity
//   AndroidJNI       org/velmorin/game/AndroidJNI      the JNI gateway with the natives
//   Analytics        org/velmorin/game/Analytics       the analytics service
//
// On an Android build that exports the natives by name instead of
// registering them, their symbols follow from the AndroidJNI path:
// Java_org_velmorin_game_AndroidJNI_ScaleMyView and so on.

#include <map>
#include <string>

namespace plat {

struct HostClasses {
    static constexpr const char* kAppActivity = "org/velmorin/game/AppActivity";
    static constexpr const char* kEngineActivity = "org/velmorin/lib/EngineActivity";
    static constexpr const char* kAndroidJNI = "org/velmorin/game/AndroidJNI";
    static constexpr const char* kAnalytics = "org/velmorin/game/Analytics";

    // Signatures the host's methods are called with.
    // showMore, hideMore, mainScreenTrue, mainScreenFalse, getInstance.
    static constexpr const char* kReturnsAppActivity = "()Lorg/velmorin/game/AppActivity;";
    // call_multilang, SaveImageAndroidJNI, SaveImageToGallery,
    // setTrackerWithTrackingId, sendScreen; also the native ScaleMyView.
    static constexpr const char* kTakesString = "(Ljava/lang/String;)V";
    // showInterstitialAd; also the natives isAdColonyAdAvailable,
    // AdColonyVideoShown, saveShareCallback.
    static constexpr const char* kNoArguments = "()V";

    // Class path -> trace role: "AppActivity", "EngineActivity", "AndroidJNI",
    // "Analytics".
    static std::map<std::string, std::string> roles();
    // Hands roles() to JniHelper::setClassRoles.
    static void installRoles();
};

}  // namespace plat
