#pragma once

#include <map>
#include <string>

#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"

class PanelTablero;

// The solve panel of a board and its typing: a full keyboard fills the
// panel's closed tiles one by one in panel order, the last letter can be taken
// back, a check box marks the panel as wrong, and the accept button shows once
// every closed tile holds a typed letter.
class ResolverTablero {
public:
    eng::WeakNode<eng::Sprite> panelResolver;
    eng::WeakNode<eng::Sprite> btCancelarResolver;
    eng::WeakNode<eng::Label> txtCancelarResolver;
    eng::WeakNode<eng::Sprite> btAceptarResolver;
    eng::WeakNode<eng::Label> txtAceptarResolver;
    eng::WeakNode<eng::Sprite> checkPanelMal;
    std::map<char, eng::WeakNode<eng::Sprite>> teclasResolver;
    eng::WeakNode<eng::Sprite> teclaBorrar;

    // The panel on `pantalla`, hidden below the screen.
    void ponerPanelResolver(eng::Node* pantalla);
    // Shown for typing on `panel`: the accept button hidden, the box
    // unticked (`panelMal` cleared), the first closed tile waiting.
    void abrirResolver(PanelTablero& panel, bool& panelMal);
    // Hidden again, with everything typed taken back.
    void cerrarResolver(PanelTablero& panel);
    // The next tile to type on wobbles; false when every closed tile is typed.
    bool apuntarSiguiente(PanelTablero& panel);
    // A solve key: a letter not in `abiertas` fills the waiting tile; the
    // take-back key empties the last typed one. `quedanPorEscribir` says
    // whether a closed tile is still untyped.
    void teclear(eng::Node* tecla, PanelTablero& panel, bool& quedanPorEscribir, const std::string& abiertas);
    void borrarUltima(PanelTablero& panel);
    void borrarTodas(PanelTablero& panel);
    void pararVaiven(PanelTablero& panel);
    void marcarPanelMal(bool& panelMal);
    // The letter's key on the keyboard, dimmed.
    void atenuar(char c);

private:
    void mostrarAceptar(bool visible);
};
