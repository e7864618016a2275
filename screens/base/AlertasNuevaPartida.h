#pragma once

#include <vector>

#include "core/Amigo.h"
#include "eng/base/Ref.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/storage/Value.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
class Ref;
struct HttpResponse;
} // namespace eng
class Usuario;

// The new-game menu and the dialogs it leads to for friends, social-network
// friends, users found by name and sibling-product friends; the random
// opponent and the game-creation reply, which goes to the screen's
// `onNuevaPartida`. The menu's rows and the search button are on the frame's
// shared listener, which hands them to `tocarBoton`.
class AlertasNuevaPartida : public FamiliaDialogos {
public:
    explicit AlertasNuevaPartida(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    void mostrarAlertaNuevaPartida();
    void mostrarAlertaAmigosNuevaPartida();
    // The social friends come from the Java side, which needs a social log-in first.
    void mostrarAlertaAmigosFBNuevaPartida();
    void mostrarAlertaBuscarUsuariosNuevaPartida();
    void mostrarAlertaAmigosVelandosNuevaPartida();
    // The search dialog's button: the users named like the box says.
    void buscarUsuariosNuevaPartida();
    // A game against anyone, turn-based or real-time as the check boxes say.
    void partidaAleatoria();
    void pulsarCheckTipoPartida(eng::Node* check);

    // What the menu's rows and the search button do on the frame's shared
    // listener; false when `nodo` is none of them.
    bool tocarBoton(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // The chat buttons of the friends' rows, told apart by the user's id in their tag.
    const std::vector<eng::WeakNode<eng::Node>>& botonesChat() const { return m_botonesChat; }

private:
    // Reads the reply to a friends list ask of `accion` into `usuario`; a
    // reply that cannot be read asks again through `metodo` (up to 21 times).
    // The panel of the friends dialog goes in `panel`; false when there is
    // nothing to show: a refusal, a resend, or another dialog already up.
    bool abrirAmigos(const eng::HttpResponse* response, Usuario& usuario, const char* accion,
                     Respuesta<AlertasNuevaPartida> metodo, eng::Layer*& panel);
    void recibirListaAmigosNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirListaAmigosVelandosNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarUsuariosBuscados(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirListaAmigosFBNuevaPartida(eng::Ref* nodo, const eng::Value& valor);
    void selectedAmigoNuevaPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType tipo);
    void selectedAmigoFBNuevaPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType tipo);
    void selectedAmigoVelandosNuevaPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType tipo);
    void recibirNuevaPartida(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirAvisoAmigoQuenbrix(eng::HttpClient* client, const eng::HttpResponse* response);

    // The menu.
    eng::WeakNode<eng::Sprite> btAmigos, btAmigosFB, btAmigosVelandos, btBuscarOponente, btAleatorio,
        checkTiempoReal, checkTurnos;
    // 1 turn-based, 2 real-time.
    int tipoPartidaAleatoria = 1;
    // The search.
    eng::WeakNode<eng::ui::EditBox> campoBuscar;
    eng::WeakNode<eng::Sprite> btBuscar;
    // The list shown, of friends, social friends, sibling-product friends or users found.
    eng::WeakNode<eng::ui::ListView> listaUsuarios;
    std::vector<eng::RefPtr<Amigo>> amigosListados;
    eng::WeakNode<eng::Sprite> filaAniadirAmigo;
    // A row's chat button was tapped: the row's own choice is not made.
    bool pulsadoBotonFila = false;
    std::vector<eng::WeakNode<eng::Node>> m_botonesChat;
};
