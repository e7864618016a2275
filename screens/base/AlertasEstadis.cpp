// A player's statistics, the rankings menu and one ranking, with their share buttons.
#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/DatosRanking.h"
#include "core/Estadis.h"
#include "core/PublicidadAdmob.h"
#include "core/ReglasLectura.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/ui/Button.h"
#include "screens/base/Alertas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {

using piezas::imagen;
using piezas::texto;

using piezas::idioma;
using piezas::tocado;

const char* claveRanking(int tipo) {
    switch (tipo) {
    case 1:
        return "top_ganadas";
    case 2:
        return "top_puntos";
    case 3:
        return "top_paneles";
    default:
        return "top_porcentaje";
    }
}

eng::RefPtr<eng::EventListenerTouchOneByOne> listenerPropio(std::function<bool(eng::Touch*, eng::Event*)> f) {
    return eng::RefPtr<eng::EventListenerTouchOneByOne>(piezas::listener(std::move(f)));
}

} // namespace

eng::Sprite* AlertasEstadis::botonCompartir(eng::Node* panel) {
    eng::Sprite* boton = imagen(panel, "bt_share.png", {440, 762});
    if (boton) boton->setName("btCompartir");
    btCompartir = boton;
    return boton;
}

void AlertasEstadis::compartir(eng::Vec2 cabecera, float escala) {
    if (BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty()) {
        pantalla.fb().marcarAmigosFBTrasLogin(false);
        pantalla.fb().loginFB();
        return;
    }
    PublicidadAdmob::quitarPublicidadBanner();
    piezas::imagenEscalada(pantalla.panelAlerta(), "cabecera_texto.png", cabecera, escala);
    pantalla.fb().capturarParaCompartir();
}

// --- statistics

void AlertasEstadis::enviarEstadis(int idUsuario) {
    pantalla.mostrarCargando();
    auto estadis = eng::RefPtr<Estadis>::adopt(new Estadis());
    estadis->setIdUsuario(idUsuario);
    estadis->setAccion(Constantes::ACCION_OBTENER_ESTADIS);
    pedir(estadis->serialize(), &AlertasEstadis::mostrarAlertaMenuPrincipalEstadis);
}

void AlertasEstadis::enviarRanking() {
    const char* accion = nullptr;
    switch (m_tipoRanking) {
    case 1:
        accion = Constantes::ACCION_OBTENER_ESTADIS_TOP_GANADAS;
        break;
    case 2:
        accion = Constantes::ACCION_OBTENER_ESTADIS_TOP_PUNTOS;
        break;
    case 3:
        accion = Constantes::ACCION_OBTENER_ESTADIS_TOP_PANELES;
        break;
    case 4:
        accion = Constantes::ACCION_OBTENER_ESTADIS_TOP_PORCENTAJE;
        break;
    default:
        break;
    }
    pantalla.mostrarCargando();
    auto ranking = eng::RefPtr<DatosRanking>::adopt(new DatosRanking());
    ranking->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    if (accion) ranking->setAccion(accion);
    pedir(ranking->serialize(), &AlertasEstadis::recibirRanking);
}

