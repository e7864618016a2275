/*
 * Runs timed actions on nodes and checks the frame on which their effects land. The fixture puts a
 * node into a running scene; a test starts actions, steps the harness in 10 ms frames and reads
 * back position, scale, rotation or opacity. A duration of 0.05 s therefore means five frames.
 * Where an action can destroy its node, the test looks through a weak reference or a captured flag
 * instead of the raw pointer.
 */
#include <gtest/gtest.h>

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

struct ActionFixture : ::testing::Test {
    ActionFixture() {
        scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        h.runScene(scene);
    }
    // Declared first, so it is destroyed after the other members. The two raw pointers below own
    // nothing: the running scene keeps the node alive, and a test that removes the node must not
    // use the pointer afterwards.
    Harness h;
    eng::Scene* scene;
    eng::Node* node;
};

// 0.2 s is 20 frames. Nothing may have happened after 19, and frame 20 must finish the delay, make
// the call and remove the node, because instant steps take no frame of their own.
TEST_F(ActionFixture, CloseSequenceRunsDelayCallAndRemoveInTheFrameTheDelayEnds) {
    int calledAt = -1;
    eng::WeakRef<eng::Node> weak(node);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([&] {
                                              calledAt = static_cast<int>(h.engine().frameCount());
                                          }),
                                          eng::RemoveSelf::create()));
    h.advanceFrames(19);
    EXPECT_EQ(calledAt, -1);
    EXPECT_TRUE(weak);
    h.frame();
    EXPECT_EQ(calledAt, 20);
    EXPECT_TRUE(weak.expired());
}

// Each leg covers 0.2 in five frames, so 0.04 a frame. The index is the frame number less one:
// scales[0] is 1.04, and scales[6] is two frames into the way back, 1.2 - 0.08 = 1.12.
TEST_F(ActionFixture, PulseTimelineSplitsTimeExactlyBetweenSteps) {
    node->setScale(1.f);
    // 0.05 s up to 1.2 and 0.05 s back: frame 5 is the top, frame 10 the end.
    node->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.2f), eng::ScaleTo::create(0.05f, 1.f)));
    std::vector<float> scales;
    for (int i = 0; i < 10; ++i) {
        h.frame();
        scales.push_back(node->getScale());
    }
    EXPECT_FLOAT_EQ(scales[0], 1.04f);
    EXPECT_FLOAT_EQ(scales[4], 1.2f);
    EXPECT_FLOAT_EQ(scales[6], 1.12f);
    EXPECT_FLOAT_EQ(scales[9], 1.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// 180 degrees in 100 frames is 1.8 a frame, hence the bounds 0 and 2. The 450 frames cover two and
// a quarter turns, so the loop passes the restart twice. There the angle falls from 360 to 1.8, a
// step of -358.2, which the correction turns back into 1.8.
TEST_F(ActionFixture, SpinnerRotatesTheSameWayRoundForever) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(1.f, 180.f), eng::RotateTo::create(1.f, 360.f))));
    float previous = 0.f;
    for (int f = 1; f <= 450; ++f) {
        h.frame();
        const float r = node->getRotation();
        float step = r - previous;
        if (step < -180.f) step += 360.f; // 360 -> 0 is the same angle
        EXPECT_GT(step, 0.f) << "frame " << f;
        EXPECT_LT(step, 2.f) << "frame " << f;
        previous = r;
    }
}

// midway is the angle expected after 15 of the 30 frames and shows the direction taken; end is the
// angle after the last frame.
struct RotateCase {
    float from, to, midway, end;
};
class RotateToTable : public ActionFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToTable, TurnsTheShortestWayAndEndsOnTheAngleAskedFor) {
    const RotateCase c = GetParam();
    node->setRotation(c.from);
    node->runAction(eng::RotateTo::create(0.3f, c.to));
    h.advanceFrames(15);
    EXPECT_NEAR(node->getRotation(), c.midway, 1e-3);
    h.advanceFrames(15);
    EXPECT_FLOAT_EQ(node->getRotation(), c.end);
}

// From 10 to 350 the short way is -20, so the middle is 0 and the end is stored as 350, not -10.
// From 350 to 10 it is +20: the middle reads 360 and the end 10. A start outside one turn is first
// reduced with its sign kept: -1234.5 becomes -154.5, the short way to 90 is then -115.5, and half
// of it gives -212.25.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToTable,
                         ::testing::Values(RotateCase{10.f, 350.f, 0.f, 350.f},
                                           RotateCase{350.f, 10.f, 360.f, 10.f},
                                           RotateCase{-1234.5f, 90.f, -212.25f, 90.f},
                                           RotateCase{720.f, 45.f, 22.5f, 45.f}));

// Both chains end on frame 10: the move takes all ten frames, the fade the last five after its
// delay. If one action replaced or held up the other, one of the two end values would be missed.
TEST_F(ActionFixture, TwoActionsOnOneNodeBothProgress) {
    node->runAction(eng::MoveTo::create(0.1f, {100.f, 0.f}));
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f), eng::FadeOut::create(0.05f)));
    h.advanceFrames(10);
    EXPECT_EQ(node->getPosition(), eng::Vec2(100.f, 0.f));
    EXPECT_EQ(node->getOpacity(), 0);
}

// Fourteen rounds of 0.7 s end at 9.8 s, so one frame earlier 13 calls are due. A slip of a single
// frame summed up over the rounds would fail here. The extra second is longer than a round and
// would reveal a fifteenth call.
TEST_F(ActionFixture, RepeatRunsExactlyNTimes) {
    int calls = 0;
    node->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::DelayTime::create(0.7f), eng::CallFunc::create([&] { ++calls; })), 14));
    h.advance(9.79);
    EXPECT_EQ(calls, 13);
    h.advance(0.01);
    EXPECT_EQ(calls, 14);
    h.advance(1.0);
    EXPECT_EQ(calls, 14);
}

