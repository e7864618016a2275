/*
 * Keeps a Chipmunk body in agreement with its settings and with the scene node that owns it. The
 * mass, moment and dynamic setters store the wanted values, and applyBodyType turns them into a
 * simulated or an unsimulated body, through the world's refresh when there is a world. The create
 * functions that take a shape start with a massless body, add the shape and let finishShapes work
 * out the mass properties. Poses go from node to body in pushPoseFromNode and back in
 * syncNodeFromBody, with a flag and a remembered node pose to stop one direction from echoing the
 * other.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsImpl.h"
#include "eng/base/Log.h"

namespace eng::physics {
namespace {

// Velocity update of a simulated body: the documented damping law, gravity
// when the body takes it, then the velocity limit.
void integrateVelocity(cpBody* cb, cpVect gravity, cpFloat /*spaceDamping*/, cpFloat dt) {
    // Leaves other bodies alone, so a kinematic body keeps exactly the velocity it was given,
    // without damping, gravity or limit.
    if (cpBodyGetType(cb) != CP_BODY_TYPE_DYNAMIC) return;
    const auto& b = static_cast<PhysicsBody*>(cpBodyGetUserData(cb))->impl();
    // With a step of 1/200 s, a damping of 2 leaves 0.99 of the velocity after each step. A
    // damping of 200 or more would give zero or less, and the lower bound makes that a full stop
    // instead of a reversal.
    const double linear = std::max(0.0, 1.0 - dt * b.linearDamping);
    const double angular = std::max(0.0, 1.0 - dt * b.angularDamping);
    cpVect v = cpvmult(cpBodyGetVelocity(cb), linear);
    // Gravity is added after damping, so this step's share of it is not damped until the next
    // step.
    if (b.gravity) v = cpvadd(v, cpvmult(gravity, dt));
    // The clamp comes last and so also covers the speed gravity has just added. A negative limit
    // acts as 0 and holds the body still.
    if (b.velocityLimit < kInfinity) v = cpvclamp(v, std::max(0.0, b.velocityLimit));
    cpBodySetVelocity(cb, v);
    cpBodySetAngularVelocity(cb, cpBodyGetAngularVelocity(cb) * angular);
}

bool isPositiveFinite(double x) { return std::isfinite(x) && x > 0.0; }

} // namespace

PhysicsBody::PhysicsBody() : m_impl(std::make_unique<Impl>()) {}

PhysicsBody::~PhysicsBody() {
    Impl& b = *m_impl;
    // The world holds a reference while the body is in it, so this is only a
    // guard against a body freed behind its back.
    if (b.space) {
        for (auto& shape : m_shapes)
            for (cpShape* part : shape->m_impl->parts)
                if (cpShapeGetSpace(part)) cpSpaceRemoveShape(b.space, part);
        cpSpaceRemoveBody(b.space, b.body);
    }
    // The shapes free their parts here, while the body those parts were made on still exists.
    m_shapes.clear();
    cpBodyFree(b.body);
}

bool PhysicsBody::init(float mass, float moment) {
    Impl& b = *m_impl;
    // Starts out kinematic, which needs no valid mass; applyBodyType below makes it dynamic if the
    // settings allow. A mass or moment of 0 leaves it kinematic.
    b.body = cpBodyNewKinematic();
    if (!b.body) return false;
    // integrateVelocity finds its way back to this object through the user data.
    cpBodySetUserData(b.body, this);
    cpBodySetVelocityUpdateFunc(b.body, integrateVelocity);
    b.mass = mass;
    b.moment = moment;
    applyBodyType();
    return true;
}

PhysicsBody* PhysicsBody::create() {
    return createAutoreleasedWith<PhysicsBody>([](PhysicsBody& b) { return b.init(1.f, 1.f); });
}

PhysicsBody* PhysicsBody::create(float mass, float moment) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& b) {
        if (std::isnan(mass) || std::isnan(moment) || mass < 0.f || moment < 0.f) return false;
        // A moment given by the caller counts as chosen, so a later setMass leaves it alone. The
        // variant without arguments does not set this, and there the moment follows the mass.
        b.m_impl->momentSet = true;
        return b.init(mass, moment);
    });
}

PhysicsShape* PhysicsBody::addShape(PhysicsShape::Type type, const PhysicsMaterial& material) {
    // The body owns the shape. The returned pointer stays good when the vector grows, because only
    // the unique_ptr moves, not the shape.
    m_shapes.push_back(std::unique_ptr<PhysicsShape>(new PhysicsShape(this, type, material)));
    return m_shapes.back().get();
}

