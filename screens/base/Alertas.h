#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Amigo.h"
#include "core/HacerPeticion.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/input/EventListener.h"
#include "eng/media/Sprite.h"
#include "eng/net/HttpClient.h"
#include "eng/net/HttpResponse.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/AlertasAmigos.h"
#include "screens/base/AlertasAvisos.h"
#include "screens/base/AlertasCategoria.h"
#include "screens/base/AlertasChat.h"
#include "screens/base/AlertasCuenta.h"
#include "screens/base/AlertasEstadis.h"
#include "screens/base/AlertasFB.h"
#include "screens/base/AlertasMenu.h"
#include "screens/base/AlertasNuevaPartida.h"
#include "screens/base/CodigoCierre.h"
#include "screens/base/PantallaBase.h"

namespace eng {
class Event;
class Label;
class Touch;
} // namespace eng
class Partidas;

// The dialog frame of every screen. A dialog is a group of the screen's own
// child nodes: a dim full-screen colour layer (`fondoAlerta`) holding a plain
// layer (`panelAlerta`) with the content. One dialog is shown at a time; the
// loading indicator can cover the screen besides. Dialog buttons close their
// dialog after 0.2 s with a close code, which `ocultarAlerta` turns into a
// call of the screen's callbacks or into the next dialog.
//
// The dialogs themselves are in families of their own (AlertasAvisos,
// AlertasMenu, ...), reached through `avisos()`, `menus()`... Each family
// keeps its nodes and state and reaches the frame through the public part
// below and the few operations FamiliaDialogos gives it; the frame hands the
// buttons on its two shared listeners to the family they belong to. The
// frame's own state is private: screens read it and change it through the
// named operations.
class Alertas : public PantallaBase {
public:
    static constexpr int TAG_LOBBY = 333;
    // Z of dialogs, the loading indicator and the popups over the screen.
    static constexpr int Z_ALERTA = 100;
    static constexpr const char* FUENTE = "Arial Rounded MT Bold.ttf";
    // Action tag of a close in progress (on a dialog's panel or an overlay).
    static constexpr int TAG_CIERRE = 2718;

    Alertas();
    ~Alertas() override;

    // --- the screen's callbacks
    virtual void onCancel() = 0; // CodigoCierre::Cancelar
    // The lobby overlay's cancel button; nothing by default, only a lobby
    // shows that overlay.
    virtual void onCancelPartidaTR() {}
    virtual void onConfirmar() = 0; // CodigoCierre::Confirmar
    virtual void onSalir() = 0;     // CodigoCierre::Salir
    // The list a new game's reply brings; nothing by default, the screens
    // that open the new-game dialog show it.
    virtual void onNuevaPartida(Partidas*) {}
    virtual void onAceptarComodin() = 0; // CodigoCierre::AceptarComodin
    virtual void onEscogidoCatPanel(const char* categoria, const char* panel) = 0;

    // --- the frame
    // Loading indicator over everything; once.
    void mostrarCargando();
    void ocultarCargando();
    // The shared dialog-button listener and the menu listener, made afresh;
    // openers attach clones of them to their buttons (ponerListener).
    void listenerTocarBt();
    void listenerTocarMenuPrincipal();
    // Closes the dialog that `nodo` belongs to (the current one when `nodo`
    // is null or belongs to none) and acts on the close code.
    void ocultarAlerta(eng::Node* nodo, CodigoCierre codigo);

    // New dim layer of the visible size with the given alpha, and its panel;
    // both become the current dialog. Added to the screen by ponerFondoAlerta.
    void crearFondoAlerta(std::uint8_t alfa);
    void ponerFondoAlerta();
    // A clone of `listener` on the node, with scene-graph priority.
    void ponerListener(eng::Node* nodo, eng::EventListenerTouchOneByOne* oyente);
    // Button sound, then the close of the current dialog after `espera`
    // seconds with `codigo`. A dialog that is already closing ignores it.
    void cerrarAlerta(CodigoCierre codigo, float espera = 0.2f, bool conSonido = true);
    // Whether the current dialog has started to close.
    bool alertaCerrandose() const;
    // Whether the dialog or overlay holding `nodo` has started to close.
    static bool cerrandose(const eng::Node* nodo);

    // The back key's common rule. True when nothing is shown and the screen
    // should take its leave action; otherwise a shown dialog closes with
    // Cancelar (after showing the banner again when `conBanner`).
    bool reglaAtras(bool conBanner, bool puedeSalir = true);

    // The resend rule of reply methods. While the screen's resend counter
    // (`reintentos`, set to 0 by the sender) is below `limite`, counts this
    // failure, shows the loading indicator again and sends `texto` again to
    // the same reply method, telling the player nothing; past it shows the
    // alert with `mensaje`. True when it sent again.
    template <class T, class M>
    bool reenviarOAvisar(int limite, const std::string& texto, T* pantalla,
                         void (M::*metodo)(eng::HttpClient*, const eng::HttpResponse*), const char* mensaje) {
        return reenviarOAvisar(
            limite, [&] { HacerPeticion::peticion(texto, pantalla, metodo); }, mensaje);
    }
    // The same rule around any way of sending again.
    bool reenviarOAvisar(int limite, const std::function<void()>& enviar, const char* mensaje);

