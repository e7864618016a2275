/*
 * Runs the simulation in fixed steps and keeps the Chipmunk space matched to the bodies and joints
 * that belong to the world. Adding, removing or changing one first records the wanted state, and
 * refresh then applies it with refreshNow, or queues it while a step runs. After each step the
 * queue is flushed and the nodes take over their bodies' poses. Collisions come back from the
 * library through contactBegins, which applies the bitmasks and asks the listeners.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "PhysicsImpl.h"
#include "eng/base/Log.h"
#include "eng/physics/PhysicsWorldFactory.h"

namespace eng::physics {

struct PhysicsWorld::Impl {
    cpSpace* space = nullptr;
    // Reused after every step for the node sync, so a step allocates nothing.
    std::vector<RefPtr<PhysicsBody>> syncBuffer;
};

// Held by shared pointer, so the removed flag also reaches the copy of the list that contactBegins
// is walking.
struct PhysicsWorld::Listener {
    int id = 0;
    WeakRef<Node> owner;
    ContactBeginCallback callback;
    bool removed = false;
};

namespace {

constexpr cpFloat kStepSeconds = static_cast<cpFloat>(PhysicsWorld::kStep) / 1e6;
// 80 % of a joint's error left after each step, 200 steps a second.
const cpFloat kErrorLeftPerSecond = cpfpow(0.8, 1.0 / kStepSeconds);

// A false result makes the library ignore the pair until the shapes separate.
cpBool onCollisionBegin(cpArbiter* arbiter, cpSpace* /*space*/, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arbiter, a, b);
    auto* shapeA = static_cast<PhysicsShape*>(cpShapeGetUserData(a));
    auto* shapeB = static_cast<PhysicsShape*>(cpShapeGetUserData(b));
    if (!shapeA || !shapeB) return cpFalse;
    return static_cast<PhysicsWorld*>(data)->contactBegins(shapeA, shapeB) ? cpTrue : cpFalse;
}

void collectShape(cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
    auto* found = static_cast<std::vector<PhysicsShape*>*>(data);
    auto* s = static_cast<PhysicsShape*>(cpShapeGetUserData(shape));
    // A point near the corner of an edge box can hit two of its segments, which share one shape;
    // it is reported once.
    if (s && std::find(found->begin(), found->end(), s) == found->end()) found->push_back(s);
}

std::size_t indexInBody(const PhysicsShape* shape) {
    const auto& shapes = shape->getBody()->getShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].get() == shape) return i;
    return shapes.size();
}

void takeOutOfSpace(PhysicsBody* body) {
    auto& b = body->impl();
    if (!b.space) return;
    // Constraints go first, then shapes, then the body, so that nothing left in the space refers
    // to a body that is gone. The joints keep their world and can return when the body does.
    for (PhysicsJoint* joint : b.joints) {
        auto& j = joint->impl();
        if (j.space) cpSpaceRemoveConstraint(j.space, j.constraint);
        j.space = nullptr;
    }
    for (const auto& shape : body->getShapes())
        for (cpShape* part : shape->impl().parts)
            if (cpShapeGetSpace(part) == b.space) cpSpaceRemoveShape(b.space, part);
    cpSpaceRemoveBody(b.space, b.body);
    b.space = nullptr;
}

// A debug build of the physics library announces itself on standard output
// when the first space is made; that output belongs to the program, so the
// announcement is sent nowhere.
cpSpace* newSpace() {
    static std::once_flag first;
    cpSpace* made = nullptr;
    std::call_once(first, [&made] {
        // Flushing before the switch keeps earlier output from being lost; flushing again before
        // the switch back keeps the announcement from surfacing later.
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const bool silenced = saved >= 0 && nowhere >= 0 && ::dup2(nowhere, STDOUT_FILENO) >= 0;
        made = cpSpaceNew();
        std::fflush(stdout);
        if (silenced) ::dup2(saved, STDOUT_FILENO);
        if (saved >= 0) ::close(saved);
        if (nowhere >= 0) ::close(nowhere);
    });
    // Only the first call in the process gets its space from the block above; later calls find
    // null and make their own.
    return made ? made : cpSpaceNew();
}

} // namespace

