// The match boards' wheel: its nodes and bodies, the other side's spin, the
// stop poll and the result of a spin for whichever side is playing.
#include <string>

#include "board/ValoresGavorna.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/physics/PhysicsBody.h"
#include "live/PantallaTableroBase.h"

namespace {

eng::Sprite* nuevoSprite(eng::Sprite* sprite, eng::Vec2 posicion, const char* nombre) {
    // A missing picture still leaves a node in its place.
    if (!sprite) sprite = eng::Sprite::create();
    sprite->setPosition(posicion);
    sprite->setName(nombre);
    sprite->setVisible(false);
    return sprite;
}

} // namespace

void PantallaTableroBase::ponerGavorna() {
    const int ronda = datosPartidaLive->getRonda();
    const char* fichero = ronda == 1 ? "gavorna_1.png" : ronda == 2 ? "gavorna_2.png" : "gavorna_3.png";
    spriteGavorna = nuevoSprite(eng::Sprite::create(fichero), {240, 180}, "spriteGavorna");
    spriteGavorna->setTag(TAG_GAVORNA);
    cuerpoGavorna = rueda.montar(this, mundoFisico, spriteGavorna, tamanoVisible, TAG_GAVORNA);

    marcoGavorna = nuevoSprite(Utilidades::createImgDePlist("gavorna_marco.png"), {240, 350}, "marcoGavorna");
    addChild(marcoGavorna);
    btEmpujar = nuevoSprite(Utilidades::createImgDePlist("bt_gavorna.png"), {240, 180}, "btEmpujar");
    btEmpujar->setScale(1.1f);
    addChild(btEmpujar);
}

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

void PantallaTableroBase::empezarSondeo() {
    schedule([this](float dt) { comprobarGiro(dt); }, INTERVALO_GIRO, CLAVE_GIRO);
}

void PantallaTableroBase::comprobarGiro(float) {
    if (rueda.sigueGirando(spriteGavorna->getRotation())) return;
    unschedule(CLAVE_GIRO);
    pararGavorna();
}

void PantallaTableroBase::pararGavorna() {
    eng::log("giro datosPartidaLive->getMiTurno() %d", datosPartidaLive->getMiTurno());
    const int codigo = ValoresGavorna::codigoSegmento(rueda.ultimaRotacion);
    valorTirada = 0;
    esDoblar = esDividir = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    esSegmentoComodin = false;
    comodinSorteado = -1;
    const int ronda = datosPartidaLive->getRonda();
    eng::log("datosPartidaLive->getRonda() %d", ronda);
    const ValoresGavorna::Valor v =
        ValoresGavorna::valorRonda(codigo, ronda, [] { return eng::random::next(); });
    valorTirada = v.valor;
    esDoblar = v.doblar;
    esDividir = v.dividir;
    esSegmentoComodin = v.segmentoComodin;
    if (valorTirada == ValoresGavorna::BANCARROTA) {
        Sonidos::sonarFalloBancarrota();
        tiradas.push_back(ValoresGavorna::BANCARROTA);
    } else if (valorTirada == ValoresGavorna::PIERDE_TURNO) {
        Sonidos::sonarFalloPierdeTurno();
        tiradas.push_back(ValoresGavorna::PIERDE_TURNO);
    } else {
        if (valorTirada == ValoresGavorna::DIVIDIR)
            Sonidos::sonarFalloDivide();
        else
            Sonidos::sonarGavornaSelecLetra();
        RuedaTablero::mostrarValor(this, tamanoVisible,
                                   esDoblar    ? "X2"
                                   : esDividir ? "%2"
                                               : std::to_string(valorTirada));
    }
    giroConBoton = false;
    spriteGavorna->runAction(eng::RotateTo::create(0.3f, ValoresGavorna::anguloSnap(codigo, ronda)));
    despues(1.f, [this] { mostrarResultadoGavorna(this); });
}

void PantallaTableroBase::mostrarResultadoGavorna(eng::Node*) {
    rueda.quitarAnclas();
    spriteGavorna->setVisible(false);
    if (btEmpujar) btEmpujar->stopAllActions();
    for (eng::Sprite* s : {marcoGavorna, btEmpujar}) {
        s->setVisible(false);
        s->setPositionY(-1000);
    }
    dejamosPulsarPartida = true;

    const bool miTurno = datosPartidaLive->getMiTurno() != 0;
    const bool perdida =
        valorTirada == ValoresGavorna::PIERDE_TURNO || valorTirada == ValoresGavorna::BANCARROTA;
    if (!perdida) {
        if (!miTurno && !esLive)
            despues(static_cast<float>(eng::random::next() % 3 + 1), [this] { elegirConsonante(this); });
        return;
    }
    if (numTirada >= 1 && numTirada <= 3 && marcasTirada[numTirada - 1]) {
        eng::Sprite* marca = marcasTirada[numTirada - 1];
        marca->setSpriteFrame("cross.png");
        marca->setVisible(true);
    }
    if (valorTirada == ValoresGavorna::BANCARROTA) {
        puntosRonda = 0;
        eng::Label* etiqueta = miTurno ? txtMisPuntos : txtPuntosRival;
        if (etiqueta) etiqueta->setString("0");
    }
    valorTirada = 0;
    letrasTirada += "0";
    if (miTurno) return;
    numTirada += 1;
    despues(1.f, [this] { ocultarPanelesAuto(this); });
}
