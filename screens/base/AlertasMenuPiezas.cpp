/*
 * Builds the common pieces of the dialogs: labels, images, the frame, menu rows and touch
 * listeners. The frame and the rows are put together from the image and label builders, which add
 * each node to the parent they are given and return null when it cannot be made. The frame goes
 * first, because it sets up the panel that the other pieces are added to. The rest reads the
 * stored user id, sends messages to the Java side and ties a function to a node's cleanup.
 */
#include "screens/base/AlertasMenuPiezas.h"

#include <utility>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "screens/base/Alertas.h"

namespace dialogos {

// A null key is turned into an empty one, since a std::string cannot be built from a null pointer.
std::string idioma(const char* clave) { return Utilidades::obtenerCadenaIdioma(clave ? clave : ""); }

int idUsuarioGuardado() { return BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO); }

eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion, eng::Size caja,
                  eng::Color4B color, eng::TextHAlignment h, eng::TextVAlignment v) {
    eng::Label* etiqueta = eng::Label::createWithTTF(t, Alertas::FUENTE, tamano, caja, h, v);
    if (!etiqueta) return nullptr;
    etiqueta->setTextColor(color);
    etiqueta->setPosition(posicion);
    // Without a parent the label comes back unattached, and placing it in the scene is up to the
    // caller.
    if (padre) padre->addChild(etiqueta);
    return etiqueta;
}

eng::Label* textoFila(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                      eng::Size caja) {
    return texto(padre, t, tamano, posicion, caja, NEGRO, eng::TextHAlignment::Left,
                 eng::TextVAlignment::Top);
}

eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, const char* nombre) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    // A missing image leaves a gap rather than taking the dialog down.
    if (!sprite) {
        eng::log("sin imagen %s", fichero.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    if (nombre) sprite->setName(nombre);
    if (padre) padre->addChild(sprite);
    return sprite;
}

eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo) {
    // Must come before the panel is read on the next line, as this call sets up the dialog that
    // the panel belongs to.
    alertas.crearFondoAlerta(220);
    eng::Layer* panel = alertas.panelAlerta;
    imagen(panel, "cabecera.jpg", {240, 762});
    texto(panel, titulo, tamano, posicionTitulo);
    alertas.btVolver = imagen(panel, "ico_volver.png", {40, 762}, "btVolver");
    // The foot image turned upside down serves as the shadow under the header.
    if (eng::Sprite* sombra = imagen(panel, "pie.png", {240, 705})) sombra->setRotation(180.f);
    return panel;
}

// Icon and label are added to the panel, not to the row, so hiding or removing the row leaves them
// in place. For y = 650 the row is at (240, 650), the icon at (55, 655) and the label at (270,
// 650).
eng::Sprite* filaMenu(eng::Node* panel, const char* nombre, float y, const char* icono, const char* clave) {
    eng::Sprite* fila = imagen(panel, "sec.png", {240, y}, nombre);
    if (icono) imagen(panel, icono, {55, y + 5});
    textoFila(panel, idioma(clave), 28, {270, y}, {300, 50});
    return fila;
}

eng::EventListenerTouchOneByOne* listener(std::function<bool(eng::Touch*, eng::Event*)> alTocar) {
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // Swallowing takes effect only for touches that `alTocar` claims by returning true.
    l->onTouchBegan = std::move(alTocar);
    return l;
}

eng::Node* tocado(eng::Touch* touch, eng::Event* event) {
    eng::Node* nodo = event->getCurrentTarget();
    return (nodo && nodo->hitTest(touch->getLocation())) ? nodo : nullptr;
}

void mandarJava(const char* mensaje, const eng::Value& valor) {
    eng::Context::current().get<eng::Bridge>().send(mensaje, valor);
}

// With no node the action is dropped without being run.
void AlLimpiar::poner(eng::Node* nodo, std::function<void()> accion) {
    if (!nodo) return;
    // adopt takes over the reference that `new` starts with, so the component is not left with one
    // count too many.
    auto componente = eng::RefPtr<AlLimpiar>::adopt(new AlLimpiar());
    componente->m_accion = std::move(accion);
    nodo->addComponent(componente.get());
}

void AlLimpiar::onCleanup() {
    // Once only: a node can be cleaned up again on its way out.
    if (auto accion = std::exchange(m_accion, nullptr)) accion();
}

} // namespace dialogos
