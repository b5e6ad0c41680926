#include "Monkey.h"

#include <cstdio>
#include <sstream>

#include "CommittedScripts.h"
#include "LanguageSelection.h"
#include "LevelScreen.h"
#include "MainScreen.h"
#include "Pilot.h"
#include "Script.h"
#include "plat/core/Log.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/ui/MenuItem.h"
#include "plat/ui/MenuItemImage.h"

namespace velmorin {

namespace {

constexpr float kWidth = 1024.f, kHeight = 768.f;  // design units

// The roads a start can take: scripts played one after the other.
struct Road {
    const char* scripts[2];
};
constexpr Road kRoads[] = {
    {{"bath_chain.txt", "brushing.txt"}},
    {{"makeup_album.txt", nullptr}},
    {{"dressup_album.txt", nullptr}},
    {{"food_sequence.txt", nullptr}},
    {{"night_garden_to_bedtime.txt", nullptr}},
    {{"bedtime_to_home.txt", nullptr}},
    {{"hub_tour.txt", nullptr}},
};

std::string fixed(double v, int decimals = 1) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string pointText(const plat::Vec2& p) { return fixed(p.x) + " " + fixed(p.y); }

// The language popup on the running screen, when it shows.
LanguageSelection* popup() {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    if (!scene || Pilot::screen().empty()) return nullptr;
    for (plat::Node* screenLayer : scene->getChildren())
        for (plat::Node* child : screenLayer->getChildren())
            if (auto* p = dynamic_cast<LanguageSelection*>(child)) return p;
    return nullptr;
}

// The lines of a script that a start plays: commands that drive the game
// (shots, dumps and quits left out), as the script has them.
void playableLines(const char* name, const char* text, std::vector<std::string>& out) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        if (!Script::parse(line, name, cmds, error) || cmds.empty()) continue;
        const ScriptCommand::Op op = cmds.front().op;
        if (op == ScriptCommand::Op::SHOT || op == ScriptCommand::Op::DUMP || op == ScriptCommand::Op::QUIT) continue;
        out.push_back(line);
    }
}

// A live target: where it is and how often it is picked.
struct Target {
    plat::Vec2 centre;
    plat::Vec2 half;  // half its size, in design units
    uint32_t weight;
};

// Every node drawn under `node` that is smaller than a quarter of the window
// and centred in it; buttons and nodes that move or change count thrice.
void collectTargets(const plat::Node* node, std::vector<Target>& out) {
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) return;
    for (const plat::Node* child : node->getChildren()) collectTargets(child, out);
    const plat::Size& size = node->getContentSize();
    if (!node->getParent() || size.width <= 0.f || size.height <= 0.f) return;
    const plat::Rect box = Pilot::worldBox(node);
    const float w = box.size.width, h = box.size.height;
    if (w * h > kWidth * kHeight / 4.f || w < 1.f || h < 1.f) return;
    const plat::Vec2 c(box.getMidX(), box.getMidY());
    if (c.x < 0.f || c.x > kWidth || c.y < 0.f || c.y > kHeight) return;
    const bool lively = dynamic_cast<const plat::MenuItem*>(node) || node->getNumberOfRunningActions() > 0;
    out.push_back({c, plat::Vec2(w / 2.f, h / 2.f), lively ? 3u : 1u});
}

}  // namespace

Monkey::Monkey(Pilot& pilot, uint32_t seed) : pilot_(pilot), random_(seed) { pickStart(); }

void Monkey::pickStart() {
    // 1. A road, or none: one choice more than there are roads.
    const uint32_t roads = static_cast<uint32_t>(sizeof kRoads / sizeof kRoads[0]);
    const uint32_t r = below(roads + 1);
    if (r == roads) return;
    for (const char* name : kRoads[r].scripts) {
        if (!name) continue;
        const char* text = CommittedScripts::find(name);
        if (!text) {
            plat::logModule("desktop", "monkey: no script \"%s\" built in; it starts from nothing", name);
            startLines_.clear();
            start_ = Start();
            return;
        }
        start_.road += (start_.road.empty() ? "" : "+") + std::string(name);
        playableLines(name, text, startLines_);
    }
    // 2. How far along it: to its end for one seed in four, so every last
    // screen of a road is a start, else anywhere.
    const size_t n = startLines_.size();
    start_.of = n;
    start_.lines = below(4) == 0 ? n : below(static_cast<uint32_t>(n + 1));
    startLines_.resize(start_.lines);
}

std::string Monkey::point() { return fixed(between(0, kWidth)) + " " + fixed(between(0, kHeight)); }

