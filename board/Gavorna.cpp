/*
 * Builds a physics scene in which a finger spins a pinned wheel, and reads off the sixteenth where
 * it comes to rest. The layer is built on the scene's physics world, wheel first, because the
 * pointer and pegs take their places from it. A touch pins a static anchor to the body under the
 * finger, dragging moves that anchor, and lifting removes it and starts a repeated check of the
 * rotation. Once two readings agree, segmento turns the angle into the number shown and the angle
 * the wheel is snapped to.
 */
#include "board/Gavorna.h"

#include <cmath>
#include <new>
#include <string>

#include "board/ValoresGavorna.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/DrawNode.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsContact.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsJointSpring.h"
#include "eng/physics/PhysicsShape.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

namespace {

using eng::physics::PhysicsBody;
using eng::physics::PhysicsMaterial;

// Each value serves as category, contact and collision mask at once. 2 & 1 is 0, so the wheel and
// the pegs overlapping its rim do not push each other apart, while pegs and pointer share bit 1
// and can strike.
constexpr int BITMASK_GAVORNA = 2;
constexpr int BITMASK_PALITOS = 1;
// Multiplied by the grabbed body's mass to cap the pull of a finger's pin, so the cap grows with
// the mass: a mass of 2 allows a force of 100000.
constexpr float FUERZA_ANCLA = 50000.f;
const PhysicsMaterial kMaterialPalito(1.f, 1.f, 1.f);
const PhysicsMaterial kMaterialPuntero(1.f, 0.1f, 1.f);

void mascaras(PhysicsBody* cuerpo, int mascara) {
    cuerpo->setCategoryBitmask(mascara);
    cuerpo->setContactTestBitmask(mascara);
    cuerpo->setCollisionBitmask(mascara);
}

// Puts the body on the node in place of any body it had.
void ponerCuerpo(eng::Node* nodo, PhysicsBody* cuerpo) {
    if (PhysicsBody* anterior = nodo->getComponent<PhysicsBody>()) nodo->removeComponent(anterior);
    nodo->addComponent(cuerpo);
}

double f(float v) { return static_cast<double>(v); }

} // namespace

// Works in percent of a turn: a sixteenth is 6.25 percent, or 22.5 degrees. The loop finds the
// first upper bound that holds the percentage, counting numbers down from 16 as the angle grows.
// For 30 percent, k = 4 is the first match (31.25), giving segment 12 and the middle angle 4.5 *
// 22.5 = 101.25. Exactly 6.25 still belongs to segment 16.
Gavorna::Segmento Gavorna::segmento(double angulo) {
    const double p = ValoresGavorna::porcentaje(angulo);
    if (p == 0) return {0, 0};
    for (int k = 0; k < NUM_PALITOS - 1; ++k)
        if (p <= 6.25 * (k + 1)) return {NUM_PALITOS - k, static_cast<float>((k + 0.5) * 22.5)};
    // What is left lies above 15 * 6.25 = 93.75 percent, the last sixteenth, whose middle is 15.5
    // * 22.5 = 348.75 degrees.
    return {1, 348.75f};
}

// The world belongs to the new scene, so it has to be fetched from there before the layer can be
// created. If the layer fails, the scene is still returned, just without it; null means the scene
// itself could not be made.
eng::Scene* Gavorna::scene() {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    eng::physics::PhysicsWorld* mundo = eng::physics::PhysicsWorld::of(escena);
    if (Gavorna* capa = create(mundo)) escena->addChild(capa);
    return escena;
}

// Returns an autoreleased layer, so a caller that wants to keep it must add it to a parent or
// retain it. A failed init deletes the object directly, since it has not yet been handed to the
// autorelease pool.
Gavorna* Gavorna::create(eng::physics::PhysicsWorld* world) {
    auto* capa = new (std::nothrow) Gavorna();
    if (!capa) return nullptr;
    if (!capa->init(world)) {
        delete capa;
        return nullptr;
    }
    capa->autorelease();
    return capa;
}

// The pegs go with their list, the finger anchors with theirs.
Gavorna::~Gavorna() = default;