// Mass, centre of mass and moment from the shapes, then the surface of each part.
void PhysicsBody::finishShapes() {
    // Needs the parts, mass, moment and centroid of the shapes to be filled in already. Each
    // shape's moment is taken about its own centroid.
    Impl& b = *m_impl;
    double mass = 0.0;
    cpVect weighted = cpvzero;
    for (auto& s : m_shapes) {
        mass += s->m_mass;
        weighted = cpvadd(weighted, cpvmult(toCp(s->m_centroid), s->m_mass));
    }
    // Masses 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3. Without mass there is
    // nothing to divide by, and the centre stays at the body's origin.
    const cpVect centre = mass > 0.0 ? cpvmult(weighted, 1.0 / mass) : cpvzero;
    // Parallel axis rule: moving a moment from a shape's centroid to the common centre adds mass
    // times distance squared. For masses 1 and 3 at distances 3 and 1 that is 1 * 9 + 3 * 1 = 12
    // on top of the shapes' own moments.
    double moment = 0.0;
    for (auto& s : m_shapes)
        moment += s->m_moment + s->m_mass * cpvlengthsq(cpvsub(toCp(s->m_centroid), centre));
    b.mass = mass;
    b.moment = moment;
    b.centreOfMass = centre;
    for (auto& s : m_shapes) {
        for (cpShape* part : s->m_impl->parts) {
            // Collision and query callbacks get only the part; this leads them back to the shape.
            // The four parts of an edge box all lead to the same one.
            cpShapeSetUserData(part, s.get());
            cpShapeSetElasticity(part, s->m_material.restitution);
            cpShapeSetFriction(part, s->m_material.friction);
        }
    }
    // Only now are mass and moment known, so this is where a body made with init(0, 0) can become
    // dynamic.
    applyBodyType();
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& b) {
        // Written as a negated comparison so that NaN is refused too. The body has to exist before
        // a part can be made on it.
        if (!(radius > 0.f) || !b.init(0.f, 0.f)) return false;
        PhysicsShape* s = b.addShape(PhysicsShape::Type::Circle, material);
        s->m_impl->parts.push_back(cpCircleShapeNew(b.m_impl->body, radius, toCp(offset)));
        const double area = cpAreaForCircle(0.0, radius);
        s->m_mass = static_cast<float>(material.density * area);
        // The moment is about the circle's own centre, hence the zero offset; finishShapes
        // accounts for the real one. Radius 2 and mass 6 give 6 * 4 / 2 = 12.
        s->m_moment = static_cast<float>(cpMomentForCircle(s->m_mass, 0.0, radius, cpvzero));
        s->m_centroid = offset;
        b.finishShapes();
        return true;
    });
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& b) {
        if (!(size.width > 0.f && size.height > 0.f) || !b.init(0.f, 0.f)) return false;
        PhysicsShape* s = b.addShape(PhysicsShape::Type::Box, material);
        const cpFloat hw = size.width / 2.0, hh = size.height / 2.0;
        // A 4 by 2 box with offset (1, 0) spans x from -1 to 3 and y from -1 to 1 in body
        // coordinates.
        const cpBB box = cpBBNew(offset.x - hw, offset.y - hh, offset.x + hw, offset.y + hh);
        s->m_impl->parts.push_back(cpBoxShapeNew2(b.m_impl->body, box, 0.0));
        s->m_mass = static_cast<float>(material.density * size.width * size.height);
        // About the box's centre: mass 6 with sides 4 and 2 gives 6 * (16 + 4) / 12 = 10.
        s->m_moment = static_cast<float>(cpMomentForBox(s->m_mass, size.width, size.height));
        s->m_centroid = offset;
        b.finishShapes();
        return true;
    });
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                        Vec2 offset) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& b) {
        if (points.size() < 3 || !b.init(0.f, 0.f)) return false;
        std::vector<cpVect> verts;
        verts.reserve(points.size());
        for (Vec2 p : points) verts.push_back(toCp(p + offset));
        // The hull never has more points than the input, so this size is enough. Dents in the
        // outline are filled: a concave polygon collides as its hull.
        std::vector<cpVect> hull(verts.size());
        const int count =
            cpConvexHull(static_cast<int>(verts.size()), verts.data(), hull.data(), nullptr, 0.0);
        // Points on one line or all in one place leave no area. The negated test below also
        // catches a NaN area, before the centroid is computed by dividing by it.
        const double area = count >= 3 ? cpAreaForPoly(count, hull.data(), 0.0) : 0.0;
        if (!(area > 0.0)) {
            log("physics: a polygon without area");
            return false;
        }
        PhysicsShape* s = b.addShape(PhysicsShape::Type::Polygon, material);
        // The raw variant takes the vertices as they are, which is fine because they already come
        // as a convex hull in the winding the library expects.
        s->m_impl->parts.push_back(cpPolyShapeNewRaw(b.m_impl->body, count, hull.data(), 0.0));
        const cpVect centroid = cpCentroidForPoly(count, hull.data());
        s->m_mass = static_cast<float>(material.density * area);
        // Shifting the vertices by the negated centroid gives the moment about the centroid, which
        // is what finishShapes expects. Without the shift the distance from the origin would be
        // counted twice.
        s->m_moment =
            static_cast<float>(cpMomentForPoly(s->m_mass, count, hull.data(), cpvneg(centroid), 0.0));
        s->m_centroid = toVec(centroid);
        b.finishShapes();
        return true;
    });
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float borderWidth,
                                        Vec2 offset) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& b) {
        if (!b.init(0.f, 0.f)) return false;
        PhysicsShape* s = b.addShape(PhysicsShape::Type::EdgeBox, material);
        const cpFloat hw = size.width / 2.0, hh = size.height / 2.0;
        // In order around the box, so that each corner and the next one bound a side; the modulo
        // below closes the loop from corner 3 back to corner 0.
        const cpVect corners[4] = {cpv(offset.x - hw, offset.y - hh), cpv(offset.x + hw, offset.y - hh),
                                   cpv(offset.x + hw, offset.y + hh), cpv(offset.x - hw, offset.y + hh)};
        // A segment is thickened by its radius on both sides of the line: a border of 3 gives
        // radius 1.5, and a negative border gives a thin line.
        const cpFloat radius = std::max(0.0, borderWidth / 2.0);
        for (int i = 0; i < 4; ++i)
            s->m_impl->parts.push_back(
                cpSegmentShapeNew(b.m_impl->body, corners[i], corners[(i + 1) % 4], radius));
        s->m_centroid = offset;
        // Must come before finishShapes, whose applyBodyType reads it and then keeps the body
        // kinematic.
        b.m_impl->dynamic = false;
        b.finishShapes();
        return true;
    });
}

