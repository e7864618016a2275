// The new-game menu and the dialogs it leads to for friends, users found by
// name and sibling-product friends; the random opponent and the game-creation
// reply.
#include "core/BDLocal.h"
#include "core/Constantes.h"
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

// Builds the body of a list request: the stored user id plus the action that says which list is
// wanted. The first ask and every resend in abrirAmigos go through here, so a resend repeats the
// same request.
std::string pedirLista(const char* accion) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setAccion(accion);
    return usuario->serialize();
}

} // namespace

// Common front half of the two friends replies read over HTTP. It parses the reply, then opens an
// empty dialog frame and hands back its panel; the caller adds the list and finishes with
// ponerFondoAlerta. When it returns false, `panel` has not been set and must not be used.
bool AlertasNuevaPartida::abrirAmigos(const eng::HttpResponse* response, Usuario& usuario, const char* accion,
                                      Respuesta<AlertasNuevaPartida> metodo, eng::Layer*& panel) {
    // The loading sign goes first, because each of the early returns below would otherwise leave
    // it on screen.
    pantalla.ocultarCargando();
    try {
        // Two kinds of failure are kept apart: a false return ends here without a resend, while a
        // thrown message leads to the resend below.
        if (!Utilidades::recibirDatos(response, &usuario, true)) return false;
    } catch (const char* mensaje) {
        // The body is built again from `accion`, and `metodo` is the caller itself, so the answer
        // to a resend runs through the same path from the start.
        reenviarOAvisar(21, pedirLista(accion), metodo, mensaje);
        return false;
    }
    // One dialog at a time: a list that finds another dialog up is dropped.
    if (pantalla.hayPopup()) return false;
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("amigos"), 40, {240, 765},
                          listenerBotones(), true);
    return true;
}

// --- the menu

void AlertasNuevaPartida::mostrarAlertaNuevaPartida() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("nueva_partida"), 40,
                                      {240, 765}, listenerBotones(), true);

    // The sibling-product row is optional, and `y` closes the gap it would leave. With it the rows
    // stand at 650, 550, 450, 350 and 250 and the footer at 195; without it the search row moves
    // up to 450, the random row to 350 and the footer to 295.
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

    // The handles are listened to only after all the rows exist. Taps then arrive at tocarBoton,
    // which tells the rows apart by comparing nodes with these same handles, so a new row needs an
    // entry here and a branch there.
    for (eng::WeakNode<eng::Sprite>* fila :
         {&btAmigos, &btAmigosFB, &btAmigosVelandos, &btBuscarOponente, &btAleatorio})
        pantalla.ponerListener(fila->get(), listenerBotones());
    // The dim layer is added last, once the panel is complete; marco only creates it.
    pantalla.ponerFondoAlerta();
}

// --- friends

void AlertasNuevaPartida::mostrarAlertaAmigosNuevaPartida() {
    if (pantalla.hayPopup()) return;
    // The count of resends starts afresh for each new ask, so failures of an earlier list do not
    // use up the limit of 21 given in abrirAmigos.
    pantalla.reintentos = 0;
    pantalla.mostrarCargando();
    pedir(pedirLista(Constantes::ACCION_LISTAR_AMIGOS), &AlertasNuevaPartida::recibirListaAmigosNuevaPartida);
}

