// The friends and enemies menu, the two lists with their row buttons, and the
// search by user name whose results are added with one tap.
#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventListener.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/ui/Button.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/Alertas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

using piezas::idioma;
using piezas::imagen;

namespace {

// Only `modo` 1 asks for the enemies; every other value falls to the friends action. The search's
// mode 2 (friends, back to the new game) would therefore also give a friends request.
std::string pedirLista(int modo) {
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(piezas::idUsuarioGuardado());
    usuario->setAccion(modo == 1 ? Constantes::ACCION_LISTAR_ENEMIGOS : Constantes::ACCION_LISTAR_AMIGOS);
    return usuario->serialize();
}

// A request whose outcome is seen in the list fetched after it.
void mandarSinRespuesta(const char* accion, const char* miembro, int idOtro) {
    // The id travels under the member name the caller passes, because removals use "idJugador2"
    // while additions use "idNuevoEnemigo" or "idNuevoAmigo". No reply method is given, so callers
    // go straight on to close their dialog with a code that leads back to a list.
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdUsuario(piezas::idUsuarioGuardado());
    usuario->agregarEntero(miembro, idOtro);
    usuario->setAccion(accion);
    HacerPeticion::peticion(usuario->serialize());
}

// Shared by the fetched lists and the search results, so both keep the same size, place and node
// name.
eng::ui::ListView* nuevaLista(eng::Node* panel) {
    return piezas::lista(panel, {480, 510}, {0, 90}, "listaUsuarios");
}

// Compares addresses with what each weak handle yields now. An entry can yield null once its
// button is gone, so `nodo` must not be null or it would match such an entry.
bool contiene(const std::vector<eng::WeakNode<eng::Node>>& botones, const eng::Node* nodo) {
    for (const auto& b : botones)
        if (b.get() == nodo) return true;
    return false;
}

} // namespace

// --- the menu

void AlertasAmigos::mostrarAlertaAmigosEnemigos() {
    if (pantalla.hayPopup()) return;
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("amigos_enemigos"), 40, {240, 765});
    eng::Sprite* amigos =
        piezas::filaMenu(panel, "btListaAmigos", 650, "ico_ajustes_amigos.png", "lista_amigos");
    eng::Sprite* enemigos =
        piezas::filaMenu(panel, "btListaEnemigos", 550, "ico_enemigos.png", "lista_enemigos");
    imagen(panel, "pie.png", {240, 495});

    // The listener outlives this call, so it holds the rows weakly: once the dialog is gone the
    // comparisons simply fail instead of reading dead nodes.
    eng::WeakNode<eng::Node> filaAmigos(amigos), filaEnemigos(enemigos);
    // Taps here are taken whatever the loading indicator says.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, filaAmigos, filaEnemigos](eng::Touch* t, eng::Event* e) {
            eng::Node* nodo = piezas::tocado(t, e);
            if (!nodo) return false;
            // A row doesn't open its list directly. The popup flag raised above is still up, so
            // `mostrarAlertaAmigos` would return at its first line; closing with a code lets the
            // frame open the list afterwards.
            if (nodo == pantalla.btVolver())
                pantalla.cerrarAlerta(CodigoCierre::Cancelar);
            else if (nodo == filaAmigos.get())
                pantalla.cerrarAlerta(CodigoCierre::Amigos);
            else if (nodo == filaEnemigos.get())
                pantalla.cerrarAlerta(CodigoCierre::Enemigos);
            return true;
        }));
    pantalla.ponerListener(pantalla.btVolver(), listener.get());
    pantalla.ponerListener(amigos, listener.get());
    pantalla.ponerListener(enemigos, listener.get());
    pantalla.ponerFondoAlerta();
}

// --- the lists

void AlertasAmigos::mostrarAlertaAmigos() {
    // The popup flag is only checked here, not raised: the dialog is built when the reply arrives,
    // and the reply method checks the flag again.
    if (pantalla.hayPopup()) return;
    // The resend rule counts from this value, so failures left over from an earlier request would
    // otherwise use up this one's attempts.
    pantalla.reintentos = 0;
    pantalla.mostrarCargando();
    m_modoLista = 0;
    pedir(pedirLista(0), &AlertasAmigos::recibirListaAmigosEnemigos);
}

void AlertasAmigos::mostrarAlertaEnemigos() {
    if (pantalla.hayPopup()) return;
    pantalla.reintentos = 0;
    pantalla.mostrarCargando();
    // Set before the request goes out, because the reply method reads it to choose title, rows and
    // resend text, and the search opened from this list later reads it to know whom it adds.
    m_modoLista = 1;
    pedir(pedirLista(1), &AlertasAmigos::recibirListaAmigosEnemigos);
}

