/*
 * Simulates and draws a particle effect, set up in code or from a property list. The description
 * is checked field by field, and its texture is sought among the files and cached textures before
 * an embedded picture is decoded. While the node is on stage, update emits particles at the set
 * rate, ages and moves them, and may remove the node once the effect has ended. draw turns the
 * particles into textured quads until the renderer's fill budget runs out. Randomness comes from a
 * generator per system, seeded from one shared sequence.
 */
#include "plat/ui/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "plat/core/Log.h"
#include "plat/render/DecodeFailures.h"
#include "plat/render/Image.h"
#include "plat/render/Texture2D.h"
#include "plat/render/TextureCache.h"
#include "plat/storage/Base64.h"
#include "plat/render/Renderer.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/PlistReader.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979323846f;
float degToRad(float d) { return d * kPi / 180.f; }

// The sequence that seeds new systems (see the header).
std::mt19937& seedSource() {
    // One generator for the whole program, from which each constructor draws one number. Systems
    // created in the same order after the same global seed therefore get the same seeds.
    static std::mt19937 source(20240601u);
    return source;
}

float clamp01(float v) { return !(v > 0.f) ? 0.f : (v > 1.f ? 1.f : v); }  // NaN: 0

// Beyond this a field is no length, speed or time of any picture: sums and
// products of such numbers would overflow the simulation.
constexpr double kFieldLimit = 1e9;

// Numbers of a description are checked at the door: a field that is no
// number in its range is logged (naming the file) and gets its default.
class FieldReader {
public:
    FieldReader(const ValueMap& dict, const std::string& file) : dict_(dict), file_(file) {}

    bool has(const char* key) const { return dict_.count(key) != 0; }

    float number(const char* key, float fallback = 0.f) const {
        auto it = dict_.find(key);
        // A missing or null field takes its default without a log line; only a present, bad value
        // is reported.
        if (it == dict_.end() || it->second.isNull()) return fallback;
        double v = it->second.asDouble();
        // The negated form also rejects NaN and infinities, which a plain greater-than test would
        // let NaN pass.
        if (!(std::fabs(v) <= kFieldLimit)) return rejected(key, v, fallback);
        return static_cast<float>(v);
    }

    // A whole number in lo..hi (a fraction is dropped, as the editors' readers do).
    int integer(const char* key, int lo, int hi, int fallback) const {
        auto it = dict_.find(key);
        if (it == dict_.end() || it->second.isNull()) return fallback;
        // Truncated before the range check: with the range 0 to 2, both 2.9 and -0.5 are accepted,
        // as 2 and 0. The log shows the number as written.
        double v = std::trunc(it->second.asDouble());
        if (!(v >= lo && v <= hi)) {
            rejected(key, it->second.asDouble(), static_cast<float>(fallback));
            return fallback;
        }
        return static_cast<int>(v);
    }

private:
    float rejected(const char* key, double v, float fallback) const {
        logModule("ui", "particle description \"%s\": %s %g is out of range; %g used", file_.c_str(), key, v,
                  static_cast<double>(fallback));
        return fallback;
    }

    // Both are references, so a reader must not outlive the dictionary and the name it was given.
    const ValueMap& dict_;
    const std::string& file_;
};

// The work bound (see the header).
constexpr int kLiveBound = ParticleSystem::MAX_LIVE_PARTICLES;
constexpr double kParticleCharge = ParticleSystem::PARTICLE_CHARGE_PIXELS;

// Each description that meets a bound is reported once a run, whatever
// number of systems it makes (a burst is made anew at every use).
void reportBoundOnce(const std::string& file, const char* what) {
    static std::set<std::string> reported;
    // File and message form the key together, so one description can report several different
    // bounds, once each. insert tells whether the pair is new.
    if (!reported.insert(file + '\n' + what).second) return;
    logModule("ui", "particle description \"%s\": %s", file.c_str(), what);
}

