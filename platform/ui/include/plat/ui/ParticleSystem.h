#pragma once
// ParticleSystem: an emitter of textured, coloured quads, usually made from a
// particle description plist (gravity or radial mode; keys as the particle
// editors write them).
//
// Making one:
//  - create(file) reads the description through the property-list reader.
//    The node's position starts at the description's sourcePositionx/y; the
//    texture is textureFileName, relative to the plist's folder, read through
//    the texture cache, or, when that file does not exist, the embedded
//    textureImageData (base64 of a gzip- or zlib-compressed PNG, or of a
//    plain PNG), cached under the texture file's path.
//  - A file that is missing, is not a dictionary, or lacks a sane
//    maxParticles (0..100000) logs one line ("ui" module) and still gives a
//    node: an empty system that never emits (isActive() false, count 0), so
//    callers that set its scale and add it need no check. create() returns
//    null only when the file name is empty.
//  - A description without a usable texture (no file, undecodable data, or
//    a TIFF) logs one line; its particles are simulated and counted but
//    nothing is drawn until setTexture() gives one. Embedded data that
//    failed is remembered for the run (DecodeFailures): another system from
//    the same description, data unchanged, neither decodes nor logs it again.
//
// Running (per frame, in update, scheduled while the node is running):
//  - A new system is active from creation (it starts emitting when it
//    enters). While active it emits emissionRate particles a second (default
//    maxParticles / particleLifespan; 0 when the lifespan is 0) without
//    exceeding maxParticles alive at once. After `duration` seconds of
//    emission (-1: never) it stops itself: no more particles are born, those
//    alive live out their lives.
//  - resetSystem(): active again, elapsed time 0, every live particle dies
//    on the next update. stopSystem(): stops emitting now.
//  - A finished system stays a child of its parent, drawing nothing, unless
//    setAutoRemoveOnFinish(true), which removes it (with cleanup) in the
//    update in which its last particle dies after emission ended.
//  - Order inside one update(dt): emit, advance elapsed time (and stop at
//    the end of the duration), then age and move every particle by dt, the
//    ones born in this update included; particles whose life ran out are
//    removed.
//
// Motion: values with a variance are drawn uniformly in X ± V.
//  - Gravity mode: n = normalize(pos); accel = gravity + radial·n +
//    tangential·(−n.y, n.x); v += accel·dt; pos += v·dt. Initial velocity:
//    speed along `angle` (degrees, counter-clockwise from +x).
//  - Radial mode: angle += rotatePerSecond·dt; radius moves from maxRadius
//    (start) to minRadius (end) over the life (minRadius -1: constant);
//    pos = radius·(cos angle, sin angle).
//  - Colour, size and spin move linearly from start to end over the life;
//    finishParticleSize -1 keeps the start size.
//
// Position types: where particles already born stay when the node moves.
//  - FREE: fixed in the world (the emitter leaves a trail).
//  - RELATIVE: fixed in the parent's space (they follow the parent, not the
//    emitter).
//  - GROUPED: move with the emitter, as its children would.
//
// Drawing: each particle is a square of its size centred on its position,
// turned clockwise by its spin, textured with the whole texture and tinted
// by its colour (times the node's displayed colour and opacity), drawn with
// the description's blend function. Textures are premultiplied and so is
// the tint: a texel is drawn as texel x (r·a, g·a, b·a, a) and then blended
// as the blend function says ((ONE, ONE) adds, (ONE, ONE_MINUS_SRC_ALPHA) is
// source-over).
//
// Work: what one system may cost a frame is bounded, whatever its
// description says (a legal one may ask for 100000 particles of 2000 units).
//  - A description's maxParticles above MAX_LIVE_PARTICLES is taken as
//    MAX_LIVE_PARTICLES (so is the emission rate it implies).
//  - Drawing spends the renderer's fill budget (Renderer::spendFill: all
//    systems of a frame together, twice the target's pixels): each particle
//    costs the pixels of its square's box in the target, clipped to the
//    target, plus PARTICLE_CHARGE_PIXELS for its set-up (about what that
//    costs). A particle the budget cannot pay for is left out of the frame,
//    and so are those after it in that system.
//  - Either bound, when it bites, logs one line ("ui" module) naming the
//    description, once a run for each description.
//
// Randomness: each system draws from its own generator. A new system's seed
// comes from a process-wide sequence that setGlobalSeed() restarts, so a
// run that makes the same systems in the same order repeats exactly;
// setSeed() reseeds one system.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plat/core/Color.h"
#include "plat/core/Value.h"
#include "plat/scene/Node.h"

