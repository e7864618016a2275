#pragma once

#include <string>

#include "eng/scene/WeakNode.h"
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

    eng::WeakNode<eng::ui::EditBox> campoUsuario;
    eng::WeakNode<eng::ui::EditBox> campoPass;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void entrar();
    std::string peticionLogin() const;

    eng::WeakNode<eng::Sprite> btJugar, btRecupera;
    // What the request in flight carries, so that every resend sends the same.
    std::string nombreEnviado, passEnviado;
};
