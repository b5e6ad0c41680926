// Particle systems: descriptions of both modes (file and embedded textures),
// bad descriptions, emission under a seed, the emitter's life, position
// types, motion, and pixels.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "plat/ui/ParticleSystem.h"

namespace plat::test {
namespace {

// Checks particle systems all the way from a plist description to drawn pixels. Tests get a system
// from load, which reads a description, or build one in code, often with still; they then advance
// it with frame or frames and look at its particles, its log lines or a rendered picture. A frame
// lasts 1/60 s, and the expected counts, sizes and positions are worked out from that. The random
// seed, the recorded log, the asset roots and the texture cache are shared between systems, so
// tests set, clear or reset them where a result depends on them.
const std::string kDir = std::string(VELMORIN_TEST_DATA) + "/particles/";

class ParticleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Every test starts from the same seed, so its random values do not depend on which tests
        // ran before.
        ParticleSystem::setGlobalSeed(7);
    }
    // A system added to the running scene: a file of tests/data/particles,
    // or at a full path.
    ParticleSystem* load(const std::string& name) {
        // A leading slash marks a full path, such as one in a scratch folder; other names are
        // taken from the test data.
        ParticleSystem* ps = ParticleSystem::create(name[0] == '/' ? name : kDir + name);
        // A null result is passed on, so that the caller's ASSERT reports it instead of a crash
        // here.
        if (ps) scene_->addChild(ps);
        return ps;
    }
    // A hand-made system of white squares of 4 that do not move, keeping
    // `count` alive.
    ParticleSystem* still(int count, float life) {
        ParticleSystem* ps = ParticleSystem::createWithTotalParticles(count);
        ps->setTexture(solidTexture(2, 2, rgba(255, 255, 255)));
        ps->setLife(life);
        // Births then balance deaths: 10 particles that live 0.5 s need 20 a second.
        ps->setEmissionRate(count / life);
        // The size on screen comes from here and not from the 2 x 2 texture.
        ps->setStartSize(4.f);
        // A marker value, not a size: the particle keeps its start size for its whole life.
        ps->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        ps->setStartColor(Color4F(1, 1, 1, 1));
        ps->setEndColor(Color4F(1, 1, 1, 1));
        scene_->addChild(ps);
        return ps;
    }
};

TEST_F(ParticleTest, GravityDescriptionWithTextureFile) {
    ParticleSystem* ps = load("gravity.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->hasDescription());
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(ps->getTotalParticles(), 100);
    EXPECT_EQ(ps->getPosition(), Vec2(32, 24)) << "the node starts at the description's source position";
    EXPECT_EQ(ps->getGravity(), Vec2(0, -10));
    EXPECT_EQ(ps->getPositionType(), ParticleSystem::PositionType::FREE);
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // The 100 particles above over a lifespan of 2 s.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 50.f) << "maxParticles / particleLifespan";
    EXPECT_EQ(ps->getEndSizeVar(), 0.f) << "an empty <integer> reads 0";
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getFile(), kDir + "gravity.plist");
}

