package org.velmorin.host;

import java.util.ArrayList;
import java.util.List;
import org.velmorin.game.AndroidJNI;

/**
 * What the host does on its own: calls the game's natives, on the calling
 * thread or on a host thread of its own, as an Android host may. Also small
 * probes for tests (strings as Java sees them, live threads, typed calls).
 */
public final class HostDriver {
    private HostDriver() {}

    /**
     * Calls one native of AndroidJNI on this thread. Returns "" when it ran,
     * else the Throwable's text (an unbound native gives UnsatisfiedLinkError).
     */
    public static String callNative(String method, String arg) {
        try {
            switch (method) {
                case "ScaleMyView": AndroidJNI.ScaleMyView(arg); break;
                case "isAdColonyAdAvailable": AndroidJNI.isAdColonyAdAvailable(); break;
                case "AdColonyVideoShown": AndroidJNI.AdColonyVideoShown(); break;
                case "saveShareCallback": AndroidJNI.saveShareCallback(); break;
                default: return "no native " + method;
            }
            return "";
        } catch (Throwable t) {
            return t.toString();
        }
    }

    /** As callNative, on a new host thread named "AndroidHost"; waits for it to end. */
    public static String callNativeOnNewThread(String method, String arg) throws InterruptedException {
        final String[] result = {"not run"};
        Thread t = new Thread(() -> result[0] = callNative(method, arg), "AndroidHost");
        t.start();
        t.join();
        return result[0];
    }

    /** The string as it arrived, handed back. */
    public static String echo(String s) {
        return s;
    }

    /** The string's code points as "U+0041 U+1F600"; "null" for null. */
    public static String codePoints(String s) {
        if (s == null) return "null";
        StringBuilder b = new StringBuilder();
        s.codePoints().forEach(cp -> {
            if (b.length() > 0) b.append(' ');
            b.append(String.format("U+%04X", cp));
        });
        return b.toString();
    }

    /** A string holding the given code points (to check text coming back). */
    public static String fromCodePoints(int[] cps) {
        return new String(cps, 0, cps.length);
    }

    /** Names of the live threads. */
    public static String[] threadNames() {
        List<String> names = new ArrayList<>();
        for (Thread t : Thread.getAllStackTraces().keySet()) names.add(t.getName());
        return names.toArray(new String[0]);
    }

    /** The calling thread's name. */
    public static String currentThreadName() {
        return Thread.currentThread().getName();
    }

    /** Every primitive kind the helpers pass, printed back. */
    public static String describe(String s, int i, boolean z, float f, double d, long j) {
        CallLog.record("HostDriver", "describe", s, i, z, f, d, j);
        return s + "|" + i + "|" + z + "|" + f + "|" + d + "|" + j;
    }

    public static boolean isEven(int i) {
        return i % 2 == 0;
    }

    public static int twice(int i) {
        return 2 * i;
    }

    public static long plusOne(long j) {
        return j + 1;
    }

    public static float half(float f) {
        return f / 2;
    }

    public static double third(double d) {
        return d / 3;
    }

    /** A host method that throws. */
    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    /** A host method that returns null. */
    public static String nothing() {
        return null;
    }
}
