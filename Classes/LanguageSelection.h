#pragma once
// The language popup: a panel with eleven language buttons and a close
// button. The main screen adds it at z 10000000, the level map at z 5465654
// (and squeezes it to 0.8 horizontally); both give it the tag 2000 so that
// their back keys can find and remove it.
//
// Build: the host's home-screen popup off, isMultiLanguagePopupOpen set, the
// promotion button hidden; "winSize.height====%f" to the debug log; the panel
// item "Complete_PopupBg.png" (tag 1000, scales 1.2 sx x sy, 1.3 sx wide-
// screen) in a menu at the window centre, with "PopUp_Box.png" turned 90
// degrees at its centre (vertical scale 0.85 wide-screen); the close item
// "PopUp_Close.png" (tag 1001, screenScale) in a menu at (880 sx, 691 sy),
// z 10; the language items "Language_<i>.png" (tag i, 0.6 screenScale), each
// in its own menu, on the grid of kButtonSpots; the accelerometer switched
// on (and left on); an acceleration listener and a keyboard listener that do
// nothing, and a touch listener that only records the point (ended logs
// "POSX*%0.2f,POSY*%0.2f"). The panel covers the window, so its menu takes
// every touch that no button takes and nothing reaches the screen below.
//
// Buttons (Button_TouchMethod, by the item's tag):
//  - close (1001): promotion button shown, isMultiLanguagePopupOpen cleared,
//    "other button.mp3", the home-screen popup allowed when isMainScreen is
//    set, and the popup removes itself with cleanup;
//  - language i (0..10): isMultiLanguagePopupOpen cleared, LanguageID =
//    kSelectableLanguageIds[i], "IsLocalAppLanguage" true and
//    "MyMultiLanguageID" = LanguageID (each flushed), the id told to the host
//    (demoClass::My_LanguageCodeIs), "other button.mp3", and navigate() 0.1 s
//    later: a new main screen at once, without a transition, wherever the
//    popup was opened.
//  - anything else (the panel): nothing.
//
// The rebuild after a pick is timed on the opener's scene, not on the popup:
// removing the popup within those 0.1 s (its close button, the opener's back
// key) must not cancel it, or the pick would be stored while the screen
// stayed in the old language. A second pick inside the 0.1 s keeps the first
// timer (one rebuild, in the latest language). With no scene to hold the
// timer (a popup not on stage) it is timed on the popup itself.
//
// The popup reports itself as an "overlay" event: {"op":"add"} when it joins
// a running screen and {"op":"remove"} when it is taken off one (not when the
// whole screen goes), with "name", "parent" (the opener's class), "z" and
// "tag".

#include <array>

#include "plat/core/Geometry.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/Layer.h"

namespace plat {
class Event;
class Menu;
class MenuItemImage;
class Ref;
class Touch;
struct Acceleration;
}  // namespace plat

class LanguageSelection : public plat::Layer {
public:
    static constexpr int kPanelTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageButtons = 11;
    static constexpr float kNavigateDelay = 0.1f;

    // Design positions of the language buttons 0..10 (times sx, sy).
    static constexpr std::array<std::array<float, 2>, kLanguageButtons> kButtonSpots = {{
        {{269, 594}}, {{440, 594}}, {{605, 594}}, {{765, 594}},
        {{269, 393}}, {{440, 393}}, {{605, 393}}, {{765, 393}},
        {{269, 201}}, {{440, 201}}, {{605, 201}},
    }};

    static LanguageSelection* create();

    ~LanguageSelection() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // The action of every button, by the pressed item's tag.
    void Button_TouchMethod(plat::Ref* sender);
    // A new main screen at once, without a transition.
    static void navigate();

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onKeyReleased(plat::EventKeyboard::KeyCode keyCode, plat::Event* event);

    // Items, for tests and dumps.
    plat::MenuItemImage* getPanelItem() const { return bgItem; }
    plat::MenuItemImage* getCloseItem() const { return closeItem; }
    plat::MenuItemImage* getLanguageItem(int i) const { return languageItems[static_cast<size_t>(i)]; }
    const plat::Vec2& getTouchPoint() const { return touchPoint; }

    LanguageSelection() = default;

private:
    void recordOverlay(const char* op) const;
    void pickLanguage(int button);
    void close();

    plat::Size winSize;
    float sx = 1.f;
    float sy = 1.f;
    plat::MenuItemImage* bgItem = nullptr;
    plat::Menu* bgMenu = nullptr;
    plat::MenuItemImage* closeItem = nullptr;
    plat::Menu* closeMenu = nullptr;
    std::array<plat::MenuItemImage*, 20> languageItems{};
    std::array<plat::Menu*, 20> languageMenus{};
    plat::Vec2 touchPoint;
};
