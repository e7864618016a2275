#pragma once

#include <memory>
#include <vector>

#include "eng/base/Types.h"
#include "eng/physics/PhysicsMaterial.h"
#include "eng/physics/PhysicsShape.h"
#include "eng/scene/Node.h"

namespace eng::physics {

class PhysicsJoint;
class PhysicsWorld;

// A rigid body riding on a node: `node->addComponent(body)`.
//
// It joins the world of the nearest physics scene above its node when the node
// enters, and leaves when the node exits; cleaning up the node (or taking the
// body off it) removes it together with every joint attached to it.
//
// Node and body follow each other: after each step the node of a moving body
// takes the body's position (converted to its parent's space) and rotation
// (-angle in degrees, cumulative, so it may be negative or beyond 360);
// setting the node's position or rotation, by code or by an action, moves or
// turns the body without touching its velocities. Only the node's own position
// and rotation count: moving an ancestor later does not move the body.
//
// Damping is a rate per second applied at every 5 ms step as
//     v *= max(0, 1 - dt * linearDamping),  w *= max(0, 1 - dt * angularDamping)
// before gravity is added; 0 (the default) means no damping.
//
// A body is simulated only while it is dynamic with a finite, positive mass
// and moment. Any other body (non-dynamic, or of infinite mass such as a
// finger anchor) is moved only by its node or by its own velocity; it pushes
// dynamic bodies and joints pull against it, but nothing pushes it.
class PhysicsBody : public NodeComponent {
public:
    // A body without shapes: mass 1 and moment 1 unless given.
    static PhysicsBody* create();
    static PhysicsBody* create(float mass, float moment);
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {});
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
    // The convex hull of the points (body frame); null when they span no area.
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                      Vec2 offset = {});
    // Edge bodies start non-dynamic and have no mass. The border width is the
    // full thickness of the edges.
    static PhysicsBody* createEdgeBox(Size size, const PhysicsMaterial& material = {},
                                      float borderWidth = 1.f, Vec2 offset = {});
    static PhysicsBody* createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material = {},
                                          float borderWidth = 1.f);

    ~PhysicsBody() override;

    const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const { return m_shapes; }
    PhysicsShape* getFirstShape() const { return m_shapes.empty() ? nullptr : m_shapes.front().get(); }
    Node* getNode() const { return getOwner(); }
    // The world the body is in now, or nullptr.
    PhysicsWorld* getWorld() const;
    // Joints attached to this body, added to a world or not.
    const std::vector<PhysicsJoint*>& getJoints() const;

    void setDynamic(bool dynamic);
    bool isDynamic() const;
    // Whether steps move it (see the class comment).
    bool isSimulated() const;

    // Mass starts as the sum of density x area of the shapes, the moment as
    // theirs about the common centre of mass. Changing the mass scales the
    // moment by the same factor unless the moment was set.
    void setMass(float mass);
    float getMass() const;
    void setMoment(float moment);
    float getMoment() const;

    // Points per second, in the scene's coordinates.
    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const;
    // Radians per second, counter-clockwise positive: a negative angular
    // velocity turns the node clockwise (its rotation grows).
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // Largest speed in points per second (infinite by default).
    void setVelocityLimit(float limit);
    float getVelocityLimit() const;

    void setLinearDamping(float perSecond);
    float getLinearDamping() const;
    void setAngularDamping(float perSecond);
    float getAngularDamping() const;

    // Whether the world's gravity pulls the body (on by default).
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const;

    void setTag(int tag);
    int getTag() const;

    // Two bodies collide only when (categoryA & collisionB) and
    // (categoryB & collisionA) are both non-zero; contact listeners hear them
    // when (categoryA & contactTestB) or (categoryB & contactTestA) is non-zero,
    // whether or not they collide. Defaults: category and collision all bits,
    // contact test none.
    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const;
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const;
    void setContactTestBitmask(int bitmask);
    int getContactTestBitmask() const;

    // Degrees by which the shapes are turned clockwise against the node: the
    // node shows rotation r while the body's angle is -(r + offset).
    void setRotationOffset(float degrees);
    float getRotationOffset() const;

    // Pose in the scene's coordinates: the position of the body's origin, the
    // rotation its node shows (degrees, clockwise, cumulative) and the angle
    // (radians, counter-clockwise, cumulative).
    Vec2 getPosition() const;
    float getRotation() const;
    double getAngle() const;

    // Turns a point between the scene's coordinates and the body's frame.
    Vec2 worldToLocal(Vec2 scenePoint) const;
    Vec2 localToWorld(Vec2 localPoint) const;

    // Takes the body out of its world and removes its joints from their
    // worlds, as cleaning up its node does. It joins again if its node enters
    // a physics scene later.
    void removeFromWorld();

    // --- node hooks
    void onAttach() override;
    void onDetach() override;
    void onEnter() override;
    void onExit() override;
    void onTransformChanged() override;
    void onCleanup() override;

    struct Impl;
    // For the module's own sources.
    Impl& impl() const { return *m_impl; }

private:
    friend class PhysicsJoint;
    friend class PhysicsWorld;
    template <class T, class Init> friend T* eng::createAutoreleasedWith(Init&& init);

    PhysicsBody();
    bool init(float mass, float moment);
    PhysicsShape* addShape(PhysicsShape::Type type, const PhysicsMaterial& material);
    void finishShapes();
    // Puts the body where its node is (the parts that changed, or all).
    void pushPoseFromNode(bool all);
    void syncNodeFromBody();
    void applyBodyType();
    void joinSceneWorld();

    std::unique_ptr<Impl> m_impl;
    std::vector<std::unique_ptr<PhysicsShape>> m_shapes;
};

} // namespace eng::physics
