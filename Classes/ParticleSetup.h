#pragma once
// ParticleSetup: the celebration layer a screen adds once to itself.
// ResetParticle asks for one burst `delay` seconds from now:
//
//   kind            sound (once)       description                    position              z
//   tool complete   "PARTICLE 1.mp3"   "ToolCompleteParticle.plist"   the point asked for   10000
//   phase complete  "PARTICLE.mp3"     "PhaseCompleteParticle.plist"  top centre of window  9990
//
// Each burst is a new particle system scaled (POSX, POSY) and added to this
// layer; it is never removed by the layer and stays a child (silent once its
// emission ended) until the layer goes with its screen. The point is in the
// layer's coordinates, which are the parent's (the layer sits unscaled at
// its parent's origin).
//
// Coalescing: the burst is a one-shot timer (ResetTimer). A request made
// while one is pending keeps that timer and its firing time and only
// replaces the kind and the point, so exactly one burst follows, at the
// first request's time, of the latest request's kind and position. A delay
// of 0 bursts on the next scheduler tick, never inside ResetParticle. Once
// the burst has fired a new request schedules a new one. A pending burst
// still fires while a transition away from the screen runs, and never once
// the screen's scene is gone.
//
// Missing description or sound files are the engine's business: a missing
// description gives an empty system that shows nothing, a missing sound is
// logged by the audio engine.

#include "plat/scene/Layer.h"

namespace plat {
class Scene;
}

class ParticleSetup : public plat::Layer {
public:
    static ParticleSetup* create();
    // A new scene holding a new particle layer; no screen calls it.
    static plat::Scene* createScene();

    bool init() override;

    void ResetParticle(bool isPhase, plat::Vec2 position, float delay);
    // The one-shot that shows the pending burst; only the scheduler calls it.
    void ResetTimer(float dt);

    // The pending request (tests, dumps).
    int getPendingKind() const { return isPhase; }
    const plat::Vec2& getBurstPosition() const { return burstPosition; }

    ParticleSetup() = default;

private:
    int isPhase = 0;
    plat::Vec2 burstPosition;
};
