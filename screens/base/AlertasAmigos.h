#pragma once

#include <vector>

#include "core/Amigo.h"
#include "eng/base/Ref.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
struct HttpResponse;
} // namespace eng

// The friends and enemies menu, the two lists with their row buttons, and the
// search by user name whose results are added with one tap. A row's chat and
// statistics buttons leave the user in the frame's `idUsuarioElegido`.
class AlertasAmigos : public FamiliaDialogos {
public:
    explicit AlertasAmigos(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    void mostrarAlertaAmigosEnemigos();
    void mostrarAlertaAmigos();
    void mostrarAlertaEnemigos();
    void mostrarAlertaBuscarUsuariosAmigosEnemigos();

    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // Which list the search adds to and goes back to: 0 friends, 1 enemies,
    // 2 friends, back to the new game's friends.
    int modoLista() const { return m_modoLista; }
    void elegirModoLista(int modo) { m_modoLista = modo; }
    // The users of the list shown.
    const std::vector<eng::RefPtr<Amigo>>& amigosListados() const { return m_amigosListados; }

private:
    void recibirListaAmigosEnemigos(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarUsuariosBuscadosAmigosEnemigos(eng::HttpClient* client, const eng::HttpResponse* response);
    void selectedAmigoEnemigo(eng::ui::ListView* sender, eng::ui::ListView::EventType eventType);

    eng::WeakNode<eng::Sprite> filaAniadirAmigoEnemigo;
    // The rows' buttons, told apart by the user's id in their tag.
    std::vector<eng::WeakNode<eng::Node>> botonesEliminar;
    std::vector<eng::WeakNode<eng::Node>> botonesChat;
    std::vector<eng::WeakNode<eng::Node>> botonesEstadis;
    // The search dialog, which the results come back to.
    eng::WeakNode<eng::Layer> panelBuscarAmigos;
    eng::WeakNode<eng::Sprite> btVolverBuscarAmigos;
    eng::WeakNode<eng::ui::EditBox> campoBuscar;
    eng::WeakNode<eng::Sprite> btBuscar;
    eng::WeakNode<eng::ui::ListView> listaUsuarios;
    int m_modoLista = 0;
    std::vector<eng::RefPtr<Amigo>> m_amigosListados;
};
