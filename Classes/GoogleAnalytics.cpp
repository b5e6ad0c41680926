/*
 * Forwards tracker and screen names to the host's static Java methods through one shared helper,
 * which logs a failed lookup and returns normally.
 */
#include "GoogleAnalytics.h"

#include "plat/core/Log.h"
#include "plat/jni/HostClasses.h"
#include "plat/jni/JniHelper.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void callAnalytics(const char* method, const std::string& text) {
    // The method name doubles as the Java lookup key, so the strings passed in must match the host
    // class exactly.
    bool found = plat::JniHelper::callStaticVoidMethod(plat::HostClasses::kAnalytics, method,
                                                       plat::JniSignature(plat::HostClasses::kTakesString),
                                                       text);
    if (!found) plat::androidLog(plat::LogPriority::DEBUG, kTag, "Failed to find static method of %s", method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) { callAnalytics("setTrackerWithTrackingId", id); }

void GoogleAnalytics::sendScreen(const std::string& name) {
    plat::androidLog(plat::LogPriority::DEBUG, kTag, "called");
    callAnalytics("sendScreen", name);
}

// Only builds the text; the caller still has to pass it to sendScreen().
std::string GoogleAnalytics::screenName(const std::string& className) { return "Velmorin : " + className; }