// Pixels of the target that a quad's corners (target pixels) span, box clipped to the target.
double clippedBoxArea(const Vec2* corners, float width, float height) {
    // The box is aligned to the axes, so a turned quad counts for more than its own area: a square
    // of side 10 turned by 45 degrees spans about 14.1 each way, or 200 pixels instead of 100.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    // A box from -10 to 30 counts as 30 wide. One wholly outside gives a negative width or height,
    // which the last line turns into 0.
    const double w = std::min<double>(x1, width) - std::max<double>(x0, 0.0);
    const double h = std::min<double>(y1, height) - std::max<double>(y0, 0.0);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;  // NaN corners: nothing
}

bool validBlendFactor(int v) {
    // Checked before the numbers are cast to BlendFactor, so the cast never sees a value outside
    // this set. Both defaults of the description pass.
    return v == 0 || v == 1 || (v >= 0x0300 && v <= 0x0307);
}

// Inflates gzip or zlib data; false when it is neither.
bool inflateData(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    z_stream zs{};
    // In zlib, 15 is the largest window, and adding 32 makes it detect a gzip or zlib header by
    // itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    out.clear();
    int ret = Z_OK;
    uint8_t buf[16384];
    // Z_OK means there is more to do, so each turn offers an empty buffer. Input that is cut short
    // ends in an error code once no progress is possible, and the loop stops there.
    while (ret == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        ret = inflate(&zs, Z_NO_FLUSH);
        if (ret != Z_OK && ret != Z_STREAM_END) break;
        // avail_out is the unused rest of the buffer, so the difference is what this turn
        // produced.
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        // The limit is 64 MiB, tested after each piece, so the output can pass it by at most one
        // buffer. The error code makes the result false.
        if (out.size() > (64u << 20)) { ret = Z_MEM_ERROR; break; }  // a bomb, not a picture
    }
    // Reached from every way out of the loop, so zlib's state is freed on failure as well. On a
    // false result, out may hold a partial picture.
    inflateEnd(&zs);
    return ret == Z_STREAM_END;
}

bool looksLikePng(const std::vector<uint8_t>& d) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, because the comparison reads eight bytes.
    return d.size() >= 8 && std::equal(sig, sig + 8, d.begin());
}

bool looksLikeTiff(const std::vector<uint8_t>& d) {
    return d.size() >= 4 && ((d[0] == 'I' && d[1] == 'I' && d[2] == 42 && d[3] == 0) ||
                             (d[0] == 'M' && d[1] == 'M' && d[2] == 0 && d[3] == 42));
}

// Reads the description without logging: the caller logs one line on failure.
bool readDescription(const std::string& name, ValueMap& dict, std::string& dirname, std::string& problem) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(name);
    if (full.empty()) {
        problem = "file not found";
        return false;
    }
    std::string text;
    if (!FileUtils::readWholeFile(full, text)) {
        problem = "file unreadable";
        return false;
    }
    std::string error;
    Value root = PlistReader::parse(text, &error);
    if (root.getType() != Value::Type::MAP) {
        // A null root is taken as a parse error and carries the parser's text; any other type is a
        // well-formed list of the wrong shape.
        problem = root.isNull() ? "malformed property list (" + error + ")" : "root is not a dictionary";
        return false;
    }
    dict = std::move(root.asMap());
    size_t slash = full.find_last_of('/');
    // The slash is kept, so that a name can be appended directly: /res/fx/fire.plist gives
    // /res/fx/.
    dirname = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    return true;
}

}  // namespace

ParticleSystem::ParticleSystem() { rng_.seed(seedSource()()); }

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::setGlobalSeed(uint32_t seed) { seedSource().seed(seed); }

// Replaces the seed drawn in the constructor. For a repeatable effect, call it before the first
// particle is emitted.
void ParticleSystem::setSeed(uint32_t seed) { rng_.seed(seed); }