TEST_F(ParticleTest, RadialDescriptionWithEmbeddedTexture) {
    ParticleSystem* ps = load("radial_embedded.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(ps->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(ps->getStartRadius(), 20.f);
    EXPECT_EQ(ps->getEndRadius(), 0.f);
    ASSERT_NE(ps->getTexture(), nullptr) << "the gzip-compressed base64 picture is used";
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    // Cached under the texture file's name next to the plist.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(kDir + "radial_embedded_texture.png"), ps->getTexture());
    EXPECT_TRUE(logsTagged("ui").empty()) << "a good description logs nothing";
}

// Where a texture file is looked for: next to the plist, also when the name
// carries an editor's folder, then among the assets.
TEST_F(ParticleTest, TextureFileLookup) {
    ScratchFolder dir;
    // The folder has to exist before a picture can be written into it.
    std::filesystem::create_directories(dir.file("fx"));
    dir.writePng("fx/near.png", 3, 3, rgba(255, 0, 0));
    dir.writePng("asset.png", 5, 5, rgba(0, 255, 0));
    // Makes the relative "fx/p.plist" resolve into the scratch folder. asset.png lies beside fx
    // and not in it, so it can be found only through this root.
    FileUtils::getInstance()->setAssetRoots({dir.file("")});
    // Rewrites the same plist on each call, so a description remembered from the case before would
    // show as a wrong texture.
    auto plistNaming = [&](const std::string& texture) {
        std::string text = "<plist><dict><key>maxParticles</key><integer>5</integer>"
                           "<key>particleLifespan</key><real>1</real>"
                           "<key>textureFileName</key><string>" + texture + "</string></dict></plist>";
        FILE* fp = std::fopen(dir.file("fx/p.plist").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), fp);
        // Closing flushes the text to disk, which has to happen before create reads the file.
        std::fclose(fp);
        return ParticleSystem::create("fx/p.plist");
    };
    struct Case {
        std::string texture;
        int width;  // 0: none
    };
    // The widths differ, 3 and 5, and so tell which file was picked. The name that cannot be found
    // comes last because the log is not cleared between cases.
    for (const Case& c : std::vector<Case>{{"near.png", 3}, {"/Users/someone/Desktop/near.png", 3},
                                           {"asset.png", 5}, {"gone.png", 0}}) {
        SCOPED_TRACE(c.texture);
        ParticleSystem* ps = plistNaming(c.texture);
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->hasDescription());
        if (c.width) {
            ASSERT_NE(ps->getTexture(), nullptr);
            EXPECT_EQ(ps->getTexture()->getPixelsWide(), c.width);
        } else {
            EXPECT_EQ(ps->getTexture(), nullptr);
            // One line in total, which also shows that the three lookups before this one logged
            // nothing.
            EXPECT_EQ(logsTagged("ui").size(), 1u);
        }
    }
    // The asset roots are global and would otherwise still point at the scratch folder in later
    // tests.
    FileUtils::getInstance()->reset();
}

TEST_F(ParticleTest, BothModesEmitAndCountUnderASeed) {
    for (const char* name : {"gravity.plist", "radial_embedded.plist"}) {
        SCOPED_TRACE(name);
        scene_->removeAllChildren();
        ParticleSystem::setGlobalSeed(7);
        ParticleSystem* a = load(name);
        // Seeded again so that the second system starts from the same state as the first, whatever
        // loading the first one used up.
        ParticleSystem::setGlobalSeed(7);
        ParticleSystem* b = load(name);
        frames(30);
        // 50 a second for half a second.
        EXPECT_EQ(a->getParticleCount(), 25);
        // Has to stop on a mismatch, since the loop indexes both systems up to the first one's
        // count.
        ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
        for (int i = 0; i < a->getParticleCount(); ++i) {
            EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos) << "same seed, same particles";
        }
        // Only b gets another seed. Both are then reset, so the particles compared below are all
        // born after the change.
        b->setSeed(99);
        b->resetSystem();
        a->resetSystem();
        frames(10);
        bool differ = false;
        // The smaller count keeps the index valid in both systems.
        for (int i = 0; i < std::min(a->getParticleCount(), b->getParticleCount()); ++i)
            differ |= a->getParticles()[i].pos != b->getParticles()[i].pos;
        // Nothing is asked of the radial description here; its positions may agree under both
        // seeds.
        if (std::string(name) == "gravity.plist") {
            EXPECT_TRUE(differ) << "another seed, other speeds";
        }
    }
}