PhysicsWorld::PhysicsWorld(Scene* scene) : m_scene(scene), m_impl(std::make_unique<Impl>()) {
    cpSpace* space = newSpace();
    m_impl->space = space;
    cpSpaceSetIterations(space, kIterations);
    cpSpaceSetGravity(space, toCp(kDefaultGravity));
    // Bodies never sleep: a resting wheel must still report its true speed.
    cpSpaceSetSleepTimeThreshold(space, kInfinity);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = onCollisionBegin;
    handler->userData = this;
}

PhysicsWorld::~PhysicsWorld() {
    cpSpace* space = m_impl->space;
    // The space must outlive all that is in it, so joints and bodies are taken out first and it is
    // freed last. Objects that others still hold forget this world here.
    for (auto& joint : m_joints) {
        auto& j = joint->impl();
        if (j.space == space) cpSpaceRemoveConstraint(space, j.constraint);
        if (j.space == space) j.space = nullptr;
        joint->m_world = nullptr;
    }
    for (auto& body : m_bodies) {
        takeOutOfSpace(body.get());
        body->impl().world = nullptr;
    }
    // A body that left during a step has no world any more but may still be in the space, and only
    // this queue knows of it.
    for (auto& body : m_pendingBodies)
        if (body->impl().space == space) takeOutOfSpace(body.get());
    for (auto& joint : m_pendingJoints) {
        auto& j = joint->impl();
        if (j.space == space) cpSpaceRemoveConstraint(space, j.constraint);
        if (j.space == space) j.space = nullptr;
    }
    m_pendingJoints.clear();
    m_pendingBodies.clear();
    m_joints.clear();
    m_bodies.clear();
    m_listeners.clear();
    cpSpaceFree(space);
}

PhysicsWorld* PhysicsWorld::of(const Scene* scene) {
    return scene ? dynamic_cast<PhysicsWorld*>(scene->getPhysics()) : nullptr;
}

PhysicsWorld* PhysicsWorld::around(const Node* node) {
    // Starts with the node itself and climbs, so the nearest scene with a physics world wins.
    for (const Node* n = node; n; n = n->getParent())
        if (PhysicsWorld* world = of(dynamic_cast<const Scene*>(n))) return world;
    return nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) { cpSpaceSetGravity(m_impl->space, toCp(gravity)); }
Vec2 PhysicsWorld::getGravity() const { return toVec(cpSpaceGetGravity(m_impl->space)); }

PhysicsBody* PhysicsWorld::getBody(int tag) const {
    // Bodies are listed in the order they joined, so with a shared tag the earliest one is found.
    for (const auto& body : m_bodies)
        if (body->getTag() == tag) return body.get();
    return nullptr;
}

// --- stepping

void PhysicsWorld::step(Micros dt) {
    if (dt <= 0) return;
    // Time short of a whole step is carried over. At 200 steps a second a step is 5000
    // microseconds: a frame of 16667 takes 3 steps and leaves 1667 for the next.
    m_accumulator += dt;
    Micros steps = m_accumulator / kStep;
    // Subtracts all the steps due, even those cut off below, so time lost to a long pause is
    // dropped and not caught up in later frames.
    m_accumulator -= steps * kStep;
    if (steps > kMaxStepsPerFrame) {
        log("physics: %lld steps due, %d taken", static_cast<long long>(steps), kMaxStepsPerFrame);
        steps = kMaxStepsPerFrame;
    }
    for (Micros i = 0; i < steps; ++i) stepOnce();
}

void PhysicsWorld::stepOnce() {
    // While this is set, refresh only queues: collision callbacks run inside the step, where the
    // space must not be changed.
    m_locked = true;
    cpSpaceStep(m_impl->space, kStepSeconds);
    m_locked = false;
    ++m_steps;
    // Before the sync, so that the nodes see bodies whose pending changes have been applied.
    flushPending();
    auto& bodies = m_impl->syncBuffer;
    // Works on a copy that holds references, since moving a node may run code that changes the
    // list of bodies; one that has left the world meanwhile is skipped.
    bodies.assign(m_bodies.begin(), m_bodies.end());
    for (const auto& body : bodies)
        if (body->impl().world == this) body->syncNodeFromBody();
    bodies.clear();
}

// --- bodies and joints