bool Gavorna::init(eng::physics::PhysicsWorld* world) {
    if (!Layer::init()) return false;
    // Has to be set before ponerCuerpos runs, which adds its joints to this world.
    mundo = world;

    txtResultado = eng::Label::createWithTTF("", "Arial Rounded MT Bold.ttf", 36);
    if (txtResultado) {
        txtResultado->setName("txtResultado");
        txtResultado->setTextColor(eng::Color4B::WHITE);
        txtResultado->setPosition(240, 700);
        addChild(txtResultado);
    }

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    // A touch the system takes away must not leave its anchor pinned to the
    // wheel, where it would hold the wheel still for good.
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    ponerCuerpos();

    // A null world is accepted: the nodes and bodies are still made, but no joint is added, no
    // contact is heard and onTouchBegan refuses every touch.
    if (mundo)
        mundo->addContactBeginListener(this,
                                       [this](eng::physics::PhysicsContact& c) { return alContactar(c); });
    return true;
}

// The order matters: the pivot body must exist before anything is pinned to it, and spriteGavorna
// and cuerpoGavorna must be set before ponerPuntero and crearPuntoGavorna, which use them without
// a check.
void Gavorna::ponerCuerpos() {
    const eng::Size s = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 centro(s.width / 2, s.height / 2);

    auto* borde = eng::Node::create();
    borde->setName("bordeFisico");
    borde->setPosition(centro);
    PhysicsBody* caja = PhysicsBody::createEdgeBox(s, {}, 3.f);
    caja->setDynamic(false);
    ponerCuerpo(borde, caja);
    addChild(borde);

    auto* nodoPivote = eng::Node::create();
    nodoPivote->setName("pivoteGavorna");
    // A static body that serves as the fixed partner for the pins of the wheel, the pointer and
    // the spring's anchor.
    PhysicsBody* pivote = PhysicsBody::create();
    pivote->setDynamic(false);
    ponerCuerpo(nodoPivote, pivote);
    addChild(nodoPivote);

    spriteGavorna = eng::Sprite::create("gavorna.png");
    // An empty sprite stands in for a missing picture, so the body and the pins below still have a
    // node to work with.
    if (!spriteGavorna) spriteGavorna = eng::Sprite::create();
    spriteGavorna->setName("spriteGavorna");
    spriteGavorna->setTag(TAG_GAVORNA);
    spriteGavorna->setPosition(centro);
    cuerpoGavorna = PhysicsBody::createCircle(spriteGavorna->getContentSize().width / 2);
    eng::log("masa %f", f(cuerpoGavorna->getMass()));
    eng::log("damping %f", f(cuerpoGavorna->getAngularDamping()));
    eng::log("linear damping %f", f(cuerpoGavorna->getLinearDamping()));
    eng::log("limit %f", f(cuerpoGavorna->getVelocityLimit()));
    cuerpoGavorna->setDynamic(true);
    cuerpoGavorna->setGravityEnable(true);
    cuerpoGavorna->setAngularDamping(0.8f);
    // Scales the mass derived from the circle. The finger's force cap in onTouchBegan is read from
    // the mass afterwards, so changing this factor changes that cap too.
    cuerpoGavorna->setMass(cuerpoGavorna->getMass() * 5);
    cuerpoGavorna->setTag(TAG_GAVORNA);
    mascaras(cuerpoGavorna, BITMASK_GAVORNA);
    ponerCuerpo(spriteGavorna, cuerpoGavorna);
    addChild(spriteGavorna);

    if (auto* pin =
            eng::physics::PhysicsJointPin::construct(cuerpoGavorna, pivote, spriteGavorna->getPosition())) {
        pin->setCollisionEnable(true);
        eng::log("forece %f", f(pin->getMaxForce()));
        if (mundo) mundo->addJoint(pin);
    }

    ponerPuntero(pivote);
    eng::log("y gavorna %f", f(spriteGavorna->getPositionY()));

    const eng::Vec2 g = spriteGavorna->getPosition();
    const float alto = spriteGavorna->getContentSize().height;
    // Clockwise from the top. The first and ninth pegs follow the wheel's centre and height, but
    // the other fourteen are fixed layer coordinates, so they must be adjusted by hand if the
    // wheel's size or place changes.
    const eng::Vec2 posiciones[NUM_PALITOS] = {{g.x, g.y + alto / 2},
                                               {320, 585},
                                               {387, 536},
                                               {430, 470},
                                               {440, 399},
                                               {423, 325},
                                               {381, 255},
                                               {320, 214},
                                               {g.x, g.y - alto / 2},
                                               {160, 215},
                                               {92, 262},
                                               {53, 330},
                                               {40, 399},
                                               {58, 470},
                                               {100, 536},
                                               {163, 585}};
    // Peg numbers run from 1 to 16 and become the tags that alContactar records.
    for (int i = 0; i < NUM_PALITOS; ++i)
        if (eng::Sprite* palito = crearPuntoGavorna("palito.png", posiciones[i], i + 1))
            palitos.emplace_back(palito);
}