void AlertasEstadis::mostrarAlertaMenuPrincipalEstadis(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    if (pantalla.hayPopup()) return;
    auto estadis = eng::RefPtr<Estadis>::adopt(new Estadis());
    try {
        if (!Utilidades::recibirDatos(response, estadis.get(), true)) return;
    } catch (const char*) {
        pantalla.mostrarAlerta("error_obtener_estadis_totales", "", "");
        return;
    }

    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("estadisticas"), 40,
                                      {240, 765}, listenerMenus(), false);

    eng::Sprite* compartirBt = botonCompartir(panel);
    pantalla.ponerListener(compartirBt, listenerPropio([this](eng::Touch* t, eng::Event* e) {
                                            if (!tocado(t, e)) return false;
                                            compartir({240, 195}, 2.f);
                                            return true;
                                        }).get());
    imagen(panel, "estadisticas.png", {240, 540});

    const int ganadas = estadis->getInt("partidasGanadas");
    const int perdidas = estadis->getInt("partidasPerdidas");
    const struct {
        float y;
        const char* clave;
        float tamano;
        long long valor;
    } filas[] = {{645, "partidas_jugadas", 24, static_cast<long long>(ganadas) + perdidas},
                 {580, "partidas_ganadas", 24, ganadas},
                 {515, "partidas_perdidas", 24, perdidas},
                 {450, "paneles_resueltos", 22, estadis->getInt("paneles")},
                 {385, "puntos", 24, estadis->getInt("puntos")}};
    // A caption ends at x 200 and the card's rows start at x 28.
    constexpr float kAnchoLeyenda = 172;
    for (const auto& f : filas) {
        piezas::encajar(
            texto(panel, idioma(f.clave), f.tamano, {50, f.y},
                  piezas::Estilo{
                      {300, 100}, eng::TextHAlignment::Right, eng::TextVAlignment::Top, piezas::NEGRO}),
            kAnchoLeyenda);
        texto(panel, std::to_string(f.valor), 24, {440, f.y}, piezas::izquierdaNegro({300, 100}));
    }

    // In 64 bits: counts near the int limit must not overflow the sum or the product.
    const long long jugadas = static_cast<long long>(ganadas) + perdidas;
    const long long porcGanadas = jugadas < 1 ? 0 : 100LL * ganadas / jugadas;
    const long long porcPerdidas = jugadas < 1 ? 0 : 100LL * perdidas / jugadas;
    texto(panel, std::to_string(porcGanadas), 28, {415, 616});
    texto(panel, std::to_string(porcPerdidas), 28, {415, 551});
    pantalla.ponerFondoAlerta();
}

// --- rankings menu

void AlertasEstadis::mostrarPantallaRankings() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, Utilidades::obtenerCadenaIdioma("ranking"), 40, {240, 765},
                                      listenerMenus(), true);

    const struct {
        eng::WeakNode<eng::Sprite>* campo;
        const char* nombre;
        float y;
        const char* clave;
    } filas[] = {{&btRankingGanadas, "btRankingGanadas", 650, "top_ganadas"},
                 {&btRankingPuntos, "btRankingPuntos", 550, "top_puntos"},
                 {&btRankingPaneles, "btRankingPaneles", 450, "top_paneles"},
                 {&btRankingPorcentaje, "btRankingPorcentaje", 350, "top_porcentaje"}};
    bool primera = true;
    for (const auto& f : filas) {
        eng::Sprite* fila = imagen(panel, "sec.png", {240, f.y});
        if (fila) fila->setName(f.nombre);
        *f.campo = fila;
        piezas::imagenEscalada(panel, "ico_ranking.png", {55, f.y + 5}, primera ? 0.9f : 1.f);
        texto(panel, idioma(f.clave), 28, {270, f.y}, piezas::izquierdaNegro({300, 50}));
        pantalla.ponerListener(fila, listenerMenus());
        primera = false;
    }
    imagen(panel, "pie.png", {240, 295});
    pantalla.ponerFondoAlerta();
}

// --- one ranking

