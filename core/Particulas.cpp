/*
 * Builds three preset particle effects that share one texture and one starting position. Each
 * create function runs the matching init, which sets up the particle pool and gives up if that
 * fails, then sets motion, life, size and colour. The emission rate is computed from values set
 * earlier, so the order of the setters matters.
 */
#include "core/Particulas.h"

#include "eng/base/Ref.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"

namespace {

constexpr const char* kTextura = "stars.png";

// The effects start in the middle of the design space; the boards move them.
eng::Vec2 centroVentana() {
    const eng::Director* director = eng::Director::getInstance();
    // Without a director the centre is that of a 480 x 800 window: (240, 400).
    const eng::Size win = director ? director->getWinSize() : eng::Size{480.f, 800.f};
    return {win.width / 2.f, win.height / 2.f};
}

// A missing texture leaves the effect without one (it draws nothing).
void ponerTextura(eng::ParticleSystem& ps) {
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) ps.setTexture(cache->addImage(kTextura));
}

} // namespace

Particulas* Particulas::createFlower() {
    return eng::createAutoreleasedWith<Particulas>([](Particulas& p) { return p.initFlower(); });
}

Particulas* Particulas::createExplosion() {
    return eng::createAutoreleasedWith<Particulas>([](Particulas& p) { return p.initExplosion(); });
}

Particulas* Particulas::createFireworks() {
    return eng::createAutoreleasedWith<Particulas>([](Particulas& p) { return p.initFireworks(); });
}

bool Particulas::initFlower() {
    if (!initWithTotalParticles(700)) return false;
    setDuration(kDurationInfinity);
    setGravity({0.f, 0.f});
    setSpeed(80.f);
    setSpeedVar(10.f);
    setRadialAccel(-60.f);
    setRadialAccelVar(0.f);
    setTangentialAccel(15.f);
    setTangentialAccelVar(0.f);
    setAngle(90.f);
    setAngleVar(360.f);
    setPosition(centroVentana());
    setPosVar({0.f, 0.f});
    setLife(4.f);
    setLifeVar(1.f);
    setStartSize(30.f);
    setStartSizeVar(10.f);
    setEndSize(kEndSizeEqualToStart);
    // 700 particles / 4 s of life = 175 per second, so births roughly balance deaths. Pool size
    // and life must be set before this line.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());
    // A base of 0.5 with a variance of 0.5 spans 0 to 1 in each colour channel, so particles start
    // in random colours.
    setStartColor({0.5f, 0.5f, 0.5f, 1.f});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    setEndColor({0.f, 0.f, 0.f, 1.f});
    setEndColorVar({0.f, 0.f, 0.f, 0.f});
    ponerTextura(*this);
    setBlendAdditive(true);
    return true;
}

bool Particulas::initExplosion() {
    if (!initWithTotalParticles(700)) return false;
    // Also feeds the emission rate below: 700 / 0.1 s = 7000 per second.
    setDuration(0.1f);
    setGravity({0.f, 0.f});
    setSpeed(700.f);
    setSpeedVar(0.f);
    setAngle(90.f);
    setAngleVar(360.f);
    setPosition(centroVentana());
    setLife(5.f);
    setLifeVar(2.f);
    setStartSize(15.f);
    setStartSizeVar(10.f);
    setEndSize(kEndSizeEqualToStart);
    // Every particle leaves within the burst's 0.1 s.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getDuration());
    setStartColor({0.7f, 0.1f, 0.2f, 1.f});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0.f});
    // Alpha ends at 0 with no variance, so the sparks fade out completely.
    setEndColor({0.5f, 0.5f, 0.5f, 0.f});
    setEndColorVar({0.5f, 0.5f, 0.5f, 0.f});
    ponerTextura(*this);
    setBlendAdditive(true);
    return true;
}

bool Particulas::initFireworks() {
    if (!initWithTotalParticles(500)) return false;
    setDuration(kDurationInfinity);
    // Gravity bends the stars back down after they leave upwards, at 90 degrees give or take 20.
    setGravity({0.f, -90.f});
    setSpeed(180.f);
    setSpeedVar(50.f);
    setAngle(90.f);
    setAngleVar(20.f);
    setPosition(centroVentana());
    setLife(3.5f);
    setLifeVar(1.f);
    setStartSize(8.f);
    setStartSizeVar(2.f);
    setEndSize(kEndSizeEqualToStart);
    // 500 / 3.5 s is about 143 per second, balanced as in the flower.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());
    setStartColor({0.5f, 0.5f, 0.5f, 1.f});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0.1f});
    setEndColor({0.1f, 0.1f, 0.1f, 0.2f});
    setEndColorVar({0.1f, 0.1f, 0.1f, 0.2f});
    ponerTextura(*this);
    setBlendAdditive(false);
    return true;
}
