#pragma once

#include <string>

#include "screens/PantallaFormulario.h"

namespace eng {
class Scene;
}

// A new account from a user name, a password typed twice and an optional
// e-mail address.
class PantallaNuevoUsuario : public PantallaFormulario {
public:
    static eng::Scene* createScene();
    static PantallaNuevoUsuario* create();
    bool init() override;

    void recibirNuevoUsuario(eng::HttpClient* client, const eng::HttpResponse* response);

    const char* getTypeName() const override { return "PantallaNuevoUsuario"; }

    eng::ui::EditBox* campoUsuario = nullptr;
    eng::ui::EditBox* campoPass = nullptr;
    eng::ui::EditBox* campoRepetirPass = nullptr;
    eng::ui::EditBox* campoMail = nullptr;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void crear();
    std::string peticionNuevoUsuario() const;

    NodoDialogo<eng::Sprite> btJugar;
    // What the request in flight carries: every resend sends the same, and a
    // success stores the account as it was registered.
    std::string nombreEnviado, passEnviado, mailEnviado;
};
