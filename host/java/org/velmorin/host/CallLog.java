package org.velmorin.host;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Every call the game makes into the stand-in host classes, in order. Tests
 * read it back through JNI; the desktop host may print it.
 *
 * An entry is {role, method, arg0, arg1, ...}, the arguments as text
 * (String.valueOf). calls() gives them as "Role.method(arg0, arg1)".
 */
public final class CallLog {
    private static final List<String[]> entries = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String role, String method, Object... args) {
        String[] e = new String[2 + args.length];
        e[0] = role;
        e[1] = method;
        for (int i = 0; i < args.length; i++) e[2 + i] = String.valueOf(args[i]);
        entries.add(e);
    }

    public static synchronized String[] calls() {
        String[] out = new String[entries.size()];
        for (int i = 0; i < out.length; i++) out[i] = format(entries.get(i));
        return out;
    }

    /** The last entry as {role, method, args...}; empty when there is none. */
    public static synchronized String[] last() {
        return entries.isEmpty() ? new String[0] : entries.get(entries.size() - 1).clone();
    }

    public static synchronized int size() {
        return entries.size();
    }

    public static synchronized void clear() {
        entries.clear();
    }

    private static String format(String[] e) {
        return e[0] + "." + e[1] + "(" + String.join(", ", Arrays.asList(e).subList(2, e.length)) + ")";
    }
}
