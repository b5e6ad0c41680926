package org.velmorin.game;

import org.velmorin.host.CallLog;
import org.velmorin.lib.EngineActivity;

/**
 * Stand-in of the host activity: the cross-promotion button and popup and the
 * interface language. The static calls hand back the one activity object, as
 * the real host does; the game drops it.
 */
public class AppActivity extends EngineActivity {
    private static final AppActivity instance = new AppActivity();

    public static AppActivity showMore() {
        CallLog.record("AppActivity", "showMore");
        return instance;
    }

    public static AppActivity hideMore() {
        CallLog.record("AppActivity", "hideMore");
        return instance;
    }

    public static AppActivity mainScreenTrue() {
        CallLog.record("AppActivity", "mainScreenTrue");
        return instance;
    }

    public static AppActivity mainScreenFalse() {
        CallLog.record("AppActivity", "mainScreenFalse");
        return instance;
    }

    public static AppActivity getInstance() {
        CallLog.record("AppActivity", "getInstance");
        return instance;
    }

    public static void call_multilang(String languageId) {
        CallLog.record("AppActivity", "call_multilang", languageId);
    }
}
