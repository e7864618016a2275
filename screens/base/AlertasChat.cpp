// The chat with one other user: polls the conversation every 5 s while open,
// sends the player's comments (resending a failed one from a stored copy) and
// reports the other user as a nuisance.
#include <string>

#include "core/BDLocal.h"
#include "core/ComentarioChat.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/PublicidadAdmob.h"
#include "core/ReglasLectura.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventListener.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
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

// Holds the whole serialized request of the last comment, ready to be sent again as it is. An
// empty text means that nothing is waiting.
constexpr const char* CHAT_LOCAL_DATOS = "CHAT_LOCAL_DATOS";
// Names the repeating poll; `schedule` and `unschedule` must use the same name or the poll would
// go on after the chat is left.
constexpr const char* PEDIR_CHAT = "pedirChat";

std::string textoDe(const ComentarioChat& c, const char* miembro) {
    return ReglasLectura::texto(ReglasLectura::miembro(c.getDocument(), miembro));
}

} // namespace

// The conversation number is copied when the request leaves, not read when the reply comes. That
// difference lets `respuestaChat` recognise a reply to a conversation that has since been
// replaced.
void AlertasChat::enviarChat(const std::string& cuerpo, bool llevaComentario) {
    const int sesion = sesionChat;
    pedir(cuerpo, [this, sesion, llevaComentario](eng::HttpClient*, const eng::HttpResponse* r) {
        respuestaChat(r, sesion, llevaComentario);
    });
}

// Takes the replies to polls and to comments alike. It drops those of another conversation,
// resends the stored comment after an exception, and otherwise adds the entries not yet in the
// list.
void AlertasChat::respuestaChat(const eng::HttpResponse* response, int sesion, bool llevaComentario) {
    pantalla.ocultarCargando();
    // The chat was left, or this reply belongs to a conversation shown before.
    if (!m_listaChatActiva || sesion != sesionChat) return;
    auto registro = eng::RefPtr<ComentarioChat>::adopt(new ComentarioChat());
    try {
        // A false result ends here without a resend: only a thrown `const char*` leads to the
        // stored copy.
        if (!Utilidades::recibirDatos(response, registro.get(), true)) return;
    } catch (const char*) {
        const std::string guardado = BDLocal::getStringForKey(CHAT_LOCAL_DATOS);
        // Counting from 0, the values 0 to 20 pass, which makes 21 resends in a row; the next
        // failure drops the copy and resets the count. A failed poll comes through here too, and
        // resends a comment still waiting.
        if (reintentosChat <= 20 && !guardado.empty()) {
            ++reintentosChat;
            enviarChat(guardado, true);
        } else {
            reintentosChat = 0;
            BDLocal::setStringForKey(CHAT_LOCAL_DATOS, "");
        }
        return;
    }
    // The server has the comment: sending it again would post it twice.
    if (llevaComentario) BDLocal::setStringForKey(CHAT_LOCAL_DATOS, "");

    const int yo = BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO);
    // Walks from the last entry to the first because bubbles are appended at the bottom. With
    // entries 0, 1 and 2 the order added is 2, 1, 0, so entry 0 ends lowest.
    for (int i = registro->countListaComentarios() - 1; i >= 0; --i) {
        eng::RefPtr<ComentarioChat> entrada = registro->getListaComentarios(i);
        const std::string idChat = textoDe(*entrada, "idChat");
        bool yaMostrado = false;
        // A reply may repeat entries that are already on show. Each bubble carries its `idChat` as
        // user data, and a match there skips the entry; without this the conversation would be
        // appended again at each poll.
        if (listaChat) {
            for (eng::Node* fila : listaChat->getItems()) {
                const std::string* id = fila->getUserData<std::string>();
                if (id && *id == idChat) {
                    yaMostrado = true;
                    break;
                }
            }
        }
        if (yaMostrado) continue;
        const bool mio = entrada->getIdUsuario() == yo;
        ponerChatEnLista(mio, textoDe(*entrada, "texto").c_str(), idChat.c_str(), "");
    }
}