TEST_F(ParticleTest, BadDescriptionsLogOnceAndGiveAnEmptySystem) {
    for (const char* name : {"missing.plist", "malformed.plist", "array_root.plist", "no_max_particles.plist"}) {
        SCOPED_TRACE(name);
        // Each name has to produce a line of its own, so the previous one's is dropped first.
        Recorder::instance().clear();
        ParticleSystem* ps = load(name);
        ASSERT_NE(ps, nullptr) << "callers may add it without a check";
        EXPECT_EQ(logsTagged("ui").size(), 1u);
        // The failure is reported once, by the particle system, and not a second time by the file
        // layer.
        EXPECT_TRUE(logsTagged("storage").empty());
        EXPECT_FALSE(ps->hasDescription());
        EXPECT_FALSE(ps->isActive());
        frames(10);
        // A reset starts a normal system again; one without a description must stay empty even
        // then.
        ps->resetSystem();
        frames(10);
        EXPECT_EQ(ps->getParticleCount(), 0);
        Frame f = renderNode(scene_, 64, 48);
        // Compares the whole picture with plain black, so a single stray pixel fails.
        EXPECT_EQ(f.px, std::vector<uint32_t>(f.px.size(), rgba(0, 0, 0)));
    }
    // An empty name is the exception: it gives null and not an empty system, so callers do have to
    // check for it.
    EXPECT_EQ(ParticleSystem::create(""), nullptr);
}

// A number outside its field's range is logged, naming the field, and the
// field gets its default; the rest of the description stands.
TEST_F(ParticleTest, NumbersOutOfRangeAreLoggedAndGetTheirDefault) {
    ScratchFolder dir;
    struct Case {
        const char* key;
        const char* element;  // the value as written
        // Reads the field that the key feeds and tells whether it holds its default.
        std::function<bool(const ParticleSystem&)> isDefault;
    };
    const auto premultiplied = [](const ParticleSystem& p) { return p.getBlendFunc() == BlendFunc::ALPHA_PREMULTIPLIED; };
    // The values fail in different ways. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut
    // to 32 bits before the check. -1e38 still fits a float but is too large for the field, while
    // 1e300 fits only a double. nan compares false with everything, so a plain "too small or too
    // large" test would let it through.
    const std::vector<Case> cases = {
        {"blendFuncSource", "<real>1e30</real>", premultiplied},
        {"blendFuncDestination", "<real>-1e30</real>", premultiplied},
        {"blendFuncSource", "<integer>4294967297</integer>", premultiplied},
        {"positionType", "<real>1e30</real>",
         [](const ParticleSystem& p) { return p.getPositionType() == ParticleSystem::PositionType::FREE; }},
        {"positionType", "<integer>-3</integer>",
         [](const ParticleSystem& p) { return p.getPositionType() == ParticleSystem::PositionType::FREE; }},
        {"emitterType", "<real>1e30</real>",
         [](const ParticleSystem& p) { return p.getEmitterMode() == ParticleSystem::Mode::GRAVITY; }},
        {"emitterType", "<real>nan</real>",
         [](const ParticleSystem& p) { return p.getEmitterMode() == ParticleSystem::Mode::GRAVITY; }},
        {"speed", "<real>1e30</real>", [](const ParticleSystem& p) { return p.getSpeed() == 0.f; }},
        {"startParticleSize", "<real>inf</real>", [](const ParticleSystem& p) { return p.getStartSize() == 0.f; }},
        {"gravityx", "<real>-1e38</real>", [](const ParticleSystem& p) { return p.getGravity().x == 0.f; }},
        {"emissionRate", "<real>1e300</real>",
         [](const ParticleSystem& p) { return p.getEmissionRate() == 5.f; }},  // maxParticles / lifespan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.element);
        Recorder::instance().clear();
        // In the emitterType cases the key stands twice, first as 0 and then with the bad value.
        // The log line expected below can only come from the second.
        std::string text = std::string("<plist><dict><key>maxParticles</key><integer>5</integer>"
                                       "<key>particleLifespan</key><real>1</real>"
                                       "<key>emitterType</key><integer>0</integer>"
                                       "<key>textureFileName</key><string>dot.png</string><key>") +
                           c.key + "</key>" + c.element + "</dict></plist>";
        FILE* fp = std::fopen(dir.file("p.plist").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fclose(fp);
        // Written before create runs, because a missing texture would add a second log line and
        // break the count of one.
        dir.writePng("dot.png", 2, 2, rgba(255, 255, 255));
        ParticleSystem* ps = ParticleSystem::create(dir.file("p.plist"));
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->hasDescription());
        EXPECT_EQ(ps->getTotalParticles(), 5) << "the rest stands";
        EXPECT_TRUE(c.isDefault(*ps));
        auto logs = logsTagged("ui");
        // Guards logs[0] below.
        ASSERT_EQ(logs.size(), 1u);
        const std::string line = logs[0].get("text").asString();
        EXPECT_NE(line.find(c.key), std::string::npos) << line;
        // It runs and draws.
        scene_->addChild(ps);
        // A bad number that got past the check would reach the motion and drawing code here.
        frames(10);
        renderNode(scene_, 64, 48);
        ps->removeFromParent();
    }
}