float ParticleSystem::random11() {
    // Maps the generator's range onto -1 to 1, both ends included: 0 gives -1 and 4294967295 gives
    // 1. Done in double, as a float can't hold all 32 bits.
    return static_cast<float>(static_cast<double>(rng_()) / 4294967295.0 * 2.0 - 1.0);
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    if (plistFile.empty()) {
        logModule("ui", "ParticleSystem::create: empty file name");
        return nullptr;
    }
    return createWith<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* ps = new ParticleSystem();
    if (ps->initWithTotalParticles(count)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

bool ParticleSystem::init() { return initWithTotalParticles(0); }

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTotalParticles(count);
    active_ = true;
    return true;
}

void ParticleSystem::setTotalParticles(int n) {
    // Values outside 0 to MAX_PARTICLES are clamped, not refused.
    totalParticles_ = std::max(0, std::min(n, MAX_PARTICLES));
    // Lowering the limit drops the surplus from the end at once. The reserve below gives room for
    // the full count, so emitting does not reallocate.
    if (static_cast<int>(particles_.size()) > totalParticles_) particles_.resize(totalParticles_);
    particles_.reserve(static_cast<size_t>(totalParticles_));
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    // Stored before anything is read, since later messages and the key for failed pictures use it.
    file_ = plistFile;
    ValueMap dict;
    std::string dirname;
    std::string problem;
    if (!readDescription(plistFile, dict, dirname, problem)) {
        logModule("ui", "particle description \"%s\": %s; the system stays empty", plistFile.c_str(),
                  problem.c_str());
        if (!initWithTotalParticles(0)) return false;
        // After the init call, which sets active_ to true. The result is a valid, empty node, so
        // callers need not handle a null for a bad file. With autoRemoveOnFinish_ set, its first
        // update removes it from its parent.
        active_ = false;
        return true;
    }
    return initWithDictionary(dict, dirname);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
    const FieldReader f(dict, file_);
    // Checked here, not by the reader: its own line says what follows.
    auto maxIt = dict.find("maxParticles");
    // A missing entry becomes -1, which fails the check below just as NaN does.
    const double maxRead = maxIt == dict.end() ? -1.0 : maxIt->second.asDouble();
    if (!(maxRead >= 0.0 && maxRead <= MAX_PARTICLES)) {
        logModule("ui", "particle description \"%s\": maxParticles missing or out of range; the system stays empty",
                  file_.c_str());
        if (!initWithTotalParticles(0)) return false;
        active_ = false;
        return true;
    }
    int count = static_cast<int>(maxRead);
    if (count > kLiveBound) {
        reportBoundOnce(file_, ("maxParticles " + std::to_string(count) + " is more than a frame can afford; " +
                                std::to_string(kLiveBound) + " used").c_str());
        count = kLiveBound;
    }
    // Comes before the fields: it runs Node::init and sets totalParticles_, from which the default
    // emission rate is worked out.
    if (!initWithTotalParticles(count)) return false;
    // Lets resetSystem start the system again even if the described particle count is 0.
    described_ = true;

    // Emitter.
    duration_ = f.number("duration", DURATION_INFINITY);
    // Read with a wide range first; validBlendFactor then judges the pair. One bad factor replaces
    // both, so a half-valid pair is never mixed with a default.
    int src = f.integer("blendFuncSource", 0, 0xFFFF, 1);
    int dst = f.integer("blendFuncDestination", 0, 0xFFFF, 0x0303);
    if (validBlendFactor(src) && validBlendFactor(dst)) {
        blendFunc_ = {static_cast<BlendFactor>(src), static_cast<BlendFactor>(dst)};
    } else {
        logModule("ui", "particle description \"%s\": unknown blend factors %d, %d; using (ONE, ONE_MINUS_SRC_ALPHA)",
                  file_.c_str(), src, dst);
        blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    }
    startColor_ = {f.number("startColorRed"), f.number("startColorGreen"),
                   f.number("startColorBlue"), f.number("startColorAlpha")};
    startColorVar_ = {f.number("startColorVarianceRed"), f.number("startColorVarianceGreen"),
                      f.number("startColorVarianceBlue"), f.number("startColorVarianceAlpha")};
    endColor_ = {f.number("finishColorRed"), f.number("finishColorGreen"),
                 f.number("finishColorBlue"), f.number("finishColorAlpha")};
    endColorVar_ = {f.number("finishColorVarianceRed"), f.number("finishColorVarianceGreen"),
                    f.number("finishColorVarianceBlue"), f.number("finishColorVarianceAlpha")};
    startSize_ = f.number("startParticleSize");
    startSizeVar_ = f.number("startParticleSizeVariance");
    endSize_ = f.number("finishParticleSize");
    endSizeVar_ = f.number("finishParticleSizeVariance");
    // The described source position moves the node itself; sourcePosition_, the offset inside the
    // node, is not set here.
    setPosition(Vec2(f.number("sourcePositionx"), f.number("sourcePositiony")));
    posVar_ = Vec2(f.number("sourcePositionVariancex"), f.number("sourcePositionVariancey"));
    startSpin_ = f.number("rotationStart");
    startSpinVar_ = f.number("rotationStartVariance");
    endSpin_ = f.number("rotationEnd");
    endSpinVar_ = f.number("rotationEndVariance");
    int pt = f.integer("positionType", 0, 2, 0);
    // 1 is RELATIVE and 2 is GROUPED; 0, a missing field or a bad one gives FREE.
    positionType_ = pt == 1 ? PositionType::RELATIVE : pt == 2 ? PositionType::GROUPED : PositionType::FREE;
    angle_ = f.number("angle");
    angleVar_ = f.number("angleVariance");
    // The base lifespan can't be negative. The variance may still push a single particle below
    // zero, which addParticle clamps.
    life_ = std::max(0.f, f.number("particleLifespan"));
    lifeVar_ = f.number("particleLifespanVariance");

    // Mode.
    mode_ = f.integer("emitterType", 0, 1, 0) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = Vec2(f.number("gravityx"), f.number("gravityy"));
    speed_ = f.number("speed");
    speedVar_ = f.number("speedVariance");
    radialAccel_ = f.number("radialAcceleration");
    radialAccelVar_ = f.number("radialAccelVariance");
    tangentialAccel_ = f.number("tangentialAcceleration");
    tangentialAccelVar_ = f.number("tangentialAccelVariance");
    // Particles start at maxRadius and move towards minRadius. Without a minRadius the marker
    // value stays in endRadius_, and addParticle keeps the radius constant.
    startRadius_ = f.number("maxRadius");
    startRadiusVar_ = f.number("maxRadiusVariance");
    endRadius_ = f.number("minRadius", START_RADIUS_EQUAL_TO_END_RADIUS);
    endRadiusVar_ = f.number("minRadiusVariance");
    rotatePerSecond_ = f.number("rotatePerSecond");
    rotatePerSecondVar_ = f.number("rotatePerSecondVariance");

    // Emission rate: given, or enough to keep maxParticles alive.
    float rate = f.number("emissionRate", -1.f);
    if (rate >= 0.f) emissionRate_ = rate;
    else emissionRate_ = life_ > 0.f ? totalParticles_ / life_ : 0.f;

    // The result is not needed: without a texture the system still runs, and draw returns early.
    loadTexture(dict, dirname);
    return true;
}

bool ParticleSystem::loadTexture(const ValueMap& dict, const std::string& dirname) {
    std::string name;
    auto nameIt = dict.find("textureFileName");
    if (nameIt != dict.end()) name = nameIt->second.asString();
    // Next to the plist (also without a folder part of the name: editors
    // write their own machine's folders there), else the name as an asset name.
    std::string path = name;
    std::string flat = name;
    if (!name.empty() && !dirname.empty()) {
        size_t slash = name.rfind('/');
        if (name[0] != '/') path = dirname + name;
        flat = dirname + (slash == std::string::npos ? name : name.substr(slash + 1));
    }

    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& candidate : {path, flat, name}) {
        if (candidate.empty()) continue;
        // The cache is asked before the file system, so an embedded picture stored under one of
        // these names is found without decoding it again.
        if (Texture2D* cached = cache->getTextureForKey(candidate)) {
            setTexture(cached);
            return true;
        }
        if (!cache->fullPathFor(candidate).empty()) {
            // If the file exists but makes no texture, the search goes on with the next candidate
            // and finally the embedded data.
            if (Texture2D* tex = cache->addImage(candidate)) {
                setTexture(tex);
                return true;
            }
        }
    }

    // Embedded picture: base64 text (or a <data> element, already decoded).
    // One that failed is not decoded again this run while the description
    // holds the same data (a burst is made anew at every use).
    auto dataIt = dict.find("textureImageData");
    const bool isData = dataIt != dict.end() && dataIt->second.getType() == Value::Type::DATA;
    std::string source;
    if (isData) source.assign(dataIt->second.asData().begin(), dataIt->second.asData().end());
    else if (dataIt != dict.end()) source = dataIt->second.asString();
    const std::string memoryKey = file_ + "#textureImageData";
    // The data is compared along with the key, so a description whose picture has changed gets a
    // new try. A known failure returns without logging again.
    if (DecodeFailures::isKnown(memoryKey, source)) return false;
    // Filed under path, the first candidate above, so the next system with this description gets
    // it from the cache. Without a texture name the description's own key is used.
    Texture2D* tex = embeddedTexture(source, isData, name, path.empty() ? memoryKey : path);
    if (!tex) {
        DecodeFailures::remember(memoryKey, source);
        return false;
    }
    setTexture(tex);
    return true;
}