// Opens a conversation. The order matters: the number, the open flags, the chosen user and the
// list must be in place before the first poll, because the poll and its reply read them.
void AlertasChat::mostrarChat(int idAmigo) {
    if (pantalla.hayPopup()) return;
    // A comment left over from an earlier conversation must not be resent by a failure in this
    // one.
    BDLocal::setStringForKey(CHAT_LOCAL_DATOS, "");
    PublicidadAdmob::quitarPublicidadBanner();
    pantalla.listenerTocarBt();
    pantalla.marcarPopup(true);
    m_chatAbierto = true;
    // From here on, replies still on their way to the previous conversation no longer match and
    // are dropped.
    const int sesion = ++sesionChat;
    reintentosChat = 0;

    pantalla.crearFondoAlerta(220);
    eng::Layer* panel = pantalla.panelAlerta();
    imagen(panel, "fondo.jpg", {240, 400});
    imagen(panel, "cabecera.jpg", {240, 762});
    piezas::texto(panel, idioma("Chat"), 36, {240, 760});
    btVolverChat = imagen(panel, "ico_volver.png", {40, 762}, "btVolverChat");
    btMeMolesta = imagen(panel, "chat_molestar.png", {440, 762}, "btMeMolesta");

    eng::ui::EditBox* campo = Utilidades::campoInput("", {240, 35}, {480, 70}, 100, 0);
    if (campo) {
        campo->setName("campoChat");
        campo->setReturnType(eng::ui::EditBox::ReturnType::Send);
        campo->setDelegate(this);
        panel->addChild(campo);
    }
    campoChat = campo;

    // Polls, comments and the report all read the other user back from the frame, so this comes
    // before `pedirChat`.
    pantalla.elegirUsuario(idAmigo);
    m_listaChatActiva = true;
    eng::ui::ListView* lista = eng::ui::ListView::create();
    lista->setName("listaChat");
    lista->setContentSize({480, 650});
    lista->setPosition(0, 70);
    panel->addChild(lista);
    listaChat = lista;
    m_altoChat = 0;

    // The first poll goes out at once; the scheduled one would leave the list empty for 5 seconds.
    pedirChat(0.f);
    pantalla.schedule([this](float dt) { pedirChat(dt); }, 5.0f, PEDIR_CHAT);

    // However the dialog goes (its back button, the back key, another close),
    // the chat is left with it: no polls for a conversation no one sees.
    eng::WeakRef<Alertas> debil(&pantalla);
    // The tests run in this order: the frame must still exist before the members are read. The
    // number keeps the cleanup of an old dialog from closing a newer chat, and `m_chatAbierto`
    // skips the work when the back button has already done it.
    piezas::AlLimpiar::poner(pantalla.fondoAlerta(), [this, debil, sesion] {
        if (debil.get() && sesionChat == sesion && m_chatAbierto) salirChat();
    });

    pantalla.ponerListener(btVolverChat, listenerBotones());
    pantalla.ponerListener(btMeMolesta, listenerBotones());
    pantalla.ponerFondoAlerta();
    pantalla.mostrarCargando();
}

// Asks for the conversation with the frame's chosen user. The time argument is there for the
// scheduler and is not used; a call after the chat is left sends nothing.
void AlertasChat::pedirChat(float) {
    if (!m_chatAbierto) return;
    auto chat = eng::RefPtr<ComentarioChat>::adopt(new ComentarioChat());
    chat->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    chat->agregarEntero("idAmigo", pantalla.idUsuarioElegido());
    chat->setAccion(Constantes::ACCION_MOSTRAR_CHAT_NUEVO);
    // The resend count starts afresh with each poll, so its bound applies to the failures between
    // two polls.
    reintentosChat = 0;
    enviarChat(chat->serialize(), false);
}

// Passes the current number, so the conversation check always agrees here and only a chat already
// left drops the reply.
void AlertasChat::recibirChat(eng::HttpClient*, const eng::HttpResponse* response) {
    respuestaChat(response, sesionChat, false);
}