TEST_F(ParticleTest, DurationStopsEmissionAndTheSystemStaysAChild) {
    ParticleSystem* ps = still(10, 0.5f);  // 20 a second
    // The emitter stops at 0.25 s, between the two checks at 0.2 s and 0.3 s.
    ps->setDuration(0.25f);
    frames(12);  // 0.2 s
    EXPECT_TRUE(ps->isActive());
    frames(6);  // 0.3 s
    EXPECT_FALSE(ps->isActive());
    int atStop = ps->getParticleCount();
    EXPECT_GT(atStop, 0);
    frames(3);
    EXPECT_LE(ps->getParticleCount(), atStop) << "no new particles after the end";
    // One second, twice the life of a particle, so even the last one born has died.
    frames(60);
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene_) << "a finished system stays a child";

    // resetSystem starts it again; stopSystem stops it at once.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // 0.1 s at 20 a second is about two births, enough to show that emission runs again.
    frames(6);
    EXPECT_GT(ps->getParticleCount(), 0);
    ps->stopSystem();
    int n = ps->getParticleCount();
    frames(2);
    // Not zero: particles already alive may live on after the stop, but none may be added.
    EXPECT_LE(ps->getParticleCount(), n);
}

TEST_F(ParticleTest, ResetKillsLiveParticles) {
    ParticleSystem* ps = still(100, 1.f);
    // A second at 100 a second comes close to the full 100; the check asks for half, so the exact
    // count does not matter.
    frames(60);
    EXPECT_GT(ps->getParticleCount(), 50);
    ps->resetSystem();
    // The reset shows only after an update, and that same update may already emit. 100 / 60 is
    // about 1.7, so at most one whole new particle is due.
    frame();
    EXPECT_LE(ps->getParticleCount(), 1) << "the old ones die on the next update";
}

TEST_F(ParticleTest, AutoRemoveOnFinish) {
    ParticleSystem* ps = still(4, 0.1f);
    ps->setDuration(0.05f);
    ps->setAutoRemoveOnFinish(true);
    // Once the scene lets go of the system, this is the reference that keeps it valid for the
    // check below.
    RefPtr<ParticleSystem> keep(ps);
    // Emission ends at 0.05 s and the last particle dies about 0.1 s later, near frame 9; 30
    // frames leave ample room.
    frames(30);
    EXPECT_EQ(ps->getParent(), nullptr);
}

TEST_F(ParticleTest, SettersShapeNewParticles) {
    ParticleSystem* ps = still(100, 1.f);
    // Changed after the system joined the scene but before its first frame, so the first particle
    // is already born with these values.
    ps->setStartSize(5.f);
    ps->setEndSize(30.f);
    ps->setPositionType(ParticleSystem::PositionType::GROUPED);
    ps->setDuration(0.05f);
    EXPECT_EQ(ps->getDuration(), 0.05f);
    frame();
    ASSERT_GT(ps->getParticleCount(), 0);
    // Born this frame and aged one frame: 5 + 25 / 60.
    EXPECT_NEAR(ps->getParticles()[0].size, 5.f + 25.f / 60.f, 1e-3f);
    // With the frame above this makes 30, half of the 1 s life: 5 + 12.5 = 17.5. No particle dies
    // before 1 s, so index 0 is still the first one born.
    frames(29);
    EXPECT_NEAR(ps->getParticles()[0].size, 5.f + 25.f * 0.5f, 0.05f);
}