// Fills the friends dialog: a row to add a friend on top, then one row per friend, each with a
// chat button. A tap on a row starts a game through selectedAmigoNuevaPartida; a tap on the add
// row or a chat button closes the dialog with another code.
void AlertasNuevaPartida::recibirListaAmigosNuevaPartida(eng::HttpClient*,
                                                         const eng::HttpResponse* response) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    eng::Layer* panel = nullptr;
    if (!abrirAmigos(response, *usuario, Constantes::ACCION_LISTAR_AMIGOS,
                     &AlertasNuevaPartida::recibirListaAmigosNuevaPartida, panel))
        return;

    // The image may be missing; the dialog then goes on without the add row, and its icon and text
    // are skipped with it.
    eng::Sprite* aniadir = imagen(panel, "sec.png", {240, 650});
    if (aniadir) {
        aniadir->setName("filaAniadirAmigo");
        imagen(aniadir, "ico_anadir.png", {55, 50});
        texto(aniadir, Utilidades::obtenerCadenaIdioma("aniadir_amigo"), 28, {300, 20},
              piezas::izquierdaNegro({300, 100}));
    }
    filaAniadirAmigo = aniadir;

    // The list is 510 high from y 90, so it ends at 600 and leaves room for the add row centred at
    // 650. The sibling-product list has no such row and is 610 high, ending at 700.
    eng::ui::ListView* lista = piezas::lista(panel, {480, 510}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    // What the last dialog left behind is cleared before the rows are built. amigosListados is
    // read by row number, so leftovers would shift every choice to the wrong friend, and a raised
    // pulsadoBotonFila would block all of them.
    amigosListados.clear();
    m_botonesChat.clear();
    pulsadoBotonFila = false;

    // The add row and the chat buttons answer to a listener of this dialog.
    eng::RefPtr<eng::EventListenerTouchOneByOne> propio(
        piezas::listenerDialogo(pantalla, [this](eng::Node* nodo) {
            if (nodo == filaAniadirAmigo) {
                Sonidos::sonarPulsarBoton();
                // The list mode is chosen before the dialog closes, so it is in place by the time
                // the close code is acted on.
                pantalla.amigos().elegirModoLista(2);
                pantalla.cerrarAlerta(CodigoCierre::BuscarAmigosEnemigos, 0.2f, false);
                return true;
            }
            for (const auto& chat : m_botonesChat) {
                if (chat.get() != nodo) continue;
                // The flag goes up before anything else, because the same tap can also reach the
                // list as a selection; selectedAmigoNuevaPartida sees it and starts no game. It
                // stays up until the next list of friends or found users is built.
                pulsadoBotonFila = true;
                Utilidades::animacionBoton(nodo);
                Sonidos::sonarPulsarBoton();
                eng::log("chat del amigo %d", nodo->getTag());
                // The tag holds the friend's user id, set when the row was built. It is handed
                // over before closing, while the button is still there to be read.
                pantalla.elegirUsuario(nodo->getTag());
                pantalla.cerrarAlerta(CodigoCierre::Chat, 0.2f, false);
                return true;
            }
            return false;
        }));
    pantalla.ponerListener(aniadir, propio.get());

    const int total = usuario->countListaAmigosEncontrados();
    if (total == 0) {
        // The notice is a row too, but no selection handler is set in this branch, so tapping it
        // does nothing.
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));
    } else {
        lista->setEventHandler([this](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
            selectedAmigoNuevaPartida(l, t);
        });
        // Friends are stored in the order their rows are added, which keeps row number and vector
        // index equal: a tap on row 2 reads amigosListados[2]. Only the last row carries the
        // footer image.
        for (int i = 0; i < total; ++i) {
            eng::RefPtr<Amigo> amigo = usuario->getListaAmigosEncontrados(i);
            amigosListados.push_back(amigo);
            // The name ends before the chat button (x 358).
            eng::ui::Button* fila = piezas::fila(lista, amigo->nombre, i == total - 1, -6.f, 264.f);
            eng::Sprite* chat = imagen(fila, "bt_chat_off.png", {380, 35});
            // Without the button image the row stays and can still be chosen; it just offers no
            // chat.
            if (!chat) continue;
            chat->setName("btChat");
            chat->setTag(amigo->idUsuario);
            pantalla.ponerListener(chat, propio.get());
            m_botonesChat.emplace_back(chat);
        }
    }
    pantalla.ponerFondoAlerta();
}

void AlertasNuevaPartida::selectedAmigoNuevaPartida(eng::ui::ListView* sender,
                                                    eng::ui::ListView::EventType tipo) {
    // Only the end of a selection counts, so the start of the touch does not begin a game as well.
    if (tipo != eng::ui::ListView::EventType::SelectionEnd || pulsadoBotonFila) return;
    // A second tap while the first game is being asked for starts no second game.
    if (pantalla.hayCargando() || pantalla.alertaCerrandose()) return;
    // The number is read now, while the list is still up, and kept as a local for use after the
    // dialog has been told to close. A negative number or one past the last friend is ignored;
    // with 3 friends only 0 to 2 pass. The size is cast to long so that the comparison is signed.
    const long indice = sender->getSelectedIndex();
    if (indice < 0 || indice >= static_cast<long>(amigosListados.size())) return;
    pantalla.marcarPopup(false);
    pantalla.mostrarCargando();
    eng::log("select child end index = %ld", indice);
    pantalla.cerrarAlerta(CodigoCierre::Cancelar);

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    // The opponent is named by user id. The same code serves friends and found users, since both
    // dialogs fill amigosListados.
    usuario->agregarEntero("idJugador2", amigosListados[static_cast<std::size_t>(indice)]->idUsuario);
    usuario->setAccion(Constantes::ACCION_PARTIDA_USUARIO);
    pedir(usuario->serialize(), &AlertasNuevaPartida::recibirNuevaPartida);
}