// Appends one bubble and makes the scrollable area taller. The name goes in front of the other
// user's text only, and not when it is null or empty; a null text shows as an empty bubble.
void AlertasChat::ponerChatEnLista(bool mio, const char* texto, const char* idChat, const char* jugador) {
    if (!listaChat) return;
    std::string mostrado = texto ? texto : "";
    if (!mio && jugador && *jugador) mostrado = std::string(jugador) + ": " + mostrado;

    // The length is in bytes, so an accented letter in UTF-8 counts as two. 14 bytes take picture
    // 1 and 15 take picture 2; up to 54 the row adds 60 points, from 55 to 79 it adds 140, and
    // from 80 on the starting values 5 and 180 stay.
    const std::size_t largo = mostrado.size();
    int burbuja = 5;
    int alto = 180;
    if (largo <= 14) {
        burbuja = 1;
        alto = 60;
    } else if (largo <= 29) {
        burbuja = 2;
        alto = 60;
    } else if (largo <= 54) {
        burbuja = 3;
        alto = 60;
    } else if (largo <= 79) {
        burbuja = 4;
        alto = 140;
    }
    m_altoChat += alto;
    const std::string imagenBurbuja =
        std::string(mio ? "chat_mio_" : "chat_otro_") + std::to_string(burbuja) + ".png";
    eng::ui::Button* fila = eng::ui::Button::create(imagenBurbuja);
    if (fila) {
        fila->setName(mio ? "burbujaMia" : "burbujaOtro");
        fila->setZoomScale(0.f);
        // The text keeps inside its bubble, whose picture leaves 4 points above and below.
        const float altoBurbuja = fila->getContentSize().height;
        piezas::encajar(
            piezas::texto(fila, mostrado, 26, {240, altoBurbuja / 2.f},
                          piezas::Estilo{{440, altoBurbuja - 8.f},
                                         mio ? eng::TextHAlignment::Right : eng::TextHAlignment::Left,
                                         eng::TextVAlignment::Center,
                                         piezas::NEGRO}),
            0, 12);
        fila->setPosition(240, 0);
        // Must stay a `std::string`: `respuestaChat` asks for that type when it looks for entries
        // already shown.
        fila->setUserData(std::string(idChat ? idChat : ""));
        listaChat->pushBackItem(fila);
    }
    if (m_altoChat < 800) m_altoChat = 800;
    listaChat->setInnerContainerSize({480, static_cast<float>(m_altoChat)});
}

// Ignores a null box and any box other than the chat's own.
void AlertasChat::editBoxReturn(eng::ui::EditBox* box) {
    if (box && box == campoChat.get()) guardarChat(box->getText());
}

// A comment of nothing but blanks is ignored. The rest becomes a request, is stored, and is sent.
void AlertasChat::guardarChat(const std::string& texto) {
    std::string comentario = texto;
    Utilidades::trim(comentario);
    if (comentario.empty()) return;
    auto chat = eng::RefPtr<ComentarioChat>::adopt(new ComentarioChat());
    chat->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    chat->agregarTexto("texto", comentario.c_str());
    chat->agregarEntero("esMio", 1);
    chat->agregarEntero("idAmigo", pantalla.idUsuarioElegido());
    chat->setAccion(Constantes::ACCION_GUARDAR_CHAT_NUEVO);
    const std::string cuerpo = chat->serialize();
    // Stored before sending, since the failure path of the reply reads the copy. There is room for
    // one: a new comment replaces one still waiting.
    BDLocal::setStringForKey(CHAT_LOCAL_DATOS, cuerpo);
    reintentosChat = 0;
    enviarChat(cuerpo, true);
    // The box is emptied without waiting for the reply; until then the text lives on in the stored
    // copy.
    if (eng::ui::EditBox* campo = campoChat.get()) campo->setText("");
}

// Ends the polling and lets go of the list, but closes no dialog: that is up to the caller. With
// `m_listaChatActiva` down, a late reply is dropped even though the conversation number has not
// changed.
void AlertasChat::salirChat() {
    m_chatAbierto = false;
    pantalla.unschedule(PEDIR_CHAT);
    listaChat = nullptr;
    m_listaChatActiva = false;
}