// Where a particle born at the emitter shows after the emitter (or its
// parent) moves.
TEST_F(ParticleTest, PositionTypes) {
    struct Case {
        ParticleSystem::PositionType type;
        bool moveParent;
        Vec2 expectedWorld;
    };
    // Emitter at (100, 100) inside a parent at (0, 0); then the emitter (or the
    // parent) moves by (50, 0).
    const std::vector<Case> cases = {
        {ParticleSystem::PositionType::FREE, false, Vec2(100, 100)},
        {ParticleSystem::PositionType::FREE, true, Vec2(100, 100)},
        {ParticleSystem::PositionType::RELATIVE, false, Vec2(100, 100)},
        {ParticleSystem::PositionType::RELATIVE, true, Vec2(150, 100)},
        {ParticleSystem::PositionType::GROUPED, false, Vec2(150, 100)},
        {ParticleSystem::PositionType::GROUPED, true, Vec2(150, 100)},
    };
    for (const Case& c : cases) {
        // Type and move in one number: a type of value 1 with the parent moved reads 11.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.moveParent);
        scene_->removeAllChildren();
        Node* parent = Node::create();
        scene_->addChild(parent);
        ParticleSystem* ps = ParticleSystem::createWithTotalParticles(1);
        // With this life and rate the single particle is born in the first frame, when 1000 / 60
        // births are due, and outlives the case. No later birth at the new place can take its
        // slot.
        ps->setLife(100.f);
        ps->setEmissionRate(1000.f);
        ps->setPositionType(c.type);
        ps->setPosition(Vec2(100, 100));
        parent->addChild(ps);
        // The particle has to be born before the move, or it would start at the new place.
        frame();
        ASSERT_EQ(ps->getParticleCount(), 1);
        (c.moveParent ? static_cast<Node*>(parent) : ps)->setPosition((c.moveParent ? Vec2(0, 0) : Vec2(100, 100)) +
                                                                      Vec2(50, 0));
        // Read after the move. drawPositionOf gives the place in the emitter's own space with the
        // position type applied, so converting from there yields the spot where it shows.
        Vec2 world = ps->convertToWorldSpace(ps->drawPositionOf(ps->getParticles()[0]));
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3f);
    }
}

TEST_F(ParticleTest, GravityAndRadialMotion) {
    // Gravity: dropped from rest, v += g dt, p += v dt each frame.
    ParticleSystem* g = ParticleSystem::createWithTotalParticles(1);
    // Longer than the 60 frames, so the particle measured is the one born first; the high rate has
    // it born in the first frame.
    g->setLife(10.f);
    g->setEmissionRate(1000.f);
    g->setGravity(Vec2(0, -100));
    scene_->addChild(g);
    frames(60);
    ASSERT_EQ(g->getParticleCount(), 1);
    // Semi-implicit Euler over 60 steps: -100 * dt^2 * (1 + 2 + ... + 60).
    EXPECT_NEAR(g->getParticles()[0].pos.y, -100.f * (1.f / 3600.f) * 1830.f, 0.05f);
    EXPECT_NEAR(g->getParticles()[0].pos.x, 0.f, 1e-4f);

    // Radial: the radius shrinks from 40 to 0 over the life while turning.
    ParticleSystem* r = ParticleSystem::createWithTotalParticles(1);
    r->setEmitterMode(ParticleSystem::Mode::RADIUS);
    r->setLife(1.f);
    r->setEmissionRate(1000.f);
    r->setStartRadius(40.f);
    r->setEndRadius(0.f);
    r->setRotatePerSecond(90.f);
    scene_->addChild(r);
    // Half the life: the radius is down from 40 to 20 and the turn is 90 * 0.5 = 45 degrees. One
    // frame is worth about 0.67 of radius and 1.5 degrees, more than the tolerances allow, so the
    // frame of birth has to count as a full step.
    frames(30);
    ASSERT_EQ(r->getParticleCount(), 1);
    const auto& p = r->getParticles()[0];
    EXPECT_NEAR(p.pos.length(), 20.f, 0.5f);
    EXPECT_NEAR(std::atan2(p.pos.y, p.pos.x) * 180.f / 3.14159265f, 45.f, 1.f) << "counter-clockwise from +x";
}

