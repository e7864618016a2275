// The board's wheel built on the physics classes the way a screen builds it:
// an edge box, a shapeless pivot, a damped wheel pinned to it, and one anchor
// per dragging finger pinned to the wheel with a maximum force.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

#include "PhysicsFixture.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/physics/PhysicsJointPin.h"

using namespace physics_test;
using eng::Size;
using eng::physics::kPhysicsInfinity;
using eng::physics::PhysicsJointPin;
using eng::physics::PhysicsShape;

namespace {

constexpr int kWheelTag = 128;
const Vec2 kCentre{240.f, 180.f};
constexpr float kRadius = 200.f;

// The touch callbacks and the poll capture this, so a board must keep its address while its scene
// lives; the tests build it in place and do not copy it.
struct WheelBoard : PhysicsStage {
    WheelBoard() {
        // Centred on (240, 400), a box 1600 high has its top edge at y = 400 + 800 = 1200, the
        // height the point query test probes.
        edges = PhysicsBody::createEdgeBox(Size(960.f, 1600.f), {}, 3.f);
        place(edges, {240.f, 400.f});
        pivot = PhysicsBody::create();
        pivot->setDynamic(false);
        place(pivot, {0.f, 0.f});

        wheel = PhysicsBody::createCircle(kRadius);
        wheel->setDynamic(true);
        wheel->setGravityEnable(true);
        wheel->setLinearDamping(1.f);
        wheel->setAngularDamping(0.2f);
        wheel->setTag(kWheelTag);
        wheel->setCategoryBitmask(2);
        wheel->setContactTestBitmask(2);
        wheel->setCollisionBitmask(2);
        wheelNode = place(wheel, kCentre);
        // The first touch check uses the node's box, so it has to cover the whole circle: 400 by
        // 400 about (240, 180) spans x 40 to 440 and y -20 to 380.
        wheelNode->setContentSize(Size(2 * kRadius, 2 * kRadius));
        wheelNode->setAnchorPoint({0.5f, 0.5f});
        wheelNode->setTag(kWheelTag);

        PhysicsJointPin* pin = PhysicsJointPin::construct(wheel, pivot, kCentre);
        pin->setCollisionEnable(true);
        world->addJoint(pin);
        listenForFingers();
    }

    // Other bodies may have shapes under the same point, so the tag picks the wheel out. Gives
    // null when no shape there carries it.
    PhysicsBody* wheelUnder(Vec2 point) const {
        for (PhysicsShape* shape : world->getShapes(point))
            if (shape->getBody()->getTag() == kWheelTag) return shape->getBody();
        return nullptr;
    }

