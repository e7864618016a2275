#pragma once

#include <string>
#include <vector>

#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/ui/EditBox.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
struct HttpResponse;
} // namespace eng

// Account settings: a guest becomes a registered user; a registered user
// changes the name and e-mail, or the password. The forms' buttons are on
// the frame's menu listener, which hands them to `tocarMenu`.
class AlertasCuenta : public FamiliaDialogos {
public:
    explicit AlertasCuenta(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    // The guest's form or the registered user's two forms.
    void mostrarAlertaMenuPrincipalAjustesUsuario();
    // What the forms' accept buttons send, once their boxes are filled right.
    void mandarCambioInvitadoPorUsuarioServidor();
    void mandarUsuarioServidor();
    void mandarCambioClaveServidor();
    // Shows or hides the forms' input boxes, which draw above every layer.
    void mostrarCamposAjustes(bool visibles);

    // What a form button does on the frame's menu listener; false when
    // `nodo` is none of them. They wait while the settings-error popup shows.
    bool tocarMenu(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

private:
    void repuestaCambioInvitadoPorUsuarioServidor(eng::HttpClient* client, const eng::HttpResponse* response);
    void repuestaUsuarioServidor(eng::HttpClient* client, const eng::HttpResponse* response);
    void repuestaCambioClaveServidor(eng::HttpClient* client, const eng::HttpResponse* response);

    // The panel of the dialog, which a guest's accepted change closes.
    eng::WeakNode<eng::Layer> panelCuenta;
    eng::WeakNode<eng::Sprite> btCambiarClave, btCambiarUsuario, btInvitadoUsuario;
    eng::WeakNode<eng::ui::EditBox> campoNombreUsuario, campoClaveNueva, campoRepetirClave, campoCorreo,
        campoClave, campoClaveAnterior;
    // What the forms sent, stored once the server accepts it.
    std::string nombreEnviado, correoEnviado;
};
