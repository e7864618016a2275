// A new game against a social-network friend: the friend list comes from the
// Java side, which needs a social log-in first.
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/ui/Button.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"
#include "screens/base/Piezas.h"

// Either starts a log-in or asks the Java side for the friends. The reply comes back through the
// bridge to recibirListaAmigosFBNuevaPartida, not through pedir, so there is no resend.
void AlertasNuevaPartida::mostrarAlertaAmigosFBNuevaPartida() {
    const std::string idFB = BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB);
    eng::log("id FB = %s", idFB.c_str());
    if (idFB.empty()) {
        // The mark is set before the log-in starts, so that it is already there however soon the
        // log-in ends.
        pantalla.fb().marcarAmigosFBTrasLogin(true);
        pantalla.fb().loginFB();
        return;
    }
    pantalla.mostrarCargando();
    // The handler and the wait are set up before the message is sent; a reply that came at once
    // would otherwise find nobody to take it.
    piezas::puente().addHandler(
        "AmigosSelectors", "getAmigosFB", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { recibirListaAmigosFBNuevaPartida(nodo, valor); });
    pantalla.fb().esperarRespuestaFB(AlertasFB::TAG_ESPERA_AMIGOS_FB, "amigosFB", "AmigosSelectors");
    piezas::puente().send("amigosFB");
}

void AlertasNuevaPartida::recibirListaAmigosFBNuevaPartida(eng::Ref*, const eng::Value& valor) {
    // Ends the wait begun with the same tag, before any of the returns below, since even an
    // unusable reply is a reply.
    esperaPuente::terminar(pantalla, AlertasFB::TAG_ESPERA_AMIGOS_FB);
    pantalla.ocultarCargando();
    if (valor.isNull()) {
        // No social session on the Java side: log in, then come back here.
        pantalla.fb().marcarAmigosFBTrasLogin(true);
        pantalla.fb().loginFB();
        return;
    }
    // Null has been dealt with above as a missing session. Anything else that is no map is dropped
    // without a dialog, and so is a good list that finds another dialog up.
    if (valor.getType() != eng::Value::Type::Map) return;
    if (pantalla.hayPopup()) return;

    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("amigos_fb"), 40, {260, 765},
                                      listenerBotones(), true);
    eng::ui::ListView* lista = piezas::lista(panel, {480, 610}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    amigosListados.clear();

    const eng::ValueVector& amigos = piezas::listaDe(valor, "amigos");
    // A missing "amigos" member reads as an empty list, so it shows the same notice as having no
    // friends.
    if (amigos.empty()) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));
    } else {
        lista->setEventHandler([this](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
            selectedAmigoFBNuevaPartida(l, t);
        });
        for (std::size_t i = 0; i < amigos.size(); ++i) {
            // An entry that is no map reads as one with empty members.
            const eng::ValueMap& entrada = amigos[i].asValueMap();
            const std::string id = piezas::textoDe(entrada, "id");
            const std::string nombre = piezas::textoDe(entrada, "name");
            eng::log("amigos value #%d: %s nombre %s, picture %s", static_cast<int>(i), id.c_str(),
                     nombre.c_str(), piezas::textoDe(entrada, "picture").c_str());
            // These friends are known only by their social id, so the user id is 0 and must not be
            // used to name an opponent. With `invitar` false, a tap on the row asks for a game.
            auto amigo = eng::RefPtr<Amigo>::adopt(new Amigo(0, nombre));
            amigo->idFB = id;
            amigo->invitar = false;
            amigosListados.push_back(amigo);

            eng::ui::Button* fila = piezas::fila(lista, nombre, i + 1 == amigos.size());
            // The friend is already stored at this point, and a missing row or photo only skips
            // the picture.
            if (!fila) continue;
            ImagenFB* foto = ImagenFB::crear("user.jpg");
            if (!foto) continue;
            foto->moverAlCargar = true;
            // With the anchor at the bottom-left corner, (20, 10) is where that corner of the
            // photo sits in the row.
            foto->setAnchorPoint({0, 0});
            foto->setPosition(20, 10);
            foto->setScale(0.7f);
            fila->addChild(foto);
            foto->cargar(piezas::fotoRedSocial(id), true, "");
        }
    }
    pantalla.ponerFondoAlerta();
}

void AlertasNuevaPartida::selectedAmigoFBNuevaPartida(eng::ui::ListView* sender,
                                                      eng::ui::ListView::EventType tipo) {
    if (tipo != eng::ui::ListView::EventType::SelectionEnd) return;
    if (pantalla.hayCargando() || pantalla.alertaCerrandose()) return;
    const long indice = sender->getSelectedIndex();
    if (indice < 0 || indice >= static_cast<long>(amigosListados.size())) return;
    eng::log("select child end index = %ld", indice);
    Sonidos::sonarPulsarBoton();
    // A reference into the vector, not a copy: amigosListados must stay unchanged until the social
    // id has been read for the request below.
    const Amigo& amigo = *amigosListados[static_cast<std::size_t>(indice)];

    // An invitation goes to the Java side and leaves the dialog open, so more friends can be
    // chosen.
    if (amigo.invitar) {
        eng::ValueMap peticion;
        peticion["mensaje"] = Utilidades::obtenerCadenaIdioma("Zorvel");
        peticion["data"] = "1";
        peticion["ids"] = eng::ValueVector{eng::Value(amigo.idFB)};
        piezas::puente().send("sendRequestDialog", eng::Value(std::move(peticion)));
        return;
    }
    // The popup mark is cleared before the request goes out, so an early reply is not held back by
    // a dialog that is still closing.
    pantalla.marcarPopup(false);
    pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
    pantalla.mostrarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    // The opponent is named by social id here, in place of the idJugador2 used for friends and
    // found users. The reply is handled by the same recibirNuevaPartida.
    usuario->setIdFb(amigo.idFB.c_str());
    usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO_FB);
    pedir(usuario->serialize(), &AlertasNuevaPartida::recibirNuevaPartida);
}
