#pragma once
// SettingPanel: the menu layer that the activity scenes add to themselves
// (z 100). One menu of five picture items, all at (60.720078 POSX - I5_Width,
// 700.334412 POSY), added share first so the gear lies on top:
//
//   index  picture          tag   role
//   0      "Setting_1.png"  8989  gear: opens and closes the drop-down
//   1      "Setting_2.png"  8988  home: back to the level map
//   2      "Setting_3.png"  8987  music on/off ("Setting_33.png" while off)
//   3      "Setting_4.png"  8986  sound on/off ("Setting_44.png" while off)
//   4      "Setting_5.png"  8985  share a snapshot
//
// Layout, by isMainScreen at the build: clear (every activity) - only home
// shows (POSX, POSY; 1.2 times that wide-screen), the others have scale 0 and
// take no press; set - every item but home shows. With music or sound
// switched off the item shows its off picture and the volume stays 0.
//
// Presses (ButtonAction, "Tag %d" to the debug log first; nothing more while
// the album overlay is open):
//  - gear: a pulse; the drop-down opens (music, sound and share slide one,
//    two and three gear heights below the gear, each enabling home, music,
//    sound and share when it arrives) or closes (they slide back to the gear
//    and stay disabled);
//  - home: a pulse (ending at screenScale, or 1.2 screenScale wide-screen),
//    the menu disabled, Navigation 0.3 s later;
//  - music / sound: a pulse, the switch flips (volume 1 or 0, both pictures
//    replaced; nothing is stored);
//  - share: a pulse, the menu hidden, the activity layer (this layer's
//    parent) drawn at the running scene's vertical scale 1 into a render
//    texture of the window size, the scene's vertical scale set back to the
//    stored banner ratio, "Image_Save.png" written in the writable folder
//    (PNG without alpha), the menu shown but disabled until
//    EnableShareButton 2.0 s later, and the host's share sheet asked for.
//
// Navigation (0.3 s after home): Var_FoodView = 0; the activity's callbacks
// and actions stopped, this layer's actions and every effect stopped, the
// texture cache emptied, and a round fade of 1.0 s into a new level map.
// When the activity has already left by another way in those 0.3 s (its back
// key, a food step's hand-over: the scene is no longer the running one, or a
// change is pending), Navigation does nothing at all: the scene changes once,
// and a food step built meanwhile keeps its Var_FoodView.
//
// The touch listener only records the point in this layer's coordinates
// (ended logs "Vec2(POSX*%.0f,POSY*%.0f)"); it does not swallow touches.

#include <array>
#include <string>

#include "plat/core/Geometry.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

namespace plat {
class Event;
class Menu;
class MenuItemImage;
class Ref;
class Touch;
}  // namespace plat

class SettingPanel : public plat::Layer {
public:
    static constexpr int kGearTag = 8989;
    static constexpr int kHomeTag = 8988;
    static constexpr int kMusicTag = 8987;
    static constexpr int kSoundTag = 8986;
    static constexpr int kShareTag = 8985;
    static constexpr float kNavigationDelay = 0.3f;
    static constexpr float kShareLockSeconds = 2.0f;

    static SettingPanel* create();
    // A new scene holding a new menu layer (no screen calls it).
    static plat::Scene* createScene();

    ~SettingPanel() override;
    bool init() override;

    bool onTouchBegan(plat::Touch* touch, plat::Event* event);
    void onTouchMoved(plat::Touch* touch, plat::Event* event);
    void onTouchEnded(plat::Touch* touch, plat::Event* event);

    // The callback of every item (the sender is the pressed item).
    void ButtonAction(plat::Ref* sender);
    void Navigation(float dt);
    // Enables home, music, sound and share.
    void EnabledPanel();
    void EnableShareButton(float dt);
    // "other button.mp3" once.
    void TapSound();
    // Members no screen calls.
    void DisabledPanel();
    void EnabledPanelAll();
    void afterCaptured(bool succeed, const std::string& outputFile);

    // For tests and dumps: item 0..4 as in the table above.
    plat::MenuItemImage* getItem(int index) const { return menuItems[static_cast<size_t>(index)]; }
    plat::Menu* getMenu() const { return menu; }
    bool isDropDownOpen() const { return dropDownOpen; }
    const plat::Vec2& getTouchPoint() const { return touchPoint; }

    SettingPanel() = default;

private:
    void pressGear(plat::MenuItemImage* gear);
    void pressHome(plat::MenuItemImage* home);
    void pressMusic(plat::MenuItemImage* item);
    void pressSound(plat::MenuItemImage* item);
    void pressShare(plat::MenuItemImage* item);
    // True when this panel's scene is no longer the one that stays.
    bool sceneIsLeaving() const;

    plat::Vec2 touchPoint;
    bool dropDownOpen = false;
    int navigationKind = 0;
    std::array<plat::MenuItemImage*, 5> menuItems{};
    plat::Menu* menu = nullptr;
};
