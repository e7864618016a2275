#include "live/PantallaTableroBase.h"

#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"

namespace {

eng::EventDispatcher& eventos() { return eng::Director::getInstance()->getEventDispatcher(); }

// A label's text read as a number, 0 when it holds none.
int numeroDe(const eng::Label* etiqueta) {
    if (!etiqueta) return 0;
    return TextoPanel::leerCasilla(etiqueta->getString());
}

} // namespace

PantallaTableroBase::PantallaTableroBase() = default;
// The tiles go with the two lists and the record with its handle.
PantallaTableroBase::~PantallaTableroBase() = default;

bool PantallaTableroBase::iniciar(PartidaLive* record, eng::physics::PhysicsWorld* world, bool live,
                                  const char* nombre) {
    if (!record) return false;
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics(nombre);
    tamanoVisible = eng::Director::getInstance()->getVisibleSize();
    mundoFisico = world;
    esLive = live;
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) teclaAtras();
    };
    eventos().addEventListenerWithSceneGraphPriority(teclas, this);
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
    datosPartidaLive = record;
    return true;
}

void PantallaTableroBase::teclaAtras() {
    if (!hayPopup && !hayCargando && dejamosPulsarPartida) {
        eng::log("ATRAS");
        return;
    }
    eng::log("CANCEL");
    if (hayCargando || !dejamosPulsarPartida) return;
    if (!panelAlerta.get()) return;
    cerrarAlerta(1, 0.2f, false);
}

void PantallaTableroBase::ponerDatosRonda(const std::function<void()>& alEmpezarRival) {
    PantallaTableroBase::ponerDatosPartida();
    if (txtMisPuntos) txtMisPuntos->setString("0");
    if (txtPuntosRival) txtPuntosRival->setString("0");
    puntosRonda = 0;
    if (accionPendiente != ACCION_GANAMOS) {
        accionPendiente.clear();
        if (datosPartidaLive->getMiTurno() == 0) {
            reiniDatosParaJugadaAuto();
            if (alEmpezarRival) alEmpezarRival();
        }
    }
    empezarTiempo(SEGUNDOS_TURNO);
}

void PantallaTableroBase::reiniciarTurno() {
    gavornaEmpujada = false;
    dejamosPulsarPartida = true;
    numTirada = 1;
    comodinSorteado = -1;
    letrasTirada.clear();
    panelMal = false;
    esSegmentoComodin = false;
    avisarSinConsonantes = true;
    quedanPorEscribir = true;
    esDoblar = false;
    esDividir = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    accionPendiente.clear();
}

eng::Label* PantallaTableroBase::ponerEtiqueta(const std::string& texto, float tamano, eng::Vec2 posicion,
                                               const char* nombre) {
    eng::Label* etiqueta = eng::Label::createWithTTF(texto, Alertas::FUENTE, tamano);
    if (!etiqueta) {
        eng::log("sin fuente %s", Alertas::FUENTE);
        etiqueta = eng::Label::create();
        etiqueta->setString(texto);
    }
    etiqueta->setTextColor(eng::Color4B::WHITE);
    etiqueta->setPosition(posicion);
    etiqueta->setName(nombre);
    addChild(etiqueta);
    return etiqueta;
}

