package com.velmostudios.velmolib.ads;

import com.velmostudios.velmolib.desktop.Calls;

/**
 * There is no ad network on the desktop: every request fails at once and the banner has no size, so all flows go on.
 */
public final class AdsManager {
    private static final String NO_AD_AVAILABLE = "509";

    private AdsManager() {}

    public static void setup(String configPath, boolean userConsent) {
        Calls.report("AdsManager.setup", configPath, userConsent);
    }

    public static boolean showInterstitial() {
        for (int code : results("AdsManager.showInterstitial"))
            onInterstitialDone(code);
        return false;
    }

    public static boolean showRewarded() {
        for (int code : results("AdsManager.showRewarded"))
            onRewardedDone(code);
        return false;
    }

    public static boolean isInterstitialReady() { return flag("AdsManager.isInterstitialReady"); }

    public static boolean isRewardedReady() { return flag("AdsManager.isRewardedReady"); }

    public static void showBanner(String position) { Calls.report("AdsManager.showBanner", position); }

    public static void hideBanner() { Calls.report("AdsManager.hideBanner"); }

    public static void setBannerBackgroundColor(String color) {
        Calls.report("AdsManager.setBannerBackgroundColor", color);
    }

    public static boolean isBannerVisible() { return flag("AdsManager.isBannerVisible"); }

    public static float getBannerHeightPercent() { return size("AdsManager.getBannerHeightPercent"); }

    public static float getBannerWidthPercent() { return size("AdsManager.getBannerWidthPercent"); }

    public static float getScreenHeightInPixels() { return size("AdsManager.getScreenHeightInPixels"); }

    /** A scripted answer lists the codes to report, as in "0,-1" for an ad that is shown and then completed. */
    private static int[] results(String call) {
        String[] texts = Calls.answer(NO_AD_AVAILABLE, call).split(",");
        int[] codes = new int[texts.length];
        for (int i = 0; i < codes.length; i++)
            codes[i] = Integer.parseInt(texts[i]);
        return codes;
    }

    private static boolean flag(String call) { return Boolean.parseBoolean(Calls.answer("false", call)); }

    private static float size(String call) { return Float.parseFloat(Calls.answer("0", call)); }

    // Any thread. A full-screen ad reports 0 when it is on screen and then one closing code, or one failure code.

    public static native void onInterstitialDone(int code);

    public static native void onRewardedDone(int code);

    public static native void onBannerLoad();

    public static native void onInterstitialLoad();
}
