// A wheel with sixteen pegs pinned on its rim and a pointer hanging from a pin
// above it, pulled back by a spring: the pegs knock the pointer aside one by
// one and the contact listener names them.

#include <cmath>
#include <vector>

#include "PhysicsFixture.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsJointSpring.h"

using namespace physics_test;
using eng::Size;
using eng::physics::PhysicsContact;
using eng::physics::PhysicsJointPin;
using eng::physics::PhysicsJointSpring;
using eng::physics::PhysicsMaterial;

namespace {

// Outside the peg tags 1 to 16 and different from the wheel's 128, so the contact listener can
// tell the pointer from everything else.
constexpr int kPointerTag = 1000;
const Vec2 kCentre{240.f, 400.f};
constexpr float kWheelSize = 400.f;
const Size kTick{30.f, 60.f};
constexpr float kPegRadius = 8.f;
const PhysicsMaterial kPegMaterial{1.f, 1.f, 1.f};

// The base class has already started the scene, so the constructor can place bodies and join them
// straight away. Joint positions are given in scene coordinates. Pegs and pointer use mask 1 and
// the wheel mask 2, which decides who touches whom.
struct PegWheelTest : PhysicsFixture {
    PegWheelTest() {
        place(PhysicsBody::createEdgeBox(Size(480.f, 800.f), {}, 3.f), {240.f, 400.f});
        pivot = PhysicsBody::create();
        pivot->setDynamic(false);
        place(pivot, {0.f, 0.f});

        wheel = PhysicsBody::createCircle(kWheelSize / 2.f);
        wheel->setAngularDamping(0.8f);
        wheel->setMass(wheel->getMass() * 5.f);
        wheel->setTag(128);
        // 2 & 1 is 0, so the wheel neither collides with the pegs and pointer that overlap it nor
        // reports contacts with them.
        wheel->setCategoryBitmask(2);
        wheel->setContactTestBitmask(2);
        wheel->setCollisionBitmask(2);
        wheelNode = place(wheel, kCentre);
        world->addJoint(PhysicsJointPin::construct(wheel, pivot, kCentre));

        const float w = kTick.width, ht = kTick.height;
        // The triangle's tip is at (0, 30) in its own frame. The offset of 180 degrees below turns
        // it tip down while the node's rotation still reads 0.
        pointer = PhysicsBody::createPolygon({{0.f, ht / 2.f}, {w / 2.f, -ht / 2.f}, {-w / 2.f, -ht / 2.f}},
                                             {1.f, 0.1f, 1.f});
        pointer->setRotationOffset(180.f);
        pointer->setLinearDamping(1.f);
        pointer->setAngularDamping(1.f);
        pointer->setMass(pointer->getMass() * 10.f);
        pointer->setTag(kPointerTag);
        pointer->setCategoryBitmask(1);
        pointer->setContactTestBitmask(1);
        pointer->setCollisionBitmask(1);
        // The pointer's centre is at y = 400 + 200 + 15 = 615, so its tip hangs at 585. A peg at
        // the top of the rim covers 592 to 608, which puts it in the tip's way.
        const Vec2 pointerAt{kCentre.x, kCentre.y + kWheelSize / 2.f + 15.f};
        pointerNode = place(pointer, pointerAt);
        pointerPin = pointerAt + Vec2(0.f, 20.f);
        PhysicsJointPin* hanger = PhysicsJointPin::construct(pointer, pivot, pointerPin);
        // The pin in the pointer's own frame. The test maps it back to the scene later to see
        // whether the pointer slipped off.
        pinOnPointer = hanger->getAnchorA();
        world->addJoint(hanger);

        // A peg left without a number serves as the spring's fixed end, at (140, 600). Its tag is
        // outside 1 to 16, so the listener ignores it.
        PhysicsBody* post = peg({kCentre.x - 100.f, kCentre.y + kWheelSize / 2.f});
        world->addJoint(PhysicsJointPin::construct(post, pivot, post->getPosition()));
        world->addJoint(PhysicsJointSpring::construct(post, pointer, {0.f, 0.f}, {0.f, 20.f}, 1000.f, 0.5f));

        // Two slanted edges, mirrored about the wheel's centre line, limit the swing on either
        // side. They keep the default masks, which let them collide with the pointer.
        for (float side : {1.f, -1.f}) {
            Node* stop = Node::create();
            stop->addComponent(PhysicsBody::createEdgeSegment({kCentre.x + side * 50.f, 670.f},
                                                              {kCentre.x + side * 25.f, 630.f}, {}, 1.f));
            scene->addChild(stop);
        }

        // Clockwise from the top, with y pointing up. The points are only roughly 200 from the
        // centre, hence the distance kept for each peg.
        const Vec2 rim[16] = {{240.f, 600.f}, {320.f, 585.f}, {387.f, 536.f}, {430.f, 470.f},
                              {440.f, 399.f}, {423.f, 325.f}, {381.f, 255.f}, {320.f, 214.f},
                              {240.f, 200.f}, {160.f, 215.f}, {92.f, 262.f},  {53.f, 330.f},
                              {40.f, 399.f},  {58.f, 470.f},  {100.f, 536.f}, {163.f, 585.f}};
        for (int i = 0; i < 16; ++i) {
            PhysicsBody* body = peg(rim[i]);
            body->setTag(i + 1);
            pegDistance[i + 1] = rim[i].distance(kCentre);
            // The pegs are children of the scene, not of the wheel's node, so this joint is what
            // carries them round.
            world->addJoint(PhysicsJointPin::construct(body, wheel, rim[i]));
        }

        world->addContactBeginListener(scene, [this](PhysicsContact& contact) {
            const int a = contact.getShapeA()->getBody()->getTag();
            const int b = contact.getShapeB()->getBody()->getTag();
            // True when exactly one of the two is the pointer. A peg that bounces against it
            // several times in a row is noted once: touches 5, 5, 4 are kept as 5, 4.
            if ((a == kPointerTag) != (b == kPointerTag)) {
                const int other = a == kPointerTag ? b : a;
                if (other >= 1 && other <= 16 && (hits.empty() || hits.back() != other))
                    hits.push_back(other);
            }
            // Returning false would let the peg pass through the pointer instead of knocking it.
            return true;
        });
    }

