#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Time.h"
#include "eng/base/Types.h"
#include "eng/physics/PhysicsContact.h"
#include "eng/scene/Scene.h"

namespace eng::physics {

class PhysicsBody;
class PhysicsJoint;
class PhysicsShape;

// The physics world of one physics scene, in the scene's coordinates (points).
//
// The frame loop hands it the frame time; it runs whole fixed steps of 5 ms
// from an accumulator (two per 10 ms frame) at real-time speed, with 10
// solver iterations and no sleeping, and after each step moves the nodes of
// the dynamic bodies. The same inputs give the same motion.
//
// Bodies, joints and listeners may be added or removed from anywhere,
// contact listeners included: while a step runs the change is put off to the
// end of that step.
class PhysicsWorld : public ScenePhysics {
public:
    static constexpr Micros kStep = 5'000;
    static constexpr int kIterations = 10;
    // A long stall runs at most this many steps in one frame; the rest of the
    // time is dropped rather than frozen on.
    static constexpr int kMaxStepsPerFrame = 50;
    // Points per second squared, downwards.
    static constexpr Vec2 kDefaultGravity{0.f, -98.f};

    using ContactBeginCallback = std::function<bool(PhysicsContact&)>;
    using PointCallback = std::function<bool(PhysicsShape&)>;

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a physics scene, or nullptr.
    static PhysicsWorld* of(const Scene* scene);
    // The world of the nearest physics scene at or above the node, or nullptr.
    static PhysicsWorld* around(const Node* node);

    Scene* getScene() const { return m_scene; }

    void step(Micros dt) override;
    // Steps run so far (for tests and logs).
    std::uint64_t getStepCount() const { return m_steps; }

    void setGravity(Vec2 gravity);
    Vec2 getGravity() const;

    // Bodies in the world, in the order they joined.
    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return m_bodies; }
    // Joints added, in that order, whether or not both bodies are here now.
    const std::vector<RefPtr<PhysicsJoint>>& getJoints() const { return m_joints; }
    // The first body with the tag, or nullptr.
    PhysicsBody* getBody(int tag) const;

    // The world keeps the joint; it acts while both its bodies are here. A
    // joint belongs to one world at a time.
    void addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);
    void removeAllJoints();

    // Shapes containing the scene point (edges: within their thickness), each
    // once, in the order their bodies joined and then the bodies' own order.
    std::vector<PhysicsShape*> getShapes(Vec2 point) const;
    // Calls back for each of them until the callback returns false.
    void queryPoint(Vec2 point, const PointCallback& callback) const;

    // Heard when two shapes begin to touch and their contact-test bitmasks ask
    // for it; returning false lets the pair pass through each other until they
    // part. Called only while `owner` is running; dropped once it is gone.
    int addContactBeginListener(Node* owner, ContactBeginCallback callback);
    void removeContactListener(int id);

    struct Impl;

private:
    friend class PhysicsBody;
    friend class PhysicsJoint;
    struct Listener;

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    // Brings the simulation in line with what bodies and joints ask for; put
    // off to the end of the step while one runs.
    void refresh(PhysicsBody* body);
    void refresh(PhysicsJoint* joint);
    void refreshNow(PhysicsBody* body);
    void refreshNow(PhysicsJoint* joint);
    void flushPending();
    void stepOnce();
    bool isLocked() const { return m_locked; }

public:
    // Called from the simulation's collision hook.
    bool contactBegins(PhysicsShape* a, PhysicsShape* b);

private:
    Scene* m_scene;
    std::unique_ptr<Impl> m_impl;
    std::vector<RefPtr<PhysicsBody>> m_bodies;
    std::vector<RefPtr<PhysicsJoint>> m_joints;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::vector<RefPtr<PhysicsBody>> m_pendingBodies;
    std::vector<RefPtr<PhysicsJoint>> m_pendingJoints;
    Micros m_accumulator = 0;
    std::uint64_t m_steps = 0;
    std::uint64_t m_nextJoinOrder = 1;
    int m_nextListenerId = 1;
    bool m_locked = false;
};

} // namespace eng::physics