// --- user search

void AlertasNuevaPartida::mostrarAlertaBuscarUsuariosNuevaPartida() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("buscar_usu"), 32, {260, 765},
                                      listenerBotones(), true);

    eng::ui::EditBox* campo = nullptr;
    eng::Sprite* buscar = nullptr;
    // The field and button are kept only when the search row could be built.
    // buscarUsuariosNuevaPartida needs the field and does nothing without it.
    if (piezas::filaBuscar(panel, nullptr, campo, buscar)) {
        campoBuscar = campo;
        if (buscar) pantalla.ponerListener(buscar, listenerBotones());
        btBuscar = buscar;
    }
    pantalla.ponerFondoAlerta();
}

// Sends the name in the search box to the server; mostrarUsuariosBuscados puts the answer in the
// same dialog. All checks come before the loading sign is shown, so a refused tap leaves nothing
// to undo.
void AlertasNuevaPartida::buscarUsuariosNuevaPartida() {
    eng::ui::EditBox* campo = campoBuscar.get();
    if (!campo) return;
    std::string nombre = campo->getText();
    Utilidades::trim(nombre);
    // Spaces at the ends are trimmed first, so "ab " counts as 2 and is ignored while "abc" is
    // sent. The size is in bytes, not letters.
    if (nombre.size() <= 2) return;
    // Only a list of this dialog is replaced.
    if (eng::ui::ListView* anterior = listaUsuarios.get()) {
        if (anterior->getParent() == pantalla.panelAlerta()) anterior->removeFromParentAndCleanup(true);
    }
    // The handle is dropped even when the list belonged to another parent and was left in place.
    listaUsuarios.reset();
    pantalla.mostrarCargando();
    Sonidos::sonarPulsarBoton();

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setNombre(nombre.c_str());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->setAccion(Constantes::ACCION_BUSCAR_POSIBLES_AMIGOS);
    pedir(usuario->serialize(), &AlertasNuevaPartida::mostrarUsuariosBuscados);
}

// Adds the found users to the open search dialog rather than opening a new one. Unlike the friends
// lists, a reply that cannot be read is not asked for again: it becomes the same notice row as a
// refusal.
void AlertasNuevaPartida::mostrarUsuariosBuscados(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    bool correcto = false;
    try {
        correcto = Utilidades::recibirDatos(response, usuario.get(), true);
    } catch (const char*) { correcto = false; }
    // The results belong in the search dialog; once it has closed they are dropped.
    eng::Layer* panel = pantalla.panelAlerta();
    // The handle to the search box identifies the dialog: results are shown only if the current
    // panel contains that box and is not already closing. Checking for a panel alone would let
    // them land in some other dialog opened meanwhile.
    if (!panel || !campoBuscar.get() || !panel->isAncestorOf(campoBuscar.get()) ||
        pantalla.alertaCerrandose())
        return;

    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    eng::ui::ListView* lista = piezas::lista(panel, {480, 510}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    // On failure the notice row stands alone and no handler is set, so the friends still held from
    // an earlier list cannot be chosen through it.
    if (!correcto) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_usuario"));
        return;
    }
    lista->setEventHandler(
        [this](eng::ui::ListView* l, eng::ui::ListView::EventType t) { selectedAmigoNuevaPartida(l, t); });
    amigosListados.clear();
    // The selection handler is shared with the friends dialog, so a chat tap made there must be
    // forgotten here or no found user could be chosen.
    pulsadoBotonFila = false;
    const int total = usuario->countListaUsuariosEncontrados();
    for (int i = 0; i < total; ++i) {
        eng::RefPtr<Amigo> amigo = usuario->getListaUsuariosEncontrados(i);
        amigosListados.push_back(amigo);
        piezas::fila(lista, amigo->nombre, i == total - 1, -5.f);
    }
}

