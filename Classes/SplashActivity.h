#pragma once
// The first scene: "Splash.png" at the window centre, scaled by the design
// factors, for 0.2 s; then the main screen replaces it at once, without a
// transition. No input, no analytics screen view. Asks the host to hide its
// promotion button when built. A missing picture leaves the layer empty; the
// change to the main screen still happens.

#include "plat/render/Sprite.h"
#include "plat/scene/Layer.h"
#include "plat/scene/Scene.h"

class SplashActivity : public plat::Layer {
public:
    static constexpr float kShowSeconds = 0.2f;

    // A new scene holding a new splash layer.
    static plat::Scene* createScene();
    static SplashActivity* create();

    ~SplashActivity() override;
    bool init() override;

    // The timed step to the main screen.
    void Navigate(float dt);

private:
    plat::Size winSize;
    plat::Sprite* splashSprite = nullptr;
};
