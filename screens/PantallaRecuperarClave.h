#pragma once

#include "eng/scene/WeakNode.h"
#include "screens/PantallaFormulario.h"

namespace eng {
class Scene;
}

// Asks the server to send an account's password to its e-mail address. The
// reply only produces an alert; the screen stays until the player leaves.
class PantallaRecuperarClave : public PantallaFormulario {
public:
    static eng::Scene* createScene();
    static PantallaRecuperarClave* create();
    bool init() override;

    void recibirLogin(eng::HttpClient* client, const eng::HttpResponse* response);

    const char* getTypeName() const override { return "PantallaRecuperarClave"; }

    eng::WeakNode<eng::ui::EditBox> campoUsuario;
    eng::WeakNode<eng::ui::EditBox> campoMail;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void pedir();

    eng::WeakNode<eng::Sprite> btAceptar;
};