// --- sibling-product friends

void AlertasNuevaPartida::mostrarAlertaAmigosVelandosNuevaPartida() {
    if (pantalla.hayPopup()) return;
    pantalla.reintentos = 0;
    pantalla.mostrarCargando();
    // The same path as for the friends list, with another action; the reply method below passes
    // that action on again for resends.
    pedir(pedirLista(Constantes::ACCION_LISTAR_AMIGOS_VELANDOS),
          &AlertasNuevaPartida::recibirListaAmigosVelandosNuevaPartida);
}

void AlertasNuevaPartida::recibirListaAmigosVelandosNuevaPartida(eng::HttpClient*,
                                                                 const eng::HttpResponse* response) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    eng::Layer* panel = nullptr;
    if (!abrirAmigos(response, *usuario, Constantes::ACCION_LISTAR_AMIGOS_VELANDOS,
                     &AlertasNuevaPartida::recibirListaAmigosVelandosNuevaPartida, panel))
        return;
    eng::ui::ListView* lista = piezas::lista(panel, {480, 610}, {0, 90}, "listaUsuarios");
    listaUsuarios = lista;
    amigosListados.clear();

    const int total = usuario->countListaAmigosEncontrados();
    if (total == 0) {
        piezas::filaAviso(lista, Utilidades::obtenerCadenaIdioma("error_buscar_amigos"));
    } else {
        // The rows look like those of the friends dialog, but choosing one sends a notice instead
        // of creating a game, hence the separate handler.
        lista->setEventHandler([this](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
            selectedAmigoVelandosNuevaPartida(l, t);
        });
        for (int i = 0; i < total; ++i) {
            eng::RefPtr<Amigo> amigo = usuario->getListaAmigosEncontrados(i);
            amigosListados.push_back(amigo);
            piezas::fila(lista, amigo->nombre, i == total - 1);
        }
    }
    pantalla.ponerFondoAlerta();
}

// Asks for a notice to the chosen friend through pedirQuenbrix, not pedir. No game is created
// here, and the reply is not read as one. The guards are those of selectedAmigoNuevaPartida,
// except for the chat flag, as these rows have no chat button.
void AlertasNuevaPartida::selectedAmigoVelandosNuevaPartida(eng::ui::ListView* sender,
                                                            eng::ui::ListView::EventType tipo) {
    if (tipo != eng::ui::ListView::EventType::SelectionEnd) return;
    if (pantalla.hayCargando() || pantalla.alertaCerrandose()) return;
    const long indice = sender->getSelectedIndex();
    if (indice < 0 || indice >= static_cast<long>(amigosListados.size())) return;
    pantalla.marcarPopup(false);
    eng::log("select child end index = %ld", indice);
    pantalla.cerrarAlerta(CodigoCierre::Cancelar, 0.f);

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(idUsuarioGuardado());
    usuario->agregarEntero("idJugador2", amigosListados[static_cast<std::size_t>(indice)]->idUsuario);
    usuario->setAccion(Constantes::ACCION_AVISO_QUENBRIX);
    pedirQuenbrix(usuario->serialize(), &AlertasNuevaPartida::recibirAvisoAmigoQuenbrix);
}

void AlertasNuevaPartida::recibirAvisoAmigoQuenbrix(eng::HttpClient*, const eng::HttpResponse*) {
    // Whatever came back: the notice is the sibling product's business.
    pantalla.mostrarAlerta("avisado_amigo", "", "");
}

// --- random opponent and game type

