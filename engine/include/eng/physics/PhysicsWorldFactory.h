#pragma once

#include <memory>

#include "eng/base/Context.h"
#include "eng/scene/Scene.h"

namespace eng::physics {

// Gives each physics scene a PhysicsWorld.
class PhysicsWorldFactory : public ScenePhysicsFactory {
public:
    std::unique_ptr<ScenePhysics> createWorld(Scene& scene) override;
};

// Installs the factory in the context, so that Scene::createWithPhysics()
// gets a world.
void install(Context& context);

} // namespace eng::physics
