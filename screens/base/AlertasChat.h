#pragma once

#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/EditBoxDelegate.h"
#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
struct HttpResponse;
} // namespace eng

// The chat with one other user: polls the conversation every 5 s while open,
// sends the player's comments (resending a failed one from a stored copy) and
// reports the other user as a nuisance. The user is the frame's
// `idUsuarioElegido`. Its back and report buttons are on the frame's shared
// listener, which hands them to `tocarBoton`.
class AlertasChat : public FamiliaDialogos, public eng::ui::EditBoxDelegate {
public:
    explicit AlertasChat(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    // The conversation with `idAmigo` (CodigoCierre::Chat opens it through the frame).
    void mostrarChat(int idAmigo);
    // One poll of the open conversation.
    void pedirChat(float dt);
    void recibirChat(eng::HttpClient* client, const eng::HttpResponse* response);
    void ponerChatEnLista(bool mio, const char* texto, const char* idChat, const char* jugador);
    // Sends a comment, keeping a copy until the server has it.
    void guardarChat(const std::string& texto);
    // The comment box's send key.
    void editBoxReturn(eng::ui::EditBox* box) override;
    // The conversation is left: no more polls, no more replies shown.
    void salirChat();
    // The question before reporting the other user.
    void mostrarAlertaMeMolesta();

    // What the chat's buttons do on the frame's shared listener; false when
    // `nodo` is none of them.
    bool tocarBoton(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    bool chatAbierto() const { return m_chatAbierto; }
    // Replies are shown while it is up.
    bool listaChatActiva() const { return m_listaChatActiva; }
    // The height of the conversation's bubbles, at least a screen.
    int altoChat() const { return m_altoChat; }
    // Up while the report question shows: the dialogs' buttons wait.
    bool hayPopupMeMolesta() const { return m_hayPopupMeMolesta; }

private:
    // Sends a chat request whose reply is read for the conversation shown
    // now. `llevaComentario`: the body is a comment, whose stored copy goes
    // once the server has taken it.
    void enviarChat(const std::string& cuerpo, bool llevaComentario);
    void respuestaChat(const eng::HttpResponse* response, int sesion, bool llevaComentario);

    eng::WeakNode<eng::ui::EditBox> campoChat;
    eng::WeakNode<eng::ui::ListView> listaChat;
    eng::WeakNode<eng::Sprite> btVolverChat;
    eng::WeakNode<eng::Sprite> btMeMolesta;
    eng::WeakNode<eng::LayerColor> capaMeMolesta;
    // The chat keeps its own resend count so that its polls never reset the
    // bound of the screen's other requests.
    int reintentosChat = 0;
    // Counts the conversations opened: a reply meant for an earlier one is dropped.
    int sesionChat = 0;
    bool m_chatAbierto = false;
    bool m_listaChatActiva = false;
    int m_altoChat = 0;
    bool m_hayPopupMeMolesta = false;
};
