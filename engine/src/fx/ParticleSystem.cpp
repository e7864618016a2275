/*
 * Simulates a gravity-type particle emitter as a scene node. While the node is on stage, a
 * scheduled step emits new particles at the set rate, ages and moves the living ones, and erases
 * those whose time is up. Stopping ends emission but lets existing particles live out their time;
 * resetting clears them and starts again. Random variation comes from a private generator, so
 * equal starting states and equal steps give equal effects.
 */
#include "eng/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "eng/base/Log.h"
#include "eng/media/Texture.h"

namespace eng {
namespace {
constexpr const char* kStepKey = "eng.ParticleSystem.step";

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Shifts each channel by its variance times a random factor from -1 to 1, then clamps to 0..1.
Color4F add(Color4F c, Color4F var, float r, float g, float b, float a) {
    return {clamp01(c.r + var.r * r), clamp01(c.g + var.g * g), clamp01(c.b + var.b * b),
            clamp01(c.a + var.a * a)};
}
} // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    return createAutoreleasedWith<ParticleSystem>(
        [&](ParticleSystem& ps) { return ps.initWithTotalParticles(count); });
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleasedWith<ParticleSystem>(
        [&](ParticleSystem& ps) { return ps.initWithFile(plistFile); });
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init()) return false;
    if (count <= 0) {
        log("ParticleSystem: invalid particle count %d", count);
        return false;
    }
    setTotalParticles(count);
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    m_totalParticles = std::max(0, count);
    m_particles.reserve(static_cast<std::size_t>(m_totalParticles));
    // Lowering the limit cuts off the newest particles at once. This keeps the size within the
    // limit, which the unsigned subtraction in update relies on.
    if (m_particles.size() > static_cast<std::size_t>(m_totalParticles))
        m_particles.resize(static_cast<std::size_t>(m_totalParticles));
}

void ParticleSystem::setTexture(Texture* texture) { m_texture = texture; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { update(dt); }, 0.f, kStepKey);
}

void ParticleSystem::onExit() {
    unschedule(kStepKey);
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_removed = false;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_particles.clear();
}

// The state must not be zero: xorshift would stay at zero and return -1 forever. Dividing by the
// largest 32-bit value makes 1 reachable at the upper end.
float ParticleSystem::randomMinus1To1() {
    // xorshift32: tiny, fast and the same on every platform.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    return static_cast<float>(static_cast<double>(m_rng) / 4294967295.0 * 2.0 - 1.0);
}

Vec2 ParticleSystem::emissionOrigin() const {
    // Free particles store the emitter's world position at birth, so they stay behind when it
    // moves; the others follow the node.
    return m_positionType == PositionType::Free ? convertToWorldSpace({0.f, 0.f}) : Vec2{};
}

Vec2 ParticleSystem::particleWorldPosition(const Particle& p) const {
    if (m_positionType == PositionType::Free) return p.origin + p.pos;
    return convertToWorldSpace(p.pos);
}

void ParticleSystem::initParticle(Particle& p) {
    p.origin = emissionOrigin();
    p.pos = {m_posVar.x * randomMinus1To1(), m_posVar.y * randomMinus1To1()};

    p.timeToLive = std::max(0.f, m_life + m_lifeVar * randomMinus1To1());

    // The draws go into separate variables because function arguments have no fixed evaluation
    // order, and the sequence has to be the same with every compiler.
    const float r1 = randomMinus1To1(), g1 = randomMinus1To1(), b1 = randomMinus1To1(),
                a1 = randomMinus1To1();
    const float r2 = randomMinus1To1(), g2 = randomMinus1To1(), b2 = randomMinus1To1(),
                a2 = randomMinus1To1();
    const Color4F start = add(m_startColor, m_startColorVar, r1, g1, b1, a1);
    const Color4F end = add(m_endColor, m_endColorVar, r2, g2, b2, a2);
    p.color = start;
    // A particle with no lifetime would otherwise cause a division by zero; it is erased in the
    // next step anyway.
    const float lifeDiv = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    // Change per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / lifeDiv, (end.g - start.g) / lifeDiv, (end.b - start.b) / lifeDiv,
                    (end.a - start.a) / lifeDiv};

    const float startSize = std::max(0.f, m_startSize + m_startSizeVar * randomMinus1To1());
    p.size = startSize;
    // This value is a marker, not a size, so it must be caught before any arithmetic. No random
    // number is drawn on this path.
    if (m_endSize == kEndSizeEqualToStart) {
        p.deltaSize = 0.f;
    } else {
        const float endSize = std::max(0.f, m_endSize + m_endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - startSize) / lifeDiv;
    }

    const float angle = (m_angle + m_angleVar * randomMinus1To1()) * std::numbers::pi_v<float> / 180.f;
    const float speed = m_speed + m_speedVar * randomMinus1To1();
    p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = m_radialAccel + m_radialAccelVar * randomMinus1To1();
    p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * randomMinus1To1();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        if (m_particles.size() >= static_cast<std::size_t>(m_totalParticles)) return;
        m_particles.emplace_back();
        initParticle(m_particles.back());
    }
}

void ParticleSystem::update(float dt) {
    if (m_removed || dt < 0.f) return;

    if (m_active && m_emissionRate > 0.f) {
        // Seconds between two particles. At 50 per second this is 0.02, so a step of 0.05 emits 2
        // and carries 0.01 over to the next.
        const float rate = 1.f / m_emissionRate;
        const auto room = static_cast<float>(static_cast<std::size_t>(m_totalParticles) - m_particles.size());
        // Only as many as there is room for: a long frame must not bank a
        // burst for later.
        m_emitCounter = std::min(m_emitCounter + dt, (room + 1.f) * rate);
        const auto due = static_cast<int>(std::floor(m_emitCounter / rate));
        if (due > 0) {
            emit(due);
            m_emitCounter -= static_cast<float>(due) * rate;
        }
    }
    if (m_active) {
        m_elapsed += dt;
        // Checked after emission, so the step in which the duration runs out still emits.
        // Particles born in this step are also moved by the full dt below.
        if (m_duration != kDurationInfinity && m_elapsed >= m_duration) stopSystem();
    }

    for (Particle& p : m_particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) continue;
        Vec2 radial;
        const float len = p.pos.length();
        // A particle exactly on its origin has no outward direction, so it gets neither radial nor
        // tangential acceleration.
        if (len > 0.f) radial = p.pos / len;
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
        const Vec2 accel = radial * p.radialAccel + tangential + m_gravity;
        // Velocity changes before position, so this step's acceleration already affects this
        // step's movement.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                   clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.timeToLive <= 0.f; });

    if (m_autoRemove && isFinished() && getParent()) {
        // Set before the removal so that a further update returns at the top; resetSystem clears
        // it.
        m_removed = true;
        // The pool keeps this node alive until the frame ends, so the step
        // that removes it can return safely.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

} // namespace eng