// The move is over at frame 10 and the scale at frame 30. The call after the spawn has to wait for
// the longer one, while the finished move holds its value of 10.
TEST_F(ActionFixture, SpawnEndsWithItsLongestStep) {
    int done = 0;
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.1f, {10.f, 0.f}), eng::ScaleTo::create(0.3f, 2.f)),
        eng::CallFunc::create([&] { ++done; })));
    h.advanceFrames(29);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(node->getPositionX(), 10.f);
    h.frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->getScale(), 2.f);
}

// The peak lies somewhere inside the run, so the highest value is gathered on every frame; the
// last frame must still land on the target itself.
TEST_F(ActionFixture, EaseBackOutOvershootsThenLandsOnTheTarget) {
    node->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, {0.f, 100.f})));
    float highest = 0.f;
    for (int i = 0; i < 30; ++i) {
        h.frame();
        highest = std::max(highest, node->getPositionY());
    }
    EXPECT_GT(highest, 100.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.f);
}

// Ten frames of a 100-unit move over 1 s give 10 units, and the node must stay there once tag 7 is
// stopped. The untagged fade runs on through its 100 frames to opacity 0. The lookup returns the
// very object that was passed to runAction, not a copy.
TEST_F(ActionFixture, TagsStopOnlyTheTaggedActions) {
    auto* tagged = eng::MoveBy::create(1.f, {100.f, 0.f});
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(eng::FadeTo::create(1.f, 0));
    h.advanceFrames(10);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopAllActionsByTag(7);
    h.advanceFrames(90);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4);
    EXPECT_EQ(node->getOpacity(), 0);
}

// A duration of zero has to apply its end colour at once and use up no time, so that Show still
// runs in the same frame.
TEST_F(ActionFixture, TintShowHideAndInstantTint) {
    node->setVisible(false);
    node->runAction(eng::Sequence::create(eng::TintTo::create(0.f, 166, 166, 166), eng::Show::create()));
    h.frame();
    EXPECT_EQ(node->getColor(), eng::Color3B::GRAY);
    EXPECT_TRUE(node->isVisible());
}

// A step may remove its own node, a sibling or the parent; later steps of a
// sequence that was cleaned up must not run, and nothing is used after free.
struct RemovalCase {
    // Printed when the check on the later step fails, to tell the cases apart.
    const char* what;
    int victim; // 0 self, 1 sibling, 2 parent
};
class RemovalInsideCallback : public ActionFixture, public ::testing::WithParamInterface<RemovalCase> {};

// The removal happens on frame 5. Self and parent both take the running sequence away with them,
// so the last step is skipped; with the sibling as victim it still runs. The sibling's own fate is
// left open when self is the victim.
TEST_P(RemovalInsideCallback, StopsCleanlyAndSkipsLaterSteps) {
    auto* parent = eng::Node::create();
    auto* self = eng::Node::create();
    auto* sibling = eng::Node::create();
    scene->addChild(parent);
    parent->addChild(self);
    parent->addChild(sibling);
    eng::Node* victims[] = {self, sibling, parent};
    eng::Node* victim = victims[GetParam().victim];
    eng::WeakRef<eng::Node> weakSelf(self), weakSibling(sibling);
    bool later = false;
    // Lasts 1 s, so the sibling still has an action in progress when it is removed on frame 5.
    sibling->runAction(eng::MoveBy::create(1.f, {1.f, 1.f}));
    self->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f),
                                          eng::CallFunc::create([victim] { victim->removeFromParent(); }),
                                          eng::CallFunc::create([&] { later = true; })));
    h.advanceFrames(20);
    EXPECT_EQ(later, GetParam().victim == 1) << GetParam().what;
    EXPECT_EQ(weakSelf.expired(), GetParam().victim != 1);
    EXPECT_TRUE(weakSibling.expired() || GetParam().victim == 0);
}

INSTANTIATE_TEST_SUITE_P(Victims, RemovalInsideCallback,
                         ::testing::Values(RemovalCase{"self", 0}, RemovalCase{"sibling", 1},
                                           RemovalCase{"parent", 2}));

TEST_F(ActionFixture, GuardedCallIsDroppedWithALogLineWhenItsTargetIsGone) {
    bool ran = false;
    eng::Node* other = eng::Node::create();
    // Nothing adds this node to a tree, so the test holds it by hand. Releasing it after the
    // sequence is built, but before the delay ends on frame 5, means the target is gone when the
    // call falls due.
    other->retain();
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f),
                                          eng::CallFunc::create(other, [&] { ran = true; })));
    other->release();
    h.advanceFrames(10);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(h.logs().contains("CallFunc: call dropped: its target is gone"));
}

TEST_F(ActionFixture, ActionsOfANodeOffTheSceneWaitUntilItEnters) {
    // The strong reference keeps the node alive while it has no parent. The five frames before it
    // enters must not count: the move still needs its full ten frames afterwards.
    eng::RefPtr<eng::Node> loose = eng::Node::create();
    loose->runAction(eng::MoveBy::create(0.1f, {10.f, 0.f}));
    h.advanceFrames(5);
    EXPECT_EQ(loose->getPositionX(), 0.f);
    scene->addChild(loose.get());
    h.advanceFrames(10);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 10.f);
}

} // namespace