    // --- the dialog families
    AlertasAvisos& avisos() { return m_familias.avisos; }
    AlertasMenu& menus() { return m_familias.menus; }
    AlertasCuenta& cuenta() { return m_familias.cuenta; }
    AlertasChat& chat() { return m_familias.chat; }
    AlertasCategoria& categoria() { return m_familias.categoria; }
    AlertasEstadis& estadis() { return m_familias.estadis; }
    AlertasAmigos& amigos() { return m_familias.amigos; }
    AlertasNuevaPartida& nuevaPartida() { return m_familias.nuevaPartida; }
    AlertasFB& fb() { return m_familias.fb; }
    // The alert and the question every screen raises.
    void mostrarAlerta(const char* mensaje, const char* imagen, const char* titulo) {
        m_familias.avisos.mostrarAlerta(mensaje, imagen, titulo);
    }
    void mostrarAlertaConfirmacion(const char* mensaje, const char* imagen, const char* otro) {
        m_familias.avisos.mostrarAlertaConfirmacion(mensaje, imagen, otro);
    }

    // --- the dialogs the close codes (CodigoCierre) lead to: each opens its family's,
    // unless the screen has it otherwise.
    virtual void mostrarAlertaMenuPrincipalAjustes();         // Ajustes
    virtual void mostrarAlertaMenuPrincipalAjustesUsuario();  // AjustesUsuario
    virtual void mostrarAlertaMenuPrincipalAjustesJuego();    // AjustesJuego
    virtual void mostrarAlertaAmigos();                       // Amigos
    virtual void mostrarAlertaEnemigos();                     // Enemigos
    virtual void mostrarAlertaBuscarUsuariosAmigosEnemigos(); // BuscarAmigosEnemigos
    virtual void mostrarAlertaAmigosEnemigos();               // AmigosEnemigos
    virtual void mostrarChat(int idAmigo);                    // Chat
    virtual void mostrarPantallaRankings();                   // Rankings
    virtual void mostrarAlertaAmigosNuevaPartida();           // AmigosNuevaPartida
    virtual void mostrarAlertaAmigosFBNuevaPartida();         // AmigosFBNuevaPartida
    virtual void mostrarAlertaBuscarUsuariosNuevaPartida();   // BuscarUsuariosNuevaPartida
    virtual void mostrarAlertaAmigosVelandosNuevaPartida();   // AmigosVelandosNuevaPartida
    // The statistics asked for by Estadisticas and EstadisticasElegido are answered here.
    virtual void mostrarAlertaMenuPrincipalEstadis(eng::HttpClient* client,
                                                   const eng::HttpResponse* response);

    // --- what the frame shows
    // A dialog or popup is up: the screen's own taps wait.
    bool hayPopup() const { return m_hayPopup; }
    // Marks a popup of the screen's own as up or gone (the dialogs mark theirs).
    void marcarPopup(bool hay) { m_hayPopup = hay; }
    // The wait for a rival is up.
    bool hayLobby() const { return m_hayLobby; }
    void marcarLobby(bool hay) { m_hayLobby = hay; }
    // The loading indicator covers the screen.
    bool hayCargando() const { return m_hayCargando; }

    // The current dialog's dim layer and panel; null when none is up.
    eng::LayerColor* fondoAlerta() const { return m_fondoAlerta.get(); }
    eng::Layer* panelAlerta() const { return m_panelAlerta.get(); }
    // Takes the current dialog off the screen at once, without its close
    // sequence or close code; a popup of the screen's own replaces it.
    void quitarAlerta();
    // The back button of the dialog shown (CodigoCierre::Cancelar).
    eng::Sprite* btVolver() const { return m_btVolver.get(); }
    void ponerBtVolver(eng::Sprite* boton) { m_btVolver = boton; }
    // The visible size, as measured last.
    const eng::Size& tamanoVisible() const { return m_tamanoVisible; }
    void medirTamanoVisible();
    // The user a list row chose, whom Chat and EstadisticasElegido act on.
    int idUsuarioElegido() const { return m_idUsuarioElegido; }
    void elegirUsuario(int idUsuario) { m_idUsuarioElegido = idUsuario; }

private:
    bool tocarBoton(eng::Touch* toque, eng::Event* evento);
    bool tocarMenu(eng::Touch* toque, eng::Event* evento);
    // Every node handle of the dialogs, for letting go of a closed dialog's.
    std::vector<eng::WeakNodeBase*> nodosDeDialogo();

    // The families reach the shared listeners and the current dialog's
    // handles through FamiliaDialogos.
    friend class FamiliaDialogos;

    bool m_hayPopup = false;
    bool m_hayLobby = false;
    bool m_hayCargando = false;
    eng::WeakNode<eng::LayerColor> m_fondoAlerta;
    eng::WeakNode<eng::Layer> m_panelAlerta;
    eng::WeakNode<eng::Sprite> m_btVolver;
    eng::Size m_tamanoVisible;
    int m_idUsuarioElegido = 0;
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_listenerBotones;
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_listenerMenus;
    eng::WeakNode<eng::LayerColor> capaCargando;

    // The dialog families, held together so that the frame's own members
    // stay its own; each family reaches back to this screen.
    struct Familias {
        explicit Familias(Alertas& pantalla)
            : avisos(pantalla), menus(pantalla), cuenta(pantalla), chat(pantalla), categoria(pantalla),
              estadis(pantalla), amigos(pantalla), nuevaPartida(pantalla), fb(pantalla) {}
        AlertasAvisos avisos;
        AlertasMenu menus;
        AlertasCuenta cuenta;
        AlertasChat chat;
        AlertasCategoria categoria;
        AlertasEstadis estadis;
        AlertasAmigos amigos;
        AlertasNuevaPartida nuevaPartida;
        AlertasFB fb;
    };
    Familias m_familias{*this};
};
