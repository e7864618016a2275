#pragma once

#include <memory>

#include "eng/base/Context.h"
#include "eng/base/Time.h"
#include "eng/scene/Node.h"

namespace eng {

class Scene;

// The physics world of a physics scene. Stepped by the frame loop after the
// actions; the physics module provides the implementation.
class ScenePhysics {
public:
    virtual ~ScenePhysics() = default;
    virtual void step(Micros dt) = 0;
};

// Makes the physics world of a physics scene. The physics module installs one;
// without it a physics scene has no world (and says so in the log).
class ScenePhysicsFactory : public Service {
public:
    virtual std::unique_ptr<ScenePhysics> createWorld(Scene& scene) = 0;
    static std::unique_ptr<ScenePhysicsFactory> createDefault();
};

// The root of what the director shows. A physics scene owns a physics world.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();
    ~Scene() override;

    ScenePhysics* getPhysics() const { return m_physics.get(); }
    bool isPhysicsScene() const { return m_isPhysics; }
    // Size of the design space (480 x 800 on the phone).
    const char* getTypeName() const override { return "Scene"; }

    // Called by the frame loop; steps the world when there is one.
    virtual void stepPhysics(Micros dt);

private:
    bool m_isPhysics = false;
    std::unique_ptr<ScenePhysics> m_physics;
};

} // namespace eng
