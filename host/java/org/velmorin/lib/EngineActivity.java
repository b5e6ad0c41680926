package org.velmorin.lib;

import org.velmorin.host.CallLog;

/** Stand-in of the engine's host activity, the base of the game's activity. */
public class EngineActivity {
    public static void showInterstitialAd() {
        CallLog.record("EngineActivity", "showInterstitialAd");
    }

    /** An instance method, for calls through an activity object. */
    public void setKeepScreenOn(boolean on) {
        CallLog.record("EngineActivity", "setKeepScreenOn", on);
    }
}
