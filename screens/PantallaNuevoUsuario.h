#pragma once

#include <string>

#include "eng/scene/WeakNode.h"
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

    eng::WeakNode<eng::ui::EditBox> campoUsuario;
    eng::WeakNode<eng::ui::EditBox> campoPass;
    eng::WeakNode<eng::ui::EditBox> campoRepetirPass;
    eng::WeakNode<eng::ui::EditBox> campoMail;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void crear();
    std::string peticionNuevoUsuario() const;

    eng::WeakNode<eng::Sprite> btJugar;
    // What the request in flight carries: every resend sends the same, and a
    // success stores the account as it was registered.
    std::string nombreEnviado, passEnviado, mailEnviado;
};
