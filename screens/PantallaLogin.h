#pragma once

#include <string>

#include "screens/PantallaFormulario.h"

namespace eng {
class Scene;
}

// Log-in of an existing account with user name and password.
class PantallaLogin : public PantallaFormulario {
public:
    static eng::Scene* createScene();
    static PantallaLogin* create();
    bool init() override;

    void recibirLogin(eng::HttpClient* client, const eng::HttpResponse* response);

    const char* getTypeName() const override { return "PantallaLogin"; }

    eng::ui::EditBox* campoUsuario = nullptr;
    eng::ui::EditBox* campoPass = nullptr;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void entrar();
    std::string peticionLogin() const;

    NodoDialogo<eng::Sprite> btJugar, btRecupera;
    // What the request in flight carries, so that every resend sends the same.
    std::string nombreEnviado, passEnviado;
};