TEST_F(ParticleTest, PixelsAfterAFewFramesAndTextureSwap) {
    // Still white squares of 4 at the emitter (32, 24); nothing elsewhere.
    ParticleSystem* ps = still(5, 10.f);
    // still has set 5 / 10 = 0.5 a second, which would give no particle within 10 frames. At 100 a
    // second the limit of 5 is reached.
    ps->setEmissionRate(100.f);
    ps->setPosition(Vec2(32, 24));
    frames(10);
    ASSERT_GT(ps->getParticleCount(), 0);
    Frame f = renderNode(scene_, 64, 48);
    // The square covers x 30 to 34 and y 22 to 26, so (31, 23) is inside, while x 28 and x 36 lie
    // clear of it on either side.
    EXPECT_EQ(f.atUp(32, 24), rgba(255, 255, 255));
    EXPECT_EQ(f.atUp(31, 23), rgba(255, 255, 255));
    EXPECT_FALSE(f.inked(28, 24));
    EXPECT_FALSE(f.inked(36, 24));
    EXPECT_FALSE(f.inked(5, 5));

    // The cutting burst's swap: a new texture from the cache.
    ps->setTexture(solidTexture(2, 2, rgba(255, 0, 0)));
    // No frame has passed since the swap, so the new texture shows on particles that were already
    // alive.
    Frame red = renderNode(scene_, 64, 48);
    EXPECT_EQ(red.atUp(32, 24), rgba(255, 0, 0));

    // Another blend function and colour for new particles.
    ps->setBlendFunc(BlendFunc::ADDITIVE);
    ps->setStartColor(Color4F(0, 0, 1, 1));
    ps->setEndColor(Color4F(0, 0, 1, 1));
    // Colours are given at birth, so the white particles have to go before the blue can show.
    ps->resetSystem();
    frames(3);
    // The texture multiplies the particle's colour; blue through the red one would come out black.
    // Added onto a black background, the overlapping blue squares give full blue and nothing else.
    ps->setTexture(solidTexture(2, 2, rgba(255, 255, 255)));
    f = renderNode(scene_, 64, 48);
    EXPECT_EQ(f.atUp(32, 24), rgba(0, 0, 255));
}