PhysicsBody* PhysicsBody::createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material,
                                            float borderWidth) {
    return createAutoreleasedWith<PhysicsBody>([&](PhysicsBody& body) {
        if (!body.init(0.f, 0.f)) return false;
        PhysicsShape* s = body.addShape(PhysicsShape::Type::EdgeSegment, material);
        const cpFloat radius = std::max(0.0, borderWidth / 2.0);
        s->m_impl->parts.push_back(cpSegmentShapeNew(body.m_impl->body, toCp(a), toCp(b), radius));
        // The midpoint of the segment, in body coordinates.
        s->m_centroid = (a + b) / 2.f;
        body.m_impl->dynamic = false;
        body.finishShapes();
        return true;
    });
}

// --- state

PhysicsWorld* PhysicsBody::getWorld() const { return m_impl->world; }
const std::vector<PhysicsJoint*>& PhysicsBody::getJoints() const { return m_impl->joints; }

bool PhysicsBody::isSimulated() const {
    const Impl& b = *m_impl;
    // An infinite mass makes the body unsimulated, but an infinite moment is accepted: such a body
    // still moves under forces, which then cannot turn it.
    return b.dynamic && isPositiveFinite(b.mass) && b.moment > 0.0;
}

// Makes the simulation's body type, mass and moment match the settings. Not
// while a step runs (the world calls it again afterwards).
void PhysicsBody::applyBodyType() {
    Impl& b = *m_impl;
    // The library does not allow these changes during a step. The world queues the body and calls
    // this function again once the step is over.
    if (b.world && b.world->isLocked()) {
        b.world->refresh(this);
        return;
    }
    const cpBodyType want = isSimulated() ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC;
    // Taken before anything changes, because a new centre of mass or type would otherwise shift
    // where the origin ends up.
    const cpVect origin = cpBodyGetPosition(b.body);
    if (cpBodyGetType(b.body) != want) {
        // Read before the type change, which may clear them, so that a body becoming dynamic keeps
        // its motion.
        const cpVect v = cpBodyGetVelocity(b.body);
        const cpFloat w = cpBodyGetAngularVelocity(b.body);
        cpBodySetType(b.body, want);
        // A body that stops being simulated stops where it is.
        cpBodySetVelocity(b.body, want == CP_BODY_TYPE_DYNAMIC ? v : cpvzero);
        cpBodySetAngularVelocity(b.body, want == CP_BODY_TYPE_DYNAMIC ? w : 0.0);
    }
    // The library accepts a mass and moment only on a dynamic body, so this has to follow the type
    // change.
    if (want == CP_BODY_TYPE_DYNAMIC) {
        cpBodySetMass(b.body, b.mass);
        cpBodySetMoment(b.body, b.moment);
        cpBodySetCenterOfGravity(b.body, b.centreOfMass);
    }
    // The position is the origin's; keep it when the centre of mass moved.
    cpBodySetPosition(b.body, origin);
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (m_impl->dynamic == dynamic) return;
    m_impl->dynamic = dynamic;
    // In a world, going through refresh also rechecks the joints: one whose two bodies are both no
    // longer dynamic must leave the space.
    if (m_impl->world)
        m_impl->world->refresh(this);
    else
        applyBodyType();
}

