// Inviting social-network friends to the game.
#include "core/ImagenFB.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"
#include "screens/base/Piezas.h"

namespace {

// Each row also holds a picture, so the touch handler finds the check box among the row's children
// by this tag.
constexpr int kTagCheck = 10;

} // namespace

// Only asks for the list. The dialog is built in recibirListaAmigosInvitables, once the Java side
// answers.
void AlertasFB::mostrarAlertaInvitarAmigos() {
    pantalla.mostrarCargando();
    piezas::puente().addHandler(
        "invitablesFBSelectors", "invitablesFB", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { recibirListaAmigosInvitables(nodo, valor); });
    // The handler and the bounded wait are both in place before the message goes out, so even an
    // immediate answer finds a handler to take it and a wait to end.
    esperarRespuestaFB(TAG_ESPERA_INVITABLES, "invitablesFB", "invitablesFBSelectors");
    piezas::puente().send("invitablesFB");
}

void AlertasFB::recibirListaAmigosInvitables(eng::Ref*, const eng::Value& valor) {
    // Ended before the early returns below. Otherwise a reply that opens no dialog would leave the
    // wait running, and its failure alert would still come up later.
    esperaPuente::terminar(pantalla, TAG_ESPERA_INVITABLES);
    pantalla.ocultarCargando();
    if (valor.getType() != eng::Value::Type::Map) return;
    // Another dialog may have opened while the answer was on its way. It keeps the screen and this
    // list is dropped.
    if (pantalla.hayPopup()) return;

    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("amigos_fb"), 40, {260, 765},
                                      listenerBotones(), true);

    eng::Sprite* invitar = piezas::imagen(panel, "bt_verde.png", {240, 100});
    if (invitar) invitar->setName("btInvitar");
    btInvitar = invitar;
    piezas::texto(panel, Utilidades::obtenerCadenaIdioma("INVITAR"), 32, {240, 110});

    eng::ui::ListView* lista = piezas::lista(panel, {480, 540}, {0, 160}, "listaUsuarios");
    listaUsuarios = lista;
    piezas::imagen(panel, "pie.png", {240, 150});

    const eng::ValueVector& amigos = piezas::listaDe(valor, "amigos");
    for (std::size_t i = 0; i < amigos.size(); ++i) {
        const eng::ValueMap& entrada = amigos[i].asValueMap();
        const std::string id = piezas::textoDe(entrada, "id");
        const std::string nombre = piezas::textoDe(entrada, "name");
        const std::string foto = piezas::textoDe(entrada, "picture");
        eng::log("amigos value #%d: %s nombre %s, picture %s", static_cast<int>(i), id.c_str(),
                 nombre.c_str(), foto.c_str());
        eng::ui::Button* fila = piezas::fila(lista, nombre, false);
        // A friend whose row could not be made is skipped, and the others still get theirs.
        if (!fila) continue;
        if (eng::ui::CheckBox* marca = eng::ui::CheckBox::create("bt_check_off.png", "bt_check_on.png")) {
            marca->setContentSize({50, 50});
            marca->setPosition(430, 40);
            // The friend's id travels as the node's name. The touch handler reads it back with
            // getName() to fill the request, so the name must stay the bare id.
            marca->setName(id);
            marca->setTag(kTagCheck);
            // Boxes start ticked, so pressing the button straight away invites everyone who got a
            // row with a box.
            marca->setSelected(true);
            fila->addChild(marca);
        }
        if (ImagenFB* imagen = ImagenFB::crear("user.jpg")) {
            eng::log("pone imagen %s", foto.c_str());
            imagen->setScale(1.1f);
            imagen->setPosition(50, 40);
            fila->addChild(imagen);
            imagen->cargar(foto, false, "");
        }
    }
    if (amigos.empty()) piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(eng::EventListenerTouchOneByOne::create());
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* toque, eng::Event* evento) {
        eng::Node* nodo = evento->getCurrentTarget();
        // Returning false leaves the touch to other listeners. Returning true claims it, and the
        // listener then swallows it.
        if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
        Sonidos::sonarPulsarBoton();
        // Read through the weak handle at the time of the touch, because the lambda can outlive
        // the list it was built with.
        eng::ui::ListView* filas = listaUsuarios.get();
        if (!filas || filas->getItemCount() == 0) return true;
        Utilidades::trackGoogleAnalytics("INVITAR AMIGOS");
        eng::ValueVector ids;
        for (eng::Node* f : filas->getItems()) {
            // A row without a check box gives null here and is passed over, as is an unticked one.
            // With friends "a", "b" and "c" and "b" unticked, `ids` ends up as "a", "c".
            auto* marca = dynamic_cast<eng::ui::CheckBox*>(f->getChildByTag(kTagCheck));
            if (!marca || !marca->isSelected()) continue;
            ids.emplace_back(marca->getName());
            eng::log("seleccionado %s", marca->getName().c_str());
        }
        eng::ValueMap peticion;
        peticion["mensaje"] = Utilidades::obtenerCadenaIdioma("COMPARTIR_JUEGO");
        peticion["data"] = "5";
        peticion["ids"] = std::move(ids);
        // Registered before the send, so that the reply to the request finds its handler and can
        // close the dialog.
        piezas::puente().addHandler("AlertarSelectors", "peticionMandada", &pantalla,
                                    [this](eng::Ref* n, const eng::Value& v) { peticionMandada(n, v); });
        piezas::puente().send("sendRequestDialog", eng::Value(std::move(peticion)));
        return true;
    };
    pantalla.ponerListener(invitar, listener.get());
    pantalla.ponerFondoAlerta();
}

void AlertasFB::peticionMandada(eng::Ref*, const eng::Value&) {
    // Only the invitation dialog closes here: by now another dialog may be up.
    eng::Sprite* invitar = btInvitar.get();
    eng::Layer* panel = pantalla.panelAlerta();
    if (!invitar || !panel || !panel->isAncestorOf(invitar)) return;
    pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
}

// `btInvitar` is not handed over, so a live handle alone does not prove that the invitation dialog
// is the current one. That is why peticionMandada also asks whether the panel is an ancestor of
// the button.
void AlertasFB::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) { nodos.push_back(&listaUsuarios); }
