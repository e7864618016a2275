#include "screens/PantallaFormulario.h"

#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/ui/EditBox.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {} // namespace

void PantallaFormulario::ponerMarco(const char* titulo, eng::Vec2 posicionTitulo) {
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    piezas::encajar(cuenta::etiqueta(this, titulo, 36, posicionTitulo, {0, 0}, eng::TextHAlignment::Center,
                                     eng::TextVAlignment::Top, eng::Color4B::WHITE),
                    piezas::anchoTitulo(posicionTitulo.x));
    eng::Sprite* volver = piezas::imagen(this, "ico_volver.png", {40, 762});
    if (volver) volver->setName("icoVolver");
    btAtras = volver;
    if (eng::Sprite* pie = piezas::imagen(this, "pie.png", {240, 705})) pie->setRotation(180);
    auto* panel = eng::LayerColor::create(eng::Color4B(240, 240, 225, 255), 458, 580);
    panel->setPosition(11, 115);
    addChild(panel, 0);
    piezas::imagen(this, "pie.png", {240, 110});
}

eng::Label* PantallaFormulario::ponerEtiqueta(const char* clave, eng::Vec2 posicion) {
    return cuenta::etiqueta(this, clave, 28, posicion, {400, 50}, eng::TextHAlignment::Left,
                            eng::TextVAlignment::Top, eng::Color4B::BLACK);
}

eng::ui::EditBox* PantallaFormulario::ponerCampo(const char* nombre, const char* clave, eng::Vec2 posicion,
                                                 int maximo, int tipo) {
    eng::ui::EditBox* caja =
        Utilidades::campoInput(Utilidades::obtenerCadenaIdioma(clave), posicion, {400, 50}, maximo, tipo);
    if (!caja) return nullptr;
    caja->setName(nombre);
    addChild(caja, 0);
    campos.push_back(caja);
    return caja;
}

eng::Sprite* PantallaFormulario::ponerBoton(const char* nombre, const char* imagen, const char* clave,
                                            float tamano, eng::Vec2 posicion) {
    eng::Sprite* boton = piezas::imagen(this, imagen, posicion);
    if (!boton) return nullptr;
    boton->setName(nombre);
    const float centro = boton->getContentSize().width / 2;
    cuenta::etiqueta(boton, clave, tamano, {centro, 45}, {0, 0}, eng::TextHAlignment::Center,
                     eng::TextVAlignment::Top, eng::Color4B::WHITE);
    return boton;
}

void PantallaFormulario::ponerToques(const std::vector<eng::Node*>& botones) {
    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->setSwallowTouches(true);
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocar(t, e); };
    for (eng::Node* boton : botones)
        if (boton) piezas::eventos().addEventListenerWithSceneGraphPriority(toque->clone(), boton);
}

bool PantallaFormulario::tocar(eng::Touch* toque, eng::Event* evento) {
    if (hayPopup() || hayCargando()) return false;
    eng::Node* boton = evento->getCurrentTarget();
    if (!boton || !boton->hitTest(toque->getLocation())) return false;
    Utilidades::animacionBoton(boton);
    Sonidos::sonarPulsarBoton();
    pulsar(boton);
    return true;
}

void PantallaFormulario::ponerTeclaAtras(Pantalla destino) {
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this, destino](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back && reglaAtras(true)) piezas::irA(destino);
    };
    piezas::eventos().addEventListenerWithSceneGraphPriority(teclas, this);
}

void PantallaFormulario::mostrarCampos(bool visibles) {
    for (const auto& caja : campos)
        if (eng::ui::EditBox* c = caja) c->setVisible(visibles);
}

void PantallaFormulario::avisar(const char* mensaje) {
    mostrarCampos(false);
    mostrarAlerta(mensaje, "", "");
}
