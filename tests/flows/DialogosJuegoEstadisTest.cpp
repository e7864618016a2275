// Statistics, the rankings menu and the ranking dialogs, and the category
// choice, driven through taps and answered replies.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/ListView.h"
#include "tests/flows/DialogosJuegoPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// Finds a label by text and position together, as the same text can stand in several places: with
// no games played, three labels read "0". The position is compared exactly.
eng::Node* textoEn(const EscenaJuego& e, const std::string& texto, eng::Vec2 posicion) {
    for (eng::Node* n : e.h.findAllByText(texto))
        if (n->getPosition() == posicion) return n;
    return nullptr;
}

TEST(DialogosEstadis, LosPorcentajesSeTruncanYSinPartidasSonCero) {
    // With 3 wins and 1 loss, sent once as a number and once as a string, 4 games give 300/4 = 75
    // and 100/4 = 25. With 1 win and 2 losses, 100/3 is cut to 33 and 200/3 to 66, so the two need
    // not add up to 100. The last reply carries neither counter: both count as 0, and the
    // percentages must come out as 0 although the total is 0 too.
    const struct {
        const char* respuesta;
        const char* jugadas;
        const char* ganadas;
        const char* perdidas;
    } casos[] = {{R"("partidasGanadas":3,"partidasPerdidas":"1")", "4", "75", "25"},
                 {R"("partidasGanadas":1,"partidasPerdidas":2)", "3", "33", "66"},
                 {R"("paneles":5)", "0", "0", "0"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta);
        EscenaJuego e;
        // Closing with this code is what starts the flow, even with no alert open: it sends the
        // request and puts up the loading indicator.
        e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
        EXPECT_TRUE(e.pantalla->hayCargando());
        ASSERT_TRUE(
            e.responder(R"({"idUsuario":7,"accion":"obtener_estadis_totales")", correcto(caso.respuesta)));
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_NE(textoEn(e, caso.jugadas, {440, 645}), nullptr);
        EXPECT_NE(textoEn(e, caso.ganadas, {415, 616}), nullptr);
        EXPECT_NE(textoEn(e, caso.perdidas, {415, 551}), nullptr);
        ASSERT_TRUE(e.h.tap("btVolver"));
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    }
}

TEST(DialogosEstadis, UnaRespuestaFallidaAvisaYOtraConDialogoSeDescarta) {
    {
        EscenaJuego e;
        e.pantalla->ocultarAlerta(nullptr, CodigoCierre::EstadisticasElegido);
        // The flag arrives as the string "false". The alert takes its text from a key named after
        // the action, not from the reply's message "x".
        ASSERT_TRUE(e.responder("obtener_estadis_totales", R"({"correcto":"false","mensaje":"x"})"));
        EXPECT_NE(e.h.findByText(e.texto("error_obtener_estadis_totales")), nullptr);
    }
    {
        EscenaJuego e;
        e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
        // This alert opens while the request is in flight. The reply must still remove the
        // indicator, but may not put the statistics over the alert, which the absent share button
        // shows.
        e.pantalla->mostrarAlerta("primero", "", "");
        ASSERT_TRUE(e.responder("obtener_estadis_totales", correcto()));
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_EQ(e.nodo("btCompartir"), nullptr);
        EXPECT_NE(e.h.findByText(e.texto("primero")), nullptr);
    }
}

TEST(DialogosEstadis, CompartirConCuentaCapturaConLaCabeceraDelJuego) {
    EscenaJuego e;
    // The stored id has to be there before the share button is tapped; without one the tap starts
    // a log-in instead.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb900");
    e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
    ASSERT_TRUE(e.responder("obtener_estadis_totales", correcto()));
    ASSERT_TRUE(e.h.tap("btCompartir"));
    EXPECT_EQ(e.h.javaSide().count("quitarPublicidad"), 1u);
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 0u);
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0));
}

