// A small scene shown when the host is built without the game. It holds one
// node of every kind the engine draws, made from the shipped resources: a
// JPEG background, labels in aliased fonts with a shadow, sheet frames, a
// nine-slice box, a clipped scrolling list, a draw node and particles (one
// burst from a description file with its texture replaced, one made in code
// that follows the pointer).
#include "HostApplication.h"

#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/app/Engine.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/DrawNode.h"
#include "eng/media/Label.h"
#include "eng/media/Scale9Sprite.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

namespace desktop {
namespace {

constexpr const char* kFont = "Arial Rounded MT Bold.ttf";

// Missing resources leave a gap, never a crash: the host may run from a tree
// without generated assets.
template <class T> T* place(eng::Node* parent, T* node, float x, float y, int z = 0) {
    if (!node || !parent) return nullptr;
    node->setPosition(x, y);
    parent->addChild(node, z);
    return node;
}

eng::ParticleSystem* makeTrail() {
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
    ps->setStartSize(24.f);
    ps->setStartSizeVar(8.f);
    ps->setStartColor({1.f, 0.8f, 0.2f, 1.f});
    ps->setStartColorVar({0.f, 0.2f, 0.2f, 0.f});
    ps->setEndColor({1.f, 0.2f, 0.f, 0.f});
    ps->setBlendAdditive(true);
    ps->setTexture(eng::TextureCache::getInstance()->addImage("stars.png"));
    return ps;
}

// A list of rows that scrolls up and down inside a box that clips it.
void addList(eng::Node* parent) {
    eng::LayerColor* box = place(parent, eng::LayerColor::create({0, 0, 0, 120}, 400.f, 150.f), 40.f, 150.f);
    if (!box) return;
    box->setClippingToBounds(true);
    eng::Node* rows = eng::Node::create();
    for (int i = 0; i < 8; ++i) {
        const auto shade = static_cast<std::uint8_t>(i % 2 ? 90 : 140);
        eng::LayerColor* row = eng::LayerColor::create({shade, shade, 200, 255}, 380.f, 44.f);
        place(rows, row, 10.f, 10.f + 50.f * static_cast<float>(i));
        eng::Label* text = eng::Label::createWithTTF("Fila " + std::to_string(i + 1), kFont, 24);
        place(row, text, 190.f, 22.f);
    }
    box->addChild(rows);
    rows->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(2.f, {0.f, -250.f}), eng::MoveBy::create(2.f, {0.f, 250.f}))));
}

class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = eng::Engine::current();
        engine.context().get<eng::FileUtils>().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        engine.director().setDesignResolutionSize(480, 800, eng::ResolutionPolicy::ExactFit);

        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({30, 40, 70, 255}));
        place(scene, eng::Sprite::create("fondo.jpg"), 240.f, 400.f);

        eng::Label* title = place(scene, eng::Label::createWithTTF("Zorvel", kFont, 60), 240.f, 730.f);
        if (title) title->enableShadow(eng::Color4B::BLACK, {2.f, -2.f}, 0);
        eng::Label* note =
            place(scene,
                  eng::Label::createWithTTF("¡Comodín! Cada nodo que el motor sabe dibujar, en una escena.",
                                            "Foo.ttf", 26, {420.f, 100.f}, eng::TextHAlignment::Center,
                                            eng::TextVAlignment::Center),
                  240.f, 640.f);
        if (note) note->setTextColor({255, 220, 120, 255});

        if (eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("botones_tablero.plist")) {
            place(scene, eng::Sprite::createWithSpriteFrameName("ico_volver_tab.png"), 60.f, 540.f);
            place(scene, eng::Sprite::createWithSpriteFrameName("bt_juego_chat_on.png"), 420.f, 540.f);
        }
        eng::Sprite* star = place(scene, eng::Sprite::create("ico_estrella.png"), 240.f, 540.f);
        if (star) {
            star->setColor({255, 200, 200});
            star->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.f, 360.f)));
        }

        eng::Scale9Sprite* field = place(scene, eng::Scale9Sprite::create("campo_input.jpg"), 240.f, 440.f);
        if (field) {
            field->setPreferredSize({400.f, 50.f});
            eng::Label* hint = eng::Label::createWithTTF("Escribe aquí", kFont, 26);
            if (hint) hint->setTextColor({128, 128, 128, 255});
            place(field, hint, 200.f, 25.f);
        }

        addList(scene);

        // A draw node carries others (a physics body, in the game).
        eng::DrawNode* holder = place(scene, eng::DrawNode::create(), 240.f, 360.f);
        place(holder, eng::Label::createWithTTF("Toca y arrastra", "Authentic Ratatouille.ttf", 30), 0.f,
              0.f);

        eng::ParticleSystem* trail = place(scene, makeTrail(), 240.f, 80.f, 5);
        eng::WeakRef<eng::ParticleSystem> weak(trail);
        auto* touch = eng::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [weak, scene](eng::Touch* t, eng::Event*) {
            if (auto* b = weak.get()) b->setPosition(t->getLocation());
            // A burst where the finger lands, removed once it has finished.
            if (auto* burst = eng::ParticleSystem::create("particle_spinner_starexplosion.plist")) {
                burst->setTexture(eng::TextureCache::getInstance()->addImage("stars.png"));
                burst->setAutoRemoveOnFinish(true);
                place(scene, burst, t->getLocation().x, t->getLocation().y, 5);
            }
            return true;
        };
        touch->onTouchMoved = [weak](eng::Touch* t, eng::Event*) {
            if (auto* b = weak.get()) b->setPosition(t->getLocation());
        };
        engine.eventDispatcher().addEventListenerWithSceneGraphPriority(touch, scene);

        auto* burst = eng::ParticleSystem::create("particle_spinner_starexplosion.plist");
        if (burst) {
            burst->setTexture(eng::TextureCache::getInstance()->addImage("stars.png"));
            burst->setAutoRemoveOnFinish(true);
            place(scene, burst, 240.f, 540.f, 5);
        }
        engine.director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { eng::Engine::current().director().pause(); }
    void applicationWillEnterForeground() override { eng::Engine::current().director().resume(); }
};

} // namespace

std::unique_ptr<eng::Application> createHostApplication() { return std::make_unique<DemoApplication>(); }

} // namespace desktop
