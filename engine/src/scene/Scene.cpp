/*
 * Creates scenes the size of the visible area and, on request, gives them a physics world from the
 * factory registered in the current context. stepPhysics passes time on to that world and does
 * nothing when there is none.
 */
#include "eng/scene/Scene.h"

#include "eng/base/Log.h"
#include "eng/scene/Director.h"

namespace eng {
namespace {
// The default factory: it logs and returns no world, so the scene is still created and runs
// without physics.
class NoPhysics final : public ScenePhysicsFactory {
public:
    std::unique_ptr<ScenePhysics> createWorld(Scene&) override {
        log("scene: physics asked for, but no physics module is installed");
        return nullptr;
    }
};
} // namespace

std::unique_ptr<ScenePhysicsFactory> ScenePhysicsFactory::createDefault() {
    return std::make_unique<NoPhysics>();
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    return createAutoreleasedWith<Scene>([](Scene& s) { return s.initWithPhysics(); });
}

bool Scene::init() {
    if (!Node::init()) return false;
    Director* d = Director::getInstance();
    setContentSize(d ? d->getVisibleSize() : Size(480.f, 800.f));
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // Set even when no world results, so this flag does not imply that m_physics is non-null.
    m_isPhysics = true;
    if (Context* ctx = Context::tryCurrent()) m_physics = ctx->get<ScenePhysicsFactory>().createWorld(*this);
    return true;
}

// The world goes first: its bodies belong to nodes that are still alive here.
Scene::~Scene() { m_physics.reset(); }

void Scene::stepPhysics(Micros dt) {
    if (m_physics) m_physics->step(dt);
}

} // namespace eng
