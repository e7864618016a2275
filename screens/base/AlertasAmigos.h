#pragma once

#include <vector>

#include "core/Amigo.h"
#include "eng/base/Ref.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"
#include "screens/base/NodoDialogo.h"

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
    void nodosDeDialogo(std::vector<NodoDialogoBase*>& nodos);

    // Which list the search adds to and goes back to: 0 friends, 1 enemies,
    // 2 friends, back to the new game's friends.
    int modoLista = 0;
    // The users of the list shown.
    std::vector<eng::RefPtr<Amigo>> amigosListados;

private:
    void recibirListaAmigosEnemigos(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarUsuariosBuscadosAmigosEnemigos(eng::HttpClient* client, const eng::HttpResponse* response);
    void selectedAmigoEnemigo(eng::ui::ListView* sender, eng::ui::ListView::EventType eventType);

    NodoDialogo<eng::Sprite> filaAniadirAmigoEnemigo;
    // The rows' buttons, told apart by the user's id in their tag.
    std::vector<eng::RefPtr<eng::Node>> botonesEliminar;
    std::vector<eng::RefPtr<eng::Node>> botonesChat;
    std::vector<eng::RefPtr<eng::Node>> botonesEstadis;
    // The search dialog, which the results come back to.
    NodoDialogo<eng::Layer> panelBuscarAmigos;
    NodoDialogo<eng::Sprite> btVolverBuscarAmigos;
    NodoDialogo<eng::ui::EditBox> campoBuscar;
    NodoDialogo<eng::Sprite> btBuscar;
    NodoDialogo<eng::ui::ListView> listaUsuarios;
};