void AlertasNuevaPartida::partidaAleatoria() {
    // A second tap while the menu is closing must not send a second request.
    if (pantalla.alertaCerrandose()) return;
    pantalla.cerrarAlerta(CodigoCierre::Cancelar);
    // The request goes out now: a refusal that comes back before the menu has
    // gone must still be able to show its alert.
    pantalla.marcarPopup(false);
    // The value comes from pulsarCheckTipoPartida and starts as 1, so a turn-based game is asked
    // for unless real-time was checked.
    if (tipoPartidaAleatoria == 1) {
        pantalla.mostrarCargando();
        auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
        usuario->setIdUsuario(idUsuarioGuardado());
        usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
        usuario->setAccion(Constantes::ACCION_PARTIDA_ALEATORIA);
        pedir(usuario->serialize(), &AlertasNuevaPartida::recibirNuevaPartida);
    } else if (tipoPartidaAleatoria == 2) {
        // A real-time game sends no request from here: the event tells whoever listens under that
        // name, and recibirNuevaPartida is not involved.
        eng::Director::getInstance()->getEventDispatcher().dispatchCustomEvent("partida_real_aleatoria");
        Utilidades::trackGoogleAnalytics("PARTIDA REAL");
    }
}

// Makes the two check boxes act as one choice. A node that is not the real-time box counts as
// turn-based, so callers should pass only these two, as tocarBoton does.
void AlertasNuevaPartida::pulsarCheckTipoPartida(eng::Node* check) {
    const bool tiempoReal = check == checkTiempoReal.get();
    tipoPartidaAleatoria = tiempoReal ? 2 : 1;
    eng::Sprite* pulsado = tiempoReal ? checkTiempoReal.get() : checkTurnos.get();
    eng::Sprite* otro = tiempoReal ? checkTurnos.get() : checkTiempoReal.get();
    if (pulsado) pulsado->setTexture("bt_check_on.png");
    if (otro) otro->setTexture("bt_check_off.png");
    // The choice is also stored, as a single yes or no for turn-based play: real-time writes
    // false, turns writes true.
    if (tiempoReal)
        BDLocal::setFalseForKey(BDLocal::BD_LOCAL_JUEGO_TURNOS);
    else
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_JUEGO_TURNOS);
}

// --- the game-creation reply

void AlertasNuevaPartida::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    // Shared by the games against a friend, a found user, a social friend and a random opponent,
    // which all show the loading sign before asking.
    pantalla.ocultarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        // A false return ends quietly here; only a thrown message is shown as an alert. Nothing is
        // resent, as a repeated request could create a second game.
        if (!Utilidades::recibirDatos(response, partidas.get(), true)) return;
    } catch (const char* mensaje) {
        pantalla.mostrarAlerta(mensaje, "", "");
        return;
    }
    eng::log("creada bien");
    // The object is held only until this method ends, so a receiver that wants it for longer needs
    // a reference of its own.
    pantalla.onNuevaPartida(partidas.get());
}

// --- the buttons on the frame's shared listener

bool AlertasNuevaPartida::tocarBoton(eng::Node* nodo) {
    // The menu rows do not open the next dialog themselves. Each one closes the menu with its own
    // code, because the methods that open the dialogs return at once while hayPopup is still true.
    if (nodo == btBuscar)
        buscarUsuariosNuevaPartida();
    else if (nodo == btAmigos)
        pantalla.cerrarAlerta(CodigoCierre::AmigosNuevaPartida);
    else if (nodo == btAmigosFB)
        pantalla.cerrarAlerta(CodigoCierre::AmigosFBNuevaPartida);
    else if (nodo == btAmigosVelandos)
        pantalla.cerrarAlerta(CodigoCierre::AmigosVelandosNuevaPartida);
    else if (nodo == btBuscarOponente)
        pantalla.cerrarAlerta(CodigoCierre::BuscarUsuariosNuevaPartida);
    else if (nodo == btAleatorio)
        partidaAleatoria();
    else if (nodo == checkTiempoReal || nodo == checkTurnos)
        pulsarCheckTipoPartida(nodo);
    else
        return false;
    // True means the node was one of these, not that something happened: a search for too short a
    // name also ends here.
    return true;
}

// Hands out the addresses of the handles, not the nodes, so the caller can empty them; they hold
// good only as long as this object lives. A new dialog handle has to be listed here to be let go
// with the rest.
void AlertasNuevaPartida::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    nodos.insert(nodos.end(), {&btAmigos, &btAmigosFB, &btAmigosVelandos, &btBuscarOponente, &btAleatorio,
                               &checkTiempoReal, &checkTurnos, &campoBuscar, &btBuscar, &listaUsuarios});
}
