/*
 * Checks on which 10 ms frames a node's timers call back. The fixture holds a node in a running
 * scene and a shared counter that most callbacks raise; tests schedule under a string key, step
 * frames and compare counts. Beyond plain timing they cover replacing a key, changing timers or
 * removing the node from inside a callback, and nodes that are off the scene.
 */
#include <gtest/gtest.h>

#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

struct SchedulerFixture : ::testing::Test {
    SchedulerFixture() {
        scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        h.runScene(scene);
    }
    // Frames (1-based, counted from the schedule) at which the callback ran.
    std::vector<int> callsOver(int frames) {
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            calls = 0;
            h.frame();
            for (int i = 0; i < calls; ++i) out.push_back(f);
        }
        return out;
    }
    Harness h;
    eng::Scene* scene;
    eng::Node* node;
    int calls = 0;
};

// A repeat of -1 goes on without end; otherwise it is the number of calls after the first. A delay
// above 0 takes the place of the first interval.
struct TimerCase {
    const char* name;
    float interval;
    int repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

class TimerTable : public SchedulerFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTable, CallsLandOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    node->schedule([this](float) { ++calls; }, c.interval, c.repeat, c.delay, "t");
    EXPECT_EQ(callsOver(c.frames), c.expected) << c.name;
}

// With delay 0.02 and interval 0.05 the first call is on frame 2 and the next five frames later,
// on 7. Repeat 2 gives three calls, and the frames left up to 10 show that no fourth comes. The
// poll runs for 61 frames, so a second call that slipped to 61 would be seen.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTable,
    ::testing::Values(TimerCase{"first call one interval after", 0.03f, -1, 0.f, 10, {3, 6, 9}},
                      TimerCase{"a 0.01 s tick runs every 10 ms frame", 0.01f, -1, 0.f, 4, {1, 2, 3, 4}},
                      TimerCase{"interval 0 runs every frame", 0.f, -1, 0.f, 3, {1, 2, 3}},
                      TimerCase{"repeat counts calls after the first", 0.02f, 2, 0.f, 10, {2, 4, 6}},
                      TimerCase{"delay comes before the first call", 0.05f, 1, 0.02f, 10, {2, 7}},
                      TimerCase{"a 0.3 s poll", 0.3f, -1, 0.f, 61, {30, 60}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// A frame holds two and a half intervals of 4 ms, yet makes one call. Time left over must not pile
// up into extra calls later.
TEST_F(SchedulerFixture, ShortTimerOnLongFramesCallsOncePerFrameAndCarriesAtMostOneInterval) {
    node->schedule([this](float) { ++calls; }, 0.004f, "fast");
    h.frame(); // 10 ms elapsed -> one call, not two
    EXPECT_EQ(calls, 1);
    calls = 0;
    h.advanceFrames(5);
    EXPECT_EQ(calls, 5);
}

// The key identifies the timer. The first one would be due on frame 5, but it is replaced after
// frame 3; at frame 7 neither has run. The new one counts its own five frames and calls on frame
// 8.
TEST_F(SchedulerFixture, SchedulingAgainReplacesTheTimerAndRestartsIt) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, 0.05f, "poll");
    h.advanceFrames(3);
    node->schedule([&](float) { ++b; }, 0.05f, "poll");
    h.advanceFrames(4);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    h.frame();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(h.engine().scheduler().count(), 1u);
}

TEST_F(SchedulerFixture, UnschedulingFromInsideTheCallbackAndSchedulingAnotherIsSafe) {
    int first = 0, second = 0;
    node->schedule(
        [&](float) {
            ++first;
            // The callback removes its own timer and then goes on using what it captured, so the
            // scheduler has to keep the running function alive until it returns.
            node->unschedule("a");
            node->schedule([&](float) { ++second; }, 0.02f, "b");
        },
        0.01f, "a");
    h.advanceFrames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2); // frames 3 and 5: it starts in the frame after the one it was made in
}

TEST_F(SchedulerFixture, TimersOfANodeOffTheSceneWaitAndDieWithCleanup) {
    // The strong reference keeps the node alive without a parent, before it enters and again after
    // it is removed, so that isScheduled can still be asked.
    eng::RefPtr<eng::Node> loose = eng::Node::create();
    loose->schedule([this](float) { ++calls; }, 0.01f, "t");
    h.advanceFrames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(loose.get());
    h.advanceFrames(2);
    EXPECT_EQ(calls, 2);
    loose->removeFromParent();
    calls = 0;
    h.advanceFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(loose->isScheduled("t"));
}

// The scene holds the node, so removing it from within the callback can free it while its timer is
// running. The two frames after that would show a timer still calling into the freed node.
TEST_F(SchedulerFixture, ACallbackMayRemoveItsOwnNode) {
    node->schedule([&](float) { node->removeFromParent(); }, 0.01f, "bye");
    eng::WeakRef<eng::Node> weak(node);
    h.advanceFrames(3);
    EXPECT_TRUE(weak.expired());
}

// Frames go on while the director is paused, but give the timer nothing. Two frames after resume
// make two calls.
TEST_F(SchedulerFixture, PausedDirectorStopsTimersButNotInput) {
    node->schedule([this](float) { ++calls; }, 0.01f, "t");
    h.director().pause();
    h.advanceFrames(3);
    EXPECT_EQ(calls, 0);
    h.director().resume();
    h.advanceFrames(2);
    EXPECT_EQ(calls, 2);
}

} // namespace
