#pragma once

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

    eng::ui::EditBox* campoUsuario = nullptr;
    eng::ui::EditBox* campoMail = nullptr;

protected:
    void pulsar(eng::Node* boton) override;

private:
    void pedir();

    NodoDialogo<eng::Sprite> btAceptar;
};
