/*
 * Sets up a board scene inside a test harness and plays wheel spins on it by tapping buttons. The
 * constructor installs the screen table and stored flags that the board is opened with, and abrir
 * then fills tablero. The wheel helpers use tablero without a null check, so a test must see abrir
 * succeed before calling them. Each spin step hands back an assertion result, and a chain of steps
 * stops at its first failure.
 */
#include "tests/flows/TableroPrueba.h"

#include <memory>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/base/Context.h"
#include "eng/media/Sprite.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

eng::RefPtr<DatosPartida> TableroPrueba::partida(int ronda, const std::string& panel,
                                                 const std::string& abiertas) {
    auto d = eng::RefPtr<DatosPartida>::adopt(new DatosPartida());
    d->idPartida = "4242";
    d->estado = 1;
    d->tuturno = 1;
    d->ronda = ronda;
    d->idContrincante = 9;
    d->nombreContrincante = "Rival";
    d->categoria1 = "Refranes";
    d->categoria2 = "Cine";
    d->categoria3 = "Lugares";
    // Rounds not asked for keep a one-word panel. With ronda = 3 only panel3 is replaced; a value
    // other than 2 or 3 falls through to panel1.
    d->panel1 = d->panel2 = d->panel3 = "0#sol";
    (ronda == 2 ? d->panel2 : ronda == 3 ? d->panel3 : d->panel1) = panel;
    d->letrasAbiertas = abiertas;
    d->puntosPartida1 = {0, 0, 0};
    d->puntosPartida2 = {0, 0, 0};
    return d;
}

TableroPrueba::TableroPrueba(bool avisoTrampas) {
    h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    tabla.registrar(Pantalla::Tablero, [](const DestinoPantalla& d) {
        return d.partida ? PantallaTablero::createScene(d.partida) : nullptr;
    });
    // The lambda keeps this, so the fixture must stay at the same address for as long as the table
    // can create this screen.
    tabla.registrar(Pantalla::Partida, [this](const DestinoPantalla& d) {
        destinos.push_back(d);
        auto* escena = eng::Scene::create();
        auto* capa = eng::Layer::create();
        capa->setName(nombrePantalla(d.pantalla));
        escena->addChild(capa);
        return escena;
    });
    if (!avisoTrampas) BDLocal::setTrueForKey("MSJ_TRAMPAS");
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
}

bool TableroPrueba::abrir(DatosPartida* datos) {
    eng::Scene* escena = TablaPantallas::actual().crear(DestinoPantalla{Pantalla::Tablero, {}, datos});
    if (!escena) return false;
    h.runScene(escena);
    h.frame();
    // The lookup starts from the harness's current scene, not from escena, and the cast gives null
    // both for a missing child and for another screen type.
    tablero = dynamic_cast<PantallaTablero*>(h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA));
    return tablero != nullptr;
}

std::string TableroPrueba::texto(const std::string& clave) const {
    return Utilidades::obtenerCadenaIdioma(clave);
}

std::string TableroPrueba::cara(const eng::Node* sprite) {
    const auto* s = dynamic_cast<const eng::Sprite*>(sprite);
    return s ? s->getImageName() : std::string();
}

::testing::AssertionResult TableroPrueba::mostrarGavorna() {
    auto r = h.tap("btGirar");
    if (!r) return r;
    if (!tablero->spriteGavorna->isVisible())
        return ::testing::AssertionFailure() << "the wheel did not show";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TableroPrueba::empujarSujetando(float angulo) {
    auto r = h.tap("btEmpujar");
    if (!r) return r;
    // The hold has to follow the tap, because the push is what sets the wheel moving.
    tablero->cuerpoGavorna->setAngularVelocity(0);
    tablero->spriteGavorna->setRotation(angulo);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TableroPrueba::esperarResultado() {
    auto r = h.advanceUntil([this] { return !girando(); }, 1.0, "the wheel stops");
    if (r) h.advance(1.0);
    return r;
}

::testing::AssertionResult TableroPrueba::empujarYDejarEn(float angulo) {
    h.random().push(0);
    return empujarSujetando(angulo);
}

::testing::AssertionResult TableroPrueba::girarA(float angulo) {
    auto r = mostrarGavorna();
    if (r) r = empujarYDejarEn(angulo);
    if (r) r = esperarResultado();
    return r;
}

::testing::AssertionResult TableroPrueba::girarA(float angulo, int valor) {
    h.random().push(0); // the push
    // Draws are taken in queue order, so the push's 0 goes in before valor. empujarYDejarEn is not
    // used here because it would queue a second 0 behind valor.
    h.random().push(valor);
    auto r = mostrarGavorna();
    if (r) r = empujarSujetando(angulo);
    if (r) r = esperarResultado();
    return r;
}

std::size_t TableroPrueba::sonidos(const std::string& nombre) {
    std::size_t n = 0;
    for (const auto& play : h.audio().plays())
        if (play.file.find(nombre) != std::string::npos) ++n;
    return n;
}