Texture2D* ParticleSystem::embeddedTexture(const std::string& source, bool isData, const std::string& name,
                                           const std::string& cacheKey) {
    std::vector<uint8_t> packed;
    std::vector<uint8_t> bytes;
    if (isData) {
        packed.assign(source.begin(), source.end());
    } else if (!source.empty() && !Base64::decode(source, packed)) {
        logModule("ui", "particle description \"%s\": textureImageData is not base64", file_.c_str());
        return nullptr;
    }
    if (packed.empty()) {
        logModule("ui", "particle description \"%s\": texture \"%s\" not found and no embedded image", file_.c_str(),
                  name.c_str());
        return nullptr;
    }
    // A PNG is used as it is; everything else has to be compressed, and data that does not inflate
    // is refused.
    if (looksLikePng(packed)) bytes = std::move(packed);
    else if (!inflateData(packed, bytes)) {
        logModule("ui", "particle description \"%s\": textureImageData does not inflate", file_.c_str());
        return nullptr;
    }
    // Tested on the unpacked bytes, so a compressed TIFF is recognised as well and gets its own
    // message.
    if (looksLikeTiff(bytes)) {
        logModule("ui", "particle description \"%s\": embedded TIFF textures are not supported", file_.c_str());
        return nullptr;
    }
    RefPtr<Image> image(Image::createWithImageData(bytes.data(), bytes.size()));
    if (!image) return nullptr;  // the image reader logged why
    return TextureCache::getInstance()->addImage(image.get(), cacheKey);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Same order as in a reference-counted setter anywhere: retain the new one first, then release
    // the old. Null clears the texture, and draw then shows nothing.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void ParticleSystem::resetSystem() {
    // A system whose description failed has neither a description nor a particle limit, so a reset
    // does not wake it.
    active_ = described_ || totalParticles_ > 0;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    // Particles are marked dead, not erased; the next updateParticles removes them. Until then
    // they still count towards the limit.
    for (Particle& p : particles_) p.timeToLive = 0.f;
}