void AlertasEstadis::recibirRanking(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    auto ranking = eng::RefPtr<DatosRanking>::adopt(new DatosRanking());
    try {
        if (!Utilidades::recibirDatos(response, ranking.get(), true)) return;
    } catch (const char* mensaje) {
        pantalla.mostrarAlerta(mensaje, "", "");
        return;
    }
    // One dialog at a time: a ranking that finds another dialog up is dropped.
    if (pantalla.hayPopup()) return;

    pantalla.marcarPopup(true);
    const int tipo = m_tipoRanking;
    auto propio = listenerPropio([this](eng::Touch* t, eng::Event* e) {
        eng::Node* nodo = tocado(t, e);
        if (!nodo) return false;
        if (Alertas::cerrandose(nodo)) return true;
        if (nodo == pantalla.btVolver()) {
            if (pantalla.hayCargando()) return true;
            pantalla.cerrarAlerta(CodigoCierre::Rankings);
        } else if (nodo == btCompartir) {
            compartir({240, 40}, 1.f);
        }
        return true;
    });
    eng::Layer* panel =
        piezas::marco(pantalla, idioma(claveRanking(tipo)), 26, {240, 765}, propio.get(), true);
    imagen(panel, "pie.png", {240, 60});
    pantalla.ponerListener(botonCompartir(panel), propio.get());

    if (eng::Sprite* bloque = imagen(panel, "sec_listados.png", {240, 590})) bloque->setScaleY(3.f);
    piezas::imagenEscalada(panel, "ranking_posicion.png", {240, 635}, 2.f);
    const int total = ranking->getTotalUsu();
    const int posicion = ranking->getPosicionUsuario() != 0 ? ranking->getPosicionUsuario() : total;
    texto(panel,
          Utilidades::obtenerCadenaIdioma("ranking_tu_posicion_es") + ":  " +
              Utilidades::formatearNumero(posicion),
          28, {310, 645},
          piezas::Estilo{{350, 60}, eng::TextHAlignment::Left, eng::TextVAlignment::Top, piezas::NARANJA});
    texto(panel,
          Utilidades::obtenerCadenaIdioma("ranking_total_usuarios") + ":  " +
              Utilidades::formatearNumero(total),
          24, {270, 610},
          piezas::Estilo{{0, 0}, eng::TextHAlignment::Left, eng::TextVAlignment::Top, piezas::NEGRO});
    piezas::imagenEscalada(panel, "ranking_barra.png", {240, 550}, 2.f);
    texto(panel, Utilidades::obtenerCadenaIdioma("usuario"), 28, {200, 540},
          piezas::izquierdaNegro({300, 60}));
    const char* cabeza = tipo == 1   ? "partidas_ganadas"
                         : tipo == 2 ? "puntos"
                         : tipo == 3 ? "paneles"
                                     : "porcentaje_partidas";
    texto(panel, idioma(cabeza), 28, {tipo == 4 ? 370.f : 420.f, 540}, piezas::izquierdaNegro({200, 60}));

    eng::ui::ListView* lista = piezas::lista(panel, {480, 455}, {0, 70}, "listaRanking");
    const int filas = ranking->countListaNombres();
    for (int i = 0; i < filas; ++i) {
        // A list row like every other: it does not grow when pressed.
        eng::ui::Button* fila = piezas::filaLista(lista);
        if (!fila) continue;
        texto(fila, std::to_string(i + 1), 28, {55, 25}, piezas::izquierdaNegro({60, 60}));
        // The name, from x 70, ends before the value (from x 300 for points, else 340).
        piezas::encajar(texto(fila, " " + piezas::textoDeLista(*ranking, "listaNombres", i), 28, {220, 25},
                              piezas::izquierdaNegro({300, 60})),
                        tipo == 2 ? 224.f : 264.f);
        // A value missing from the reply shows blank rather than a made-up number.
        const std::string crudo = piezas::textoDeLista(*ranking, "listaNumPartidasGanadas", i);
        std::string valor;
        if (!crudo.empty()) {
            valor = Utilidades::formatearNumero(ReglasLectura::enteroDeTexto(crudo.data(), crudo.size()));
            if (tipo == 4) valor += " %";
        }
        texto(
            fila, valor, 28, {tipo == 2 ? 400.f : 440.f, 25},
            piezas::Estilo{{200, 60}, eng::TextHAlignment::Left, eng::TextVAlignment::Top, piezas::NARANJA});
    }
    pantalla.ponerFondoAlerta();
}

// --- the rows on the frame's menu listener

bool AlertasEstadis::tocarMenu(eng::Node* nodo) {
    if (nodo == btRankingGanadas)
        m_tipoRanking = 1;
    else if (nodo == btRankingPuntos)
        m_tipoRanking = 2;
    else if (nodo == btRankingPaneles)
        m_tipoRanking = 3;
    else if (nodo == btRankingPorcentaje)
        m_tipoRanking = 4;
    else
        return false;
    pantalla.cerrarAlerta(CodigoCierre::Ranking);
    return true;
}

void AlertasEstadis::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    nodos.insert(nodos.end(), {&btRankingGanadas, &btRankingPuntos, &btRankingPaneles, &btRankingPorcentaje});
}
