/*
 * Adds the wait for the other player to the shared lobby. Either jugarEnCurso or empezarPalabra
 * starts it; if one of them is called while esperando is still set, the board opens at once, and
 * otherwise cuentaAtras is called each second.
 */
#include "live/PantallaPartidaLive.h"

#include "eng/base/Log.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "screens/base/Piezas.h"

eng::Scene* PantallaPartidaLive::createScene(PartidaLive* record) {
    return crearEscenaLobby<PantallaPartidaLive>(record);
}

PantallaPartidaLive* PantallaPartidaLive::create(PartidaLive* record) {
    return crearLobby<PantallaPartidaLive>(record);
}

PantallaPartidaLive::~PantallaPartidaLive() = default;

bool PantallaPartidaLive::init(PartidaLive* record) {
    esLive = true;
    return iniciarLobby(record);
}

void PantallaPartidaLive::jugarEnCurso() {
    eng::log("ronda antes de entrar en tablero %d y turno %d", datosPartidaLive->getRonda(),
             datosPartidaLive->getMiTurno());
    // The wait can already be on because empezarPalabra started it, which leaves the play button
    // as it was; a press then skips the rest of the count.
    if (esperando) {
        abrirTablero();
        return;
    }
    if (eng::Sprite* jugar = btJugar.get()) jugar->setVisible(false);
    empezarCuentaAtras();
    piezas::imagen(this, "cuadrado_info.png", {240, 150});
    if (eng::Label* aviso = rotulo(this, "Esperando al oponente...", 25, {240, 150}, eng::Size(0, 0), false))
        aviso->setOpacity(200);
}

void PantallaPartidaLive::empezarCuentaAtras() {
    esperando = true;
    segundosCuentaAtras = SEGUNDOS_ESPERA;
    if (eng::Label* cuenta = etiquetaCuentaAtras.get()) {
        // The label shows the full 30 at once, since the first tick comes a second later.
        cuenta->setString(std::to_string(segundosCuentaAtras));
        cuenta->setVisible(true);
    }
    schedule([this](float dt) { cuentaAtras(dt); }, 1.0f, CUENTA_ATRAS);
}

void PantallaPartidaLive::empezarPalabra() {
    eng::log("EMPEZAMOS PARTIDA partidalive %d", esperando ? 1 : 0);
    if (esperando)
        abrirTablero();
    else
        empezarCuentaAtras();
}

void PantallaPartidaLive::gestionarMovimiento(const char*, int, bool) {
    eng::log("PantallaPartidaLive::gestionarMovimiento");
}