    void listenForFingers() {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
            const Vec2 at = touch->getLocation();
            // The box lets its corners through, so the shape query decides. (50, -10) is in the
            // box but 190 off the centre on both axes, about 269 away against a radius of 200.
            // Both refusals come before anything is created, so they leave no anchor behind.
            if (!event->getCurrentTarget()->hitTest(at)) return false;
            PhysicsBody* grabbed = wheelUnder(at);
            if (!grabbed) return false;
            Node* anchor = Node::create();
            anchor->setPosition(at);
            // Infinite mass and moment on a non-dynamic body mean the joint cannot move the
            // anchor; the pull goes into the wheel alone.
            PhysicsBody* body = PhysicsBody::create(kPhysicsInfinity, kPhysicsInfinity);
            body->setDynamic(false);
            anchor->addComponent(body);
            scene->addChild(anchor);
            PhysicsJointPin* joint = PhysicsJointPin::construct(body, grabbed, at);
            // Scaling the cap by mass bounds the acceleration the pull can give, whatever the
            // wheel weighs. Being finite, it lets the wheel lag behind the finger.
            joint->setMaxForce(grabbed->getMass() * 500000.f);
            world->addJoint(joint);
            anchors[touch->getId()] = anchor;
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch* touch, eng::Event*) {
            // Unlike operator[], find inserts no null node for an unknown id. Moving the node is
            // enough: the joint drags the wheel after it in later steps.
            if (auto it = anchors.find(touch->getId()); it != anchors.end())
                it->second->setPosition(touch->getLocation());
        };
        listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
            if (auto it = anchors.find(touch->getId()); it != anchors.end()) {
                it->second->removeFromParent();
                anchors.erase(it);
            }
        };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, wheelNode);
    }

    // Zero degrees points right and 90 up, so onRim(90) is (240, 340). The default 160 stays
    // inside the wheel's 200, where a touch can grab it.
    Vec2 onRim(float degreesCounterClockwise, float radius = 160.f) const {
        const float a = degreesCounterClockwise * std::numbers::pi_v<float> / 180.f;
        return kCentre + Vec2(std::cos(a), std::sin(a)) * radius;
    }

    // Every 0.3 s: while the whole degree of the rotation changes, raise the
    // damping by 0.1; stop when two reads agree.
    void pollUntilRest() {
        wheelNode->schedule(
            [this](float) {
                const float r = wheelNode->getRotation();
                // Whole degrees are compared: 100.2 and 100.9 both truncate to 100 and count as
                // rest, 100.9 and 101.1 do not. As lastRotation starts at 0, the wheel must have
                // turned at least one degree by the first poll, or it is taken to be resting.
                if (std::trunc(lastRotation) != std::trunc(r)) {
                    // The field starts at 1 while the wheel starts at 0.2, so the first change
                    // lifts the wheel's damping from 0.2 to 1.1, the next to 1.2.
                    damping += 0.1f;
                    wheel->setAngularDamping(damping);
                    lastRotation = r;
                    return;
                }
                wheelNode->unschedule("poll");
                stopped = true;
            },
            0.3f, "poll");
    }

    PhysicsBody* edges = nullptr;
    PhysicsBody* pivot = nullptr;
    PhysicsBody* wheel = nullptr;
    Node* wheelNode = nullptr;
    std::map<int, Node*> anchors;
    float lastRotation = 0.f;
    float damping = 1.f;
    bool stopped = false;
};

struct WheelTest : ::testing::Test, WheelBoard {};

TEST_F(WheelTest, APushedWheelSlowsUnderThePollsDampingAndComesToRest) {
    // Negative is clockwise for the body, while the node's rotation grows clockwise, so this push
    // makes the rotation rise.
    wheel->setAngularVelocity(-106.f);
    pollUntilRest();
    ASSERT_TRUE(h.advanceUntil([&] { return stopped; }, 20.0, "the wheel to rest"));
    EXPECT_LT(std::abs(wheel->getAngularVelocity()), 0.1f);
    // Clockwise: the node's rotation grew, far beyond one turn.
    EXPECT_GT(wheelNode->getRotation(), 1000.f);
    EXPECT_NEAR(wheelNode->getPositionX(), kCentre.x, 0.01f);
    EXPECT_NEAR(wheelNode->getPositionY(), kCentre.y, 0.01f);
    EXPECT_NEAR(wheelNode->getRotation(), wheel->getRotation(), 1e-3f);
}

TEST_F(WheelTest, TheSamePushEndsAtTheSameAngle) {
    wheel->setAngularVelocity(-57.f);
    pollUntilRest();
    ASSERT_TRUE(h.advanceUntil([&] { return stopped; }, 20.0, "the wheel to rest"));
    const float first = wheelNode->getRotation();

    WheelBoard again;
    again.wheel->setAngularVelocity(-57.f);
    again.pollUntilRest();
    ASSERT_TRUE(again.h.advanceUntil([&] { return again.stopped; }, 20.0, "the second wheel to rest"));
    EXPECT_EQ(again.wheelNode->getRotation(), first);
}

// Hashes the wheel's state after every frame of a scripted flick and its
// slowing down: two runs of the same script must move bit for bit alike.
std::uint64_t hashOfScriptedFlick() {
    WheelBoard board;
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&](float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // Xor, then a multiply that wraps modulo 2^64, makes the result depend on the order of the
        // values. Going through the bits also tells apart floats that compare equal, such as 0 and
        // -0.
        hash = (hash ^ bits) * 1099511628211ull;
    };
    board.h.touchDown(board.onRim(90.f));
    for (int i = 1; i <= 6; ++i) board.h.touchMove(board.onRim(90.f - 15.f * static_cast<float>(i)));
    board.h.touchUp(board.onRim(0.f));
    board.pollUntilRest();
    // The count is fixed and does not look at stopped, so both runs hash the same number of
    // values: 300 * 4 = 1200.
    for (int frame = 0; frame < 300; ++frame) {
        board.h.frame();
        mix(board.wheelNode->getRotation());
        mix(board.wheel->getAngularVelocity());
        mix(board.wheelNode->getPositionX());
        mix(board.wheelNode->getPositionY());
    }
    return hash;
}

