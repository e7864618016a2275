/*
 * Builds a wheel as a circle body pinned to a fixed pivot, lets fingers drag it through anchors of
 * their own, and finds its stop by polling its rotation. montar() comes first, as it stores the
 * screen, world, tag and body that the rest works on. Each caught finger has one entry in
 * `anclas`, from anclar() to soltar(). For a spin, empezar() resets the poll and sigueGirando() is
 * then called on every tick until it returns false. mostrarValor() is static and touches none of
 * this state.
 */
#include "board/RuedaTablero.h"

#include <algorithm>
#include <cmath>

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/media/TextureCache.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsShape.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Node.h"

namespace {

using eng::physics::PhysicsBody;

// The position is in the space of `padre`, and the body is attached before the node joins the
// tree.
eng::Node* nodoConCuerpo(eng::Node* padre, eng::Vec2 posicion, PhysicsBody* cuerpo) {
    eng::Node* nodo = eng::Node::create();
    nodo->setPosition(posicion);
    if (cuerpo) nodo->addComponent(cuerpo);
    padre->addChild(nodo);
    return nodo;
}

} // namespace

PhysicsBody* RuedaTablero::montar(eng::Node* pantalla_, eng::physics::PhysicsWorld* mundo_,
                                  eng::Sprite* sprite, eng::Size visible, int tag_) {
    pantalla = pantalla_;
    mundo = mundo_;
    tag = tag_;
    // Twice the visible size around the screen's centre: with 480x800 visible the box is 960x1600
    // and reaches from -240 to 720 across, so its walls stand well outside the picture.
    PhysicsBody* caja = PhysicsBody::createEdgeBox(eng::Size(visible.width * 2, visible.height * 2), {}, 3.f);
    caja->setDynamic(false);
    nodoConCuerpo(pantalla, eng::Vec2(visible.width / 2, visible.height / 2), caja)->setName("bordeFisico");

    PhysicsBody* pivote = PhysicsBody::create();
    pivote->setDynamic(false);
    nodoConCuerpo(pantalla, {0, 0}, pivote)->setName("pivoteGavorna");

    // The new circle replaces a body the sprite already carries, so the sprite does not end up
    // with two.
    if (PhysicsBody* anterior = sprite->getComponent<PhysicsBody>()) sprite->removeComponent(anterior);
    // A missing picture leaves an empty sprite: the wheel still gets a body.
    cuerpo = PhysicsBody::createCircle(std::max(1.f, sprite->getContentSize().width / 2));
    cuerpo->setDynamic(true);
    cuerpo->setGravityEnable(true);
    cuerpo->setLinearDamping(1.0f);
    cuerpo->setAngularDamping(0.2f);
    cuerpo->setTag(tag);
    // Category, contact and collision share one mask, so bodies carrying this mask match each
    // other in all three tests.
    cuerpo->setCategoryBitmask(BITMASK);
    cuerpo->setContactTestBitmask(BITMASK);
    cuerpo->setCollisionBitmask(BITMASK);
    sprite->addComponent(cuerpo);
    pantalla->addChild(sprite);

    // The pin goes through the sprite's position as it is now, so the caller must place the sprite
    // before calling montar().
    if (auto* pin = eng::physics::PhysicsJointPin::construct(cuerpo, pivote, sprite->getPosition())) {
        pin->setCollisionEnable(true);
        if (mundo) mundo->addJoint(pin);
    }
    return cuerpo;
}

bool RuedaTablero::anclar(int dedo, eng::Vec2 punto) {
    if (!mundo || !pantalla) return false;
    PhysicsBody* rueda = nullptr;
    // Several shapes can lie under the finger, so the wheel is picked out by its tag.
    for (eng::physics::PhysicsShape* forma : mundo->getShapes(punto)) {
        if (forma->getBody() && forma->getBody()->getTag() == tag) {
            rueda = forma->getBody();
            break;
        }
    }
    if (!rueda) return false;
    // A finger id the platform reuses must not leave its old anchor behind.
    soltar(dedo);
    PhysicsBody* fijo = PhysicsBody::create(eng::physics::kPhysicsInfinity, eng::physics::kPhysicsInfinity);
    fijo->setDynamic(false);
    // The node needs the point in the screen's space, while the joint below takes it in world
    // space.
    eng::Node* ancla = nodoConCuerpo(pantalla, pantalla->convertToNodeSpace(punto), fijo);
    ancla->setName("anclaGavorna");
    if (auto* junta = eng::physics::PhysicsJointPin::construct(fijo, rueda, punto)) {
        // The limit grows with the wheel's mass, so a heavier wheel is dragged with proportionally
        // more force.
        junta->setMaxForce(rueda->getMass() * FUERZA_ANCLA);
        mundo->addJoint(junta);
    }
    anclas[dedo] = ancla;
    return true;
}