void ParticleSystem::stopSystem() {
    // Stops emission only. Living particles play out their remaining time, which is why update
    // waits for an empty list before removing the node.
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::addParticle() {
    Particle p;
    // The caller checks the particle limit; nothing here does. A life of 2 with variance 0.5 gives
    // 1.5 to 2.5 seconds.
    p.timeToLive = std::max(0.f, life_ + lifeVar_ * random11());
    p.pos.x = sourcePosition_.x + posVar_.x * random11();
    p.pos.y = sourcePosition_.y + posVar_.y * random11();

    // Braces evaluate their values from left to right, so the random numbers are drawn in a fixed
    // order. Changing the order or number of draws changes what a given seed produces.
    Color4F start{clamp01(startColor_.r + startColorVar_.r * random11()),
                  clamp01(startColor_.g + startColorVar_.g * random11()),
                  clamp01(startColor_.b + startColorVar_.b * random11()),
                  clamp01(startColor_.a + startColorVar_.a * random11())};
    Color4F end{clamp01(endColor_.r + endColorVar_.r * random11()), clamp01(endColor_.g + endColorVar_.g * random11()),
                clamp01(endColor_.b + endColorVar_.b * random11()),
                clamp01(endColor_.a + endColorVar_.a * random11())};
    p.color = start;
    // A particle with no lifetime divides by 1 instead of 0; the next updateParticles removes it
    // anyway.
    float ttl = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    // Change per second: from 1 to 0 over 2 seconds is -0.5. Both ends were clamped first, so the
    // path between them stays within 0 to 1.
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                    (end.a - start.a) / ttl};

    p.size = std::max(0.f, startSize_ + startSizeVar_ * random11());
    // The marker is compared with the field itself, before any variance, so an exact match is
    // meaningful.
    if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0.f;
    } else {
        float endSize = std::max(0.f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endSize - p.size) / ttl;
    }

    float startA = startSpin_ + startSpinVar_ * random11();
    float endA = endSpin_ + endSpinVar_ * random11();
    p.rotation = startA;
    p.deltaRotation = (endA - startA) / ttl;

    // Remembers where the node was at birth, in world space for FREE and in the parent's space for
    // RELATIVE. drawPositionOf turns it back into node space. GROUPED needs no such record.
    if (positionType_ == PositionType::FREE) p.startPos = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::RELATIVE) p.startPos = getPosition();

    float a = degToRad(angle_ + angleVar_ * random11());
    if (mode_ == Mode::GRAVITY) {
        float s = speed_ + speedVar_ * random11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * s;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
    } else {
        float startRadius = startRadius_ + startRadiusVar_ * random11();
        float endRadius = endRadius_ + endRadiusVar_ * random11();
        p.radius = startRadius;
        // Tests endRadius_ and not the local value, to which variance has already been added.
        p.deltaRadius = endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.f : (endRadius - startRadius) / ttl;
        p.angle = a;
        // Holds radians per second, as updateParticles adds it to an angle in radians.
        p.degreesPerSecond = degToRad(rotatePerSecond_ + rotatePerSecondVar_ * random11());
        // Overwrites the position set above, so posVar_ has no effect in radius mode.
        p.pos = sourcePosition_ + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0.f && std::isfinite(emissionRate_)) {
        // Seconds between two particles. At 50 per second this is 0.02, so a step of 0.05 emits
        // two and leaves about 0.01 in the counter for the next update.
        float rate = 1.f / emissionRate_;
        // The counter rests while the system is full. Otherwise the saved time would release a
        // burst as soon as places became free.
        if (static_cast<int>(particles_.size()) < totalParticles_) emitCounter_ += dt;
        while (static_cast<int>(particles_.size()) < totalParticles_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
    } else if (active_) {
        elapsed_ += dt;
        if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
    }

    // Runs after emission, so new particles already age and move by this step. It also runs when
    // the system is stopped, so the last ones can die.
    updateParticles(dt);

    if (autoRemoveOnFinish_ && !active_ && particles_.empty() && getParent()) {
        // Removal from the parent may drop the last reference, so this one keeps the object alive
        // until the block ends.
        RefPtr<ParticleSystem> keep(this);
        unscheduleUpdate();
        getParent()->removeChild(this, true);
    }
}

