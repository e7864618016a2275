#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Amigo.h"
#include "core/HacerPeticion.h"
#include "eng/base/Ref.h"
#include "eng/input/EventListener.h"
#include "eng/net/HttpClient.h"
#include "eng/net/HttpResponse.h"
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
#include "screens/base/MarcoDialogo.h"

namespace eng {
class Event;
class Label;
class Touch;
} // namespace eng
class Partidas;

// The dialogs of every screen, on the frame that shows them (MarcoDialogo):
// the close codes' dispatch with the screen's callbacks, and the dialog
// families (AlertasAvisos, AlertasMenu, ...), reached through `avisos()`,
// `menus()`... Each family keeps its nodes and state and reaches the screen
// through the frame's public part and the few operations FamiliaDialogos
// gives it; the two shared listeners below hand the buttons to the family
// they belong to.
class Alertas : public MarcoDialogo {
public:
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

    // The shared dialog-button listener and the menu listener, made afresh;
    // openers attach clones of them to their buttons (ponerListener).
    void listenerTocarBt();
    void listenerTocarMenuPrincipal();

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
    // The alert, the question and the chat every screen raises.
    void mostrarAlerta(const char* mensaje, const char* imagen, const char* titulo) {
        m_familias.avisos.mostrarAlerta(mensaje, imagen, titulo);
    }
    void mostrarAlertaConfirmacion(const char* mensaje, const char* imagen, const char* otro) {
        m_familias.avisos.mostrarAlertaConfirmacion(mensaje, imagen, otro);
    }
    void mostrarChat(int idAmigo) { m_familias.chat.mostrarChat(idAmigo); }

    // The user a list row chose, whom Chat and EstadisticasElegido act on.
    int idUsuarioElegido() const { return m_idUsuarioElegido; }
    void elegirUsuario(int idUsuario) { m_idUsuarioElegido = idUsuario; }

protected:
    // The dialog a close code leads to (Ajustes, Amigos, Chat, Rankings, the
    // new-game lists...): its family's.
    virtual void abrirDialogo(CodigoCierre codigo);
    void trasCerrar(CodigoCierre codigo) override;
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) override;

private:
    bool tocarBoton(eng::Touch* toque, eng::Event* evento);
    bool tocarMenu(eng::Touch* toque, eng::Event* evento);

    // The families reach the shared listeners through FamiliaDialogos.
    friend class FamiliaDialogos;

    int m_idUsuarioElegido = 0;
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_listenerBotones;
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_listenerMenus;

    // The dialog families, held together so that the screen's own members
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