// The pointer above the wheel, pinned near its top and pulled back to the
// middle by a spring when a peg knocks it aside; two stops keep it in reach.
void Gavorna::ponerPuntero(PhysicsBody* pivote) {
    const eng::Vec2 g = spriteGavorna->getPosition();
    const float alto = spriteGavorna->getContentSize().height;

    eng::Sprite* puntero = eng::Sprite::create("tick.png");
    if (!puntero) puntero = eng::Sprite::create();
    puntero->setName("puntero");
    puntero->setPosition(g.x, g.y + alto / 2 + 15);
    const eng::Size t = puntero->getContentSize();
    PhysicsBody* cuerpoPuntero = PhysicsBody::createPolygon(
        {{0, t.height / 2}, {t.width / 2, -t.height / 2}, {-t.width / 2, -t.height / 2}}, kMaterialPuntero);
    // Covers a polygon that could not be made, since the lines below use the body without a check.
    if (!cuerpoPuntero) cuerpoPuntero = PhysicsBody::createCircle(1.f, kMaterialPuntero);
    cuerpoPuntero->setRotationOffset(180);
    cuerpoPuntero->setDynamic(true);
    cuerpoPuntero->setLinearDamping(1.0f);
    cuerpoPuntero->setAngularDamping(1.0f);
    cuerpoPuntero->setMass(cuerpoPuntero->getMass() * 10);
    cuerpoPuntero->setTag(TAG_PUNTERO);
    mascaras(cuerpoPuntero, BITMASK_PALITOS);
    ponerCuerpo(puntero, cuerpoPuntero);
    addChild(puntero);

    const eng::Vec2 p = puntero->getPosition();
    // The pin sits 20 above the pointer's centre rather than on it, so a knock from a peg below
    // makes the pointer swing.
    if (auto* pin = eng::physics::PhysicsJointPin::construct(cuerpoPuntero, pivote, {p.x, p.y + 20}))
        if (mundo) mundo->addJoint(pin);

    // The spring needs a body at its other end: this hidden point, 100 to the left of the wheel's
    // centre and level with its top, is itself pinned to the pivot so that it stays put.
    eng::Sprite* anclaMuelle = crearPunto("palito.png", {g.x - 100, g.y + alto / 2});
    PhysicsBody* cuerpoAncla = anclaMuelle->getComponent<PhysicsBody>();
    if (auto* pin = eng::physics::PhysicsJointPin::construct(cuerpoAncla, pivote, anclaMuelle->getPosition()))
        if (mundo) mundo->addJoint(pin);
    if (auto* muelle = eng::physics::PhysicsJointSpring::construct(cuerpoAncla, cuerpoPuntero, {0, 0},
                                                                   {0, 20}, 1000.f, 0.5f))
        if (mundo) mundo->addJoint(muelle);

    // Mirrors one slanted segment to both sides of the centre. Together they form a funnel, 100
    // wide at height 670 and 50 wide at height 630. The tope nodes stay at the layer's origin, so
    // these are layer coordinates.
    for (float lado : {1.f, -1.f}) {
        auto* tope = eng::DrawNode::create();
        tope->setName(lado > 0 ? "topeDerecho" : "topeIzquierdo");
        tope->setLineWidth(2);
        ponerCuerpo(tope,
                    PhysicsBody::createEdgeSegment({g.x + lado * 50, 670}, {g.x + lado * 25, 630}, {}, 1.f));
        addChild(tope);
    }
}

