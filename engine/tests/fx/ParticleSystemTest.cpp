/*
 * Checks the particle emitter in three settings: stepped by the frames of a running engine,
 * stepped by hand with update(), and loaded from a property list file. The engine tests cover
 * emission over time, self-removal, and whether a system is stepped at all, which depends on its
 * being in the running scene. The hand-stepped tests need no scene and compare particle values
 * with the configured ranges or with computed motion. The file tests write small lists into a
 * temporary directory that stands as the root for FileUtils, then read them back through
 * ParticleSystem::create().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

using eng::Color4F;
using eng::Particle;
using eng::ParticleSystem;
using eng::Vec2;

namespace {

// Microseconds: one frame is 10 ms, so 100 frames make a second.
constexpr eng::Micros kFrame = 10'000;

// The effect the boards show on a hit: the endless flower cut down to a
// half-second burst that removes itself.
ParticleSystem* makeFlower() {
    ParticleSystem* ps = ParticleSystem::createWithTotalParticles(700);
    ps->setGravity({0.f, 0.f});
    ps->setSpeed(80.f);
    ps->setSpeedVar(10.f);
    ps->setRadialAccel(-60.f);
    ps->setTangentialAccel(15.f);
    ps->setAngle(90.f);
    ps->setAngleVar(360.f);
    ps->setLife(4.f);
    ps->setLifeVar(1.f);
    ps->setStartSize(30.f);
    ps->setStartSizeVar(10.f);
    ps->setEndSize(ParticleSystem::kEndSizeEqualToStart);
    // Total over life: 700 / 4 = 175 particles a second, the rate at which births balance deaths
    // just as the system is full. Tests that shorten the life afterwards keep this rate, since it
    // is a fixed number by then.
    ps->setEmissionRate(700.f / 4.f);
    ps->setStartColor({0.5f, 0.5f, 0.5f, 1.f});
    ps->setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    ps->setEndColor({0.f, 0.f, 0.f, 1.f});
    ps->setBlendAdditive(true);
    return ps;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = eng::Scene::create();
        m_engine.director().runWithScene(m_scene);
        // This first frame is not added to m_elapsed, so the tests' clock starts at zero with the
        // scene already running.
        m_engine.frame(kFrame);
    }
    // Frames until the clock shows `seconds` since the test began.
    void runUntil(double seconds) {
        // `seconds` is a point on the test's clock, not a length: runUntil(0.52) after
        // runUntil(0.25) runs 27 frames, and a time already passed runs none.
        while (m_elapsed < eng::secondsToMicros(seconds)) {
            m_engine.frame(kFrame);
            m_elapsed += kFrame;
        }
    }

    eng::Engine m_engine;
    eng::Scene* m_scene = nullptr;
    eng::Micros m_elapsed = 0;
};

TEST_F(ParticleSystemTest, BurstStopsAtItsDurationAndRemovesItselfAfterTheLongestLife) {
    ParticleSystem* ps = makeFlower();
    // Emission ends at 0.5 s and a particle lives exactly 0.5 s, so the last one dies near 1.0 s.
    // The checks at 0.97 and 1.05 stand on either side of that moment.
    ps->setDuration(0.5f);
    ps->setLife(0.5f);
    ps->setLifeVar(0.f);
    ps->setAutoRemoveOnFinish(true);
    ps->setPosition(240.f, 400.f);
    m_scene->addChild(ps, 10);
    // The scene comes to hold the sole lasting reference, so `ps` dangles once the system removes
    // itself. The weak reference is asserted before each later group of uses of `ps`.
    eng::WeakRef<ParticleSystem> weak(ps);

    runUntil(0.25);
    ASSERT_TRUE(weak);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0u);

    runUntil(0.52);
    ASSERT_TRUE(weak);
    EXPECT_FALSE(ps->isActive()) << "emission ends with the duration";
    const std::size_t atStop = ps->getParticleCount();
    EXPECT_GT(atStop, 0u);

    runUntil(0.97); // the last particles, born near 0.5 s, are still alive
    ASSERT_TRUE(weak);
    EXPECT_EQ(ps->getParent(), m_scene);
    // By 0.97 s the particles born before about 0.47 s have died, so what is left is a small
    // remainder of the count at 0.52 s.
    EXPECT_LT(ps->getParticleCount(), atStop);

    runUntil(1.05);
    EXPECT_FALSE(weak) << "removed and released once every particle died";
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessEmitterFillsUpToItsCapacityAndKeepsGoing) {
    ParticleSystem* ps = makeFlower();
    m_scene->addChild(ps);

    // The count moves up and down as random lives run out, so the peak of the samples taken once a
    // second is kept beside the final value.
    std::size_t most = 0;
    for (double t = 1.0; t <= 12.0; t += 1.0) {
        runUntil(t);
        most = std::max(most, ps->getParticleCount());
        ASSERT_LE(ps->getParticleCount(), 700u);
    }
    EXPECT_TRUE(ps->isActive());
    EXPECT_FALSE(ps->isFinished());
    // 175 a second living 4 +- 1 s: close to the 700 cap at the steady state.
    EXPECT_GT(ps->getParticleCount(), 500u);
    EXPECT_GE(most, 650u);

    // A long hiccup of a frame must not produce more than there is room for.
    ps->update(30.f);
    EXPECT_LE(ps->getParticleCount(), 700u);
}

TEST_F(ParticleSystemTest, OnlyARunningSystemStepsItselfAndItStopsWhenTakenOff) {
    // Held by a RefPtr because the system is outside the scene at the start and again at the end,
    // when no parent keeps it alive.
    eng::RefPtr<ParticleSystem> ps = makeFlower();
    runUntil(0.5);
    EXPECT_EQ(ps->getParticleCount(), 0u) << "not in the scene: frames do not step it";

    m_scene->addChild(ps.get());
    runUntil(1.0);
    const std::size_t live = ps->getParticleCount();
    EXPECT_GT(live, 0u);
    ps->removeFromParent();
    runUntil(2.0);
    // Particles neither age nor appear during this second: with stepping still on, the emitter
    // would have changed the count.
    EXPECT_EQ(ps->getParticleCount(), live);
}

TEST(ParticleSystemSim, SameSeedSameParticlesOtherSeedOthers) {
    // Steps a fresh system through 100 * 0.01 = 1 s and flattens five values per particle into one
    // list. Comparing two lists therefore checks particle count, order and exact float values at
    // once.
    auto run = [](std::uint32_t seed) {
        eng::RefPtr<ParticleSystem> ps = makeFlower();
        ps->setRandomSeed(seed);
        for (int i = 0; i < 100; ++i) ps->update(0.01f);
        std::vector<float> out;
        for (const auto& p : ps->getParticles()) {
            out.push_back(p.pos.x);
            out.push_back(p.pos.y);
            out.push_back(p.size);
            out.push_back(p.color.r);
            out.push_back(p.timeToLive);
        }
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    // No engine runs in this test, so the pool is drained by hand to release the systems that
    // makeFlower() created.
    eng::AutoreleasePool::instance().drain();
}

TEST(ParticleSystemSim, EmittedParticlesStayWithinTheirRanges) {
    eng::RefPtr<ParticleSystem> ps = makeFlower();
    // At 175 a second, 100 particles need 100 / 175 = 0.5714 s. The extra millisecond raises the
    // sum to about 100.18, so rounding cannot leave it at 99.
    ps->update(1.f / 175.f * 100.f + 0.001f);
    ASSERT_EQ(ps->getParticleCount(), 100u);
    for (const auto& p : ps->getParticles()) {
        EXPECT_GE(p.timeToLive, 3.f - 0.6f); // life 4 +- 1, minus the step just run
        EXPECT_LE(p.timeToLive, 5.f);
        EXPECT_GE(p.size, 20.f);
        EXPECT_LE(p.size, 40.f);
        EXPECT_EQ(p.deltaSize, 0.f) << "end size equal to the start size";
        // Start alpha is 1 +- 0.5 and could reach 1.5, so the upper bound holds only if the drawn
        // colour is clamped.
        for (float c : {p.color.r, p.color.g, p.color.b, p.color.a}) {
            EXPECT_GE(c, 0.f);
            EXPECT_LE(c, 1.f);
        }
        // The starting speed is 80 +- 10, thus 70 to 90; the bounds leave another 10 on each side
        // for what the step itself adds or takes.
        const float speed = p.dir.length();
        EXPECT_GT(speed, 60.f);
        EXPECT_LT(speed, 100.f);
    }
    eng::AutoreleasePool::instance().drain();
}

TEST(ParticleSystemSim, GravityRadialAndTangentialAcceleration) {
    // Returns a system with exactly one particle that has lived one step of 1 ms. The rate of 1000
    // a second makes one particle due in that step, and the capacity of 1 keeps later updates from
    // adding others, so index 0 stays the same particle throughout. `configure` must run before
    // the update, because a particle draws its values at birth.
    auto single = [](auto configure) {
        eng::RefPtr<ParticleSystem> ps = ParticleSystem::createWithTotalParticles(1);
        ps->setLife(10.f);
        ps->setEmissionRate(1000.f);
        configure(*ps);
        ps->update(0.001f); // emits one particle at the origin
        return ps;
    };
    // Gravity alone, from rest, semi-implicit Euler: after the 1 ms step the
    // speed is -0.1; then 100 steps of 10 ms add g dt^2 (1 + ... + 100) and
    // 100 dt times that first speed.
    auto fall = single([](ParticleSystem& ps) { ps.setGravity({0.f, -100.f}); });
    for (int i = 0; i < 100; ++i) fall->update(0.01f);
    const Particle& p = fall->getParticles().at(0);
    // In numbers: 100 * 0.0001 * 5050 = 50.5 plus 100 * 0.01 * 0.1 = 0.1, so y is expected near
    // -50.6. An integrator that moved the particle before changing its speed would miss the
    // tolerance of 0.01.
    EXPECT_NEAR(p.pos.y, -(100.f * 0.01f * 0.01f * 5050.f + 100.f * 0.01f * 0.1f), 0.01f);
    EXPECT_NEAR(p.pos.x, 0.f, 1e-4f);

    // Moving right with a negative radial and a positive tangential acceleration:
    // pulled back toward the origin and turned counter-clockwise (up).
    auto curl = single([](ParticleSystem& ps) {
        ps.setSpeed(50.f);
        ps.setRadialAccel(-40.f);
        ps.setTangentialAccel(30.f);
    });
    for (int i = 0; i < 50; ++i) curl->update(0.01f);
    const Particle& q = curl->getParticles().at(0);
    EXPECT_GT(q.pos.y, 0.f);
    EXPECT_LT(q.dir.x, 50.f);
    eng::AutoreleasePool::instance().drain();
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereBornGroupedOnesFollowTheEmitter) {
    ParticleSystem* freePs = ParticleSystem::createWithTotalParticles(1);
    ParticleSystem* grouped = ParticleSystem::createWithTotalParticles(1);
    grouped->setPositionType(ParticleSystem::PositionType::Grouped);
    for (ParticleSystem* ps : {freePs, grouped}) {
        ps->setLife(10.f);
        ps->setEmissionRate(1000.f);
        ps->setPosition(100.f, 100.f);
        m_scene->addChild(ps);
        // 0.01 s at 1000 a second would make ten particles, but the capacity of 1 leaves one. It
        // must be born before the emitter moves below, as that move is what separates the two
        // position types.
        ps->update(0.01f);
        ASSERT_EQ(ps->getParticleCount(), 1u);
        ps->setPosition(300.f, 500.f);
    }
    EXPECT_EQ(freePs->particleWorldPosition(freePs->getParticles()[0]), Vec2(100.f, 100.f));
    EXPECT_EQ(grouped->particleWorldPosition(grouped->getParticles()[0]), Vec2(300.f, 500.f));
}

// --- files

class ParticleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "eng_fx_XXXXXX").string();
        // mkdtemp() writes the final name over the X characters in place, so `pattern` has to be a
        // mutable string and holds the real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
        // m_dir ends in a slash because names are appended to it directly, here and in put().
        m_engine.context().install<eng::FileUtils>(std::make_unique<eng::FileUtils>(m_dir, m_dir + "data/"));
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up cannot break out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    void put(const std::string& name, const std::string& text) {
        // Creates the folders in `name` first, such as "img" for "img/burst.plist", since an
        // ofstream does not create directories.
        std::filesystem::create_directories(std::filesystem::path(m_dir + name).parent_path());
        std::ofstream(m_dir + name) << text;
    }

    eng::Engine m_engine;
    std::string m_dir;
};

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>\n";
}

std::string real(const char* key, double v) {
    // std::to_string() writes six decimals, so 0.3 becomes "0.300000"; smaller fractions would be
    // lost.
    return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>";
}

TEST_F(ParticleFileTest, ReadsTheDesignerKeys) {
    put("img/burst.plist",
        plist(real("maxParticles", 200) + real("duration", 0.3) + real("particleLifespan", 2) +
              real("particleLifespanVariance", 0.5) + real("startParticleSize", 40) +
              real("startParticleSizeVariance", 5) + real("finishParticleSize", 10) +
              real("finishParticleSizeVariance", 2) + real("angle", 45) + real("angleVariance", 30) +
              real("speed", 300) + real("speedVariance", 20) + real("gravityx", 1) + real("gravityy", -50) +
              real("radialAcceleration", -10) + real("radialAccelVariance", 3) +
              real("tangentialAcceleration", 7) + real("tangentialAccelVariance", 4) +
              real("sourcePositionVariancex", 6) + real("sourcePositionVariancey", 8) +
              real("startColorRed", 1) + real("startColorGreen", 0.5) + real("startColorBlue", 0.25) +
              real("startColorAlpha", 1) + real("startColorVarianceRed", 0.1) +
              real("startColorVarianceAlpha", 0.2) + real("finishColorRed", 0.2) +
              real("finishColorAlpha", 0) + real("blendFuncSource", 770) + real("blendFuncDestination", 1) +
              real("emitterType", 0)));
    eng::RefPtr<ParticleSystem> ps = ParticleSystem::create("img/burst.plist");
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->getTotalParticles(), 200);
    EXPECT_FLOAT_EQ(ps->getDuration(), 0.3f);
    EXPECT_FLOAT_EQ(ps->getLife(), 2.f);
    EXPECT_FLOAT_EQ(ps->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(ps->getStartSize(), 40.f);
    EXPECT_FLOAT_EQ(ps->getStartSizeVar(), 5.f);
    EXPECT_FLOAT_EQ(ps->getEndSize(), 10.f);
    EXPECT_FLOAT_EQ(ps->getEndSizeVar(), 2.f);
    EXPECT_FLOAT_EQ(ps->getAngle(), 45.f);
    EXPECT_FLOAT_EQ(ps->getAngleVar(), 30.f);
    EXPECT_FLOAT_EQ(ps->getSpeed(), 300.f);
    EXPECT_FLOAT_EQ(ps->getSpeedVar(), 20.f);
    EXPECT_EQ(ps->getGravity(), Vec2(1.f, -50.f));
    EXPECT_FLOAT_EQ(ps->getRadialAccel(), -10.f);
    EXPECT_FLOAT_EQ(ps->getRadialAccelVar(), 3.f);
    EXPECT_FLOAT_EQ(ps->getTangentialAccel(), 7.f);
    EXPECT_FLOAT_EQ(ps->getTangentialAccelVar(), 4.f);
    EXPECT_EQ(ps->getPosVar(), Vec2(6.f, 8.f));
    EXPECT_EQ(ps->getStartColor(), (Color4F{1.f, 0.5f, 0.25f, 1.f}));
    // Green and blue have no variance key in the file, so they show that an absent colour part
    // reads as 0.
    EXPECT_EQ(ps->getStartColorVar(), (Color4F{0.1f, 0.f, 0.f, 0.2f}));
    EXPECT_EQ(ps->getEndColor(), (Color4F{0.2f, 0.f, 0.f, 0.f}));
    EXPECT_TRUE(ps->isBlendAdditive());
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 100.f) << "every particle alive at once: max / life";
    EXPECT_EQ(ps->getTexture(), nullptr);
}

TEST_F(ParticleFileTest, NormalBlendingAndEndlessDuration) {
    put("a.plist", plist(real("maxParticles", 10) + real("duration", -1) + real("particleLifespan", 1) +
                         real("blendFuncDestination", 771)));
    eng::RefPtr<ParticleSystem> ps = ParticleSystem::create("a.plist");
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->isBlendAdditive());
    EXPECT_EQ(ps->getDuration(), ParticleSystem::kDurationInfinity);
}

TEST_F(ParticleFileTest, MissingDamagedOrEmptyFilesMakeNoSystem) {
    // The first text breaks off inside the dictionary, while the second is well formed but allows
    // no particles. Both must end like a missing file: a null result and at least one log line.
    put("damaged.plist", "<plist><dict><key>maxParticles</key>");
    put("zero.plist", plist(real("maxParticles", 0)));
    for (const char* name : {"missing.plist", "damaged.plist", "zero.plist"}) {
        eng::LogCapture logs;
        EXPECT_EQ(ParticleSystem::create(name), nullptr) << name;
        EXPECT_FALSE(logs.lines().empty()) << name;
    }
}

} // namespace
