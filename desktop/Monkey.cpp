#include "Monkey.h"

#include <cstdio>

#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "Pilot.h"
#include "plat/ui/MenuItemImage.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"

namespace velmorin {

namespace {

std::string fixed(double v, int decimals = 1) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The language popup on the running screen, when it shows.
LanguageSelection* popup() {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    if (!scene || Pilot::screen().empty()) return nullptr;
    for (plat::Node* screenLayer : scene->getChildren())
        for (plat::Node* child : screenLayer->getChildren())
            if (auto* p = dynamic_cast<LanguageSelection*>(child)) return p;
    return nullptr;
}

}  // namespace

std::string Monkey::point() { return fixed(between(0, 1024)) + " " + fixed(between(0, 768)); }

void Monkey::play(double seconds) {
    // Weights of the moves, out of 100.
    while (!pilot_.ended() && Pilot::now() < seconds) {
        const uint32_t roll = below(100);
        bool going = true;
        if (roll < 28) going = tapAnywhere();
        else if (roll < 36) going = dragAnywhere();
        else if (roll < 42) going = doubleTap();
        else if (roll < 50) going = pilot_.back();
        else if (roll < 64) going = pilot_.wait(between(0.05, 2.5));
        else if (roll < 69) going = languagePopup();
        else if (roll < 73) going = hostCallback();
        else if (roll < 77) going = storeValue();
        else if (roll < 79) going = appSwitch();
        else if (roll < 81) going = deviceLanguage();
        else if (roll < 85) going = oddTouch();
        else if (roll < 97) going = visitHouse();
        else going = pilot_.toMainScreen() || !pilot_.ended();
        if (!going) return;
    }
}

bool Monkey::tapAnywhere() { return pilot_.play("tap " + point()); }

bool Monkey::dragAnywhere() {
    return pilot_.play("drag " + point() + " " + point() + " " + fixed(between(0.05, 1.2), 2));
}

bool Monkey::doubleTap() {
    const std::string p = point();
    return pilot_.play("tap " + p) && pilot_.play("tap " + p);
}

bool Monkey::languagePopup() {
    // 1. Open it where there is a button for it (and the screen is at rest).
    if (!popup()) {
        auto ready = [] { return Pilot::mainScreenReady() || Pilot::mapReady(); };
        const std::string screen = Pilot::screen();
        if (screen != "MainScreen" && screen != "LevelScreen" && !pilot_.backToMap()) return !pilot_.ended();
        if (!pilot_.waitUntil(ready, 5.0)) return !pilot_.ended();
        plat::Node* button = Pilot::languageButton();
        if (!button || !pilot_.tap(Pilot::centreOf(button))) return !pilot_.ended();
        if (!pilot_.wait(between(0.05, 0.6))) return false;
    }
    LanguageSelection* p = popup();
    if (!p) return true;
    // 2. A language, the close button, a back key or a tap beside the panel.
    switch (below(4)) {
        case 0:
        case 1: {
            plat::Node* item = p->getLanguageItem(static_cast<int>(below(LanguageSelection::kLanguageButtons)));
            return item ? pilot_.tap(Pilot::centreOf(item)) : true;
        }
        case 2: return p->getCloseItem() ? pilot_.tap(Pilot::centreOf(p->getCloseItem())) : true;
        default: return below(2) ? pilot_.back() : tapAnywhere();
    }
}

bool Monkey::hostCallback() {
    static const char* const kScale[] = {"90",  "0",    "-1",   "-5",          "100", "1",  "250", "1e30",
                                         "abc", "\"\"", "50.5", "99999999999", "-2147483649", "\"7 8\""};
    switch (below(4)) {
        case 0: return pilot_.play(std::string("host ScaleMyView ") + pick(kScale));
        case 1: return pilot_.play("host isAdColonyAdAvailable");
        case 2: return pilot_.play("host AdColonyVideoShown");
        default: return pilot_.play("host saveShareCallback");
    }
}

bool Monkey::storeValue() {
    static const char* const kValues[] = {
        "Scale_Ratio float -3",         "Scale_Ratio float 0",         "Scale_Ratio float 0.5",
        "Scale_Ratio float 40",         "Scale_Ratio float 1e30",      "Scale_Ratio string wide",
        "Ad_Gravity_Bottom bool true",  "Ad_Gravity_Bottom bool false", "Ad_Gravity_Bottom int 7",
        "MyMultiLanguageID int -1",     "MyMultiLanguageID int 99",     "MyMultiLanguageID int 2147483647",
        "MyMultiLanguageID int 21",     "MyMultiLanguageID string fr",  "IsLocalAppLanguage bool true",
        "IsLocalAppLanguage bool false", "isAdColonyAdAvailable bool true", "IsAlbumSet bool false",
    };
    switch (below(4)) {
        case 0: {
            // An album slot of dress-up (2) or make-up (7) pointing anywhere.
            static const char* const kPhoto[] = {"-1", "0", "3", "19", "20", "-77", "99999"};
            return pilot_.play("store set Saved_Album_Photo_" + std::to_string(below(21)) + "_" +
                               (below(2) ? "2" : "7") + " int " + pick(kPhoto));
        }
        case 1: {
            static const char* const kKeys[] = {"Scale_Ratio", "MyMultiLanguageID", "IsLocalAppLanguage",
                                                "Saved_Album_Photo_0_2", "Saved_Album_Photo_1_7", "IsAlbumSet"};
            return pilot_.play(std::string("store remove ") + pick(kKeys));
        }
        default: return pilot_.play(std::string("store set ") + pick(kValues));
    }
}

bool Monkey::appSwitch() {
    return pilot_.play("background") && pilot_.wait(between(0, 1.5)) && pilot_.play("foreground");
}

bool Monkey::deviceLanguage() {
    static const char* const kCodes[] = {"en", "fr", "de", "ja", "ar", "zz", "ru", "es", "x"};
    return pilot_.play(std::string("language ") + pick(kCodes));
}

bool Monkey::oddTouch() {
    switch (below(5)) {
        case 0: return pilot_.play("down " + point()) && pilot_.play("down2 " + point()) &&
                       pilot_.play("up2 " + point()) && pilot_.play("up " + point());
        case 1: return pilot_.play("down " + point()) && pilot_.play("move " + point()) && pilot_.play("cancel");
        case 2: return pilot_.play("up " + point());  // an end without a start
        case 3: return pilot_.play("accel " + fixed(between(-2, 2), 2) + " " + fixed(between(-2, 2), 2) + " " +
                                   fixed(between(-2, 2), 2));
        default: return pilot_.play("key " + std::to_string(below(200)));
    }
}

bool Monkey::visitHouse() {
    // The houses in turn from a random first one, so a run of a few minutes
    // sees every one.
    const int houses = static_cast<int>(LevelScreen::kHouses.size());
    if (nextHouse_ == 0) nextHouse_ = static_cast<int>(below(static_cast<uint32_t>(houses))) + 1;
    const int k = nextHouse_;
    nextHouse_ = k % houses + 1;
    if (!pilot_.openHouse(k)) return !pilot_.ended();
    // A few quick moves inside before the next roll.
    for (uint32_t i = below(6); i > 0; --i)
        if (!(below(3) ? tapAnywhere() : dragAnywhere())) return false;
    return true;
}

}  // namespace velmorin
