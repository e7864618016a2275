#pragma once

#include <cstdint>

#include "eng/action/Action.h"
#include "eng/base/Types.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float seconds, Vec2 position);
    bool init(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_end, m_delta;
    bool m_relative = false;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    bool init(float seconds, Vec2 delta);
};

// Scales to an absolute scale (uniform or per axis).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1.f, m_startY = 1.f, m_endX = 1.f, m_endY = 1.f;
    bool m_relative = false;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale);
    static ScaleBy* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
};

// Turns to an angle the shortest way round. The start angle is taken modulo
// 360 when the action starts, so the end rotation is exactly the given angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0.f, m_start = 0.f, m_delta = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_start = 0.f, m_delta = 0.f;
};

// Fades the node's own opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t m_start = 255, m_end = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
};

// Tints the node's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, Color3B color);
    static TintTo* create(float seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return create(seconds, Color3B{r, g, b});
    }
    bool init(float seconds, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_start, m_end;
};

// Wraps an interval action and overshoots a little before settling.
class EaseBackOut : public ActionInterval {
public:
    static EaseBackOut* create(ActionInterval* inner);
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace eng