void PantallaTableroBase::ponerDatosPartida() {
    PartidaLive& p = *datosPartidaLive;
    reiniciarTurno();
    letrasBombasMias = p.getLetrasBombasMias();

    Utilidades::crearFicheroPlist("img_tablero.plist");
    ponerTiempo();

    posiciones.clear();
    for (int i = 0; i < TextoPanel::CASILLAS; ++i) posiciones.push_back(TextoPanel::centroCasilla(i));
    Utilidades::crearFicheroPlist("letras_tablero.plist");
    ponerMarcador();
    ponerMarcas();

    textoPanel.clear();
    std::string categoria;
    switch (p.getRonda()) {
    case 1:
        categoria = p.getCategoria1();
        textoPanel = p.getPanel1();
        break;
    case 2:
        categoria = p.getCategoria2();
        textoPanel = p.getPanel2();
        break;
    case 3:
        categoria = p.getCategoria3();
        textoPanel = p.getPanel3();
        break;
    default:
        break;
    }
    txtCategoria->setString(categoria);
    eng::log("panel: %s", textoPanel.c_str());
    letrasDichas.clear();

    ponerPanel();
    puntosRonda = 0;
    eng::log("datosPartidaLive->getRonda() %d", p.getRonda());
    ponerGavorna();

    bool completo = true;
    for (const auto& c : casillas) {
        if (!c->abierta) {
            eng::log("panel no completo, falta la: %c", c->letra);
            completo = false;
            break;
        }
    }
    if (completo) ganadoTodasRellenas();
}

void PantallaTableroBase::ponerTiempo() {
    segundosTurno = SEGUNDOS_TURNO;
    cuadroTiempo = Utilidades::createImgDePlist("tiempo_cuadro.png");
    if (!cuadroTiempo) cuadroTiempo = eng::Sprite::create();
    cuadroTiempo->setName("cuadroTiempo");
    cuadroTiempo->setPosition(240, 750);
    addChild(cuadroTiempo);
    etiquetaTiempo = eng::Label::createWithTTF(std::to_string(segundosTurno), Alertas::FUENTE, 34);
    if (!etiquetaTiempo) etiquetaTiempo = eng::Label::create();
    etiquetaTiempo->setString(std::to_string(segundosTurno));
    etiquetaTiempo->setName("etiquetaTiempo");
    etiquetaTiempo->setPosition(47, 35);
    etiquetaTiempo->enableShadow(eng::Color4B::BLACK, {2, -2});
    cuadroTiempo->addChild(etiquetaTiempo);
    etiquetaTurno =
        ponerEtiqueta(Utilidades::obtenerCadenaIdioma("tu_turno"), 34, {240, 100}, "etiquetaTurno");
    etiquetaTurno->enableShadow(eng::Color4B::BLACK, {2, -2});
}

void PantallaTableroBase::ponerMarcador() {
    PartidaLive& p = *datosPartidaLive;
    const int ronda = p.getRonda() - 1;
    ponerEtiqueta(Utilidades::obtenerCadenaIdioma("tu"), 26, {120, 772}, "etiquetaTu");
    txtMisPuntos = ponerEtiqueta(std::to_string(p.getPuntosPartida1(ronda)), 30, {130, 740}, "txtMisPuntos");
    ponerEtiqueta(p.getNombre(), 26, {240, 772}, "nombreRival");
    txtPuntosRival =
        ponerEtiqueta(std::to_string(p.getPuntosPartida2(ronda)), 30, {350, 740}, "txtPuntosRival");
    // The opponent has no social-network picture: always its letter avatar.
    if (eng::Sprite* avatar = Utilidades::obtenerImagenLetra(p.getNombre())) {
        avatar->setName("avatarRival");
        avatar->setScale(0.9f);
        avatar->setPosition(440, 760);
        addChild(avatar);
    }
    txtCategoria = ponerEtiqueta("", 26, {240, 500}, "txtCategoria");
}

void PantallaTableroBase::ponerMarcas() {
    const float xs[3] = {200, 240, 280};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* marca = Utilidades::createImgDePlist("letra_grande_a.png");
        if (!marca) marca = eng::Sprite::create();
        marca->setPosition(xs[i], 393);
        marca->setScale(0.7f);
        marca->setVisible(false);
        marca->setName("marcaTirada" + std::to_string(i + 1));
        addChild(marca);
        marcasTirada[i] = marca;
    }
}