// Puts a dark layer over the chat with two buttons that share one listener. The flag stops a
// second question from being stacked on the first, and comes down when either button is tapped.
void AlertasChat::mostrarAlertaMeMolesta() {
    if (m_hayPopupMeMolesta) return;
    m_hayPopupMeMolesta = true;
    // Input boxes draw above every layer: it would cover the popup.
    if (eng::ui::EditBox* campo = campoChat.get()) campo->setVisible(false);

    const eng::Size tam = eng::Director::getInstance()->getVisibleSize();
    auto* capa = eng::LayerColor::create(eng::Color4B(0, 0, 0, 230), tam.width, tam.height);
    capa->setName("capaMeMolesta");
    auto* interior = eng::Layer::create();
    interior->setPosition(0, 0);
    capa->addChild(interior);
    capaMeMolesta = capa;

    piezas::texto(interior, idioma("atencion"), 40, {240, 750});
    piezas::texto(interior, idioma("me_molesta"), 26, {240, 520}, piezas::Estilo{{420, 300}});
    imagen(interior, "alerta_nuevo_enemigo.png", {240, 400});
    eng::Sprite* aceptar = imagen(interior, "bt_verde.png", {130, 200}, "btAceptarMeMolesta");
    piezas::texto(interior, idioma("aceptar"), 36, {130, 210});
    eng::Sprite* cancelar = imagen(interior, "bt_rojo.png", {350, 200}, "btCancelarMeMolesta");
    piezas::texto(interior, idioma("cancelar"), 36, {350, 210});

    // Held weakly, so that the listener does not keep alive the very button it is attached to.
    eng::WeakNode<eng::Node> verde(aceptar);
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener(
        piezas::listener([this, verde](eng::Touch* t, eng::Event* e) {
            eng::Node* nodo = piezas::tocado(t, e);
            if (!nodo) return false;
            // Decided before the layer is removed: afterwards the weak handle may be empty and the
            // comparison would fail.
            const bool denunciar = nodo == verde.get();
            Sonidos::sonarPulsarBoton();
            if (eng::ui::EditBox* campo = campoChat.get()) campo->setVisible(true);
            m_hayPopupMeMolesta = false;
            if (eng::LayerColor* c = capaMeMolesta.get()) {
                eng::RefPtr<eng::Node> guarda(c); // the listener's own node goes with it
                c->removeFromParentAndCleanup(true);
            }
            if (denunciar) {
                // Sent with no reply handler: the question is already gone and the chat stays open
                // whatever the outcome.
                auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
                usuario->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
                usuario->agregarEntero("idJugador2", pantalla.idUsuarioElegido());
                usuario->setAccion(Constantes::ACCION_ME_MOLESTA);
                HacerPeticion::peticion(usuario->serialize());
            }
            return true;
        }));
    pantalla.ponerListener(aceptar, listener.get());
    pantalla.ponerListener(cancelar, listener.get());
    pantalla.addChild(capa, Alertas::Z_ALERTA);
}

// --- the buttons on the frame's shared listener

bool AlertasChat::tocarBoton(eng::Node* nodo) {
    // The open flag makes a second tap on the back button, while the dialog closes, count as not
    // handled. `salirChat` runs before the close, so the cleanup set in `mostrarChat` finds
    // nothing left to do.
    if (nodo == btVolverChat && m_chatAbierto) {
        salirChat();
        pantalla.cerrarAlerta(CodigoCierre::Cancelar);
        PublicidadAdmob::ponerVisibleBanner();
    } else if (nodo == btMeMolesta && nodo->isVisible()) {
        Sonidos::sonarPulsarBoton();
        mostrarAlertaMeMolesta();
    } else {
        return false;
    }
    return true;
}

// Hands out the addresses of members, which are valid as long as this object lives. `listaChat` is
// not among them because `salirChat` lets go of it.
void AlertasChat::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    nodos.insert(nodos.end(), {&campoChat, &btVolverChat, &btMeMolesta});
}
