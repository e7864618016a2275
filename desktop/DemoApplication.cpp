// A small scene shown when the host is built without the game: colour
// layers, a turning square and a particle burst that follows the pointer.
#include "HostApplication.h"

#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/app/Engine.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"

namespace desktop {
namespace {

eng::ParticleSystem* makeBurst() {
    eng::ParticleSystem* ps = eng::ParticleSystem::createWithTotalParticles(300);
    ps->setLife(2.f);
    ps->setLifeVar(0.5f);
    ps->setEmissionRate(150.f);
    ps->setSpeed(80.f);
    ps->setSpeedVar(10.f);
    ps->setAngle(90.f);
    ps->setAngleVar(360.f);
    ps->setRadialAccel(-60.f);
    ps->setTangentialAccel(15.f);
    ps->setStartSize(12.f);
    ps->setStartSizeVar(4.f);
    ps->setStartColor({1.f, 0.8f, 0.2f, 1.f});
    ps->setStartColorVar({0.f, 0.2f, 0.2f, 0.f});
    ps->setEndColor({1.f, 0.2f, 0.f, 0.f});
    ps->setBlendAdditive(true);
    return ps;
}

class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({30, 40, 70, 255}));
        scene->addChild(eng::LayerColor::create({200, 60, 60, 255}, 480.f, 120.f));

        eng::LayerColor* square = eng::LayerColor::create({240, 240, 225, 255}, 120.f, 120.f);
        square->setAnchorPoint({0.5f, 0.5f});
        square->setPosition(240.f, 560.f);
        square->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.f, 360.f)));
        scene->addChild(square);

        eng::ParticleSystem* burst = makeBurst();
        burst->setPosition(240.f, 300.f);
        scene->addChild(burst, 5);

        eng::WeakRef<eng::ParticleSystem> weak(burst);
        auto* touch = eng::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [weak](eng::Touch* t, eng::Event*) {
            if (auto* b = weak.get()) b->setPosition(t->getLocation());
            return true;
        };
        touch->onTouchMoved = [weak](eng::Touch* t, eng::Event*) {
            if (auto* b = weak.get()) b->setPosition(t->getLocation());
        };
        eng::Engine::current().eventDispatcher().addEventListenerWithSceneGraphPriority(touch, scene);
        eng::Engine::current().director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { eng::Engine::current().director().pause(); }
    void applicationWillEnterForeground() override { eng::Engine::current().director().resume(); }
};

} // namespace

std::unique_ptr<eng::Application> createHostApplication() { return std::make_unique<DemoApplication>(); }

} // namespace desktop
