/*
 * Checks what a body gets from its shapes when it is created, and how it and its node drive each
 * other once placed in a running scene. Changes to the node reach the body at once, while the
 * body's motion reaches the node as steps run. Time is counted in 5 ms steps, so steps(200) is one
 * second, and expected positions and speeds are worked out from that. Signs differ between the two
 * sides: node rotation is in degrees clockwise, the body's angle in radians counter-clockwise.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "PhysicsFixture.h"
#include "eng/action/IntervalActions.h"

using namespace physics_test;
using eng::Size;
using eng::physics::kPhysicsInfinity;
using eng::physics::PhysicsMaterial;
using eng::physics::PhysicsShape;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The length of one step in seconds. It has to match the steps that steps() counts, or the damping
// law below is computed for the wrong time.
constexpr double kDt = 0.005;

using PhysicsBodyTest = PhysicsFixture;

TEST_F(PhysicsBodyTest, MassCentreAndMomentComeFromTheShapes) {
    struct Case {
        const char* what;
        PhysicsBody* body;
        float mass;
        float moment; // about the centre of mass
        Vec2 centre;
    };
    // Density times area, 1 * 600.
    const float triangleMass = 1.f * 30.f * 40.f / 2.f;
    // Mass is density times area, and the default density is 0.1. The box, for example, has 2 * 20
    // * 10 = 400 and a moment of 400 * (20^2 + 10^2) / 12, about 16667. The shifted circle keeps
    // the plain circle's formula because the moment is taken about its own centre.
    const Case cases[] = {
        {"circle, default material",
         PhysicsBody::createCircle(10.f),
         0.1f * kPi * 100.f,
         0.1f * kPi * 100.f * 100.f / 2.f,
         {}},
        {"circle off the origin",
         PhysicsBody::createCircle(10.f, {1.f, 0.5f, 0.5f}, {5.f, 0.f}),
         kPi * 100.f,
         kPi * 100.f * 100.f / 2.f,
         {5.f, 0.f}},
        {"box", PhysicsBody::createBox(Size(20.f, 10.f), {2.f, 0.5f, 0.5f}), 400.f, 400.f * 500.f / 12.f, {}},
        // Given clockwise: the hull puts it right. An isosceles triangle has
        // m (w^2 / 24 + h^2 / 18) about its centroid, a third of the way up.
        {"triangle",
         PhysicsBody::createPolygon({{0.f, 20.f}, {15.f, -20.f}, {-15.f, -20.f}}, {1.f, 0.1f, 1.f}),
         triangleMass,
         triangleMass * (900.f / 24.f + 1600.f / 18.f),
         {0.f, -20.f / 3.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.body, nullptr);
        // The tolerance is relative, since the expected values run from about 31 to tens of
        // thousands.
        EXPECT_NEAR(c.body->getMass(), c.mass, c.mass * 1e-5f);
        EXPECT_NEAR(c.body->getMoment(), c.moment, c.moment * 1e-5f);
        EXPECT_TRUE(c.body->isDynamic());
        EXPECT_TRUE(c.body->isSimulated());
        ASSERT_EQ(c.body->getShapes().size(), 1u);
        EXPECT_NEAR(c.body->getShapes()[0]->getCentroid().x, c.centre.x, 1e-4f);
        EXPECT_NEAR(c.body->getShapes()[0]->getCentroid().y, c.centre.y, 1e-4f);
    }
}

// An edge is a line without area, so it yields no mass and the body starts out fixed, with no call
// to setDynamic.
TEST_F(PhysicsBodyTest, EdgesHaveNoMassAndAreNotDynamic) {
    PhysicsBody* box = PhysicsBody::createEdgeBox(Size(960.f, 1600.f), {}, 3.f);
    PhysicsBody* segment = PhysicsBody::createEdgeSegment({290.f, 670.f}, {265.f, 630.f}, {}, 1.f);
    for (PhysicsBody* body : {box, segment}) {
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getMass(), 0.f);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_FALSE(body->isSimulated());
    }
    ASSERT_EQ(box->getShapes().size(), 1u);
    ASSERT_EQ(segment->getShapes().size(), 1u);
    EXPECT_EQ(box->getShapes()[0]->getType(), PhysicsShape::Type::EdgeBox);
    EXPECT_EQ(segment->getShapes()[0]->getType(), PhysicsShape::Type::EdgeSegment);
}

// Refusal means a null pointer, not a body with zero mass. The cases are points on one line, too
// few points, zero radius, zero width and negative mass.
TEST_F(PhysicsBodyTest, ShapesWithoutAreaAreRefused) {
    EXPECT_EQ(PhysicsBody::createPolygon({{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}}), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon({{0.f, 0.f}, {1.f, 1.f}}), nullptr);
    EXPECT_EQ(PhysicsBody::createCircle(0.f), nullptr);
    EXPECT_EQ(PhysicsBody::createBox(Size(0.f, 5.f)), nullptr);
    EXPECT_EQ(PhysicsBody::create(-1.f, 1.f), nullptr);
}

TEST_F(PhysicsBodyTest, SettingTheMassScalesTheMomentUnlessTheMomentWasSet) {
    PhysicsBody* wheel = PhysicsBody::createCircle(200.f);
    const float mass = wheel->getMass(), moment = wheel->getMoment();
    // The moment was derived from the shape, so it grows by the same factor of 5 as the mass.
    wheel->setMass(mass * 5.f);
    EXPECT_FLOAT_EQ(wheel->getMass(), mass * 5.f);
    EXPECT_NEAR(wheel->getMoment(), moment * 5.f, moment * 5e-6f);

    // Here the moment of 7 was given outright, so doubling the mass leaves it alone.
    PhysicsBody* given = PhysicsBody::create(2.f, 7.f);
    given->setMass(4.f);
    EXPECT_FLOAT_EQ(given->getMoment(), 7.f);

    PhysicsBody* plain = PhysicsBody::create();
    EXPECT_FLOAT_EQ(plain->getMass(), 1.f);
    EXPECT_FLOAT_EQ(plain->getMoment(), 1.f);
    EXPECT_TRUE(plain->isSimulated());

    // Dynamic and simulated are separate questions: infinite mass leaves the body dynamic by
    // setting, yet it is not simulated.
    PhysicsBody* anchor = PhysicsBody::create(kPhysicsInfinity, kPhysicsInfinity);
    EXPECT_TRUE(anchor->isDynamic());
    EXPECT_FALSE(anchor->isSimulated());
}

TEST_F(PhysicsBodyTest, NodeRotationIsMinusTheAngleInDegreesAndKeepsCounting) {
    PhysicsBody* body = PhysicsBody::createCircle(20.f);
    body->setGravityEnable(false);
    Node* node = place(body, {240.f, 400.f});
    body->setAngularVelocity(-kPi); // half a turn a second, clockwise
    steps(600);                     // 3 s
    // Minus pi a second for 3 seconds is -3 pi, so the node reads 540 degrees. The value is not
    // wrapped to 180, which would lose the count of turns.
    EXPECT_NEAR(node->getRotation(), 540.f, 0.01f);
    EXPECT_NEAR(body->getAngle(), -3.0 * std::numbers::pi, 1e-4);
    EXPECT_EQ(node->getPosition(), Vec2(240.f, 400.f));

    body->setAngularVelocity(2.f * kPi);
    steps(400); // 2 s, two turns back the other way
    EXPECT_NEAR(node->getRotation(), 540.f - 720.f, 0.01f);
}

TEST_F(PhysicsBodyTest, SettingTheNodeMovesAndTurnsTheBodyAndKeepsItsVelocities) {
    PhysicsBody* body = PhysicsBody::createCircle(20.f);
    body->setGravityEnable(false);
    Node* parent = Node::create();
    parent->setPosition(100.f, 50.f);
    scene->addChild(parent);
    // The body works in scene coordinates and the node in its parent's: (10, 10) under a parent at
    // (100, 50) is (110, 60).
    Node* node = place(body, {10.f, 10.f}, parent);
    EXPECT_EQ(body->getPosition(), Vec2(110.f, 60.f));

    body->setVelocity({100.f, 0.f});
    body->setAngularVelocity(5.f);
    // Both setters act as a jump. The body takes the new angle and place before any step, and its
    // velocities are neither cleared nor derived from the jump.
    node->setRotation(90.f);
    node->setPosition(20.f, 30.f);
    EXPECT_NEAR(body->getAngle(), -std::numbers::pi / 2.0, 1e-6);
    EXPECT_EQ(body->getPosition(), Vec2(120.f, 80.f));
    EXPECT_EQ(body->getVelocity(), Vec2(100.f, 0.f));
    EXPECT_FLOAT_EQ(body->getAngularVelocity(), 5.f);

    steps(2);
    // The node follows in its parent's space.
    EXPECT_NEAR(node->getPositionX(), 20.f + 100.f * 0.01f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 30.f, 1e-3f);
    // Two steps are 0.01 s, so the body turns 0.05 radians counter-clockwise. The node drops by
    // about 2.86 degrees to 87.14.
    EXPECT_NEAR(node->getRotation(), 90.f - 5.f * 0.01f * 180.f / kPi, 1e-3f);
}

TEST_F(PhysicsBodyTest, ARotateToActionTurnsTheBody) {
    PhysicsBody* body = PhysicsBody::createCircle(200.f);
    Node* node = place(body, {240.f, 180.f});
    body->setAngularVelocity(0.f);
    // The action knows only the node. The body turns because each rotation set on the node is
    // passed on to it.
    node->runAction(eng::RotateTo::create(0.3f, 123.75f));
    h.advance(0.3);
    h.frame();
    EXPECT_NEAR(node->getRotation(), 123.75f, 1e-3f);
    EXPECT_NEAR(body->getRotation(), 123.75f, 1e-3f);
    EXPECT_NEAR(body->getAngle(), -123.75 * std::numbers::pi / 180.0, 1e-5);
}

TEST_F(PhysicsBodyTest, RotationOffsetTurnsTheShapesAgainstTheNode) {
    // A pointer drawn tip down, its triangle tip up.
    PhysicsBody* body = PhysicsBody::createPolygon({{0.f, 20.f}, {15.f, -20.f}, {-15.f, -20.f}});
    body->setRotationOffset(180.f);
    body->setGravityEnable(false);
    Node* node = place(body, {100.f, 100.f});
    // Half a turn may be stored as plus or minus pi, and either is right.
    EXPECT_NEAR(std::abs(body->getAngle()), std::numbers::pi, 1e-6);
    // The tip, (0, 20) in the body's frame, now points down.
    EXPECT_NEAR(body->localToWorld({0.f, 20.f}).y, 80.f, 1e-4f);
    // The offset is taken out again, so the body's rotation agrees with the node's and not with
    // its own angle.
    EXPECT_FLOAT_EQ(body->getRotation(), 0.f);
    // Turning the node about the body's origin leaves the node where it is,
    // although the centre of mass is off the origin.
    node->setRotation(90.f);
    EXPECT_NEAR(body->getPosition().x, 100.f, 1e-4f);
    EXPECT_NEAR(body->getPosition().y, 100.f, 1e-4f);
    steps(2);
    EXPECT_NEAR(node->getRotation(), 90.f, 1e-4f);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-4f);
}

TEST_F(PhysicsBodyTest, DampingFollowsTheDocumentedLawEveryStep) {
    struct Case {
        float damping;
        int steps;
    };
    // The last case goes past the limit: 1 - 0.005 * 250 is -0.25, which the law cuts to 0. The
    // body must stop, not reverse.
    const Case cases[] = {{0.f, 200}, {0.2f, 2000}, {1.f, 400}, {3.f, 200}, {250.f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damping);
        PhysicsBody* body = PhysicsBody::createCircle(20.f);
        body->setGravityEnable(false);
        body->setLinearDamping(c.damping);
        body->setAngularDamping(c.damping);
        Node* node = place(body, {240.f, 400.f});
        body->setAngularVelocity(-106.f);
        body->setVelocity({50.f, 0.f});
        steps(c.steps);
        const double factor = std::pow(std::max(0.0, 1.0 - kDt * c.damping), c.steps);
        // The added 1e-6 leaves some tolerance when the factor is 0 and the relative part
        // vanishes.
        EXPECT_NEAR(body->getAngularVelocity(), -106.0 * factor, 106.0 * factor * 1e-4 + 1e-6);
        EXPECT_NEAR(body->getVelocity().x, 50.0 * factor, 50.0 * factor * 1e-4 + 1e-6);
        // The next round places its circle on the same spot, so this one has to be out of the
        // world or the two would collide.
        node->removeFromParent();
    }
}

TEST_F(PhysicsBodyTest, GravityPullsOnlyBodiesThatTakeIt) {
    PhysicsBody* falling = PhysicsBody::createCircle(5.f);
    PhysicsBody* floating = PhysicsBody::createCircle(5.f);
    floating->setGravityEnable(false);
    Node* a = place(falling, {100.f, 700.f});
    Node* b = place(floating, {300.f, 700.f});
    steps(200); // 1 s
    // After one second from rest, the speed equals the gravity constant.
    EXPECT_NEAR(falling->getVelocity().y, PhysicsWorld::kDefaultGravity.y, 1e-3f);
    EXPECT_LT(a->getPositionY(), 700.f - 40.f);
    EXPECT_EQ(floating->getVelocity(), Vec2());
    EXPECT_EQ(b->getPosition(), Vec2(300.f, 700.f));

    // With no gravity and no damping nothing changes the velocity, so an exact comparison is
    // right.
    world->setGravity({0.f, 0.f});
    const Vec2 v = falling->getVelocity();
    steps(20);
    EXPECT_EQ(falling->getVelocity(), v);
}

TEST_F(PhysicsBodyTest, VelocityLimitCapsTheSpeed) {
    PhysicsBody* body = PhysicsBody::createCircle(5.f);
    body->setVelocityLimit(50.f);
    EXPECT_FLOAT_EQ(body->getVelocityLimit(), 50.f);
    EXPECT_EQ(PhysicsBody::createCircle(5.f)->getVelocityLimit(), kPhysicsInfinity);
    place(body, {100.f, 700.f});
    steps(400);
    EXPECT_NEAR(body->getVelocity().length(), 50.f, 1e-3f);
}

TEST_F(PhysicsBodyTest, BodiesThatAreNotSimulatedMoveOnlyWithTheirNodeOrTheirOwnVelocity) {
    // Two ways to get an unsimulated body: infinite mass, and an ordinary mass of 1 with dynamic
    // switched off. Gravity must move neither.
    PhysicsBody* anchor = PhysicsBody::create(kPhysicsInfinity, kPhysicsInfinity);
    anchor->setDynamic(false);
    PhysicsBody* pivot = PhysicsBody::create();
    pivot->setDynamic(false);
    Node* a = place(anchor, {100.f, 100.f});
    Node* p = place(pivot, {0.f, 0.f});
    steps(100);
    EXPECT_EQ(a->getPosition(), Vec2(100.f, 100.f));
    EXPECT_EQ(p->getPosition(), Vec2(0.f, 0.f));
    // The body follows the node at once. The two steps afterwards check that the world does not
    // pull it back to its old place.
    a->setPosition(150.f, 120.f);
    EXPECT_EQ(anchor->getPosition(), Vec2(150.f, 120.f));
    steps(2);
    EXPECT_EQ(a->getPosition(), Vec2(150.f, 120.f));
    // Gravity is ignored but a velocity of the body's own still counts: 100 * 0.01 s moves it from
    // 150 to 151.
    anchor->setVelocity({100.f, 0.f});
    steps(2);
    EXPECT_NEAR(a->getPositionX(), 151.f, 1e-3f);
    EXPECT_FLOAT_EQ(a->getPositionY(), 120.f);
    // Without this the anchor would keep drifting through the steps below.
    anchor->setVelocity({});

    // Made dynamic again, the pivot falls; so does a ball held for a while.
    pivot->setDynamic(true);
    PhysicsBody* ball = PhysicsBody::createCircle(10.f);
    ball->setDynamic(false);
    Node* b = place(ball, {300.f, 500.f});
    steps(20);
    EXPECT_LT(p->getPositionY(), 0.f);
    EXPECT_EQ(b->getPosition(), Vec2(300.f, 500.f));
    ball->setDynamic(true);
    EXPECT_TRUE(ball->isSimulated());
    steps(20);
    EXPECT_LT(b->getPositionY(), 500.f);
    // The mass from the shape survives the time spent not dynamic: 0.1 * pi * 100, about 31.4.
    EXPECT_NEAR(ball->getMass(), 0.1f * kPi * 100.f, 1e-3f);
}

} // namespace
