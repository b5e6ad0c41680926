#pragma once
// The game's only door to the host: static calls of the host's Java classes
// (their paths and signatures are in plat/jni/HostClasses.h), and the banner
// scaling that the host's ScaleMyView asks for.
//
// Every host call is fire-and-forget. The method is looked up by class, name
// and signature at the moment of the call; a host without it makes the call
// do nothing and log nothing. Texts go over as new Java strings; no local
// reference outlives a call.
//
//   VUOPromotion_ShowMoreButton()        AppActivity "showMore"
//   VUOPromotion_HideMoreButton()        AppActivity "hideMore"
//   VUOPromotion_ShowHomeScreenPopup(b)  AppActivity "mainScreenTrue" / "mainScreenFalse"
//   getInstance()                        AppActivity "getInstance"
//       all four "()L<AppActivity>;", the returned activity dropped
//   My_LanguageCodeIs(id)                AppActivity "call_multilang" "(Ljava/lang/String;)V",
//                                        the id in decimal ("13")
//   Open_Share_Sheet()                   AndroidJNI "SaveImageAndroidJNI" "(Ljava/lang/String;)V",
//                                        "Image_Save.png"
//   saveToGallry(name)                   AndroidJNI "SaveImageToGallery" "(Ljava/lang/String;)V"
//   ShowFullScreenAd()                   the application object's ShowFullScreenAd:
//                                        EngineActivity "showInterstitialAd" "()V"
//   GetAdScaleRatio()                    no host call: the stored float "Scale_Ratio" (0 when absent)
//   Photo_Save()                         names no host method and does nothing: the album's
//                                        gallery save goes through saveToGallry
//
// Banner scaling (ScaleMyView_Global, run on the main loop after the host's
// ScaleMyView has set ScalePixels):
//  - banner at the bottom ("Ad_Gravity_Bottom" true): the running scene is
//    anchored at its top centre (0.5, 1) and s = ScalePixels / 100;
//  - banner at the top (false): anchored at its bottom centre (0.5, 0) and
//    s = ScalePixels / 100 as well: the same share of the height as at the
//    bottom, so the scene shrinks downwards and frees the top strip the
//    banner needs. ScalePixels is at least 1 (the host's number is checked,
//    see HostCallbacks.h), so s > 0;
//  - banner scaling only ever shrinks: in either case a factor above 1 is
//    logged and taken as 1 (a huge one would make the scene millions of
//    times taller);
//  - "Scale : %f" with s to the debug log; when the scene's vertical scale is
//    already exactly s nothing more happens; otherwise the vertical scale is
//    set to 1, a 0.5 s ScaleTo (1, s) starts on the scene and "Scale_Ratio"
//    = s is stored and flushed;
//  - with no running scene yet (a banner that arrives before the first
//    frame), or while the first scene of the process (the splash) runs, only
//    "Scale_Ratio" = s is stored and flushed (and logged): the splash is
//    never scaled, the next scene change applies it.
//
// The banner rule on scene changes (applyBannerRuleOnSceneChange, the
// director's scene-change hook, which runs on every change after the first
// scene, after a transition's finish reset): the outgoing scene stops its own
// actions and gets vertical scale 1; the incoming one (the transition itself
// when the change goes through one) gets vertical scale 1 and then the stored
// "Scale_Ratio". A stored ratio that is no shrinking factor (not above 0, or
// above 1, or not finite: the host shares the store) is logged and taken
// as 1.

#include <string>

namespace plat {
class Scene;
}

class demoClass {
public:
    demoClass() = delete;

    static void VUOPromotion_ShowMoreButton();
    static void VUOPromotion_HideMoreButton();
    static void VUOPromotion_ShowHomeScreenPopup(bool show);
    static void getInstance();
    static void My_LanguageCodeIs(int id);
    static void Open_Share_Sheet();
    static void saveToGallry(std::string fileName);
    static void ShowFullScreenAd();
    static float GetAdScaleRatio();
    static void Photo_Save();

    static void ScaleMyView_Global();
    static void applyBannerRuleOnSceneChange(plat::Scene* outgoing, plat::Scene* incoming);

    // The factor ScaleMyView_Global works out for the stored banner side.
    static float bannerFactor();
};
