#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/HacerPeticion.h"

namespace eng {
class EventListenerTouchOneByOne;
} // namespace eng
class Alertas;

// Base of each family of dialogs (AlertasAvisos, AlertasMenu...): the screen
// whose frame shows them, and requests whose replies come back to a method of
// the family. A family reaches the frame through its public part and the
// few frame operations below.
class FamiliaDialogos {
public:
    FamiliaDialogos(const FamiliaDialogos&) = delete;
    FamiliaDialogos& operator=(const FamiliaDialogos&) = delete;

protected:
    explicit FamiliaDialogos(Alertas& pantalla_) : pantalla(pantalla_) {}
    ~FamiliaDialogos() = default;

    template <class F> using Respuesta = void (F::*)(eng::HttpClient*, const eng::HttpResponse*);

    // Sends `texto`; the reply goes to `metodo` of this family, unless the
    // screen is gone by then (the family goes with it).
    template <class F> void pedir(const std::string& texto, Respuesta<F> metodo) {
        HacerPeticion::peticion(texto, destino(), enlazar(metodo));
    }
    // The same with a reply function of the family's own.
    void pedir(const std::string& texto, HacerPeticion::MetodoRespuesta respuesta) {
        HacerPeticion::peticion(texto, destino(), std::move(respuesta));
    }
    // The same, to the sibling product's endpoint.
    template <class F> void pedirQuenbrix(const std::string& texto, Respuesta<F> metodo) {
        HacerPeticion::peticionQuenbrix(texto, destino(), enlazar(metodo));
    }
    // The frame's resend rule (Alertas::reenviarOAvisar) for a reply method of this family.
    template <class F>
    bool reenviarOAvisar(int limite, const std::string& texto, Respuesta<F> metodo, const char* mensaje) {
        return reenviar(
            limite, [this, &texto, metodo] { pedir(texto, metodo); }, mensaje);
    }

    // The frame's shared dialog-button and menu listeners, which the
    // family's buttons get clones of.
    eng::EventListenerTouchOneByOne* listenerBotones() const;
    eng::EventListenerTouchOneByOne* listenerMenus() const;
    // The dialog shown has no back button of the frame's (its own leads elsewhere).
    void soltarBtVolver();

    Alertas& pantalla;

private:
    // The screen, as the weak target of the requests.
    eng::WeakRef<eng::Ref> destino() const;
    bool reenviar(int limite, const std::function<void()>& enviar, const char* mensaje);
    template <class F> HacerPeticion::MetodoRespuesta enlazar(Respuesta<F> metodo) {
        F* familia = static_cast<F*>(this);
        return
            [familia, metodo](eng::HttpClient* c, const eng::HttpResponse* r) { (familia->*metodo)(c, r); };
    }
};
