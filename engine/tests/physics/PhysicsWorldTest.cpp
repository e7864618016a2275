/*
 * Exercises whole worlds: fixed stepping, bodies and joints that come and go with their nodes,
 * contact listeners, point queries and the change of scene. Membership follows the scene tree, so
 * the order of adding, constructing and removing is often the very thing under test. A test that
 * needs an object after its removal holds it in a RefPtr, and one that checks its destruction
 * watches it through a WeakRef. Where a test loops over cases, the rounds share one world, so each
 * round removes its nodes before the next.
 */
#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsJointSpring.h"
#include "eng/scene/Director.h"

using namespace physics_test;
using eng::RefPtr;
using eng::Size;
using eng::physics::kPhysicsInfinity;
using eng::physics::PhysicsContact;
using eng::physics::PhysicsJoint;
using eng::physics::PhysicsJointPin;
using eng::physics::PhysicsJointSpring;
using eng::physics::PhysicsShape;

namespace {

using PhysicsWorldTest = PhysicsFixture;

// Compares addresses only and never looks inside `body`, so it can be asked about a body that may
// already be destroyed.
bool contains(const std::vector<RefPtr<PhysicsBody>>& bodies, const PhysicsBody* body) {
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}
bool contains(const std::vector<RefPtr<PhysicsJoint>>& joints, const PhysicsJoint* joint) {
    return std::find(joints.begin(), joints.end(), joint) != joints.end();
}

TEST_F(PhysicsWorldTest, OnlyPhysicsScenesHaveAWorld) {
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getScene(), scene);
    EXPECT_EQ(PhysicsWorld::of(eng::Scene::create()), nullptr);
}

