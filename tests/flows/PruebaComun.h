#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/testing/Harness.h"
#include "screens/base/Alertas.h"

// A screen on the dialog frame as every real one is built: a background
// "fondoPantalla" that takes taps only while nothing is shown, the back key
// with the common rule, and the close callbacks recorded in `llamadas`.
class PantallaGrabadora : public Alertas {
public:
    bool init() override;

    void onCancel() override { llamadas.push_back("onCancel"); }
    void onConfirmar() override { llamadas.push_back("onConfirmar"); }
    void onSalir() override { llamadas.push_back("onSalir"); }
    void onAceptarComodin() override { llamadas.push_back("onAceptarComodin"); }

protected:
    // Records the dialog a close code asked for ("ajustes", "chat 42"...).
    void grabarDialogo(CodigoCierre codigo);

public:
    // The background the player taps when no dialog is shown.
    eng::Node* fondo = nullptr;
    std::vector<std::string> llamadas;
    int toquesPantalla = 0;
    // Back keys that the common rule let leave the screen.
    int salidas = 0;
};

namespace prueba {

// The asset folders launch sets up.
void ponerCarpetas(eng::testing::Harness& h);
// Stand-ins for `pantallas` in `tabla`: each makes a scene holding a layer
// named after the screen, and tells `alVisitar` where the game was sent.
void registrarSustitutos(TablaPantallas& tabla, std::initializer_list<Pantalla> pantallas,
                         std::function<void(const DestinoPantalla&)> alVisitar);
// Whether the running scene is the stand-in of `pantalla`.
bool en(const eng::testing::Harness& h, Pantalla pantalla);
// The log-in of user `idUsuario`, "Yo", with the token "T1", in the stored settings.
void iniciarSesion(int idUsuario);
// Runs `capa` in a new scene as the first one, then a frame.
void correr(eng::testing::Harness& h, eng::Node* capa);
std::string texto(const std::string& clave);

// What a request body holds for its action.
std::string marcaAccion(const std::string& accion);
// Every request body that holds `fragmento`, oldest first.
std::vector<std::string> cuerposCon(eng::testing::Harness& h, std::string_view fragmento);
// Answers (fails) the oldest pending request holding `fragmento`, then runs a
// frame; false when there is none.
bool responderA(eng::testing::Harness& h, std::string_view fragmento, std::string cuerpo, long estado = 200);
bool fallarA(eng::testing::Harness& h, std::string_view fragmento);

} // namespace prueba