// Builds the list dialog from the reply. It leaves without one when `recibirDatos` returns false,
// when it throws (the only case that sends again) and when another dialog has come up meanwhile.
void AlertasAmigos::recibirListaAmigosEnemigos(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (!Utilidades::recibirDatos(response, usuario.get(), true)) return;
    } catch (const char*) {
        // With `reintentos` starting at 0 and a limit of 21, failures 1 to 21 each send the same
        // list request again to this method; the 22nd shows the alert with the reply's message.
        reenviarOAvisar(21, pedirLista(m_modoLista == 1 ? 1 : 0), &AlertasAmigos::recibirListaAmigosEnemigos,
                        usuario->getMensaje());
        return;
    }
    // One dialog at a time: a list that finds another dialog up is dropped.
    if (pantalla.hayPopup()) return;

    const bool enemigos = m_modoLista == 1;
    pantalla.marcarPopup(true);
    eng::Layer* panel =
        piezas::marco(pantalla, idioma(enemigos ? "lista_enemigos" : "lista_amigos"), 40, {260, 765});
    eng::Sprite* aniadir = imagen(panel, "sec.png", {240, 650}, "filaAniadir");
    if (aniadir) {
        imagen(aniadir, "ico_anadir.png", {55, 50});
        piezas::texto(aniadir, idioma(enemigos ? "aniadir_enemigo" : "aniadir_amigo"), 28, {300, 20},
                      piezas::izquierdaNegro({300, 100}));
    }
    // Kept as a member because the listener below recognises the tapped row by comparing with it.
    filaAniadirAmigoEnemigo = aniadir;

    // Made before any row exists. That works because it captures only `this` and looks the tapped
    // button up in the member vectors at the time of the tap, when the loop below has filled them.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listenerDialogo(pantalla, [this](eng::Node* nodo) {
            if (nodo == pantalla.btVolver()) {
                Utilidades::animacionBoton(nodo);
                pantalla.cerrarAlerta(CodigoCierre::Cancelar);
            } else if (nodo == filaAniadirAmigoEnemigo) {
                // `m_modoLista` stays as it is, and the search dialog relies on it to know which
                // list to add to and return to.
                pantalla.cerrarAlerta(CodigoCierre::BuscarAmigosEnemigos);
            } else if (contiene(botonesEliminar, nodo)) {
                Utilidades::animacionBoton(nodo);
                Sonidos::sonarPulsarBoton();
                eng::log("borrar el amigo enemigo %d", nodo->getTag());
                if (m_modoLista == 1) {
                    // The tag is the other user's id: the button of user 57 sends "idJugador2" =
                    // 57. Closing with this same list's code then asks for the list again, which
                    // shows the outcome.
                    mandarSinRespuesta(Constantes::ACCION_ELIMINAR_ENEMIGO, "idJugador2", nodo->getTag());
                    pantalla.cerrarAlerta(CodigoCierre::Enemigos, 0.2f, false);
                } else {
                    mandarSinRespuesta(Constantes::ACCION_ELIMINAR_AMIGO, "idJugador2", nodo->getTag());
                    pantalla.cerrarAlerta(CodigoCierre::Amigos, 0.2f, false);
                }
            } else if (contiene(botonesChat, nodo)) {
                Utilidades::animacionBoton(nodo);
                Sonidos::sonarPulsarBoton();
                eng::log("chat del amigo %d", nodo->getTag());
                // Must come before the close: the dialog that the Chat code leads to acts on the
                // user chosen here. The statistics branch below depends on the same order.
                pantalla.elegirUsuario(nodo->getTag());
                pantalla.cerrarAlerta(CodigoCierre::Chat, 0.2f, false);
            } else if (contiene(botonesEstadis, nodo)) {
                Utilidades::animacionBoton(nodo);
                Sonidos::sonarPulsarBoton();
                eng::log("estadis del amigo %d", nodo->getTag());
                pantalla.elegirUsuario(nodo->getTag());
                pantalla.cerrarAlerta(CodigoCierre::EstadisticasElegido, 0.2f, false);
            }
            return true;
        }));
    pantalla.ponerListener(pantalla.btVolver(), listener.get());
    pantalla.ponerListener(aniadir, listener.get());

    eng::ui::ListView* lista = nuevaLista(panel);
    // These vectors outlive the dialog, so they still hold the previous list. Without clearing
    // them, old users and dead button handles would pile up in front of the new ones.
    m_amigosListados.clear();
    botonesEliminar.clear();
    botonesChat.clear();
    botonesEstadis.clear();

    const int total =
        enemigos ? usuario->countListaEnemigosEncontrados() : usuario->countListaAmigosEncontrados();
    for (int i = 0; i < total; ++i) {
        eng::RefPtr<Amigo> amigo =
            enemigos ? usuario->getListaEnemigosEncontrados(i) : usuario->getListaAmigosEncontrados(i);
        // Stored before the row is made, so `amigosListados` has every user of the reply even if a
        // row could not be created.
        m_amigosListados.push_back(amigo);
        eng::ui::Button* fila = piezas::filaLista(lista);
        if (!fila) continue;
        // Up to the statistics button (x 298) of a friend's row.
        piezas::encajar(piezas::texto(fila, amigo->nombre, 28, {200, 20}, piezas::izquierdaNegro({300, 60})),
                        enemigos ? 0.f : 244.f);
        // The foot goes under the last row only: with 5 users that is i = 4. With none the loop
        // doesn't run and the list stays empty.
        if (i == total - 1) imagen(fila, "pie.png", {240, -6});
        // Adds one row button. Two things identify it later: the vector it is put in says what the
        // button does, and its tag says to whom. If the image can't be made, there is neither a
        // button nor an entry.
        auto boton = [&](const char* fichero, const char* nombre, float x,
                         std::vector<eng::WeakNode<eng::Node>>& v) {
            eng::Sprite* b = imagen(fila, fichero, {x, 35}, nombre);
            if (!b) return;
            b->setTag(amigo->idUsuario);
            pantalla.ponerListener(b, listener.get());
            v.emplace_back(b);
        };
        // Buttons run from right to left, 60 apart: remove at 440, chat at 380, statistics at 320.
        // Enemies get only the first, so their other two vectors stay empty.
        boton("bt_cancel.png", "btEliminar", 440, botonesEliminar);
        if (!enemigos) {
            boton("bt_chat_off.png", "btChat", 380, botonesChat);
            boton("bt_estadis.png", "btEstadis", 320, botonesEstadis);
        }
    }
    pantalla.ponerFondoAlerta();
}