TEST(DialogosEstadis, ElMenuDeRankingsEligeTipoYVuelve) {
    EscenaJuego e;
    e.pantalla->estadis().mostrarPantallaRankings();
    e.h.frame();
    ASSERT_NE(e.nodo("btRankingGanadas"), nullptr);
    // Only the first icon is drawn smaller.
    int reducidos = 0;
    eng::Layer* panel = e.pantalla->panelAlerta();
    ASSERT_NE(panel, nullptr);
    for (eng::Node* n : panel->getChildren())
        if (n->getScale() == 0.9f) ++reducidos;
    EXPECT_EQ(reducidos, 1);

    ASSERT_TRUE(e.h.tap("btRankingPuntos"));
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->estadis().tipoRanking(), 2);
    // rfind with start 0 returns 0 just when the body begins with this text, so fields after the
    // action are left open.
    EXPECT_EQ(e.pedido("obtener_estadis_top_puntos")
                  .rfind(R"({"idUsuario":7,"accion":"obtener_estadis_top_puntos")", 0),
              0u);
    ASSERT_TRUE(e.responder("obtener_estadis_top_puntos", correcto()));
    // Back from a ranking opens the rankings menu again; back from the menu closes it.
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    ASSERT_NE(e.nodo("btRankingGanadas"), nullptr);
    // Going back from a ranking stays inside the dialogs: the screen hears nothing until the menu
    // itself is closed.
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

TEST(DialogosEstadis, ElRankingMuestraPosicionTotalYValoresConPuntosDeMiles) {
    // The reply is the same for the three types and the drawing differs: type 2 puts the value at
    // x 400 instead of 440, and type 4 adds a percent sign.
    const struct {
        int tipo;
        const char* valor;
        float x;
    } casos[] = {{1, "57", 440}, {2, "57", 400}, {4, "57 %", 440}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        EscenaJuego e;
        // The type is set before the close, because the request sent by the close depends on it:
        // type 1 asks for obtener_estadis_top_ganadas, type 3 for obtener_estadis_top_paneles.
        e.pantalla->estadis().elegirRanking(caso.tipo);
        e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Ranking);
        ASSERT_TRUE(
            e.responder("obtener_estadis_top",
                        correcto(R"("posicionUsuario":0,"totalUsu":1234,"listaNombres":["bea","carla"],)"
                                 R"("listaNumPartidasGanadas":["57"])")));
        // Position 0 is shown as the last place, that is the total: 1234 users give "1.234" on
        // both lines.
        EXPECT_NE(e.h.findByText(e.texto("ranking_tu_posicion_es") + ":  1.234"), nullptr);
        EXPECT_NE(e.h.findByText(e.texto("ranking_total_usuarios") + ":  1.234"), nullptr);
        EXPECT_NE(textoEn(e, caso.valor, {caso.x, 25}), nullptr);
        EXPECT_NE(e.h.findByText(" bea"), nullptr);
        // A name without its value shows no made-up number.
        EXPECT_NE(e.h.findByText(" carla"), nullptr);
        auto* lista = dynamic_cast<eng::ui::ListView*>(e.nodo("listaRanking"));
        // A missing list counts as -1, which fails the check without dereferencing null.
        EXPECT_EQ(lista ? lista->getItemCount() : -1, 2);
    }
}

TEST(DialogosEstadis, UnaFilaDelRankingNoCreceAlPulsarla) {
    EscenaJuego e;
    e.pantalla->estadis().elegirRanking(1);
    e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Ranking);
    ASSERT_TRUE(e.responder("obtener_estadis_top_ganadas", correcto(R"("listaNombres":["bea"])")));
    auto* lista = dynamic_cast<eng::ui::ListView*>(e.nodo("listaRanking"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->getItemCount(), 1);
    eng::Node* fila = lista->getItem(0);
    const eng::Vec2 centro = e.h.centreOf(fila);
    e.h.touchDown(centro);
    // A frame runs while the finger is down, so a growth that starts with the next update would be
    // seen.
    e.h.frame();
    EXPECT_FLOAT_EQ(fila->getScale(), 1.f);
    e.h.touchUp(centro);
    EXPECT_FLOAT_EQ(fila->getScale(), 1.f);
}

TEST(DialogosEstadis, UnRankingRechazadoMuestraElMensaje) {
    EscenaJuego e;
    e.pantalla->estadis().elegirRanking(3);
    e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Ranking);
    ASSERT_TRUE(e.fallar("obtener_estadis_top_paneles"));
    EXPECT_NE(e.h.findByText(e.texto("ERROR_CONEXION")), nullptr);
    EXPECT_FALSE(e.pantalla->hayCargando());
}

