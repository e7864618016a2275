/*
 * Animates position, scale, rotation, opacity and colour. An action stores its goal or change in
 * init(), reads the node's present value in startWithTarget() and blends from there in update(),
 * where t is the finished share of the duration. As the start value is read so late, an action
 * further on in a sequence continues from where the earlier ones left the node. EaseBackOut wraps
 * another interval action and bends t on the way to it.
 */
#include "eng/action/IntervalActions.h"

#include <cmath>

#include "eng/scene/Node.h"

namespace eng {
namespace {
// A t above 1 goes past b, which is how the overshoot of EaseBackOut reaches the node.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Rounds to the nearest value instead of cutting off: from 0 to 255 at t 0.5 gives 127.5,
    // stored as 128.
    return static_cast<std::uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}
} // namespace

// --- move

MoveTo* MoveTo::create(float seconds, Vec2 position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, Vec2 position) {
    m_end = position;
    return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    // A relative move gets its goal anew at each start: from x 10 with a delta of 5 it ends at 15,
    // and a second run ends at 20.
    if (m_relative) m_end = m_start + m_delta;
}

void MoveTo::update(float t) {
    // stop() clears m_target, so an update after it changes nothing.
    if (m_target) m_target->setPosition(Vec2(lerp(m_start.x, m_end.x, t), lerp(m_start.y, m_end.y, t)));
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return createAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Vec2 delta) {
    m_relative = true;
    m_delta = delta;
    return initWithDuration(seconds);
}

// --- scale

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return createAutoreleased<ScaleTo>(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    // For a relative scale m_endX and m_endY hold factors, not end values: a node at 2 with a
    // factor of 1.5 ends at 3. The fields stay as they are, so a restart multiplies again from the
    // new scale.
    const float ex = m_relative ? m_startX * m_endX : m_endX;
    const float ey = m_relative ? m_startY * m_endY : m_endY;
    const float x = lerp(m_startX, ex, t), y = lerp(m_startY, ey, t);
    if (x == y) {
        m_target->setScale(x);
    } else {
        m_target->setScaleX(x);
        m_target->setScaleY(y);
    }
}

ScaleBy* ScaleBy::create(float seconds, float scale) {
    return createAutoreleased<ScaleBy>(seconds, scale, scale);
}

ScaleBy* ScaleBy::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(seconds, scaleX, scaleY);
}

bool ScaleBy::init(float seconds, float scaleX, float scaleY) {
    m_relative = true;
    return ScaleTo::init(seconds, scaleX, scaleY);
}

// --- rotate

RotateTo* RotateTo::create(float seconds, float degrees) {
    return createAutoreleased<RotateTo>(seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees) {
    m_end = degrees;
    return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops whole turns from the starting angle, so a node at 730 starts from 10. fmod() keeps the
    // sign, so -370 becomes -10.
    m_start = std::fmod(target->getRotation(), 360.f);
    m_delta = std::fmod(m_end - m_start, 360.f);
    // Takes the shorter way round: from 350 to 10 the difference is -340, and adding 360 makes it
    // 20. A difference of exactly 180 either way is kept.
    if (m_delta > 180.f) m_delta -= 360.f;
    if (m_delta < -180.f) m_delta += 360.f;
}

void RotateTo::update(float t) {
    if (!m_target) return;
    // Land on the exact angle asked for, not on an equal one a turn away.
    m_target->setRotation(t >= 1.f ? m_end : m_start + m_delta * t);
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return createAutoreleased<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees) {
    m_delta = degrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, nothing is reduced to one turn here, so a delta of 720 really turns the
    // node twice.
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// --- fade and tint

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float seconds) {
    // Only the goal is fixed; the fade begins at the opacity the node has at the start. A node
    // already at 255 shows no change, so it has to be made transparent beforehand.
    return createAutoreleasedWith<FadeIn>([&](FadeIn& a) { return a.init(seconds, 255); });
}

FadeOut* FadeOut::create(float seconds) {
    return createAutoreleasedWith<FadeOut>([&](FadeOut& a) { return a.init(seconds, 0); });
}

TintTo* TintTo::create(float seconds, Color3B color) { return createAutoreleased<TintTo>(seconds, color); }

bool TintTo::init(float seconds, Color3B color) {
    m_end = color;
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (m_target)
        m_target->setColor({lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t),
                            lerpByte(m_start.b, m_end.b, t)});
}

// --- easing

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return createAutoreleased<EaseBackOut>(inner); }

bool EaseBackOut::init(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    // The wrapper keeps the time itself, with the same duration; the inner action gets update()
    // calls and no advance().
    m_duration = inner->getDuration();
    return true;
}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseBackOut::stop() {
    if (!m_inner->isStopped()) m_inner->stop();
    ActionInterval::stop();
}

void EaseBackOut::update(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.f;
    // Runs from 0 past 1 and back: at t 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about
    // 1.088. The end is set to exactly 1, so rounding cannot leave the node beside its goal.
    m_inner->update(t >= 1.f ? 1.f : u * u * ((overshoot + 1.f) * u + overshoot) + 1.f);
}

} // namespace eng
