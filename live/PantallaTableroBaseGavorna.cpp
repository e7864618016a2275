// The match boards' wheel spun for the other side, and the result of a spin
// for whichever side is playing.
#include "board/ValoresGavorna.h"
#include "core/Sonidos.h"
#include "eng/base/Seams.h"
#include "eng/physics/PhysicsBody.h"
#include "live/PantallaTableroBase.h"

void PantallaTableroBase::girarRival(float velocidad, bool sondear) {
    if (btEmpujar) btEmpujar->stopAllActions();
    spriteGavorna->setPosition(240, 180);
    spriteGavorna->setVisible(true);
    marcoGavorna->setPosition(240, 350);
    marcoGavorna->setVisible(true);
    cuerpoGavorna->setAngularVelocity(velocidad);
    gavornaEmpujada = true;
    rueda.empezar(1.0f);
    Sonidos::sonarEmpujarGavorna();
    if (sondear) empezarSondeo();
}

// The poll runs under CLAVE_GIRO, the key that quitarGavorna and the live board's resultadoGavorna
// unschedule, so a change of key has to reach all of them.
void PantallaTableroBase::empezarSondeo() {
    schedule([this](float dt) { comprobarGiro(dt); }, INTERVALO_GIRO, CLAVE_GIRO);
}

// Stops the poll and the wheel before hiding anything. The frame also goes down to y -1000, which
// is why girarRival sets positions again and not just visibility.
void PantallaTableroBase::quitarGavorna() {
    unschedule(CLAVE_GIRO);
    rueda.quitarAnclas();
    if (cuerpoGavorna) cuerpoGavorna->setAngularVelocity(0);
    btEmpujar->stopAllActions();
    spriteGavorna->setVisible(false);
    for (const auto& s : {marcoGavorna, btEmpujar}) {
        s->setVisible(false);
        s->setPositionY(-1000);
    }
}

void PantallaTableroBase::mostrarResultadoGavorna(eng::Node*) {
    ocultarGavorna();
    if (datosPartidaLive->getMiTurno() != 0)
        resultadoJugador();
    else
        resultadoRival();
}

// On a spin that is not lost, the automatic board says a consonant 1 to 3 s later, while the live
// board waits for the other side's letter.
void PantallaTableroBase::resultadoRival() {
    const bool perdida =
        valorTirada == ValoresGavorna::PIERDE_TURNO || valorTirada == ValoresGavorna::BANCARROTA;
    if (!perdida) {
        if (!esLive)
            despuesEnTurno(static_cast<float>(eng::random::next() % 3 + 1),
                           [this] { elegirConsonante(this); });
        return;
    }
    // Runs before numTirada goes up, so the mark lands on the try just lost. The "0" then fills
    // that try's place in letrasTirada.
    marcarTiradaPerdida(numTirada);
    if (valorTirada == ValoresGavorna::BANCARROTA) {
        puntosRonda = 0;
        txtPuntosRival->setString("0");
    }
    valorTirada = 0;
    letrasTirada += "0";
    numTirada += 1;
    despuesEnTurno(1.f, [this] { ocultarPanelesAuto(this); });
}