void PantallaTableroBase::ponerLetraPeque(char letra, bool encontrada) {
    if (numTirada < 1 || numTirada > 3) return;
    eng::Sprite* marca = marcasTirada[numTirada - 1];
    if (!marca) return;
    marca->setSpriteFrame(TextoPanel::marcoAbierto(letra));
    marca->setVisible(true);
    if (!encontrada) marca->runAction(eng::TintTo::create(0, eng::Color3B{166, 166, 166}));
}

eng::Vec2 PantallaTableroBase::damePos(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(posiciones.size())) return {0, 0};
    return posiciones[static_cast<std::size_t>(slot)];
}

void PantallaTableroBase::ponerPanel() {
    for (const TextoPanel::Palabra& palabra : TextoPanel::palabras(textoPanel)) {
        for (std::size_t j = 0; j < palabra.texto.size(); ++j) {
            const char c = TextoPanel::minuscula(palabra.texto[j]);
            const bool abierta = letrasDichas.find(c) != std::string::npos || TextoPanel::esPuntuacion(c);
            Casilla* casilla = Casilla::createDePanel(c, abierta);
            if (!casilla) continue;
            casilla->setPosition(damePos(palabra.casilla + static_cast<int>(j)));
            addChild(casilla, 0);
            casillas.emplace_back(casilla);
        }
    }
}

eng::Label* PantallaTableroBase::etiquetaDelTurno() const {
    return datosPartidaLive->getMiTurno() == 1 ? txtMisPuntos : txtPuntosRival;
}

// --- the timer

void PantallaTableroBase::empezarTiempo(int primero) {
    segundosTurno = primero;
    schedule([this](float dt) { bajarTiempo(dt); }, 1.0f, CLAVE_TIEMPO);
}

void PantallaTableroBase::pararTiempo() {
    segundosTurno = 0;
    unschedule(CLAVE_TIEMPO);
    if (cuadroTiempo) {
        cuadroTiempo->stopAllActions();
        cuadroTiempo->setScale(1);
    }
}

void PantallaTableroBase::bajarTiempo(float) {
    segundosTurno -= 1;
    if (etiquetaTiempo) etiquetaTiempo->setString(std::to_string(segundosTurno));
    if (segundosTurno == 10 && cuadroTiempo) {
        auto latido = [] {
            return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.3f), eng::ScaleTo::create(0.1f, 1.f));
        };
        auto* dos =
            eng::Sequence::create(eng::DelayTime::create(0.1f), latido(), eng::DelayTime::create(0.1f),
                                  latido(), eng::DelayTime::create(0.1f));
        cuadroTiempo->runAction(eng::Repeat::create(dos, 14));
    }
    if (segundosTurno >= 1) return;
    eng::log("SE ACABO EL TIEMPO");
    dejamosPulsarPartida = false;
    mostrarTimeUP();
    unschedule(CLAVE_TIEMPO);
    if (datosPartidaLive->getMiTurno() != 0) {
        reiniDatosParaJugadaAuto();
        // The automatic board remembers that the player's time ran out.
        datosPartidaLive->setMiTurno(esLive ? 0 : 1);
    }
    if (!esLive) {
        runAction(eng::Sequence::create(eng::DelayTime::create(2.f),
                                        eng::CallFunc::create(this, [this] { tiempoAcabado(nullptr); })));
    }
}

void PantallaTableroBase::mostrarTimeUP() {
    eng::Sprite* aviso = eng::Sprite::create("time_up.png");
    if (!aviso) return;
    aviso->setName("timeUp");
    aviso->setPosition(240, 400);
    addChild(aviso, 10);
    aviso->runAction(eng::Sequence::create(eng::DelayTime::create(2.f),
                                           eng::EaseBackOut::create(eng::MoveTo::create(0.5f, {240, -600})),
                                           eng::RemoveSelf::create()));
}

// --- turns

