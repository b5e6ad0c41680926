#pragma once
// The analytics wrapper: each member calls the host analytics class's static
// method of the same name, "(Ljava/lang/String;)V", with its text as a new
// Java string, and relies on no result.
//
//  - sendScreen(name) first writes "called" (debug priority, tag
//    "GoogleAnalyticsJni"); setTrackerWithTrackingId writes nothing first.
//  - A host without the method (or the class): "Failed to find static method
//    of " + the method name, debug priority, tag "GoogleAnalyticsJni"; the
//    game goes on.
//
// Screens send "Velmorin : " + their class name when they are built
// (screenName() makes it). The launch names the tracker once.

#include <string>

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);

    // "Velmorin : " + className.
    static std::string screenName(const std::string& className);
};
