#pragma once

#include "eng/storage/Value.h"
#include "screens/base/Alertas.h"

namespace eng {
class Scene;
class Touch;
class Event;
} // namespace eng

// The first screen of a device without an account: rows lead to the social
// log-in, a new account, a guest account and the log-in with name and
// password. The guest account and the social log-in are completed here.
class PantallaEntrada : public Alertas {
public:
    static constexpr const char* GRUPO_FB = "PantallaEntradaSelectors";

    static eng::Scene* createScene();
    static PantallaEntrada* create();
    bool init() override;

    void recibirLoginInvitado(eng::HttpClient* client, const eng::HttpResponse* response);
    void loginFB();
    void loginFBCompleto(eng::Ref* node, const eng::Value& value);
    void loginFBError(eng::Ref* node, const eng::Value& value);
    void recivirLoginFBCompleto(eng::HttpClient* client, const eng::HttpResponse* response);

    // CodigoCierre::Cancelar (an alert's accept, a question's cancel) only closes the dialog here.
    void onCancel() override {}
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

    const char* getTypeName() const override { return "PantallaEntrada"; }

private:
    void ponerPantalla();
    void ponerFila(const char* nombre, float y, const char* icono, const char* clave, float yTexto);
    bool tocarFila(eng::Touch* toque, eng::Event* evento);
    void pedirInvitado();
};
