#pragma once

#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/scene/WeakNode.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Alertas.h"

namespace eng {
class Event;
class Label;
class Sprite;
class Touch;
} // namespace eng

// The frame of the account forms (log-in, new account, password recovery):
// header, title, back icon, the form's panel, labels, input boxes and buttons.
// The input boxes are hidden whenever an alert opens over them and shown again
// when it is accepted (`onCancel`), since they are drawn above everything else
// on a phone.
class PantallaFormulario : public Alertas {
public:
    void onCancel() override { mostrarCampos(true); }
    // No lobby overlay opens here.
    void onCancelPartidaTR() override {}
    // This screen asks no question.
    void onConfirmar() override {}
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open here.
    void onNuevaPartida(Partidas*) override {}
    // Only a board wins a prize joker.
    void onAceptarComodin() override {}
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    // The back icon of the frame.
    eng::Sprite* botonVolver() const { return btAtras; }

protected:
    // Header, title (looked-up text of `titulo`), back icon and form panel.
    void ponerMarco(const char* titulo, eng::Vec2 posicionTitulo);
    // A form label: the looked-up text of `clave`, 28 points in a 400 x 50 box.
    eng::Label* ponerEtiqueta(const char* clave, eng::Vec2 posicion);
    // An input box of 400 x 50 whose placeholder is the looked-up text of
    // `clave`; `tipo` as Utilidades::campoInput takes it.
    eng::ui::EditBox* ponerCampo(const char* nombre, const char* clave, eng::Vec2 posicion, int maximo,
                                 int tipo);
    // A button image with a white caption.
    eng::Sprite* ponerBoton(const char* nombre, const char* imagen, const char* clave, float tamano,
                            eng::Vec2 posicion);
    // One touch listener with a copy on every button (the back icon included).
    void ponerToques(const std::vector<eng::Node*>& botones);
    // Back key: nothing shown leads to `destino`; while loading nothing; an
    // open dialog closes with CodigoCierre::Cancelar.
    void ponerTeclaAtras(Pantalla destino);
    void mostrarCampos(bool visibles);
    // A log-in or account reply naming no account (`lectura`): a refused or
    // lost request `texto` goes again, silently, up to the limit; past it, or
    // at once for an accepted reply, the boxes hide under the alert of `aviso`.
    template <class T>
    void reenviarCuenta(cuenta::Lectura lectura, const std::string& texto, T* pantalla,
                        void (T::*metodo)(eng::HttpClient*, const eng::HttpResponse*), const char* aviso) {
        if (lectura == cuenta::Lectura::SinCuenta || reintentos >= cuenta::MAX_REENVIOS) {
            ocultarCargando();
            avisar(aviso);
            return;
        }
        reenviarOAvisar(cuenta::MAX_REENVIOS, texto, pantalla, metodo, aviso);
    }
    // Hides the boxes and shows the one-button alert of `mensaje`.
    void avisar(const char* mensaje);

    // A button taken (inside it, with nothing shown over the form).
    virtual void pulsar(eng::Node* boton) = 0;

    std::vector<eng::WeakNode<eng::ui::EditBox>> campos;
    eng::WeakNode<eng::Sprite> btAtras;

private:
    bool tocar(eng::Touch* toque, eng::Event* evento);
};