bool RuedaTablero::mover(int dedo, eng::Vec2 punto) {
    auto it = anclas.find(dedo);
    if (it == anclas.end()) return false;
    // Only the anchor node is moved; the wheel follows through the joint. An anchor whose node is
    // gone still counts as held by the finger.
    if (eng::Node* ancla = it->second) ancla->setPosition(pantalla->convertToNodeSpace(punto));
    return true;
}

bool RuedaTablero::soltar(int dedo) {
    auto it = anclas.find(dedo);
    if (it == anclas.end()) return false;
    // The node is read before the erase, which invalidates `it`. The entry goes even when the node
    // no longer exists.
    eng::Node* ancla = it->second;
    anclas.erase(it);
    if (ancla) ancla->removeFromParentAndCleanup(true);
    return true;
}

void RuedaTablero::quitarAnclas() {
    while (!anclas.empty()) soltar(anclas.begin()->first);
}

// The base is only stored here; the body gets its first new damping from sigueGirando().
void RuedaTablero::empezar(float amortiguacionInicial) {
    ultimaRotacion = 0;
    amortiguacion = amortiguacionInicial;
}

bool RuedaTablero::sigueGirando(float rotacion) {
    // Compares whole degrees: from 37.2 to 37.9 both give 37 and the wheel counts as stopped,
    // while from 36.8 to 38.1 it is still turning. With a base of 0.2, three turning ticks bring
    // the damping to 0.5.
    if (std::trunc(ultimaRotacion) == std::trunc(rotacion)) return false;
    amortiguacion += 0.1f;
    if (cuerpo) cuerpo->setAngularDamping(amortiguacion);
    ultimaRotacion = rotacion;
    return true;
}

void RuedaTablero::mostrarValor(eng::Node* pantalla, eng::Size visible, const std::string& texto) {
    eng::LayerColor* capa =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), visible.width, visible.height);
    capa->setName("overlayValor");
    pantalla->addChild(capa, 10);
    // The layer lasts 1.2 s in all, and the timings of the rays and the text below add up to the
    // same.
    capa->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::FadeOut::create(0.2f),
                                          eng::RemoveSelf::create()));

    if (eng::Sprite* rayos = eng::Sprite::create("rayos.png")) {
        rayos->setPosition(240, 400);
        rayos->setScale(0);
        capa->addChild(rayos, 10);
        rayos->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
            eng::RotateTo::create(0.7f, 90.f), eng::ScaleTo::create(0.2f, 0.f), eng::RemoveSelf::create()));
    }

    if (eng::Label* valor = eng::Label::createWithTTF(texto, "Arial.ttf", 100)) {
        valor->setName("txtOverlayValor");
        valor->setPosition(240, 400);
        valor->setScale(0);
        valor->enableShadow(eng::Color4B(255, 165, 0, 255), eng::Size(0, -5), 10);
        capa->addChild(valor, 10);
        valor->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f)));
        // Runs side by side with the sequence above: the text has grown to full size by 0.3 s,
        // holds until 1 s and then shrinks away.
        valor->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::ScaleTo::create(0.2f, 0.f),
                                               eng::RemoveSelf::create()));
    }

    if (eng::ParticleSystem* estrellas =
            eng::ParticleSystem::create("particle_spinner_starexplosion.plist")) {
        if (eng::TextureCache* cache = eng::TextureCache::getInstance())
            estrellas->setTexture(cache->addImage("stars.png"));
        estrellas->setAutoRemoveOnFinish(true);
        estrellas->setPosition(240, 400);
        // A lower z-order than the rays and the text keeps the stars behind them.
        capa->addChild(estrellas, 5);
    }
}
