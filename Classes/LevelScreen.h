#pragma once
// The level map: a snowy village taller than the window, one house and name
// plate per activity, scrolled up and down by dragging. Built anew on every
// arrival (the main screen's play button, every activity's way home); its
// build changes no scene by itself.
//
// Build, in order: isMainScreen cleared; the texture cache emptied; the screen
// view "Velmorin : LevelScreen", the host's home-screen popup off and
// promotion button hidden; the map layer and, over it, the particle layer
// (also levle_screen_particl); showFullScreenAds at 1.2 s; "LEVEL SCREEN.mp3"
// from its start, looping; the background "LS_bg.png" (1024 x 1368 design
// units, anchor (0, 0)) under everything on the map; the map's position:
//  - isFirstTime set (back from an activity): y = s_tCurPos.y at once;
//  - otherwise isFirstTime is set and the map slides in: at y -600, then
//    after 1.0 s a 2.0 s move to y 0, while the background runs a 4.0 s delay
//    (the map is busy: no scrolling, no taps);
// the village (trees that sway, houses, snow, two snowmen that wobble), the
// character (0.4, x 0.3 wide-screen) and the penguin (0.15) playing "Idle",
// the six plates, the language and home buttons on the screen layer (x 0.8
// and an idle pulse wide-screen), Start_Vocal (an empty effect name: the map
// has no voice) and EnabledKeyBack at 1.0 s, and the map's touch listener
// (swallowing).
//
// Plates: in English (13) the plate pictures of kHouses, which sway; in any
// other language "mult_patiyu.png" with a black label (system font "Arial
// Rounded MT Bold", 45) of the house's text, centred at (w/2 - 15, h/2 + 32)
// and shrunk by wrapText to fit w/2 - 10 (w, h: the plate picture's size).
//
// Input (map point: the touch in map coordinates; screen point: in this
// layer's):
//  - began: the start point is kept; every touch is accepted.
//  - moved, unless busy: while the map's y is at least -600 it follows the
//    finger vertically (s_tCurPos.y = the new y before clamping, "Step1..."),
//    then clamps below -600 ("Step2...") and at 0 or above ("Step3...").
//  - ended, unless busy or the language popup is open: a tap when the map
//    point lies within 10 units of the start on both axes (a vertical drag
//    the map followed still counts). The first target of a tap acts: the
//    language button (the popup at z 5465654, tag 2000, x 0.8), the home
//    button (press pulse, then a round fade of 1.0 s to a new main screen;
//    all input off), the penguin (while it runs no action: "laugh_EB", then
//    "Idle", busy as long as the laugh), then for k = 1..6 house k or plate k:
//    s_tCurPos = the map's position, the map's listener off for 2.5 s, the
//    promotion button hidden, all input off, a tool-complete burst at the
//    finger 0.1 s later, a pulse of the house, RunningPhase = k
//    ("whichItem=%d"), and Open_Level 0.5 s later. A house tap, a touch that
//    is no tap and a tap on nothing end with "Vec2(POSX*%.0f,POSY*%.0f)" (the
//    screen point).
//  - Open_Level: isMainScreen cleared, isFirstTime set (the map comes back
//    where it was), all effects stopped, and a round fade of 1.0 s into the
//    activity of RunningPhase (1 BathView, 2 MakeupView, 3 DressUpView,
//    4 FoodView, 5 NightView, 6 SleepingView); any other value does nothing.
//  - back key (6): with the popup open it is removed ("multi open") and the
//    promotion button shown; otherwise all input off, the promotion button
//    hidden and a round fade of 1.0 s to a new main screen.
//
// Touch_Enable / Touch_Disable switch only the map's own touch listener.

#include <array>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class EventListenerTouchOneByOne;
class Label;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat

class LevelScreen : public plat::Layer {
public:
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZOrder = 5465654;
    static constexpr float kTopY = -600.f;
    static constexpr float kTapSlack = 10.f;

    struct House {
        const char* picture;
        plat::Vec2 at;
        plat::Vec2 plateAt;
        const char* englishPlate;
        const char* textKey;
    };
    // Activity k (RunningPhase) is kHouses[k - 1].
    static const std::array<House, 6> kHouses;

    static plat::Scene* createScene();
    static LevelScreen* create();

    ~LevelScreen() override;
    bool init() override;

    void Start_Vocal(float dt);
    void showFullScreenAds(float dt);
    void EnabledKeyBack(float dt);
    void Touch_Enable(float dt = 0.f);
    void Touch_Disable();
    void Touch_Method(float seconds);
    // Home: a round fade of 1.0 s to a new main screen.
    void Create_PlayArea();
    void Open_Level(float dt);

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // Nodes, for tests and dumps.
    plat::Layer* getMapLayer() const { return mapLayer; }
    plat::Sprite* getBackground() const { return background; }
    plat::Sprite* getHouse(int k) const { return houseSprites[static_cast<size_t>(k)]; }
    plat::Sprite* getPlate(int k) const { return plateSprites[static_cast<size_t>(k)]; }
    plat::Label* getPlateLabel(int k) const { return plateLabels[static_cast<size_t>(k)]; }
    plat::Sprite* getLanguageButton() const { return languageButton; }
    plat::Sprite* getHomeButton() const { return homeButton; }
    plat::SkeletonAnimation* getCharacter() const { return character; }
    plat::SkeletonAnimation* getPenguin() const { return penguin; }
    plat::EventListenerTouchOneByOne* getTouchListener() const { return touchListener; }

    LevelScreen() = default;

private:
    bool isBusy() const;
    void placeMap();
    void buildVillage();
    void buildPlates();
    void buildButtons();
    void pressLanguage();
    void pressHome();
    void pressPenguin();
    void tapHouse(int k, const plat::Vec2& screenPoint);
    // The touch in GL, map and screen coordinates.
    void locate(plat::Touch* touch);

    plat::EventListenerTouchOneByOne* touchListener = nullptr;
    plat::Layer* mapLayer = nullptr;
    plat::Vec2 mapTouchPoint;
    plat::Vec2 mapTouchStart;
    plat::Vec2 previousScreenPoint;
    std::array<plat::Sprite*, 30> treeSprites{};
    std::array<plat::Sprite*, 30> secondTreeSprites{};
    std::array<plat::Vec2, 40> treePositions{};
    std::array<plat::Vec2, 40> secondTreePositions{};
    std::array<plat::Sprite*, 30> houseSprites{};
    std::array<plat::Sprite*, 30> snowSprites{};
    plat::Sprite* firstSnowman = nullptr;
    std::array<plat::Sprite*, 30> smallTreeSprites{};
    plat::Sprite* secondSnowman = nullptr;
    std::array<plat::Sprite*, 30> plateSprites{};
    std::array<plat::Vec2, 30> platePositions{};
    std::array<plat::Label*, 30> plateLabels{};
    plat::Sprite* languageButton = nullptr;
    plat::Sprite* homeButton = nullptr;
    plat::SkeletonAnimation* character = nullptr;
    plat::SkeletonAnimation* penguin = nullptr;
    plat::Sprite* background = nullptr;
    plat::Vec2 screenTouchPoint;
};
