package com.corvanta.Tenkoro;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the game's activity when the bridge is tested on the desktop: every method the
 * native side calls is here with its signature, records what it was given and answers with a
 * value the test can check; fireCallBack calls back from a thread of its own, as the store does.
 */
public class Tenkoro {
    private static Tenkoro activity;
    private static final List<String> calls = new ArrayList<>();
    private static int activityFetches;
    private long callBackObj;

    public static synchronized Object getJavaActivity() {
        ++activityFetches;
        if (activity == null) activity = new Tenkoro();
        return activity;
    }

    /** How many times the activity has been asked for: the native side asks before every call. */
    public static synchronized int activityFetches() {
        return activityFetches;
    }

    private static void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) line.append('|').append(arg);
        synchronized (calls) {
            calls.add(line.toString());
        }
    }

    /** Every call since the last look, one a line. */
    public static String takeCalls() {
        synchronized (calls) {
            String joined = String.join("\n", calls);
            calls.clear();
            return joined;
        }
    }

    public void setCallBackObj(long obj) {
        callBackObj = obj;
        record("setCallBackObj", obj);
    }

    public int drawWebView(String url, int slot, int x, int y, int width, int height) {
        record("drawWebView", url, slot, x, y, width, height);
        return slot + 100;
    }

    public void hiddenWebView(int slot, int hidden) {
        record("hiddenWebView", slot, hidden);
    }

    public void removeWebView(int slot) {
        record("removeWebView", slot);
    }

    public static void execOpenURL(String url) {
        record("execOpenURL", url);
    }

    public void execOpenSpecialTweet(String message, String picture, String link, int studentId) {
        record("execOpenSpecialTweet", message, picture, link, studentId);
    }

    public void execInAppPurchase(String productId) {
        record("execInAppPurchase", productId);
    }

    public void getPurchaseItemInfoListAsync(String productIds) {
        record("getPurchaseItemInfoListAsync", productIds);
    }

    public void execOpenAppLinkAlet(String first, String second, String message, int alertId) {
        record("execOpenAppLinkAlet", first, second, message, alertId);
    }

    public static void fireCallBack(String event, String data, int value)
            throws InterruptedException {
        long target = ((Tenkoro) getJavaActivity()).callBackObj;
        Thread thread = new Thread(() -> onSingletonCallBack(target, event, data, value));
        thread.start();
        thread.join();
    }

    public static native void onSingletonCallBack(long callBackObj, String event, String data,
                                                  int value);
}
