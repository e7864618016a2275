// The new-game menu and the dialogs it leads to for friends, users found by
// name and sibling-product friends; the random opponent and the game-creation
// reply.
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Partidas.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/scene/Director.h"
#include "eng/ui/Button.h"
#include "screens/base/Alertas.h"
#include "screens/base/Piezas.h"

namespace {

using piezas::filaMenu;
using piezas::idioma;
using piezas::idUsuarioGuardado;
using piezas::imagen;
using piezas::texto;

std::string pedirLista(const char* accion) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setAccion(accion);
    return usuario->serialize();
}

// Reads the reply to a friends list ask of `accion` into `usuario`; a reply
// that cannot be read asks again through `metodo` (up to 21 times). The panel
// of the friends dialog goes in `panel`; false when there is nothing to show:
// a refusal, a resend, or another dialog already up.
bool abrirAmigos(Alertas& a, const eng::HttpResponse* response, Usuario& usuario, const char* accion,
                 void (Alertas::*metodo)(eng::HttpClient*, const eng::HttpResponse*), eng::Layer*& panel) {
    a.ocultarCargando();
    try {
        if (!Utilidades::recibirDatos(response, &usuario, true)) return false;
    } catch (const char* mensaje) {
        a.reenviarOAvisar(21, pedirLista(accion), &a, metodo, mensaje);
        return false;
    }
    // One dialog at a time: a list that finds another dialog up is dropped.
    if (a.hayPopup) return false;
    a.listenerTocarBt();
    a.hayPopup = true;
    panel = piezas::marco(a, Utilidades::obtenerCadenaIdioma("amigos"), 40, {240, 765},
                          a.listenerBotones.get(), true);
    return true;
}

} // namespace

// --- the menu

void Alertas::mostrarAlertaNuevaPartida() {
    if (hayPopup) return;
    listenerTocarBt();
    hayPopup = true;
    eng::Layer* panel = piezas::marco(*this, Utilidades::obtenerCadenaIdioma("nueva_partida"), 40, {240, 765},
                                      listenerBotones.get(), true);

    const bool conVelandos = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
    const float y = conVelandos ? 350.f : 450.f;
    btAmigos = filaMenu(panel, "btAmigos", 650, "ico_ajustes_amigos.png", "amigos");
    btAmigosFB = filaMenu(panel, "btAmigosFB", 550, "ico_fb.png", "amigos_fb");
    btAmigosVelandos =
        conVelandos ? filaMenu(panel, "btAmigosVelandos", 450, "ico_quenbrix_menu.png", "amigos_velandos")
                    : nullptr;
    btBuscarOponente = filaMenu(panel, "btBuscarOponente", y, "ico_buscar.png", "buscar_opo");
    btAleatorio = filaMenu(panel, "btAleatorio", y - 100, "bt_aleatorio.png", "aleatorio");
    imagen(panel, "pie.png", {240, y - 155});

    for (NodoDialogo<eng::Sprite>* fila :
         {&btAmigos, &btAmigosFB, &btAmigosVelandos, &btBuscarOponente, &btAleatorio})
        ponerListener(fila->get(), listenerBotones.get());
    ponerFondoAlerta();
}

// --- friends

void Alertas::mostrarAlertaAmigosNuevaPartida() {
    if (hayPopup) return;
    reintentos = 0;
    mostrarCargando();
    HacerPeticion::peticion(pedirLista(Constantes::ACCION_LISTAR_AMIGOS), this,
                            &Alertas::recibirListaAmigosNuevaPartida);
}

