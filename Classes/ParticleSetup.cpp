/*
 * Shows celebration bursts in two steps: ResetParticle stores the kind and point and schedules a
 * one-shot, and ResetTimer reads them when it fires, plays the sound and adds the burst.
 */
#include "ParticleSetup.h"

#include "CommonFunctions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scene.h"
#include "plat/ui/ParticleSystem.h"

ParticleSetup* ParticleSetup::create() { return plat::createWith<ParticleSetup>(); }

plat::Scene* ParticleSetup::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (ParticleSetup* layer = create()) scene->addChild(layer);
    return scene;
}

bool ParticleSetup::init() {
    if (!plat::Layer::init()) return false;
    setClassName("ParticleSetup");
    return true;
}

// Requests at 0 s and 0.3 s, both with a delay of 0.5, give one burst at 0.5 s with the second
// request's kind and point.
void ParticleSetup::ResetParticle(bool phase, plat::Vec2 position, float delay) {
    isPhase = phase ? 1 : 0;
    burstPosition = position;
    // A pending one-shot is not re-timed by this: the first request's time stands.
    scheduleOnce(schedule_selector(ParticleSetup::ResetTimer), delay);
}

void ParticleSetup::ResetTimer(float) {
    const bool phase = isPhase == 1;
    plat::AudioEngine::getInstance()->playEffect(phase ? "PARTICLE.mp3" : "PARTICLE 1.mp3", false, 1.0f, 0.0f, 1.0f);
    plat::ParticleSystem* burst =
        plat::ParticleSystem::create(phase ? "PhaseCompleteParticle.plist" : "ToolCompleteParticle.plist");
    if (!burst) return;  // only for an empty name
    burst->setScaleX(POSX);
    burst->setScaleY(POSY);
    if (phase) {
        const plat::Size win = plat::Director::getInstance()->getWinSize();
        // The stored point is ignored for this kind, so NightView can pass (0, 0).
        burst->setPosition(win.width / 2.f, win.height);
    } else {
        burst->setPosition(burstPosition);
    }
    addChild(burst, phase ? 9990 : 10000);
}
