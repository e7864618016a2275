#pragma once

#include "eng/base/Ref.h"
#include "eng/base/Time.h"

namespace eng {

class Node;

// A timed change of a node, run by the action manager once per frame. Time is
// in whole microseconds so that chained steps land on exact frames.
//
// An action run during frame N (or between frames N and N+1) gets its first
// time step in frame N+1, so "0.2 s after it was run" is 20 frames of 10 ms
// later.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends, finishes or is stopped.
    virtual void stop();
    // Advances by `dt`; returns the part of `dt` left over after finishing
    // (0 while still running). Instant actions finish at once with all of it.
    virtual Micros advance(Micros dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // True once stop() ran: a composite must not go on with later steps.
    bool isStopped() const { return m_stopped; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
    bool m_stopped = false;
};

// An action with a known duration (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    Micros getDuration() const { return m_duration; }

protected:
    Micros m_duration = 0;
};

// Interpolates over its duration; subclasses implement update(t), t in [0, 1].
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    Micros advance(Micros dt) override;
    bool isDone() const override { return m_done; }
    virtual void update(float t) = 0;
    Micros getElapsed() const { return m_elapsed; }

protected:
    Micros m_elapsed = 0;
    bool m_done = false;
};

// Does its work in one go when reached.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    Micros advance(Micros dt) override;
    bool isDone() const override { return m_done; }
    virtual void execute() = 0;

private:
    bool m_done = false;
};

} // namespace eng