TEST(DialogosEstadis, CompartirUnRankingSinCuentaSoloEntra) {
    EscenaJuego e;
    e.pantalla->estadis().elegirRanking(1);
    e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Ranking);
    ASSERT_TRUE(e.responder("obtener_estadis_top_ganadas", correcto()));
    ASSERT_TRUE(e.h.tap("btCompartir"));
    e.h.advance(0.3);
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    EXPECT_EQ(e.h.javaSide().count("compartirFBcaptura"), 0u);
    EXPECT_EQ(e.h.javaSide().count("quitarPublicidad"), 0u);
    // Ends the log-in that the tap began, since the flag for it is static and would outlast this
    // test.
    e.puente("loginFBError", eng::Value());
}

// --- category choice

eng::ui::ListView* categorias(const EscenaJuego& e) {
    return dynamic_cast<eng::ui::ListView*>(e.nodo("listaCategorias"));
}

long filasCategoria(const EscenaJuego& e) {
    eng::ui::ListView* lista = categorias(e);
    return lista ? lista->getItemCount() : -1;
}

TEST(DialogosCategoria, ElegirLaTerceraCategoriaLaMandaYLlegaALaPantalla) {
    EscenaJuego e;
    // Three names joined by "#_#" make three rows.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_CATEGORIAS, "Cine#_#Deporte#_#Historia");
    e.pantalla->categoria().escogerCategoriaPanel(2);
    e.h.frame();
    EXPECT_EQ(filasCategoria(e), 3);
    EXPECT_EQ(e.nodo("btVolver"), nullptr);

    ASSERT_TRUE(e.h.tapText("Historia"));
    e.h.frame();
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->hayCargando());
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    ASSERT_EQ(e.h.http().count(), 1u);
    // Historia is the third row, index 2 counting from 0, and the argument given to
    // escogerCategoriaPanel is 2 as well, so both numbers in the body are 2.
    EXPECT_EQ(
        e.pedido("poner_categoria_ronda")
            .rfind(R"({"idUsuario":7,"idCatPanel":2,"rondaCatPanel":2,"accion":"poner_categoria_ronda")", 0),
        0u);
    ASSERT_TRUE(
        e.responder("poner_categoria_ronda", correcto(R"("catPanel":"Historia","panel":"LA#RUEDA")")));
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"categoria Historia | LA#RUEDA"});
    EXPECT_FALSE(e.pantalla->hayCargando());
}

TEST(DialogosCategoria, SinCategoriasHayUnaFilaVaciaYUnToqueSinTerminarNoManda) {
    EscenaJuego e;
    e.pantalla->categoria().escogerCategoriaPanel(1);
    e.h.frame();
    ASSERT_EQ(filasCategoria(e), 1);
    eng::ui::ListView* lista = categorias(e);
    ASSERT_NE(lista, nullptr);
    const eng::Vec2 fila = e.h.centreOf(lista->getItem(0));
    e.h.touchDown(fila);
    // A cancelled touch and a drag of 80 units both start on the row, and neither may count as a
    // choice.
    e.h.touchCancel(fila);
    e.h.drag(fila, fila + eng::Vec2(0, 80));
    e.h.advance(0.3);
    EXPECT_EQ(e.h.http().count(), 0u);
    EXPECT_TRUE(e.hayDialogo());
}

TEST(DialogosCategoria, UnRechazoMuestraElAvisoDeAjustesSinLlamarALaPantalla) {
    EscenaJuego e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_CATEGORIAS, "Cine");
    e.pantalla->categoria().escogerCategoriaPanel(1);
    e.h.frame();
    ASSERT_TRUE(e.h.tapText("Cine"));
    // The message of the refusal is itself a text key, which the notice looks up.
    ASSERT_TRUE(e.responder("poner_categoria_ronda", R"({"correcto":"false","mensaje":"ronda_cerrada"})"));
    EXPECT_TRUE(e.pantalla->avisos().hayPopupAjustesError());
    EXPECT_NE(e.h.findByText(e.texto("ronda_cerrada")), nullptr);
    EXPECT_TRUE(e.pantalla->llamadas.empty());
}

} // namespace