bool PhysicsBody::isDynamic() const { return m_impl->dynamic; }

void PhysicsBody::setMass(float mass) {
    Impl& b = *m_impl;
    if (std::isnan(mass) || mass < 0.f) return;
    // Keeps the mass distribution as it was: going from mass 2 to 6 triples the moment. A mass of
    // 0 or infinity on either side gives no usable ratio, and the moment then stays unchanged.
    if (!b.momentSet && isPositiveFinite(b.mass) && isPositiveFinite(mass)) b.moment *= mass / b.mass;
    b.mass = mass;
    if (b.world)
        b.world->refresh(this);
    else
        applyBodyType();
}

float PhysicsBody::getMass() const { return static_cast<float>(m_impl->mass); }

void PhysicsBody::setMoment(float moment) {
    Impl& b = *m_impl;
    if (std::isnan(moment) || moment < 0.f) return;
    b.moment = moment;
    // From here on setMass no longer rescales the moment. A moment of 0 is stored as well, but it
    // makes the body unsimulated.
    b.momentSet = true;
    if (b.world)
        b.world->refresh(this);
    else
        applyBodyType();
}

float PhysicsBody::getMoment() const { return static_cast<float>(m_impl->moment); }

void PhysicsBody::setVelocity(Vec2 velocity) { cpBodySetVelocity(m_impl->body, toCp(velocity)); }
Vec2 PhysicsBody::getVelocity() const { return toVec(cpBodyGetVelocity(m_impl->body)); }

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    cpBodySetAngularVelocity(m_impl->body, radiansPerSecond);
}
float PhysicsBody::getAngularVelocity() const {
    return static_cast<float>(cpBodyGetAngularVelocity(m_impl->body));
}

void PhysicsBody::setVelocityLimit(float limit) {
    // NaN means no limit, the same as infinity.
    m_impl->velocityLimit = std::isnan(limit) ? kInfinity : limit;
}
float PhysicsBody::getVelocityLimit() const { return static_cast<float>(m_impl->velocityLimit); }

void PhysicsBody::setLinearDamping(float perSecond) { m_impl->linearDamping = perSecond; }
float PhysicsBody::getLinearDamping() const { return static_cast<float>(m_impl->linearDamping); }
void PhysicsBody::setAngularDamping(float perSecond) { m_impl->angularDamping = perSecond; }
float PhysicsBody::getAngularDamping() const { return static_cast<float>(m_impl->angularDamping); }

void PhysicsBody::setGravityEnable(bool enable) { m_impl->gravity = enable; }
bool PhysicsBody::isGravityEnabled() const { return m_impl->gravity; }

void PhysicsBody::setTag(int tag) { m_impl->tag = tag; }
int PhysicsBody::getTag() const { return m_impl->tag; }

// Two bodies left at the defaults, with all category and collision bits and no contact test bits,
// collide if one is dynamic, and no listener hears of it.
void PhysicsBody::setCategoryBitmask(int bitmask) { m_impl->category = bitmask; }
int PhysicsBody::getCategoryBitmask() const { return m_impl->category; }
void PhysicsBody::setCollisionBitmask(int bitmask) { m_impl->collision = bitmask; }
int PhysicsBody::getCollisionBitmask() const { return m_impl->collision; }
void PhysicsBody::setContactTestBitmask(int bitmask) { m_impl->contactTest = bitmask; }
int PhysicsBody::getContactTestBitmask() const { return m_impl->contactTest; }

void PhysicsBody::setRotationOffset(float degrees) {
    m_impl->rotationOffset = degrees;
    // The node itself has not turned, so a push of changes only would skip this; the full push
    // applies the new offset to the body's angle.
    pushPoseFromNode(true);
}
float PhysicsBody::getRotationOffset() const { return m_impl->rotationOffset; }

