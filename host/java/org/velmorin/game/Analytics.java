package org.velmorin.game;

import org.velmorin.host.CallLog;

/** Stand-in of the host's analytics service. */
public class Analytics {
    public static void setTrackerWithTrackingId(String trackingId) {
        CallLog.record("Analytics", "setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        CallLog.record("Analytics", "sendScreen", screenName);
    }
}