TEST_F(PhysicsWorldTest, StepsAreFixedAndRunFromAnAccumulator) {
    const auto start = world->getStepCount();
    h.advanceFrames(3);
    EXPECT_EQ(world->getStepCount() - start, 6u); // two per 10 ms frame

    // A second world on the same scene, stepped by hand in microseconds, so that the harness clock
    // does not add steps of its own.
    PhysicsWorld direct(scene);
    // One step takes 5,000 of the 7,000 and leaves 2,000 in the accumulator.
    direct.step(7'000);
    EXPECT_EQ(direct.getStepCount(), 1u);
    direct.step(3'000); // the 2 ms carried over make a whole step
    EXPECT_EQ(direct.getStepCount(), 2u);
    // Zero and negative times run no step.
    direct.step(0);
    direct.step(-5'000);
    EXPECT_EQ(direct.getStepCount(), 2u);
    // A stall runs a bounded number of steps and forgets the rest.
    direct.step(eng::kMicrosPerSecond);
    EXPECT_EQ(direct.getStepCount(), 2u + PhysicsWorld::kMaxStepsPerFrame);
    // Exactly one more step shows that the time beyond the limit was dropped. Had it been kept,
    // this call would run further steps to catch up.
    direct.step(PhysicsWorld::kStep);
    EXPECT_EQ(direct.getStepCount(), 3u + PhysicsWorld::kMaxStepsPerFrame);
}

TEST_F(PhysicsWorldTest, BodiesJoinWhenTheirNodeEntersAndLeaveWhenItExits) {
    PhysicsBody* first = PhysicsBody::createCircle(5.f);
    PhysicsBody* second = PhysicsBody::createCircle(5.f);
    Node* loose = Node::create();
    loose->addComponent(first);
    EXPECT_EQ(first->getWorld(), nullptr);

    Node* layer = Node::create();
    // `loose` goes into the layer before the second node, so its body joins first and is expected
    // at index 0.
    layer->addChild(loose);
    place(second, {10.f, 10.f}, layer);
    scene->addChild(layer);
    EXPECT_EQ(first->getWorld(), world);
    ASSERT_EQ(world->getBodies().size(), 2u);
    EXPECT_EQ(world->getBodies()[0], first);

    RefPtr<Node> keep(layer);
    // Without cleanup the nodes keep their bodies, so adding the layer again brings both back.
    // `keep` holds the layer alive while it has no parent.
    layer->removeFromParentAndCleanup(false);
    EXPECT_EQ(first->getWorld(), nullptr);
    EXPECT_TRUE(world->getBodies().empty());
    scene->addChild(layer);
    EXPECT_EQ(second->getWorld(), world);
}

TEST_F(PhysicsWorldTest, AJointActsOnlyWhileBothBodiesAreInTheWorld) {
    PhysicsBody* pivot = PhysicsBody::create();
    pivot->setDynamic(false);
    PhysicsBody* bob = PhysicsBody::createCircle(5.f);
    Node* pivotNode = Node::create();
    pivotNode->addComponent(pivot);
    pivotNode->setPosition(240.f, 400.f);
    Node* bobNode = Node::create();
    bobNode->addComponent(bob);
    bobNode->setPosition(240.f, 300.f);

    // Made and added before either body is in the world, as a screen's init does.
    PhysicsJointPin* pin = PhysicsJointPin::construct(pivot, bob, {240.f, 400.f});
    // The anchors are worked out from where the nodes stand at this moment, so positions must be
    // set first. The pin is 100 above the bob, hence (0, 100).
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->getAnchorA(), Vec2(0.f, 0.f));
    EXPECT_EQ(pin->getAnchorB(), Vec2(0.f, 100.f));
    world->addJoint(pin);
    EXPECT_FALSE(pin->isActive());
    scene->addChild(pivotNode);
    EXPECT_FALSE(pin->isActive());
    scene->addChild(bobNode);
    EXPECT_TRUE(pin->isActive());

    // The pendulum hangs from its pin however long it swings.
    bob->setVelocity({200.f, 0.f});
    // Two seconds of swinging under gravity. The distance to the pin must stay at the 100 it
    // started with, give or take the solver's small error.
    steps(400);
    EXPECT_NEAR(bobNode->getPosition().distance({240.f, 400.f}), 100.f, 0.5f);

    RefPtr<Node> keep(bobNode);
    bobNode->removeFromParentAndCleanup(false);
    EXPECT_FALSE(pin->isActive());
    // Leaving without cleanup only puts the joint to sleep. The world still lists it, which is why
    // it wakes when the bob returns.
    EXPECT_TRUE(contains(world->getJoints(), pin));
    scene->addChild(bobNode);
    EXPECT_TRUE(pin->isActive());
}

TEST_F(PhysicsWorldTest, CleanupRemovesTheBodiesAndJointsOfTheNodeAndItsDescendants) {
    PhysicsBody* pivot = PhysicsBody::create();
    pivot->setDynamic(false);
    place(pivot, {0.f, 0.f});
    PhysicsBody* wheel = PhysicsBody::createCircle(50.f);
    Node* wheelNode = place(wheel, {240.f, 180.f});
    world->addJoint(PhysicsJointPin::construct(wheel, pivot, {240.f, 180.f}));

    Node* holder = Node::create();
    scene->addChild(holder);
    PhysicsBody* anchor = PhysicsBody::create(kPhysicsInfinity, kPhysicsInfinity);
    anchor->setDynamic(false);
    place(anchor, {260.f, 180.f}, holder);
    // A weak reference does not keep the joint alive, so it can show at the end that removing the
    // holder really let the joint go.
    eng::WeakRef<PhysicsJoint> finger = PhysicsJointPin::construct(anchor, wheel, {260.f, 180.f});
    world->addJoint(finger.get());
    ASSERT_EQ(world->getJoints().size(), 2u);
    ASSERT_EQ(wheel->getJoints().size(), 2u);

    // The anchor is a body of the holder's child, so the cleanup has to reach descendants. The
    // joint must leave both the world's list and that of the wheel, which stays.
    holder->removeFromParent(); // with cleanup
    h.frame();                  // the autorelease pool lets go of what was made above
    EXPECT_EQ(world->getJoints().size(), 1u);
    EXPECT_FALSE(contains(world->getBodies(), anchor));
    EXPECT_EQ(wheel->getJoints().size(), 1u);
    EXPECT_TRUE(finger.expired());

    // The wheel still turns on its pin.
    wheel->setAngularVelocity(-10.f);
    // A tenth of a second at 10 radians a second is about one radian, well past the 5 degrees
    // asked for. The remaining pin has to hold the wheel against gravity meanwhile.
    steps(20);
    EXPECT_NEAR(wheelNode->getPositionX(), 240.f, 0.01f);
    EXPECT_GT(wheelNode->getRotation(), 5.f);

    // The pivot is still in the world, but losing one of its two bodies with cleanup is enough to
    // remove the joint.
    wheelNode->removeFromParent();
    EXPECT_TRUE(world->getJoints().empty());
}

TEST_F(PhysicsWorldTest, BitmasksDecideWhoCollidesAndWhoIsHeard) {
    struct Side {
        int category, collision, contactTest;
    };
    struct Case {
        const char* what;
        Side ball, floor;
        bool collides, heard;
    };
    const Side defaults{-1, -1, 0};
    // Colliding needs consent from both sides: each category must share a bit with the other's
    // collision mask. In the last case the ball agrees (1 & 1) but the floor does not (2 & 1 is
    // 0). Being heard needs only one side's contact test mask to match the other's category, and
    // does not depend on colliding.
    const Case cases[] = {
        {"defaults", defaults, defaults, true, false},
        {"wheel and peg", {2, 2, 2}, {1, 1, 1}, false, false},
        {"pointer and stop", {1, 1, 1}, defaults, true, true},
        {"heard without colliding", {1, 0, 1}, {1, 1, 0}, false, true},
        {"one side refuses", {1, 1, 0}, {1, 2, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsBody* floor = PhysicsBody::createEdgeSegment({0.f, 100.f}, {480.f, 100.f}, {}, 2.f);
        floor->setCategoryBitmask(c.floor.category);
        floor->setCollisionBitmask(c.floor.collision);
        floor->setContactTestBitmask(c.floor.contactTest);
        PhysicsBody* ball = PhysicsBody::createCircle(10.f, {1.f, 0.f, 0.5f});
        ball->setCategoryBitmask(c.ball.category);
        ball->setCollisionBitmask(c.ball.collision);
        ball->setContactTestBitmask(c.ball.contactTest);
        ball->setVelocity({0.f, -300.f});
        Node* floorNode = place(floor, {0.f, 0.f});
        Node* ballNode = place(ball, {240.f, 150.f});
        int heard = 0;
        const int id = world->addContactBeginListener(scene, [&](PhysicsContact& contact) {
            const PhysicsBody* a = contact.getShapeA()->getBody();
            const PhysicsBody* b = contact.getShapeB()->getBody();
            EXPECT_TRUE((a == ball && b == floor) || (a == floor && b == ball));
            ++heard;
            return true;
        });
        // Half a second at 300 a second or more covers at least 150, so a ball that meets no
        // resistance ends far below the floor at 100.
        steps(100);
        EXPECT_EQ(ballNode->getPositionY() > 100.f, c.collides) << ballNode->getPositionY();
        // The listener reports the beginning of a contact, so a ball resting on the floor is still
        // heard only once.
        EXPECT_EQ(heard, c.heard ? 1 : 0);
        world->removeContactListener(id);
        floorNode->removeFromParent();
        ballNode->removeFromParent();
    }
}

TEST_F(PhysicsWorldTest, AContactListenerCanLetAPairPassAndCanRemoveNodes) {
    PhysicsBody* floor = PhysicsBody::createEdgeSegment({0.f, 100.f}, {480.f, 100.f});
    floor->setContactTestBitmask(1);
    floor->setTag(7);
    place(floor, {0.f, 0.f});
    PhysicsBody* ghost = PhysicsBody::createCircle(10.f);
    ghost->setVelocity({0.f, -300.f});
    Node* ghostNode = place(ghost, {100.f, 150.f});
    PhysicsBody* doomed = PhysicsBody::createCircle(10.f, {1.f, 0.f, 0.5f});
    // The listener removes this body's node during the step. The reference keeps the body itself
    // alive for the getWorld() check at the end.
    const RefPtr<PhysicsBody> keepDoomed(doomed);
    doomed->setTag(9);
    doomed->setVelocity({0.f, -300.f});
    Node* doomedNode = place(doomed, {300.f, 150.f});

    std::vector<int> tags;
    world->addContactBeginListener(scene, [&](PhysicsContact& contact) {
        const int a = contact.getShapeA()->getBody()->getTag();
        const int b = contact.getShapeB()->getBody()->getTag();
        // The order of the two shapes is not fixed, so the one that is not the floor, tag 7, is
        // picked out.
        tags.push_back(a == 7 ? b : a);
        if (a == 9 || b == 9) {
            doomedNode->removeFromParent(); // in the middle of the step
            return true;
        }
        // Only the untagged ghost gets here. False drops the collision for this pair, and the ball
        // falls on through the floor.
        return false;
    });
    steps(100);
    // Which ball lands first is not what is tested, so the tags are sorted before comparing.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{0, 9}));
    EXPECT_LT(ghostNode->getPositionY(), 90.f); // passed through
    EXPECT_EQ(doomed->getWorld(), nullptr);
    EXPECT_EQ(world->getBodies().size(), 2u);
}

TEST_F(PhysicsWorldTest, ContactListenersHeardOnlyWhileTheirOwnerRuns) {
    PhysicsBody* floor = PhysicsBody::createEdgeSegment({0.f, 100.f}, {480.f, 100.f});
    floor->setContactTestBitmask(-1);
    place(floor, {0.f, 0.f});
    RefPtr<Node> owner = Node::create();
    int calls = 0;
    // The comma counts the call and then returns true, so the ball still bounces off or rests on
    // the floor.
    world->addContactBeginListener(owner.get(), [&](PhysicsContact&) { return ++calls, true; });
    // Each ball falls at its own x, so that it meets the floor and not a ball left over from an
    // earlier drop.
    auto drop = [&](float x) {
        PhysicsBody* ball = PhysicsBody::createCircle(5.f, {1.f, 0.f, 0.5f});
        ball->setVelocity({0.f, -300.f});
        place(ball, {x, 120.f});
        steps(40);
    };
    drop(100.f); // owner not in the scene
    EXPECT_EQ(calls, 0);
    scene->addChild(owner.get());
    drop(200.f);
    EXPECT_EQ(calls, 1);
    // The listener stays registered although its node is gone for good. The next contact must not
    // call it, and the world logs the leftover.
    owner->removeFromParent();
    owner.reset();
    drop(300.f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.logs().contains("a contact listener without its node"));
}

TEST_F(PhysicsWorldTest, PointQueryFindsTheShapesUnderAPointInJoinOrder) {
    PhysicsBody* box = PhysicsBody::createEdgeBox(Size(480.f, 800.f), {}, 4.f);
    place(box, {240.f, 400.f});
    PhysicsBody* big = PhysicsBody::createCircle(100.f);
    big->setGravityEnable(false);
    Node* bigNode = place(big, {240.f, 400.f});
    PhysicsBody* small = PhysicsBody::createCircle(10.f);
    small->setGravityEnable(false);
    place(small, {300.f, 400.f});
    // Its node never enters the scene, so none of the queries may return this body.
    PhysicsBody* elsewhere = PhysicsBody::createCircle(10.f);
    Node* offStage = Node::create();
    offStage->addComponent(elsewhere);

    auto bodiesAt = [&](Vec2 p) {
        std::vector<PhysicsBody*> out;
        for (PhysicsShape* s : world->getShapes(p)) out.push_back(s->getBody());
        return out;
    };
    // The point is 60 from the big circle's centre, inside its radius of 100, and at the centre of
    // the small one. The big circle joined first and so comes first.
    EXPECT_EQ(bodiesAt({300.f, 400.f}), (std::vector<PhysicsBody*>{big, small}));
    EXPECT_EQ(bodiesAt({240.f, 400.f}), (std::vector<PhysicsBody*>{big}));
    // The edge box is hollow: a point inside it, away from its sides, does not hit it.
    EXPECT_TRUE(bodiesAt({20.f, 20.f}).empty());
    // An edge is found within its thickness, once at a corner.
    EXPECT_EQ(bodiesAt({1.f, 300.f}), (std::vector<PhysicsBody*>{box}));
    EXPECT_TRUE(bodiesAt({3.f, 300.f}).empty());
    // This point lies within reach of two sides of the box, yet the box must be listed once.
    EXPECT_EQ(bodiesAt({0.5f, 0.5f}), (std::vector<PhysicsBody*>{box}));
    std::vector<PhysicsBody*> visited;
    world->queryPoint({300.f, 400.f}, [&](PhysicsShape& s) { return visited.push_back(s.getBody()), false; });
    EXPECT_EQ(visited, (std::vector<PhysicsBody*>{big})); // stops when told

    // Moving a node moves what the query sees before any step.
    bigNode->setPosition(100.f, 600.f);
    // The point is 50 from the new centre (100, 600). No step has run since the node moved, so the
    // query has to see the change directly.
    EXPECT_EQ(bodiesAt({100.f, 650.f}), (std::vector<PhysicsBody*>{big}));
    EXPECT_EQ(bodiesAt({300.f, 400.f}), (std::vector<PhysicsBody*>{small}));
    EXPECT_TRUE(big->getFirstShape()->containsPoint({100.f, 650.f}));

    EXPECT_EQ(world->getBody(0), box);
}

TEST_F(PhysicsWorldTest, APinJointWithAMaximumForceGivesWayUnderLoad) {
    struct Case {
        float maxForce;
        bool holds;
    };
    for (const Case& c : {Case{kPhysicsInfinity, true}, Case{1.f, false}}) {
        SCOPED_TRACE(c.maxForce);
        PhysicsBody* hook = PhysicsBody::create();
        hook->setDynamic(false);
        // Hook and weight share one spot, but the hook has no shape, so only the joint can hold
        // the weight up.
        Node* hookNode = place(hook, {240.f, 700.f});
        // With density 1 the mass is about 314, far too heavy for a joint that may pull with a
        // force of only 1.
        PhysicsBody* weight = PhysicsBody::createCircle(10.f, {1.f, 0.5f, 0.5f});
        Node* weightNode = place(weight, {240.f, 700.f});
        PhysicsJointPin* pin = PhysicsJointPin::construct(hook, weight, {240.f, 700.f});
        pin->setMaxForce(c.maxForce);
        EXPECT_EQ(pin->getMaxForce(), c.maxForce);
        world->addJoint(pin);
        steps(200);
        EXPECT_EQ(weightNode->getPositionY() > 699.f, c.holds) << weightNode->getPositionY();
        hookNode->removeFromParent();
        weightNode->removeFromParent();
    }
}

TEST_F(PhysicsWorldTest, ASpringRestsAtItsFirstLengthAndPullsBack) {
    world->setGravity({0.f, 0.f});
    PhysicsBody* post = PhysicsBody::createCircle(5.f, {1.f, 1.f, 1.f});
    post->setDynamic(false);
    place(post, {140.f, 600.f});
    PhysicsBody* pointer = PhysicsBody::createCircle(10.f, {1.f, 0.1f, 1.f});
    pointer->setLinearDamping(1.f);
    Node* pointerNode = place(pointer, {240.f, 600.f});
    PhysicsJointSpring* spring =
        PhysicsJointSpring::construct(post, pointer, {0.f, 0.f}, {0.f, 20.f}, 1000.f, 0.5f);
    ASSERT_NE(spring, nullptr);
    // The rest length is the distance between the two anchors at construction: from (140, 600) to
    // (240, 620), about 102.
    EXPECT_NEAR(spring->getRestLength(), Vec2(100.f, 20.f).length(), 1e-3f);
    EXPECT_FLOAT_EQ(spring->getStiffness(), 1000.f);
    EXPECT_FLOAT_EQ(spring->getDamping(), 0.5f);
    world->addJoint(spring);

    // Moving the pointer after construction leaves the rest length alone. The spring is now about
    // 161 long and has to pull back.
    pointerNode->setPosition(300.f, 600.f); // stretched
    // Ten seconds, so that the damping can bring the swinging to rest before the length is
    // measured.
    steps(2000);
    const Vec2 tip = pointer->localToWorld({0.f, 20.f});
    EXPECT_NEAR(tip.distance({140.f, 600.f}), spring->getRestLength(), 3.f);
    EXPECT_LT(pointerNode->getPositionX(), 280.f);

    // A joint from a body to itself, or to no body, is refused with a null pointer.
    EXPECT_EQ(PhysicsJointSpring::construct(post, post, {}, {}, 1.f, 1.f), nullptr);
    EXPECT_EQ(PhysicsJointPin::construct(post, nullptr, {}), nullptr);
}

TEST_F(PhysicsWorldTest, TwoBodiesNothingMovesMayBeJoinedSafely) {
    PhysicsBody* a = PhysicsBody::create();
    a->setDynamic(false);
    PhysicsBody* b = PhysicsBody::create(kPhysicsInfinity, kPhysicsInfinity);
    Node* aNode = place(a, {100.f, 100.f});
    place(b, {120.f, 100.f});
    PhysicsJointPin* pin = PhysicsJointPin::construct(a, b, {110.f, 100.f});
    world->addJoint(pin);
    // Both bodies are in the world, but neither is simulated, so there is nothing for the joint to
    // move and it stays inactive.
    EXPECT_FALSE(pin->isActive());
    aNode->setPosition(200.f, 100.f);
    steps(10);
    // Moving one body by hand must not drag the other along through the inactive joint.
    EXPECT_EQ(b->getPosition(), Vec2(120.f, 100.f));
    // Once one of them is simulated the joint acts.
    a->setDynamic(true);
    EXPECT_TRUE(pin->isActive());
    steps(10);
    // One side of the joint still has infinite mass. A finite position shows that the solver's
    // arithmetic did not end in infinity or NaN.
    EXPECT_TRUE(std::isfinite(a->getPosition().x));
}

TEST_F(PhysicsWorldTest, ReplacingTheSceneTearsItsWorldDown) {
    PhysicsBody* pivot = PhysicsBody::create();
    pivot->setDynamic(false);
    place(pivot, {0.f, 0.f});
    PhysicsBody* wheel = PhysicsBody::createCircle(50.f);
    // The old scene gives up its nodes when it is replaced. This reference keeps the wheel's node,
    // and with it the body, for the checks below.
    RefPtr<Node> survivor = place(wheel, {240.f, 180.f});
    world->addJoint(PhysicsJointPin::construct(wheel, pivot, {240.f, 180.f}));

    eng::Scene* next = eng::Scene::createWithPhysics();
    h.director().replaceScene(next);
    h.frame();
    h.frame();
    EXPECT_EQ(h.scene(), next);
    EXPECT_EQ(wheel->getWorld(), nullptr);
    // The world's end must also clear the body's own list of joints, or the wheel would carry a
    // joint of the old world into the next one.
    EXPECT_TRUE(wheel->getJoints().empty());

    // A node kept alive by a screen can join the next world.
    survivor->removeFromParentAndCleanup(false);
    next->addChild(survivor.get());
    EXPECT_EQ(wheel->getWorld(), PhysicsWorld::of(next));
    h.frame();
}

} // namespace
