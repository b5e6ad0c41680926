#pragma once
// The pieces every activity screen (and its completion overlay) is put
// together from, so each screen keeps only what is its own. None of them
// keeps state between calls.
//
// announceScreen(name): the screen view "Velmorin : <name>" to the
// analytics host, then the host's home-screen popup off and its promotion
// button hidden.
//
// addActivityLayers(screen): the menu layer (SettingPanel) and then the
// particle layer (ParticleSetup), both children of `screen` at z 100.
// addSnow(screen): the falling snow "New_Snow_Falling.plist", reset, a child
// at z 99.
//
// listenToTouches(screen, swallow): a one-by-one touch listener handing
// began, moved and ended to the screen's own onTouchBegan / onTouchMoved /
// onTouchEnded, at the screen's scene-graph priority; it swallows a claimed
// touch only when asked. listenToBackKey(screen): a key listener handing
// key releases to the screen's onKeyReleased.
//
// touchPointIn(node, touch): the touch's point in `node`'s own coordinates.
// logTouchPoint(point): the debug line "Vec2(POSX*%.0f,POSY*%.0f)" a screen
// writes when a touch ends.
//
// playEffect(file): the effect once (no loop, pitch 1, pan 0, gain 1); its id.
//
// addPicture(parent, file, at): a sprite of the picture at `at`, a child at
// z 0 at its own scale 1 whatever the parent (a completion screen's units are
// not design units); a missing picture gives the assertion report and an
// empty sprite in its place.
// popIn(node, wait, grow): scale 0, then after `wait` s an overshooting
// (back-out) grow to 1 in `grow` s.
//
// trackDry(skeleton, track): nothing plays on `track`, or nothing follows
// what plays: time to queue more. queueIdleCycle(skeleton, track, reaction):
// `reaction`, its end "Idle_EB" and the looping "Idle" queued on `track`.
//
// squeezeWideScreen(screen, background): on a wide screen (isIphone5) the
// screen squeezed to 0.8 along the window's longer side and `background`
// stretched by 1.3 along it, so it still covers the window; nothing
// otherwise. True when it squeezed the width (a landscape window).
//
// stopScreen(screen): what a screen does before it hands over to another:
// every effect stopped, the screen's update and every callback of it
// unscheduled, all input off (the next scene's transition switches it on).

#include "plat/core/Geometry.h"
#include "plat/scene/EventDispatcher.h"
#include "plat/scene/EventKeyboard.h"
#include "plat/scene/EventListenerKeyboard.h"
#include "plat/scene/EventListenerTouchOneByOne.h"

#include <string>

namespace plat {
class Event;
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace plat
class ParticleSetup;
class SettingPanel;

struct ActivityLayers {
    SettingPanel* menu = nullptr;
    ParticleSetup* particles = nullptr;
};

void announceScreen(const char* name);

ActivityLayers addActivityLayers(plat::Node* screen);
plat::ParticleSystem* addSnow(plat::Node* screen);

template <class Screen>
void listenToTouches(Screen* screen, bool swallow = false) {
    auto* listener = plat::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [screen](plat::Touch* t, plat::Event* e) { return screen->onTouchBegan(t, e); };
    listener->onTouchMoved = [screen](plat::Touch* t, plat::Event* e) { screen->onTouchMoved(t, e); };
    listener->onTouchEnded = [screen](plat::Touch* t, plat::Event* e) { screen->onTouchEnded(t, e); };
    listener->setSwallowTouches(swallow);
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

template <class Screen>
void listenToBackKey(Screen* screen) {
    auto* listener = plat::EventListenerKeyboard::create();
    listener->onKeyReleased = [screen](plat::EventKeyboard::KeyCode code, plat::Event* e) {
        screen->onKeyReleased(code, e);
    };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

plat::Vec2 touchPointIn(const plat::Node* node, plat::Touch* touch);
void logTouchPoint(const plat::Vec2& point);

unsigned playEffect(const char* file);

plat::Sprite* addPicture(plat::Node* parent, const std::string& file, const plat::Vec2& at);
void popIn(plat::Node* node, float wait, float grow);

bool trackDry(plat::SkeletonAnimation* skeleton, int track);
void queueIdleCycle(plat::SkeletonAnimation* skeleton, int track, const std::string& reaction);

bool squeezeWideScreen(plat::Node* screen, plat::Node* background);

void stopScreen(plat::Node* screen);