    PhysicsBody* peg(Vec2 at) {
        PhysicsBody* body = PhysicsBody::createCircle(kPegRadius, kPegMaterial);
        body->setCategoryBitmask(1);
        body->setContactTestBitmask(1);
        body->setCollisionBitmask(1);
        place(body, at);
        return body;
    }

    PhysicsBody* pivot = nullptr;
    PhysicsBody* wheel = nullptr;
    PhysicsBody* pointer = nullptr;
    Node* wheelNode = nullptr;
    Node* pointerNode = nullptr;
    Vec2 pointerPin;
    Vec2 pinOnPointer;
    float pegDistance[17] = {};
    std::vector<int> hits;
};

TEST_F(PegWheelTest, PegsKnockThePointerInTurnAsTheWheelTurnsClockwise) {
    wheel->setAngularVelocity(-3.f);
    float widest = 0.f;
    for (int i = 0; i < 300; ++i) {
        h.frame();
        widest = std::max(widest, std::abs(pointerNode->getRotation()));
    }
    ASSERT_GE(hits.size(), 4u);
    // Clockwise, the pegs arrive under the pointer in falling order (a fast
    // wheel passes a few while the pointer swings back).
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Adding 16 keeps the difference positive across the wrap: 16 after 1 gives (1 - 16 + 16)
        // % 16 = 1. A wheel turning the wrong way, 5 after 4, gives 15 and fails.
        const int back = (hits[i - 1] - hits[i] + 16) % 16;
        EXPECT_TRUE(back >= 1 && back <= 3) << "peg " << hits[i] << " after " << hits[i - 1];
    }
    EXPECT_GT(widest, 5.f);

    // Everything stayed on its pin.
    EXPECT_NEAR(wheelNode->getPosition().distance(kCentre), 0.f, 1.f);
    EXPECT_NEAR(pointer->localToWorld(pinOnPointer).distance(pointerPin), 0.f, 1.f);
    for (const auto& body : world->getBodies()) {
        const int tag = body->getTag();
        // Skips the bodies that are not numbered pegs, such as the wheel, the pointer and the
        // spring's post.
        if (tag < 1 || tag > 16) continue;
        EXPECT_NEAR(body->getPosition().distance(kCentre), pegDistance[tag], 1.f) << "peg " << tag;
    }
}

} // namespace