void Alertas::recibirListaAmigosNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    eng::Layer* panel = nullptr;
    if (!abrirAmigos(*this, response, *usuario, Constantes::ACCION_LISTAR_AMIGOS,
                     &Alertas::recibirListaAmigosNuevaPartida, panel))
        return;

    eng::Sprite* aniadir = imagen(panel, "sec.png", {240, 650});
    if (aniadir) {
        aniadir->setName("filaAniadirAmigo");
        imagen(aniadir, "ico_anadir.png", {55, 50});
        texto(aniadir, Utilidades::obtenerCadenaIdioma("aniadir_amigo"), 28, {300, 20},
              piezas::izquierdaNegro({300, 100}));
    }
    filaAniadirAmigo = aniadir;

    eng::ui::ListView* lista = piezas::lista(panel, {480, 510}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    amigosListados.clear();
    botonesChat.clear();
    pulsadoBotonFila = false;

    // The add row and the chat buttons answer to a listener of this dialog.
    eng::RefPtr<eng::EventListenerTouchOneByOne> propio(
        piezas::listenerDialogo(*this, [this](eng::Node* nodo) {
            if (nodo == filaAniadirAmigo) {
                Sonidos::sonarPulsarBoton();
                amigos().modoLista = 2;
                cerrarAlerta(10, 0.2f, false);
                return true;
            }
            for (const auto& chat : botonesChat) {
                if (chat.get() != nodo) continue;
                pulsadoBotonFila = true;
                Utilidades::animacionBoton(nodo);
                Sonidos::sonarPulsarBoton();
                eng::log("chat del amigo %d", nodo->getTag());
                idUsuarioElegido = nodo->getTag();
                cerrarAlerta(15, 0.2f, false);
                return true;
            }
            return false;
        }));
    ponerListener(aniadir, propio.get());

    const int total = usuario->countListaAmigosEncontrados();
    if (total == 0) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));
    } else {
        lista->setEventHandler([this](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
            selectedAmigoNuevaPartida(l, t);
        });
        for (int i = 0; i < total; ++i) {
            eng::RefPtr<Amigo> amigo = usuario->getListaAmigosEncontrados(i);
            amigosListados.push_back(amigo);
            eng::ui::Button* fila = piezas::fila(lista, amigo->nombre, i == total - 1);
            eng::Sprite* chat = imagen(fila, "bt_chat_off.png", {380, 35});
            if (!chat) continue;
            chat->setName("btChat");
            chat->setTag(amigo->idUsuario);
            ponerListener(chat, propio.get());
            botonesChat.push_back(eng::RefPtr<eng::Node>(chat));
        }
    }
    ponerFondoAlerta();
}

void Alertas::selectedAmigoNuevaPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType tipo) {
    if (tipo != eng::ui::ListView::EventType::SelectionEnd || pulsadoBotonFila) return;
    // A second tap while the first game is being asked for starts no second game.
    if (hayCargando || alertaCerrandose()) return;
    const long indice = sender->getSelectedIndex();
    if (indice < 0 || indice >= static_cast<long>(amigosListados.size())) return;
    hayPopup = false;
    mostrarCargando();
    eng::log("select child end index = %ld", indice);
    cerrarAlerta(1);

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    usuario->agregarEntero("idJugador2", amigosListados[static_cast<std::size_t>(indice)]->idUsuario);
    usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO);
    HacerPeticion::peticion(usuario->serialize(), this, &Alertas::recibirNuevaPartida);
}

// --- user search

void Alertas::mostrarAlertaBuscarUsuariosNuevaPartida() {
    if (hayPopup) return;
    listenerTocarBt();
    hayPopup = true;
    eng::Layer* panel = piezas::marco(*this, Utilidades::obtenerCadenaIdioma("buscar_usu"), 32, {260, 765},
                                      listenerBotones.get(), true);

    eng::ui::EditBox* campo = nullptr;
    eng::Sprite* buscar = nullptr;
    if (piezas::filaBuscar(panel, nullptr, campo, buscar)) {
        campoBuscar = campo;
        if (buscar) ponerListener(buscar, listenerBotones.get());
        btBuscar = buscar;
    }
    ponerFondoAlerta();
}

void Alertas::buscarUsuariosNuevaPartida() {
    eng::ui::EditBox* campo = campoBuscar.get();
    if (!campo) return;
    std::string nombre = campo->getText();
    Utilidades::trim(nombre);
    if (nombre.size() <= 2) return;
    // Only a list of this dialog is replaced.
    if (eng::ui::ListView* anterior = listaUsuarios.get()) {
        if (anterior->getParent() == panelAlerta.get()) anterior->removeFromParentAndCleanup(true);
    }
    listaUsuarios.soltar();
    mostrarCargando();
    Sonidos::sonarPulsarBoton();

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setNombre(nombre.c_str());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setAccion(Constantes::ACCION_BUSCAR_POSIBLES_AMIGOS);
    HacerPeticion::peticion(usuario->serialize(), this, &Alertas::mostrarUsuariosBuscados);
}

void Alertas::mostrarUsuariosBuscados(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    bool correcto = false;
    try {
        correcto = Utilidades::recibirDatos(response, usuario.get(), true);
    } catch (const char*) { correcto = false; }
    // The results belong in the search dialog; once it has closed they are dropped.
    eng::Layer* panel = panelAlerta.get();
    if (!panel || !campoBuscar.get() || !panel->isAncestorOf(campoBuscar.get()) || alertaCerrandose()) return;

    listenerTocarBt();
    hayPopup = true;
    eng::ui::ListView* lista = piezas::lista(panel, {480, 510}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    if (!correcto) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_usuario"));
        return;
    }
    lista->setEventHandler(
        [this](eng::ui::ListView* l, eng::ui::ListView::EventType t) { selectedAmigoNuevaPartida(l, t); });
    amigosListados.clear();
    pulsadoBotonFila = false;
    const int total = usuario->countListaUsuariosEncontrados();
    for (int i = 0; i < total; ++i) {
        eng::RefPtr<Amigo> amigo = usuario->getListaUsuariosEncontrados(i);
        amigosListados.push_back(amigo);
        piezas::fila(lista, amigo->nombre, i == total - 1, -5.f);
    }
}