void PantallaTableroBase::esMiTurno(eng::Node*) {
    eng::log("ES MI TURNO");
    pararTiempo();
    empezarTiempo(SEGUNDOS_TURNO + 1);
    datosPartidaLive->setMiTurno(1);
    puntosRonda = numeroDe(txtMisPuntos);
    reiniciarTurno();
    for (eng::Sprite* marca : marcasTirada) {
        if (!marca) continue;
        marca->setVisible(false);
        marca->setOpacity(255);
    }
    datosPartidaLive->setLetrasBombasSuyas("");
    if (etiquetaTurno) {
        etiquetaTurno->setString(Utilidades::obtenerCadenaIdioma("tu_turno"));
        etiquetaTurno->setPositionY(120);
    }
}

void PantallaTableroBase::reiniDatosParaJugadaAuto() {
    pararTiempo();
    empezarTiempo(SEGUNDOS_TURNO + 1);
    unschedule(CLAVE_GIRO);
    if (btEmpujar) btEmpujar->stopAllActions();
    datosPartidaLive->setMiTurno(0);
    puntosRonda = numeroDe(txtPuntosRival);
    reiniciarTurno();
    for (eng::Sprite* marca : marcasTirada)
        if (marca) marca->setVisible(false);
    if (spriteGavorna) spriteGavorna->setVisible(false);
    for (eng::Sprite* s : {marcoGavorna, btEmpujar}) {
        if (!s) continue;
        s->setVisible(false);
        s->setPositionY(-1000);
    }
    quedanPorEscribir = true;
    datosPartidaLive->setLetrasBombasSuyas(letrasBombasMias.c_str());
    if (etiquetaTurno) {
        etiquetaTurno->setString(Utilidades::obtenerCadenaIdioma("pensando", datosPartidaLive->getNombre()));
        etiquetaTurno->setPositionY(100);
    }
    eng::log("letras ya abiertas %s", letrasDichas.c_str());
}

// --- end of the round

void PantallaTableroBase::alertaFinRonda(const std::string& mensaje, const char* imagen, const char* titulo,
                                         float espera) {
    accionPendiente = ACCION_GANAMOS;
    if (hayPopup) {
        // A dialog or the mine's blast is up: the round's alert waits for it,
        // so that the way back to the lobby is never lost.
        despues(0.1f,
                [this, mensaje, imagen, titulo, espera] { alertaFinRonda(mensaje, imagen, titulo, espera); });
        return;
    }
    mostrarAlerta(mensaje.c_str(), imagen, titulo);
    if (eng::Node* panel = panelAlerta.get()) {
        panel->runAction(
            eng::Sequence::create(eng::DelayTime::create(espera),
                                  eng::CallFunc::create(this, [this] { cerrarAlerta(1, 0.2f, false); })));
    }
}

void PantallaTableroBase::ganadoTodasRellenas() {
    eng::log("ganadoTodasRellenas!!!");
    PartidaLive& p = *datosPartidaLive;
    p.setRonda(p.getRonda() + 1);
    p.addPuntosPartida1(numeroDe(txtMisPuntos));
    p.addPuntosPartida2(0);
    p.setMiTurno(0);
    segundosTurno = SEGUNDOS_TURNO;
    const std::string solucion = TextoPanel::textoSolucion(textoPanel);
    eng::log("textoReal: \"%s\"", solucion.c_str());
    alertaFinRonda(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", solucion),
                   "panel_resuelto_si.png", "enhorabuena", 3.f);
}

void PantallaTableroBase::onAceptarComodin() {
    PartidaLive& p = *datosPartidaLive;
    switch (comodinSorteado) {
    case 0:
        p.setNumComodin0(p.getNumComodin0() + 1);
        break;
    case 1:
        p.setNumComodin1(p.getNumComodin1() + 1);
        break;
    case 2:
        eng::log("num comodines bomba antes %d", p.getNumComodin2());
        p.setNumComodin2(p.getNumComodin2() + 1);
        eng::log("num comodines bomba despues %d", p.getNumComodin2());
        break;
    case 3:
        p.setNumComodin3(p.getNumComodin3() + 1);
        break;
    default:
        break;
    }
}