void PhysicsWorld::addBody(PhysicsBody* body) {
    auto& b = body->impl();
    if (b.world == this) return;
    if (b.world) b.world->removeBody(body);
    b.world = this;
    // A body that leaves and returns gets a new number and goes to the end of the order used by
    // getShapes.
    b.joinOrder = m_nextJoinOrder++;
    m_bodies.emplace_back(body);
    refresh(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    auto& b = body->impl();
    if (b.world != this) return;
    // The list may hold the last reference, and refresh still needs the body after it is erased.
    RefPtr<PhysicsBody> keep(body);
    // Cleared before refresh, which reads it to decide that the body should leave the space.
    b.world = nullptr;
    if (auto it = std::find(m_bodies.begin(), m_bodies.end(), body); it != m_bodies.end()) m_bodies.erase(it);
    refresh(body);
}

void PhysicsWorld::addJoint(PhysicsJoint* joint) {
    if (!joint || joint->m_world == this) return;
    RefPtr<PhysicsJoint> keep(joint);
    if (joint->m_world) joint->m_world->removeJoint(joint);
    // Works in any order: a joint added before its bodies waits inactive until refreshing the
    // second body puts it in.
    joint->m_world = this;
    m_joints.emplace_back(joint);
    refresh(joint);
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
    if (!joint || joint->m_world != this) return;
    RefPtr<PhysicsJoint> keep(joint);
    joint->m_world = nullptr;
    if (auto it = std::find(m_joints.begin(), m_joints.end(), joint); it != m_joints.end())
        m_joints.erase(it);
    refresh(joint);
}

void PhysicsWorld::removeAllJoints() {
    // A copy, because removeJoint erases from the list itself.
    const auto joints = m_joints;
    for (const auto& joint : joints) removeJoint(joint.get());
}

void PhysicsWorld::refresh(PhysicsBody* body) {
    if (m_locked)
        m_pendingBodies.emplace_back(body);
    else
        refreshNow(body);
}

void PhysicsWorld::refresh(PhysicsJoint* joint) {
    if (m_locked)
        m_pendingJoints.emplace_back(joint);
    else
        refreshNow(joint);
}

void PhysicsWorld::refreshNow(PhysicsBody* body) {
    auto& b = body->impl();
    cpSpace* space = m_impl->space;
    if (b.space && b.space != space) return; // still in another world's step
    // Compares what should be with what is, so calling it twice for one body, as a queue with
    // duplicates does, changes nothing the second time.
    const bool wanted = b.world == this;
    if (!wanted) {
        if (b.space) takeOutOfSpace(body);
        return;
    }
    body->applyBodyType();
    if (!b.space) {
        cpSpaceAddBody(space, b.body);
        for (const auto& shape : body->getShapes())
            for (cpShape* part : shape->impl().parts) cpSpaceAddShape(space, part);
        b.space = space;
    } else {
        // Moved by its node: queries before the next step must see it there.
        cpSpaceReindexShapesForBody(space, b.body);
    }
    // Arriving or changing type can make a joint possible or impossible, so each is decided anew.
    for (PhysicsJoint* joint : b.joints) refreshNow(joint);
}

void PhysicsWorld::refreshNow(PhysicsJoint* joint) {
    auto& j = joint->impl();
    cpSpace* space = m_impl->space;
    // Both must hold: a body that left during the step may still be in the space, and a new one
    // may not be in it yet.
    auto here = [&](const PhysicsBody* body) {
        return body->impl().world == this && body->impl().space == space;
    };
    // Two bodies that nothing moves make the solver divide by zero.
    const bool movable = cpBodyGetType(joint->getBodyA()->impl().body) == CP_BODY_TYPE_DYNAMIC ||
                         cpBodyGetType(joint->getBodyB()->impl().body) == CP_BODY_TYPE_DYNAMIC;
    const bool wanted =
        joint->m_world == this && here(joint->getBodyA()) && here(joint->getBodyB()) && movable;
    // A joint wanted and already in, or unwanted and already out, is left as it is.
    if (wanted && !j.space) {
        // A joint makes up a fifth of its error every step: a finger anchor
        // then drags its body along with no visible lag.
        cpConstraintSetErrorBias(j.constraint, kErrorLeftPerSecond);
        cpSpaceAddConstraint(space, j.constraint);
        j.space = space;
    } else if (!wanted && j.space == space) {
        cpSpaceRemoveConstraint(space, j.constraint);
        j.space = nullptr;
    }
}

void PhysicsWorld::flushPending() {
    while (!m_pendingBodies.empty() || !m_pendingJoints.empty()) {
        // Emptying the queues first lets anything queued meanwhile wait for the next round instead
        // of disturbing these loops. Bodies go before joints, because a joint can only enter once
        // both its bodies are in the space.
        auto bodies = std::exchange(m_pendingBodies, {});
        auto joints = std::exchange(m_pendingJoints, {});
        for (const auto& body : bodies) refreshNow(body.get());
        for (const auto& joint : joints) refreshNow(joint.get());
    }
}

// --- queries

std::vector<PhysicsShape*> PhysicsWorld::getShapes(Vec2 point) const {
    std::vector<PhysicsShape*> found;
    // A distance of 0 accepts only shapes that the point lies inside.
    cpSpacePointQuery(m_impl->space, toCp(point), 0.0, CP_SHAPE_FILTER_ALL, collectShape, &found);
    // Only bodies still in the world count (one may be on its way out).
    std::erase_if(found, [this](const PhysicsShape* s) { return s->getBody()->getWorld() != this; });
    // The library reports hits in no useful order. Sorting by when the body joined, then by the
    // shape's place in its body, gives the same answer each time.
    std::sort(found.begin(), found.end(), [](const PhysicsShape* x, const PhysicsShape* y) {
        const auto ox = x->getBody()->impl().joinOrder, oy = y->getBody()->impl().joinOrder;
        if (ox != oy) return ox < oy;
        return indexInBody(x) < indexInBody(y);
    });
    return found;
}

void PhysicsWorld::queryPoint(Vec2 point, const PointCallback& callback) const {
    // The callback ends the search by returning false.
    for (PhysicsShape* shape : getShapes(point))
        if (!callback(*shape)) break;
}

// --- contacts

int PhysicsWorld::addContactBeginListener(Node* owner, ContactBeginCallback callback) {
    // An id of 0 tells the caller that nothing was added.
    if (!owner || !callback) return 0;
    auto listener = std::make_shared<Listener>();
    listener->id = m_nextListenerId++;
    listener->owner = owner;
    listener->callback = std::move(callback);
    m_listeners.push_back(listener);
    return listener->id;
}

void PhysicsWorld::removeContactListener(int id) {
    // Marks before erasing: if a contact is being reported right now, its copy of the list still
    // holds the listener and skips it by this flag.
    for (auto& listener : m_listeners)
        if (listener->id == id) listener->removed = true;
    std::erase_if(m_listeners, [](const auto& l) { return l->removed; });
}

bool PhysicsWorld::contactBegins(PhysicsShape* a, PhysicsShape* b) {
    PhysicsBody* bodyA = a->getBody();
    PhysicsBody* bodyB = b->getBody();
    const auto& ia = bodyA->impl();
    const auto& ib = bodyB->impl();
    if (ia.world != this || ib.world != this) return false; // one left during this step
    // Both sides must agree: category 1 with collision 2 meets category 2 with collision 1, but
    // not category 2 with collision 4. At least one body must also be dynamic.
    bool collide =
        (ia.category & ib.collision) != 0 && (ib.category & ia.collision) != 0 &&
        (cpBodyGetType(ia.body) == CP_BODY_TYPE_DYNAMIC || cpBodyGetType(ib.body) == CP_BODY_TYPE_DYNAMIC);
    // One side is enough here, and the pair need not collide, so listeners can also hear of
    // overlaps that pass through.
    const bool heard = (ia.category & ib.contactTest) != 0 || (ib.category & ia.contactTest) != 0;
    if (!heard || m_listeners.empty()) return collide;
    // A copy: listeners may add or remove listeners, bodies and nodes.
    const auto listeners = m_listeners;
    bool dropped = false;
    for (const auto& listener : listeners) {
        if (listener->removed) continue;
        Node* owner = listener->owner.get();
        if (!owner) {
            log("physics: a contact listener without its node, removed");
            listener->removed = dropped = true;
            continue;
        }
        // The listener of a node that is not running is passed over but kept.
        if (!owner->isRunning()) continue;
        PhysicsContact contact(a, b);
        // One false is enough to stop the collision, and the others are still called. A true
        // cannot bring back a collision the bitmasks ruled out.
        if (!listener->callback(contact)) collide = false;
    }
    if (dropped) std::erase_if(m_listeners, [](const auto& l) { return l->removed; });
    return collide;
}

// --- factory

std::unique_ptr<ScenePhysics> PhysicsWorldFactory::createWorld(Scene& scene) {
    return std::make_unique<PhysicsWorld>(&scene);
}

void install(Context& context) {
    context.install<ScenePhysicsFactory>(std::make_unique<PhysicsWorldFactory>());
}

} // namespace eng::physics