// --- the search

void AlertasAmigos::mostrarAlertaBuscarUsuariosAmigosEnemigos() {
    // Doesn't touch `m_modoLista`: whoever leads here must have left it at the list the search is
    // for.
    if (pantalla.hayPopup()) return;
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("buscar_usu"), 32, {260, 765});
    panelBuscarAmigos = panel;
    // The back button leads back to a list here, not to the screen.
    btVolverBuscarAmigos = pantalla.btVolver();
    if (eng::Sprite* atras = btVolverBuscarAmigos.get()) atras->setName("btVolverBuscar");
    soltarBtVolver();

    eng::ui::EditBox* campo = nullptr;
    eng::Sprite* buscar = nullptr;
    // `filaBuscar` fills both pointers through its reference parameters; they are kept only when
    // it reports success.
    if (piezas::filaBuscar(panel, "filaBuscar", campo, buscar)) {
        campoBuscar = campo;
        // Only this dialog's listener is on it.
        btBuscar = buscar;
    }

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listenerDialogo(pantalla, [this](eng::Node* nodo) {
            if (nodo == btVolverBuscarAmigos) {
                Utilidades::animacionBoton(nodo);
                // Mode 2 goes back to the new game's friends, 1 to the enemies, and anything else
                // to the friends.
                pantalla.cerrarAlerta(m_modoLista == 2   ? CodigoCierre::AmigosNuevaPartida
                                      : m_modoLista == 1 ? CodigoCierre::Enemigos
                                                         : CodigoCierre::Amigos);
            } else if (nodo == btBuscar) {
                // If the box is gone the name is empty, and the length check below ends the
                // search.
                std::string nombre = campoBuscar.get() ? campoBuscar->getText() : std::string();
                Utilidades::trim(nombre);
                // Checked after trimming, so " ab " counts as 2 and is ignored while "ana" is
                // searched. The tap is still taken, and earlier results stay on show.
                if (nombre.size() <= 2) return true;
                if (eng::ui::ListView* anterior = listaUsuarios.get())
                    anterior->removeFromParentAndCleanup(true);
                // The old results go before the request is sent, so nobody can pick a user from
                // the previous search while the new one is pending.
                listaUsuarios.reset();
                pantalla.mostrarCargando();
                Sonidos::sonarPulsarBoton();
                auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
                usuario->setNombre(nombre.c_str());
                usuario->setIdUsuario(piezas::idUsuarioGuardado());
                usuario->setAccion(Constantes::ACCION_BUSCAR_POSIBLES_AMIGOS);
                pedir(usuario->serialize(), &AlertasAmigos::mostrarUsuariosBuscadosAmigosEnemigos);
            }
            return true;
        }));
    pantalla.ponerListener(btVolverBuscarAmigos, listener.get());
    pantalla.ponerListener(btBuscar, listener.get());
    pantalla.ponerFondoAlerta();
}