// --- sibling-product friends

void Alertas::mostrarAlertaAmigosVelandosNuevaPartida() {
    if (hayPopup) return;
    reintentos = 0;
    mostrarCargando();
    HacerPeticion::peticion(pedirLista(Constantes::ACCION_LISTAR_AMIGOS_VELANDOS), this,
                            &Alertas::recibirListaAmigosVelandosNuevaPartida);
}

void Alertas::recibirListaAmigosVelandosNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    eng::Layer* panel = nullptr;
    if (!abrirAmigos(*this, response, *usuario, Constantes::ACCION_LISTAR_AMIGOS_VELANDOS,
                     &Alertas::recibirListaAmigosVelandosNuevaPartida, panel))
        return;
    eng::ui::ListView* lista = piezas::lista(panel, {480, 610}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    amigosListados.clear();

    const int total = usuario->countListaAmigosEncontrados();
    if (total == 0) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));
    } else {
        lista->setEventHandler([this](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
            selectedAmigoVelandosNuevaPartida(l, t);
        });
        for (int i = 0; i < total; ++i) {
            eng::RefPtr<Amigo> amigo = usuario->getListaAmigosEncontrados(i);
            amigosListados.push_back(amigo);
            piezas::fila(lista, amigo->nombre, i == total - 1);
        }
    }
    ponerFondoAlerta();
}

void Alertas::selectedAmigoVelandosNuevaPartida(eng::ui::ListView* sender,
                                                eng::ui::ListView::EventType tipo) {
    if (tipo != eng::ui::ListView::EventType::SelectionEnd) return;
    if (hayCargando || alertaCerrandose()) return;
    const long indice = sender->getSelectedIndex();
    if (indice < 0 || indice >= static_cast<long>(amigosListados.size())) return;
    hayPopup = false;
    eng::log("select child end index = %ld", indice);
    cerrarAlerta(1, 0.f);

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->agregarEntero("idJugador2", amigosListados[static_cast<std::size_t>(indice)]->idUsuario);
    usuario->setAccion(Constantes::ACCION_AVISO_QUENBRIX);
    HacerPeticion::peticionQuenbrix(usuario->serialize(), this, &Alertas::recibirAvisoAmigoQuenbrix);
}

void Alertas::recibirAvisoAmigoQuenbrix(eng::HttpClient*, const eng::HttpResponse*) {
    // Whatever came back: the notice is the sibling product's business.
    mostrarAlerta("avisado_amigo", "", "");
}

// --- random opponent and game type

void Alertas::partidaAleatoria() {
    if (alertaCerrandose()) return;
    cerrarAlerta(1);
    // The request goes out now: a refusal that comes back before the menu has
    // gone must still be able to show its alert.
    hayPopup = false;
    if (tipoPartidaAleatoria == 1) {
        mostrarCargando();
        auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
        usuario->setIdUsuario(idUsuarioGuardado());
        usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
        usuario->setAccion(Constantes::ACCION_PARTIDA_ALEATORIA);
        HacerPeticion::peticion(usuario->serialize(), this, &Alertas::recibirNuevaPartida);
    } else if (tipoPartidaAleatoria == 2) {
        eng::Director::getInstance()->getEventDispatcher().dispatchCustomEvent("partida_real_aleatoria");
        Utilidades::trackGoogleAnalytics("PARTIDA REAL");
    }
}

void Alertas::pulsarCheckTipoPartida(eng::Node* check) {
    const bool tiempoReal = check == checkTiempoReal.get();
    tipoPartidaAleatoria = tiempoReal ? 2 : 1;
    eng::Sprite* pulsado = tiempoReal ? checkTiempoReal.get() : checkTurnos.get();
    eng::Sprite* otro = tiempoReal ? checkTurnos.get() : checkTiempoReal.get();
    if (pulsado) pulsado->setTexture("bt_check_on.png");
    if (otro) otro->setTexture("bt_check_off.png");
    if (tiempoReal)
        BDLocal::setFalseForKey(BDLocal::BD_LOCAL_JUEGO_TURNOS);
    else
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_JUEGO_TURNOS);
}

// --- the game-creation reply

void Alertas::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (!Utilidades::recibirDatos(response, partidas.get(), true)) return;
    } catch (const char* mensaje) {
        mostrarAlerta(mensaje, "", "");
        return;
    }
    eng::log("creada bien");
    onNuevaPartida(partidas.get());
}
