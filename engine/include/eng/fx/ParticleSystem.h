#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/scene/Node.h"
#include "eng/storage/Value.h"

namespace eng {

class Texture;

// One live particle. Positions are offsets from the emission origin; see
// ParticleSystem::PositionType for what that origin is.
struct Particle {
    Vec2 pos;
    Vec2 origin;
    Vec2 dir;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    Color4F color;
    Color4F deltaColor;
    float size = 0.f;
    float deltaSize = 0.f;
    float timeToLive = 0.f;
};

// A particle emitter in gravity mode. The simulation runs in model space and
// needs no renderer: while the node is running it steps itself every frame,
// and tests may call update() directly. Its random numbers come from its own
// generator (seeded per system), so runs repeat exactly.
class ParticleSystem : public Node {
public:
    // Emits forever.
    static constexpr float kDurationInfinity = -1.f;
    // As an end size: the particle keeps its start size.
    static constexpr float kEndSizeEqualToStart = -1.f;
    static constexpr std::uint32_t kDefaultSeed = 0x5eed1234u;

    // Free: particles stay where they were emitted when the emitter moves
    // (trails). Grouped: they move with the emitter.
    enum class PositionType { Free, Grouped };

    static ParticleSystem* createWithTotalParticles(int count);
    // A particle-designer property list; its texture is looked up beside it.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithTotalParticles(int count);
    bool initWithFile(const std::string& plistFile);
    // `textureFolder` is where a relative "textureFileName" is looked up
    // first ("" or ending with '/').
    bool initWithDictionary(const ValueMap& dict, const std::string& textureFolder);
    ~ParticleSystem() override;
    const char* getTypeName() const override { return "ParticleSystem"; }

    // --- running
    void onEnter() override;
    void onExit() override;
    // One simulation step of `dt` seconds: emit, age, move, and remove the
    // node (when so asked) once it has finished.
    virtual void update(float dt);
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Starts emitting again from the beginning and drops the live particles.
    void resetSystem();
    bool isActive() const { return m_active; }
    // Not emitting any more and no particle left.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    std::size_t getParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    float getElapsed() const { return m_elapsed; }

    // --- emitter
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return m_totalParticles; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    float getLifeVar() const { return m_lifeVar; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float size) { m_startSizeVar = size; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setStartColor(Color4F c) { m_startColor = c; }
    Color4F getStartColor() const { return m_startColor; }
    void setStartColorVar(Color4F c) { m_startColorVar = c; }
    Color4F getStartColorVar() const { return m_startColorVar; }
    void setEndColor(Color4F c) { m_endColor = c; }
    Color4F getEndColor() const { return m_endColor; }
    void setEndColorVar(Color4F c) { m_endColorVar = c; }
    Color4F getEndColorVar() const { return m_endColorVar; }
    // Degrees, counter-clockwise from +x (90 is up).
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float speed) { m_speedVar = speed; }
    float getSpeedVar() const { return m_speedVar; }
    void setGravity(Vec2 g) { m_gravity = g; }
    Vec2 getGravity() const { return m_gravity; }
    void setRadialAccel(float a) { m_radialAccel = a; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float a) { m_radialAccelVar = a; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setTangentialAccel(float a) { m_tangentialAccel = a; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float a) { m_tangentialAccelVar = a; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }
    void setPosVar(Vec2 v) { m_posVar = v; }
    Vec2 getPosVar() const { return m_posVar; }
    void setPositionType(PositionType t) { m_positionType = t; }
    PositionType getPositionType() const { return m_positionType; }

    // Additive blending (source alpha, one) instead of normal alpha blending.
    void setBlendAdditive(bool on) { m_additive = on; }
    bool isBlendAdditive() const { return m_additive; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }

    // Restarts the generator; the same seed gives the same particles.
    void setRandomSeed(std::uint32_t seed) { m_rng = seed ? seed : kDefaultSeed; }

    // Where a particle is drawn, in world coordinates (the renderer's view).
    Vec2 particleWorldPosition(const Particle& p) const;

    // Use the create functions; public for createAutoreleasedWith.
    ParticleSystem();

private:
    void emit(int count);
    void initParticle(Particle& p);
    float randomMinus1To1();
    Vec2 emissionOrigin() const;

    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    float m_duration = kDurationInfinity;
    float m_elapsed = 0.f;
    float m_emitCounter = 0.f;
    float m_emissionRate = 0.f;
    float m_life = 0.f, m_lifeVar = 0.f;
    float m_startSize = 0.f, m_startSizeVar = 0.f;
    float m_endSize = kEndSizeEqualToStart, m_endSizeVar = 0.f;
    Color4F m_startColor, m_startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F m_endColor, m_endColorVar{0.f, 0.f, 0.f, 0.f};
    float m_angle = 0.f, m_angleVar = 0.f;
    float m_speed = 0.f, m_speedVar = 0.f;
    Vec2 m_gravity;
    float m_radialAccel = 0.f, m_radialAccelVar = 0.f;
    float m_tangentialAccel = 0.f, m_tangentialAccelVar = 0.f;
    Vec2 m_posVar;
    PositionType m_positionType = PositionType::Free;
    bool m_active = true;
    bool m_additive = false;
    bool m_autoRemove = false;
    bool m_removed = false;
    std::uint32_t m_rng = kDefaultSeed;
    RefPtr<Texture> m_texture;
};

} // namespace eng