// Unlike the lists' reply method, this one fills a dialog that is already open and never sends
// again: a false return and an exception both end as one error row.
void AlertasAmigos::mostrarUsuariosBuscadosAmigosEnemigos(eng::HttpClient*,
                                                          const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    eng::Layer* panel = panelBuscarAmigos.get();
    // The search dialog is gone, or going: its results have nowhere to show.
    if (!panel || panel != pantalla.panelAlerta() || pantalla.alertaCerrandose()) return;
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    bool correcto = false;
    try {
        correcto = Utilidades::recibirDatos(response, usuario.get(), true);
    } catch (const char*) { correcto = false; }
    // A list may have been put up since the search was sent; removing it keeps two from lying on
    // top of each other.
    if (eng::ui::ListView* anterior = listaUsuarios.get()) anterior->removeFromParentAndCleanup(true);
    pantalla.marcarPopup(true);
    eng::ui::ListView* lista = nuevaLista(panel);
    listaUsuarios = lista;
    // Leaves before the event handler is set, so tapping the error row adds nobody.
    if (!correcto) {
        if (eng::ui::Button* fila = piezas::filaLista(lista))
            piezas::texto(
                fila, idioma("error_buscar_usuario"), 28, {240, 20},
                piezas::Estilo{
                    {480, 60}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, piezas::NEGRO});
        return;
    }
    lista->setEventHandler(
        [this](eng::ui::ListView* l, eng::ui::ListView::EventType tipo) { selectedAmigoEnemigo(l, tipo); });
    const int total = usuario->countListaUsuariosEncontrados();
    for (int i = 0; i < total; ++i) {
        eng::RefPtr<Amigo> encontrado = usuario->getListaUsuariosEncontrados(i);
        eng::ui::Button* fila = piezas::filaLista(lista);
        if (!fila) continue;
        // `selectedAmigoEnemigo` reads the id back from this tag; the row carries nothing else
        // that identifies the user.
        fila->setTag(encontrado->idUsuario);
        piezas::encajar(
            piezas::texto(fila, encontrado->nombre, 28, {240, 20}, piezas::izquierdaNegro({300, 60})));
        if (i == total - 1) imagen(fila, "pie.png", {240, -5});
    }
}

void AlertasAmigos::selectedAmigoEnemigo(eng::ui::ListView* sender, eng::ui::ListView::EventType eventType) {
    // A tap brings more than one kind of event; acting on the end of the selection alone sends one
    // request per choice.
    if (eventType != eng::ui::ListView::EventType::SelectionEnd || !sender) return;
    // A second tap while the first choice closes the dialog adds nobody twice.
    if (pantalla.alertaCerrandose()) return;
    eng::Node* fila = sender->getSelectedItem();
    if (!fila) return;
    const int id = fila->getTag();
    eng::log("id amigo enemigo %d", id);
    // The mode decides the action, the member name and the way back. User 42 chosen in mode 2 is
    // sent as "idNuevoAmigo" = 42 and returns to the new game's friends; in mode 1 it is sent as
    // "idNuevoEnemigo" and returns to the enemies.
    if (m_modoLista == 1) {
        mandarSinRespuesta(Constantes::ACCION_NUEVO_ENEMIGO, "idNuevoEnemigo", id);
        pantalla.cerrarAlerta(CodigoCierre::Enemigos);
    } else if (m_modoLista == 2) {
        mandarSinRespuesta(Constantes::ACCION_NUEVO_AMIGO, "idNuevoAmigo", id);
        pantalla.cerrarAlerta(CodigoCierre::AmigosNuevaPartida, 0.8f, false);
    } else {
        mandarSinRespuesta(Constantes::ACCION_NUEVO_AMIGO, "idNuevoAmigo", id);
        pantalla.cerrarAlerta(CodigoCierre::Amigos);
    }
}

void AlertasAmigos::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    // The frame receives the addresses of the members themselves, so it can reset them. The row
    // button vectors are not among them: they are emptied when the next list is built.
    nodos.insert(nodos.end(), {&listaUsuarios, &campoBuscar, &btBuscar});
}