// Embedded texture data that does not decode is reported and decoded once a
// run, however many systems (bursts) are made from the description; data
// rewritten in the file is tried afresh.
TEST_F(ParticleTest, FailedEmbeddedTextureIsRememberedForTheRun) {
    ScratchFolder dir;
    const std::string file = dir.file("burst.plist");
    // Puts new data under the same path, so a failure remembered by file name alone would hide the
    // next case's problem.
    auto write = [&](const std::string& data) {
        const std::string text = "<plist><dict><key>maxParticles</key><integer>5</integer>"
                                 "<key>particleLifespan</key><real>1</real>"
                                 "<key>textureFileName</key><string>gone.png</string>"
                                 "<key>textureImageData</key><string>" + data + "</string></dict></plist>";
        FILE* fp = std::fopen(file.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fclose(fp);
    };
    struct Case {
        const char* data;     // base64 text
        const char* problem;  // what the one line says
    };
    for (const Case& c : {Case{"H4sIAAAAAAAAA0tMTAQAxXZWDwQAAAB4eXo=", "textureImageData does not inflate"},
                          Case{"%%%%", "textureImageData is not base64"},
                          Case{"", "texture \"gone.png\" not found and no embedded image"}}) {
        SCOPED_TRACE(c.data);
        write(c.data);
        // Cleared once per case and not per burst, so the count below covers all three systems.
        Recorder::instance().clear();
        // Only the first load may report the problem; the other two get the same description
        // without a line.
        for (int burst = 0; burst < 3; ++burst) {
            ParticleSystem* ps = load(file);
            ASSERT_NE(ps, nullptr);
            EXPECT_TRUE(ps->hasDescription());
            EXPECT_EQ(ps->getTexture(), nullptr);
        }
        auto lines = logsTagged("ui");
        ASSERT_EQ(lines.size(), 1u);
        // The whole text is compared, so the line has to name the file as well as the problem.
        EXPECT_EQ(lines[0].get("text").asString(), "particle description \"" + file + "\": " + c.problem);
    }
}

// A legal description as heavy as one can be: its count is taken down to
// what a frame can afford, its drawing stops at the renderer's fill budget,
// and each bound is logged once, naming the file, however many systems are
// made from it and frames drawn.
TEST_F(ParticleTest, HeavyDescriptionIsBoundedAndLoggedOnce) {
    ScratchFolder dir;
    dir.writePng("white.png", 4, 4, rgba(255, 255, 255));
    const std::string file = dir.file("heavy.plist");
    // 1e9 a second asks for over 16 million births in the first frame, so the limit on live
    // particles is reached at once, and the long life keeps it filled.
    const std::string text = "<plist><dict><key>maxParticles</key><integer>100000</integer>"
                             "<key>emissionRate</key><real>1e9</real><key>particleLifespan</key><real>1000</real>"
                             "<key>startParticleSize</key><real>2000</real>"
                             "<key>finishParticleSize</key><real>2000</real>"
                             "<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>"
                             "<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>1</real>"
                             "<key>textureFileName</key><string>white.png</string></dict></plist>";
    FILE* fp = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), fp);
    std::fclose(fp);

    Renderer* renderer = Renderer::getInstance();
    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        // The system of the first burst is not removed. In the second round two of them share one
        // frame's fill budget, and the number of commands must still be the same.
        ParticleSystem* ps = load(file);
        ASSERT_NE(ps, nullptr);
        // A square of 2000 around (512, 384) covers x -488 to 1512 and y -616 to 1384, and so the
        // whole 1024 x 768 frame.
        ps->setPosition(Vec2(512, 384));
        EXPECT_EQ(ps->getTotalParticles(), ParticleSystem::MAX_LIVE_PARTICLES);
        frame();
        // The bound holds for the live count too, not just for the configured total.
        EXPECT_EQ(ps->getParticleCount(), ParticleSystem::MAX_LIVE_PARTICLES);
        // Every particle covers the frame: the budget (twice the frame's
        // pixels) pays for one, so the frame is the clear and its two
        // triangles, whatever the number of systems.
        const uint64_t before = renderer->getDrawnCommandCount();
        Frame f = renderNode(scene_, 1024, 768);
        // The counter runs on from frame to frame, so only the difference belongs to this picture.
        EXPECT_EQ(renderer->getDrawnCommandCount() - before, 3u);
        // Opposite corners, to show that the one particle paid for fills the frame.
        EXPECT_EQ(f.atUp(0, 0), rgba(255, 0, 0));
        EXPECT_EQ(f.atUp(1023, 767), rgba(255, 0, 0));
    }
    std::vector<std::string> lines;
    for (const RecordedEvent& e : logsTagged("ui")) lines.push_back(e.get("text").asString());
    // Two lines for both bursts together, in the order the limits were met: the count when the
    // description was loaded, then the drawing when the first frame was rendered.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "particle description \"" + file + "\": maxParticles 100000 is more than a frame can "
                        "afford; 5000 used");
    EXPECT_EQ(lines[1], "particle description \"" + file + "\": more particles than a frame can afford to draw; "
                        "the rest are left out");
}

}  // namespace
}  // namespace plat::test