bool Monkey::target(plat::Vec2& p) {
    plat::Scene* scene = plat::Director::getInstance()->getRunningScene();
    if (!scene || Pilot::screen().empty()) return false;
    std::vector<Target> targets;
    collectTargets(scene, targets);
    uint32_t total = 0;
    for (const Target& t : targets) total += t.weight;
    if (total == 0) return false;
    uint32_t roll = below(total);
    for (const Target& t : targets) {
        if (roll >= t.weight) {
            roll -= t.weight;
            continue;
        }
        // Within the middle half of its box: a hit need not be dead centre.
        p = plat::Vec2(t.centre.x + t.half.x * static_cast<float>(between(-0.5, 0.5)),
                       t.centre.y + t.half.y * static_cast<float>(between(-0.5, 0.5)));
        return true;
    }
    return false;
}

void Monkey::play(double seconds) {
    // 1. The start, as far as the seed goes along its road (named in the
    // record, for whoever reads it).
    if (!start_.road.empty() &&
        !pilot_.play("# start: " + std::to_string(start_.lines) + " of the " + std::to_string(start_.of) +
                     " lines of " + start_.road))
        return;
    for (const std::string& line : startLines_)
        if (!pilot_.play(line)) return;
    // 2. A while on the screen it reached, then anywhere.
    const double until = Pilot::now() + seconds;
    stayUntil_ = Pilot::now() + between(15, 75);
    while (!pilot_.ended() && Pilot::now() < until) {
        const bool going = Pilot::now() < stayUntil_ ? stayMove() : anyMove();
        if (!going) return;
    }
}

bool Monkey::stayMove() {
    // Weights of the moves, out of 100.
    const uint32_t roll = below(100);
    if (roll < 44) return tapTarget();
    if (roll < 58) return dragTarget();
    if (roll < 68) return sweepTargets();
    if (roll < 84) return pilot_.wait(between(0.05, 2.0));
    if (roll < 92) return tapAnywhere();
    if (roll < 96) return dragAnywhere();
    if (roll < 99) return doubleTap();
    return pilot_.back();
}

bool Monkey::anyMove() {
    // Weights of the moves, out of 100.
    const uint32_t roll = below(100);
    if (roll < 14) return tapAnywhere();
    if (roll < 30) return tapTarget();
    if (roll < 35) return dragAnywhere();
    if (roll < 41) return dragTarget();
    if (roll < 44) return sweepTargets();
    if (roll < 48) return doubleTap();
    if (roll < 55) return pilot_.back();
    if (roll < 68) return pilot_.wait(between(0.05, 2.5));
    if (roll < 73) return languagePopup();
    if (roll < 77) return hostCallback();
    if (roll < 81) return storeValue();
    if (roll < 83) return appSwitch();
    if (roll < 85) return deviceLanguage();
    if (roll < 89) return oddTouch();
    if (roll < 98) return visitHouse();
    return pilot_.toMainScreen() || !pilot_.ended();
}

bool Monkey::tapAnywhere() { return pilot_.play("tap " + point()); }

bool Monkey::dragAnywhere() {
    return pilot_.play("drag " + point() + " " + point() + " " + fixed(between(0.05, 1.2), 2));
}

bool Monkey::doubleTap() {
    const std::string p = point();
    return pilot_.play("tap " + p) && pilot_.play("tap " + p);
}

bool Monkey::tapTarget() {
    plat::Vec2 p;
    if (!target(p)) return pilot_.wait(0.1);
    return pilot_.play("tap " + pointText(p));
}

bool Monkey::dragTarget() {
    // From one target to another: an item to where it goes.
    plat::Vec2 from, to;
    if (!target(from) || !target(to)) return pilot_.wait(0.1);
    return pilot_.play("drag " + pointText(from) + " " + pointText(to) + " " + fixed(between(0.2, 1.5), 2));
}

bool Monkey::sweepTargets() {
    // A finger down on a target and over a few more, a move a frame, as a
    // child scrubs, cuts or steers.
    plat::Vec2 at;
    if (!target(at) || !pilot_.play("down " + pointText(at))) return !pilot_.ended();
    for (uint32_t legs = 2 + below(6); legs > 0; --legs) {
        plat::Vec2 next;
        if (!target(next)) break;
        const int moves = 2 + static_cast<int>(below(8));
        for (int i = 1; i <= moves; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(moves);
            if (!pilot_.play("move " + pointText(at + (next - at) * k))) return false;
        }
        at = next;
    }
    return pilot_.play("up " + pointText(at));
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
    // A while inside before the next house.
    stayUntil_ = Pilot::now() + between(5, 40);
    return true;
}

}  // namespace velmorin
