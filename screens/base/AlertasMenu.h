#pragma once

#include <vector>

#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class Node;
}
class Alertas;

// The main menu, the settings menu and the game and notification settings,
// with what their check boxes and the logout do. Their rows are on the
// frame's menu listener, which hands them to `tocarMenu`.
class AlertasMenu : public FamiliaDialogos {
public:
    explicit AlertasMenu(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    void mostrarAlertaMenuPrincipal();
    void mostrarAlertaMenuPrincipalAjustes();
    void mostrarAlertaMenuPrincipalAjustesJuego();
    // The sound, hide-chat and notifications check boxes.
    void pulsarCheckAjuste(eng::Node* check);
    // The options under "receive notifications", asleep while it is off.
    void pulsarOpcionNotificacion(eng::Node* opcion);
    // Tells the Java side and removes every stored setting of the account.
    void cerrarSesion();

    // What a row of these menus does on the frame's menu listener; false
    // when `nodo` is none of them.
    bool tocarMenu(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // The labels and controls of the notification options, faded together.
    const std::vector<eng::WeakNode<eng::Node>>& grupoNotificacion() const { return m_grupoNotificacion; }

private:
    // Opens the finished games; the menu stays when that screen cannot be made.
    void irTerminadas();

    // The main menu.
    eng::WeakNode<eng::Sprite> btAjustes, btAmigosEnemigos, btEstadisticas, btTerminadas, btRanking,
        btFacebook, btTwitter;
    // The settings menu.
    eng::WeakNode<eng::Sprite> btUsuario, btJuego, btCerrarSesion;
    // The game and notification settings.
    eng::WeakNode<eng::Sprite> checkSonido, checkOcultarChat, checkRecibirNotis, checkNotisSonido,
        checkVibracion, checkLuminoso, checkAgrupar, checkCampana, btTono;
    std::vector<eng::WeakNode<eng::Node>> m_grupoNotificacion;
};