namespace plat {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };

    static constexpr float DURATION_INFINITY = -1.f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.f;
    static constexpr int MAX_PARTICLES = 100000;
    // The work bound (see "Work" above).
    static constexpr int MAX_LIVE_PARTICLES = 5000;
    static constexpr double PARTICLE_CHARGE_PIXELS = 512.0;

    struct Particle {
        Vec2 pos;
        Vec2 startPos;
        Color4F color;
        Color4F deltaColor;
        float size = 0.f;
        float deltaSize = 0.f;
        float rotation = 0.f;
        float deltaRotation = 0.f;
        float timeToLive = 0.f;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0.f;
        float tangentialAccel = 0.f;
        // radial mode
        float angle = 0.f;
        float degreesPerSecond = 0.f;
        float radius = 0.f;
        float deltaRadius = 0.f;
    };

    static ParticleSystem* create(const std::string& plistFile);
    // A system of `count` particles and no description (set it up by hand).
    static ParticleSystem* createWithTotalParticles(int count);

    bool init() override;
    bool init(const std::string& plistFile) { return initWithFile(plistFile); }
    bool initWithFile(const std::string& plistFile);
    // `dirname`: folder that textureFileName is relative to ("" or ending in '/').
    bool initWithDictionary(const ValueMap& dict, const std::string& dirname);
    bool initWithTotalParticles(int count);
    ~ParticleSystem() override;

    const char* typeName() const override { return "ParticleSystem"; }

    // --- running ----------------------------------------------------------------
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return static_cast<int>(particles_.size()) >= totalParticles_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // The description file as given to create(); "" otherwise.
    const std::string& getFile() const { return file_; }
    // Whether a description was read (false for the empty system of a bad file).
    bool hasDescription() const { return described_; }

    // --- randomness -----------------------------------------------------------
    static void setGlobalSeed(uint32_t seed);
    void setSeed(uint32_t seed);

    // --- emitter ------------------------------------------------------------------
    int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(int n);
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getElapsed() const { return elapsed_; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    Mode getEmitterMode() const { return mode_; }
    void setEmitterMode(Mode m) { mode_ = m; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& v) { posVar_ = v; }

    float getLife() const { return life_; }
    void setLife(float v) { life_ = v; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getAngle() const { return angle_; }
    void setAngle(float v) { angle_ = v; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }

    float getStartSize() const { return startSize_; }
    void setStartSize(float v) { startSize_ = v; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float v) { endSize_ = v; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpin(float v) { startSpin_ = v; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpin(float v) { endSpin_ = v; }
    float getEndSpinVar() const { return endSpinVar_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }

    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }

    // gravity mode
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    float getSpeed() const { return speed_; }
    void setSpeed(float v) { speed_ = v; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccel(float v) { radialAccel_ = v; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccel(float v) { tangentialAccel_ = v; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }

    // radial mode
    float getStartRadius() const { return startRadius_; }
    void setStartRadius(float v) { startRadius_ = v; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadius(float v) { endRadius_ = v; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

    // --- drawing ------------------------------------------------------------------
    Texture2D* getTexture() const { return texture_; }
    // Retains the texture (null: draw nothing).
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& b) { blendFunc_ = b; }

    // Where particle `p` is drawn, in the node's own space.
    Vec2 drawPositionOf(const Particle& p) const;

    // --- node ---------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    ParticleSystem();

private:
    float random11();
    void addParticle();
    void updateParticles(float dt);
    bool loadTexture(const ValueMap& dict, const std::string& dirname);
    // The texture of textureImageData (`source`: its base64 text, or its
    // bytes when `isData`), cached under `cacheKey`; null, logged, when it
    // does not decode.
    Texture2D* embeddedTexture(const std::string& source, bool isData, const std::string& name,
                               const std::string& cacheKey);

    std::string file_;
    bool described_ = false;
    std::mt19937 rng_;

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0.f;
    float emitCounter_ = 0.f;
    float emissionRate_ = 0.f;
    Mode mode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    Vec2 sourcePosition_;
    Vec2 posVar_;

    float life_ = 0.f, lifeVar_ = 0.f;
    float angle_ = 0.f, angleVar_ = 0.f;
    float startSize_ = 0.f, startSizeVar_ = 0.f;
    float endSize_ = 0.f, endSizeVar_ = 0.f;
    float startSpin_ = 0.f, startSpinVar_ = 0.f;
    float endSpin_ = 0.f, endSpinVar_ = 0.f;
    Color4F startColor_, startColorVar_{0, 0, 0, 0};
    Color4F endColor_, endColorVar_{0, 0, 0, 0};

    Vec2 gravity_;
    float speed_ = 0.f, speedVar_ = 0.f;
    float radialAccel_ = 0.f, radialAccelVar_ = 0.f;
    float tangentialAccel_ = 0.f, tangentialAccelVar_ = 0.f;

    float startRadius_ = 0.f, startRadiusVar_ = 0.f;
    float endRadius_ = 0.f, endRadiusVar_ = 0.f;
    float rotatePerSecond_ = 0.f, rotatePerSecondVar_ = 0.f;

    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

// The engine's quad-drawing particle system is this one.
using ParticleSystemQuad = ParticleSystem;

}  // namespace plat
