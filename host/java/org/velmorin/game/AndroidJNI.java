package org.velmorin.game;

import org.velmorin.host.CallLog;

/**
 * Stand-in of the host's JNI gateway: share sheet and gallery, and the
 * callbacks into the game, declared native (the game registers them).
 */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String fileName) {
        CallLog.record("AndroidJNI", "SaveImageAndroidJNI", fileName);
    }

    public static void SaveImageToGallery(String fileName) {
        CallLog.record("AndroidJNI", "SaveImageToGallery", fileName);
    }

    /** Banner scaling: a decimal whole number n, the scene to (n + 1) / 100 of its height. */
    public static native void ScaleMyView(String n);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();
}