// Makes an invisible body with the pegs' material and mask but without a number or joint; the
// caller has to pin it. ponerPuntero uses the result unchecked, which is why a missing picture is
// replaced by an empty sprite.
eng::Sprite* Gavorna::crearPunto(const char* image, eng::Vec2 position) {
    eng::Sprite* punto = eng::Sprite::create(image);
    if (!punto) punto = eng::Sprite::create();
    punto->setVisible(false);
    punto->setPosition(position);
    PhysicsBody* cuerpo = PhysicsBody::createCircle(punto->getContentSize().width / 2, kMaterialPalito);
    mascaras(cuerpo, BITMASK_PALITOS);
    ponerCuerpo(punto, cuerpo);
    addChild(punto);
    return punto;
}

// Pins the peg to the wheel at the peg's own centre, so it is carried round as the wheel turns.
// The number goes on both sprite and body because contacts are read from the body's tag.
// cuerpoGavorna must already exist.
eng::Sprite* Gavorna::crearPuntoGavorna(const char* image, eng::Vec2 position, int number) {
    eng::Sprite* palito = eng::Sprite::create(image);
    if (!palito) palito = eng::Sprite::create();
    palito->setTag(number);
    palito->setName("palito" + std::to_string(number));
    palito->setPosition(position);
    PhysicsBody* cuerpo = PhysicsBody::createCircle(palito->getContentSize().width / 2, kMaterialPalito);
    mascaras(cuerpo, BITMASK_PALITOS);
    cuerpo->setTag(number);
    ponerCuerpo(palito, cuerpo);
    addChild(palito);
    if (auto* pin = eng::physics::PhysicsJointPin::construct(cuerpo, cuerpoGavorna, position))
        if (mundo) mundo->addJoint(pin);
    return palito;
}

// Colour 1 gives yellow, 0 picks one of the two by chance, and other values give cyan. The scale
// is the size over 100, so a width of 50 gives 0.5. The box is returned without a parent, and null
// when its picture is missing.
eng::Sprite* Gavorna::makeBox(eng::Vec2 position, eng::Size size, int color,
                              const PhysicsMaterial& material) {
    const bool amarillo =
        color == 1 || (color == 0 && static_cast<double>(eng::random::next()) / 2147483648.0 > 0.5);
    eng::Sprite* caja = eng::Sprite::create(amarillo ? "YellowSquare.png" : "CyanSquare.png");
    if (!caja) return nullptr;
    caja->setScaleX(size.width / 100);
    caja->setScaleY(size.height / 100);
    ponerCuerpo(caja, PhysicsBody::createBox(size, material));
    caja->setPosition(position);
    return caja;
}

void Gavorna::menuCloseCallback(eng::Ref*) {}

// Shifts the last tag back before storing the new one: with 3 stored, the pointer touching peg 4
// leaves tagAnterior 3 and ultimoTag 4. If neither body is the pointer, the tag of the second one
// stays.
bool Gavorna::alContactar(eng::physics::PhysicsContact& contacto) {
    PhysicsBody* a = contacto.getShapeA() ? contacto.getShapeA()->getBody() : nullptr;
    PhysicsBody* b = contacto.getShapeB() ? contacto.getShapeB()->getBody() : nullptr;
    tagAnterior = ultimoTag;
    if (a && a->getTag() != TAG_PUNTERO) ultimoTag = a->getTag();
    if (b && b->getTag() != TAG_PUNTERO) ultimoTag = b->getTag();
    return true;
}

