#pragma once

#include <cstdint>
#include <vector>

#include "eng/base/Types.h"
#include "eng/input/EventListener.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "screens/base/CodigoCierre.h"
#include "screens/base/PantallaBase.h"

// How every screen shows its dialogs, whatever they hold. A dialog is a
// group of the screen's own child nodes: a dim full-screen colour layer
// (`fondoAlerta`) holding a plain layer (`panelAlerta`) with the content. One
// dialog is shown at a time; the loading indicator can cover the screen
// besides. Dialog buttons close their dialog after 0.2 s with a close code;
// `ocultarAlerta` takes the dialog off and hands the code to `trasCerrar`,
// which the screen's dialog catalogue (Alertas) turns into a callback or into
// the next dialog.
class MarcoDialogo : public PantallaBase {
public:
    static constexpr int TAG_LOBBY = 333;
    // Z of dialogs, the loading indicator and the popups over the screen.
    static constexpr int Z_ALERTA = 100;
    static constexpr const char* FUENTE = "Arial Rounded MT Bold.ttf";
    // Action tag of a close in progress (on a dialog's panel or an overlay).
    static constexpr int TAG_CIERRE = 2718;

    MarcoDialogo();
    ~MarcoDialogo() override;

    // Loading indicator over everything; once.
    void mostrarCargando();
    void ocultarCargando();
    // The loading indicator covers the screen.
    bool hayCargando() const { return m_hayCargando; }

    // New dim layer of the visible size with the given alpha, and its panel;
    // both become the current dialog. Added to the screen by ponerFondoAlerta.
    void crearFondoAlerta(std::uint8_t alfa);
    void ponerFondoAlerta();
    // Takes the current dialog off the screen at once, without its close
    // sequence or close code; a popup of the screen's own replaces it.
    void quitarAlerta();
    // The current dialog's dim layer and panel; null when none is up.
    eng::LayerColor* fondoAlerta() const { return m_fondoAlerta.get(); }
    eng::Layer* panelAlerta() const { return m_panelAlerta.get(); }
    // The back button of the dialog shown (CodigoCierre::Cancelar).
    eng::Sprite* btVolver() const { return m_btVolver.get(); }
    void ponerBtVolver(eng::Sprite* boton) { m_btVolver = boton; }
    // The visible size, as measured last.
    const eng::Size& tamanoVisible() const { return m_tamanoVisible; }
    void medirTamanoVisible();
    // A clone of `listener` on the node, with scene-graph priority.
    void ponerListener(eng::Node* nodo, eng::EventListenerTouchOneByOne* oyente);

    // Button sound, then the close of the current dialog after `espera`
    // seconds with `codigo`. A dialog that is already closing ignores it.
    void cerrarAlerta(CodigoCierre codigo, float espera = 0.2f, bool conSonido = true);
    // Whether the current dialog has started to close.
    bool alertaCerrandose() const;
    // Whether the dialog or overlay holding `nodo` has started to close.
    static bool cerrandose(const eng::Node* nodo);
    // Closes the dialog that `nodo` belongs to (the current one when `nodo`
    // is null or belongs to none) and acts on the close code.
    void ocultarAlerta(eng::Node* nodo, CodigoCierre codigo);

    // The back key's common rule. True when nothing is shown and the screen
    // should take its leave action; otherwise a shown dialog closes with
    // Cancelar (after showing the banner again when `conBanner`).
    bool reglaAtras(bool conBanner, bool puedeSalir = true);

    // A dialog or popup is up: the screen's own taps wait.
    bool hayPopup() const { return m_hayPopup; }
    // Marks a popup of the screen's own as up or gone (the dialogs mark theirs).
    void marcarPopup(bool hay) { m_hayPopup = hay; }
    // The wait for a rival is up.
    bool hayLobby() const { return m_hayLobby; }
    void marcarLobby(bool hay) { m_hayLobby = hay; }

protected:
    // What a close code leads to, once its dialog is off the screen.
    virtual void trasCerrar(CodigoCierre codigo) = 0;
    // Adds the node handles the dialogs keep besides the frame's, so that a
    // closed dialog's are let go of.
    virtual void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

private:
    bool m_hayPopup = false;
    bool m_hayLobby = false;
    bool m_hayCargando = false;
    eng::WeakNode<eng::LayerColor> m_fondoAlerta;
    eng::WeakNode<eng::Layer> m_panelAlerta;
    eng::WeakNode<eng::Sprite> m_btVolver;
    eng::Size m_tamanoVisible;
    eng::WeakNode<eng::LayerColor> capaCargando;
};