void ParticleSystem::updateParticles(float dt) {
    size_t i = 0;
    while (i < particles_.size()) {
        Particle& p = particles_[i];
        // Aged before it is moved, so a particle that dies in this step is not moved first.
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Swap-remove: order among live particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            // The index stays, because the particle moved into this place has not been handled
            // yet.
            continue;
        }
        if (mode_ == Mode::GRAVITY) {
            Vec2 offset = p.pos - sourcePosition_;
            // A particle exactly on the source has no outward direction, so radial and tangential
            // pull are zero for it.
            Vec2 radial = (offset.x != 0.f || offset.y != 0.f) ? offset.getNormalized() : Vec2::ZERO;
            // The outward direction turned a quarter counterclockwise, so a positive tangential
            // value pushes that way around the source.
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = gravity_ + radial * p.radialAccel + tangential * p.tangentialAccel;
            // Speed is changed first and the new speed moves the particle. Swapping these two
            // lines would alter every path.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = sourcePosition_ + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // A long last step could take the size below zero, so it is held at 0. Colours are not
        // held here; draw clamps them.
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

Vec2 ParticleSystem::drawPositionOf(const Particle& p) const {
    switch (positionType_) {
        case PositionType::FREE:
            // The birth place is converted with the node's present transform. If the node has
            // since moved by 30, this term shifts by -30, so the particle stays where it was
            // emitted.
            return p.pos + convertToNodeSpace(p.startPos);
        case PositionType::RELATIVE:
            // As for FREE, but measured in the parent: particles stay behind when the node moves,
            // yet travel along when the parent does.
            return p.pos + getParentToNodeTransform().apply(p.startPos);
        case PositionType::GROUPED:
            break;
    }
    return p.pos;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || particles_.empty()) return;
    const Color3B& tint = getDisplayedColor();
    float opacity = getDisplayedOpacity() / 255.f;
    // Clamps before rounding, so a colour slightly outside 0 to 1 does not wrap around in the
    // byte.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.f)); };
    const Size target = renderer.getTargetSize();

    // Batches stay under the 16-bit index range.
    constexpr size_t kPerBatch = 16000;
    std::vector<TexturedVertex> vertices;
    std::vector<uint16_t> indices;
    bool overBudget = false;
    for (size_t first = 0; first < particles_.size() && !overBudget; first += kPerBatch) {
        size_t count = std::min(kPerBatch, particles_.size() - first);
        vertices.clear();
        indices.clear();
        vertices.reserve(count * 4);
        indices.reserve(count * 6);
        for (size_t k = 0; k < count; ++k) {
            const Particle& p = particles_[first + k];
            Vec2 c = drawPositionOf(p);
            float h = p.size * 0.5f;
            // Clockwise spin (the node convention), y up.
            float r = -degToRad(p.rotation);
            float cr = std::cos(r), sr = std::sin(r);
            // Turns an offset from the centre by r and adds the centre, so the quad spins about
            // its own middle.
            auto corner = [&](float x, float y) { return Vec2(c.x + x * cr - y * sr, c.y + x * sr + y * cr); };
            // Order: lower left, lower right, upper left, upper right. The texture coordinates and
            // indices below rely on it.
            const Vec2 corners[4] = {corner(-h, -h), corner(h, -h), corner(-h, h), corner(h, h)};
            // 1. The fill budget: the particles after it are left out of this frame.
            const Vec2 onTarget[4] = {transform.apply(corners[0]), transform.apply(corners[1]),
                                      transform.apply(corners[2]), transform.apply(corners[3])};
            // Each particle pays a fixed charge plus its visible area, so tiny or off-screen ones
            // are not free. Later particles in the list are the first to be left out.
            if (!renderer.spendFill(kParticleCharge + clippedBoxArea(onTarget, target.width, target.height))) {
                overBudget = true;
                break;
            }
            // 2. The quad.
            Color4B col(byte(p.color.r * tint.r / 255.f), byte(p.color.g * tint.g / 255.f),
                        byte(p.color.b * tint.b / 255.f), byte(p.color.a * opacity));
            // Taken before the four pushes, so it is the index of this quad's first vertex within
            // the batch.
            auto base = static_cast<uint16_t>(vertices.size());
            vertices.push_back({corners[0], Vec2(0.f, 1.f), col});
            vertices.push_back({corners[1], Vec2(1.f, 1.f), col});
            vertices.push_back({corners[2], Vec2(0.f, 0.f), col});
            vertices.push_back({corners[3], Vec2(1.f, 0.f), col});
            const uint16_t quad[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                      static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3),
                                      static_cast<uint16_t>(base + 2)};
            indices.insert(indices.end(), quad, quad + 6);
        }
        // Also reached after the budget has run out, so the quads gathered before that are still
        // drawn; the outer loop then ends.
        renderer.drawTriangles(texture_, vertices.data(), vertices.size(), indices.data(), indices.size(),
                               blendFunc_, transform);
    }
    if (overBudget) reportBoundOnce(file_, "more particles than a frame can afford to draw; the rest are left out");
}

}  // namespace plat
