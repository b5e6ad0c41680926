#pragma once
// What the host's native callbacks of AndroidJNI do in the game. The natives
// themselves (host/AndroidJNI.h) only note the call and hand these to the
// main loop; these run there, on the game's one thread.
//
//  ScaleMyView(text)        n = parseBannerNumber(text); ScalePixels = n + 1;
//                           demoClass::ScaleMyView_Global(); "%d View Scale" with n.
//                           A number the banner cannot mean - below 0 (a zero
//                           or negative height) or past the int range - is
//                           logged and changes nothing: ScalePixels, the scene
//                           and "Scale_Ratio" keep what they had.
//  isAdColonyAdAvailable()  message box "AdColony ad Available" (title and text);
//                           bool "isAdColonyAdAvailable" = true, flushed.
//  AdColonyVideoShown()     message box "AdColony Video Compelte" (title and text);
//                           bool "isAdColonyAdAvailable" = false, flushed. Nothing is granted.
//  saveShareCallback()      "Sharing Done" to the debug log.

#include <optional>
#include <string>

class HostCallbacks {
public:
    HostCallbacks() = delete;

    static void ScaleMyView(const std::string& text);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();

    // The host's decimal number as C's atoi reads it: leading blanks, an
    // optional sign, digits up to the first other character; no digits give
    // 0. Empty when the digits leave the int range.
    static std::optional<int> parseBannerNumber(const std::string& text);
};