TEST(WheelDeterminism, TheSameScriptedFlickGivesTheSameMotion) {
    EXPECT_EQ(hashOfScriptedFlick(), hashOfScriptedFlick());
}

TEST_F(WheelTest, WithoutThePollTheWheelFollowsTheDampingLawAlone) {
    wheel->setAngularVelocity(-106.f);
    h.advance(10.0);
    // Each step of 0.005 s multiplies the velocity by 1 - 0.005 * 0.2 = 0.999, and 10 s hold 2000
    // steps: -106 * 0.999^2000 is about -14.3.
    EXPECT_NEAR(wheel->getAngularVelocity(), -106.0 * std::pow(1.0 - 0.005 * 0.2, 2000), 1e-3);
}

TEST_F(WheelTest, AFingerDragsTheWheelRoundItsPin) {
    h.touchDown(onRim(0.f));
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(world->getJoints().size(), 2u);
    for (int i = 1; i <= 15; ++i) h.touchMove(onRim(3.f * static_cast<float>(i)));
    h.advance(0.3);
    // Turned 45 degrees counter-clockwise, still on its pin.
    EXPECT_NEAR(wheelNode->getRotation(), -45.f, 1.f);
    EXPECT_NEAR(wheelNode->getPosition().distance(kCentre), 0.f, 0.5f);

    h.touchUp(onRim(45.f));
    EXPECT_TRUE(anchors.empty());
    // The map empties as the touch ends, but the world's counts are read after a frame. The three
    // bodies left are the edges, the pivot and the wheel.
    h.frame();
    EXPECT_EQ(world->getJoints().size(), 1u);
    EXPECT_EQ(world->getBodies().size(), 3u);
}

TEST_F(WheelTest, AQuickFlickLeavesTheWheelSpinning) {
    h.touchDown(onRim(90.f));
    for (int i = 1; i <= 6; ++i) h.touchMove(onRim(90.f - 15.f * static_cast<float>(i)));
    h.touchUp(onRim(0.f));
    // Clockwise and fast enough to count as a spin.
    EXPECT_LT(wheel->getAngularVelocity(), -3.f);
    const float rotation = wheelNode->getRotation();
    h.advance(0.5);
    EXPECT_GT(wheelNode->getRotation(), rotation + 20.f);
}

TEST_F(WheelTest, TwoFingersEachHaveTheirAnchor) {
    h.touchDown(onRim(0.f), 1);
    h.touchDown(onRim(180.f), 2);
    EXPECT_EQ(anchors.size(), 2u);
    EXPECT_EQ(world->getJoints().size(), 3u);
    h.touchUp(onRim(0.f), 1);
    h.touchUp(onRim(180.f), 2);
    h.frame();
    EXPECT_EQ(world->getJoints().size(), 1u);
}

TEST_F(WheelTest, ThePointQueryFindsTheWheelByItsTag) {
    EXPECT_EQ(wheelUnder(kCentre), wheel);
    // This point is 195 above the centre, within the radius of 200; the next one, at 205, is
    // outside.
    EXPECT_EQ(wheelUnder({240.f, 375.f}), wheel);
    EXPECT_EQ(wheelUnder({240.f, 385.f}), nullptr);
    // The edge box is found on its edges only.
    ASSERT_EQ(world->getShapes({240.f, 1200.f}).size(), 1u);
    EXPECT_EQ(world->getShapes({240.f, 1200.f})[0]->getBody(), edges);

    // A touch in the wheel's box but off the wheel is not taken.
    h.touchDown({50.f, -10.f});
    EXPECT_TRUE(anchors.empty());
    EXPECT_EQ(world->getBodies().size(), 3u);
    h.touchUp({50.f, -10.f});
}

} // namespace