Vec2 PhysicsBody::getPosition() const { return toVec(cpBodyGetPosition(m_impl->body)); }

double PhysicsBody::getAngle() const { return cpBodyGetAngle(m_impl->body); }

float PhysicsBody::getRotation() const {
    // Undoes the conversion in pushPoseFromNode. Node rotation 30 with offset 10 is stored as -40
    // degrees in radians; here that becomes 40 - 10 = 30.
    return static_cast<float>(-getAngle() * kDegreesPerRadian - m_impl->rotationOffset);
}

Vec2 PhysicsBody::worldToLocal(Vec2 scenePoint) const {
    return toVec(cpBodyWorldToLocal(m_impl->body, toCp(scenePoint)));
}
Vec2 PhysicsBody::localToWorld(Vec2 localPoint) const {
    return toVec(cpBodyLocalToWorld(m_impl->body, toCp(localPoint)));
}

void PhysicsBody::removeFromWorld() {
    if (m_impl->world) m_impl->world->removeBody(this);
    // A copy that holds references: leaving the world may release a joint for the last time, and
    // its destructor would then erase it from the list being walked.
    const std::vector<RefPtr<PhysicsJoint>> joints(m_impl->joints.begin(), m_impl->joints.end());
    for (const auto& joint : joints) joint->removeFromWorld();
}

// --- node and body

void PhysicsBody::pushPoseFromNode(bool all) {
    Node* node = getOwner();
    Impl& b = *m_impl;
    // While syncNodeFromBody writes to the node, a transform notification that arrives here is
    // ignored; otherwise the pose just taken from the body would be pushed back to it.
    if (!node || b.syncing) return;
    const Vec2 position = node->getPosition();
    const float rotation = node->getRotation();
    const bool moved = all || position != b.nodePosition;
    const bool turned = all || rotation != b.nodeRotation;
    if (!moved && !turned) return; // a scale change, say
    b.nodePosition = position;
    b.nodeRotation = rotation;
    cpVect origin = cpBodyGetPosition(b.body);
    // The node's position is relative to its parent, while the body lives in scene coordinates. If
    // only the rotation changed, the body's own origin is kept.
    if (moved) origin = toCp(node->getParent() ? node->getParent()->convertToWorldSpace(position) : position);
    if (turned)
        cpBodySetAngle(b.body, -(static_cast<double>(rotation) + b.rotationOffset) / kDegreesPerRadian);
    // Turning goes about the centre of mass; the origin stays where the node is.
    cpBodySetPosition(b.body, origin);
    // Lets the world update its spatial index, or do so after the step if one is running.
    if (b.world) b.world->refresh(this);
}

void PhysicsBody::syncNodeFromBody() {
    Node* node = getOwner();
    Impl& b = *m_impl;
    if (!node) return;
    // A body that is not simulated moves only when given a velocity.
    if (cpBodyGetType(b.body) != CP_BODY_TYPE_DYNAMIC && cpveql(cpBodyGetVelocity(b.body), cpvzero) &&
        cpBodyGetAngularVelocity(b.body) == 0.0)
        return;
    const Vec2 scenePosition = getPosition();
    b.syncing = true;
    node->setPosition(node->getParent() ? node->getParent()->convertToNodeSpace(scenePosition)
                                        : scenePosition);
    node->setRotation(getRotation());
    b.syncing = false;
    // Reads the pose back rather than storing what was set, so that the exact comparison in
    // pushPoseFromNode sees no change even if converting between spaces altered a digit.
    b.nodePosition = node->getPosition();
    b.nodeRotation = node->getRotation();
}

void PhysicsBody::joinSceneWorld() {
    if (PhysicsWorld* world = PhysicsWorld::around(getOwner())) {
        // Before addBody, so that the body enters the space where its node is and not at its old
        // place.
        pushPoseFromNode(true);
        world->addBody(this);
    }
}

void PhysicsBody::onAttach() { pushPoseFromNode(true); }

// Takes the joints out of their world too, unlike onExit.
void PhysicsBody::onDetach() { removeFromWorld(); }

void PhysicsBody::onEnter() { joinSceneWorld(); }

void PhysicsBody::onExit() {
    // The joints stay members of the world and merely go inactive; when the body enters again, the
    // world's refresh puts them back.
    if (m_impl->world) m_impl->world->removeBody(this);
}

void PhysicsBody::onTransformChanged() { pushPoseFromNode(false); }

void PhysicsBody::onCleanup() { removeFromWorld(); }

} // namespace eng::physics