// Returning true claims the touch, so its later move and end events come here; returning false
// leaves it alone. The shape lookup and the pin use the touch's world point, while the anchor node
// needs it in layer coordinates.
bool Gavorna::onTouchBegan(eng::Touch* toque, eng::Event*) {
    if (!mundo) return false;
    const eng::Vec2 punto = toque->getLocation();
    PhysicsBody* agarrado = nullptr;
    for (eng::physics::PhysicsShape* forma : mundo->getShapes(punto)) {
        PhysicsBody* cuerpo = forma->getBody();
        if (cuerpo && (cuerpo->getTag() & TAG_GAVORNA) != 0) {
            agarrado = cuerpo;
            break;
        }
    }
    if (!agarrado) return false;
    eng::log("encuentra cuerpo");
    // A finger id the platform hands out again must not leave its old anchor
    // pinned behind.
    quitarAncla(toque->getId());

    auto* ancla = eng::Node::create();
    ancla->setName("ancla");
    ancla->setPosition(convertToNodeSpace(punto));
    // Infinite mass and a static body keep the wheel from dragging the anchor away: the anchor
    // follows the finger, and the wheel follows the anchor through the pin.
    PhysicsBody* cuerpo = PhysicsBody::create(eng::physics::kPhysicsInfinity, eng::physics::kPhysicsInfinity);
    cuerpo->setDynamic(false);
    ancla->addComponent(cuerpo);
    addChild(ancla);
    if (auto* junta = eng::physics::PhysicsJointPin::construct(cuerpo, agarrado, punto)) {
        junta->setMaxForce(agarrado->getMass() * FUERZA_ANCLA);
        mundo->addJoint(junta);
    }
    // emplace does not overwrite an existing entry, so this relies on quitarAncla having cleared
    // the id above.
    anclas.emplace(toque->getId(), ancla);
    return true;
}

void Gavorna::onTouchMoved(eng::Touch* toque, eng::Event*) {
    auto it = anclas.find(toque->getId());
    if (it == anclas.end()) return;
    it->second->setPosition(convertToNodeSpace(toque->getLocation()));
}

// A touch without an anchor is ignored. Otherwise the anchor goes first, so the wheel turns
// freely, and the stored rotation restarts at 0 for the readings comprobarGiro takes every
// INTERVALO_GIRO seconds.
void Gavorna::onTouchEnded(eng::Touch* toque, eng::Event*) {
    if (anclas.find(toque->getId()) == anclas.end()) return;
    quitarAncla(toque->getId());
    ultimaRotacion = 0;
    schedule([this](float dt) { comprobarGiro(dt); }, INTERVALO_GIRO, CLAVE_GIRO);
}

void Gavorna::quitarAncla(int id) {
    auto it = anclas.find(id);
    if (it == anclas.end()) return;
    // Keeps the node alive and reachable after erase has invalidated the iterator. An unknown id
    // has already returned, so calling this twice does no harm.
    eng::RefPtr<eng::Node> ancla = it->second;
    anclas.erase(it);
    ancla->removeFromParentAndCleanup(true);
}

void Gavorna::comprobarGiro(float) {
    const float rotacion = cuerpoGavorna->getRotation();
    if (std::trunc(ultimaRotacion) != std::trunc(rotacion)) {
        ultimaRotacion = rotacion;
        return;
    }
    unschedule(CLAVE_GIRO);
    const Segmento s = segmento(ultimaRotacion);
    eng::log("valorAux %f", f(s.angulo));
    eng::log("valor %d", s.numero);
    eng::log("tag 1 %d tag 2 %d ", ultimoTag, tagAnterior);
    // The peg tags feed the log alone; the number on screen comes from the angle.
    if (ultimoTag == tagAnterior)
        eng::log("Cae en tags %d", ultimoTag);
    else if (tagAnterior < ultimoTag)
        eng::log("Cae en tags %d", tagAnterior);
    if (txtResultado) txtResultado->setString("Cae en " + std::to_string(s.numero));
    // The spin is cleared before snapping, so that leftover speed does not carry the wheel off the
    // middle of its segment.
    cuerpoGavorna->setAngularVelocity(0);
    spriteGavorna->setRotation(s.angulo);
}
