// Pictures of the screens whose texts have the least room: the board with the
// vowel panel, the statistics dialog and the main screen's rows, in both
// languages, drawn by the engine's renderer and read back. Each picture must
// show its texts where they belong and no ink past their room.
// ZV_CAPTURAS names a folder to keep them for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Texture.h"
#include "eng/scene/Scene.h"
#include "tests/flows/CapturaPrueba.h"
#include "tests/flows/DialogosJuegoPrueba.h"
#include "tests/flows/PrincipalPrueba.h"
#include "tests/flows/PruebaComun.h"
#include "tests/flows/TableroPrueba.h"

namespace {

class Capturas : public ::testing::TestWithParam<const char*> {
protected:
    // The running scene drawn into "<language>_<nombre>.png", read back.
    eng::RefPtr<eng::Texture> capturar(eng::testing::Harness& h, const std::string& nombre) const {
        return prueba::capturar(h, std::string(GetParam()) + "_" + nombre + ".png");
    }
    void idioma(eng::testing::Harness& h) const {
        h.device().setLanguageCode(GetParam());
        Utilidades::diccionario().clear();
    }
};

class PantallaCapturas : public PantallaGrabadora {
public:
    void onEscogidoCatPanel(const char*, const char*) override {}
};

using Tinta = std::function<bool(eng::Color4B)>;

// White text on the dark panels and seats.
bool blanca(eng::Color4B c) { return std::min({c.r, c.g, c.b}) > 200; }
// Black text on the light cards and rows.
bool negra(eng::Color4B c) { return std::max({c.r, c.g, c.b}) < 90; }
// The dark seat of the statistics shares.
bool marino(eng::Color4B c) { return c.b > c.r + 40 && std::max({c.r, c.g, c.b}) < 130; }

// How many pixels of the design-space box x0..x1, y0..y1 (origin bottom left,
// both ends included) show that ink.
int cuenta(const eng::Texture& foto, int x0, int y0, int x1, int y1, const Tinta& tinta) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(foto.getHeight() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(foto.getWidth() - 1, x1); ++x)
            if (tinta(foto.getPixel(x, foto.getHeight() - 1 - y))) ++n;
    return n;
}

// The vowel panel's price line stays one line inside the frame of the
// panel's picture (x 50 to 430), in white on its dark ground.
TEST_P(Capturas, PanelDeVocales) {
    TableroPrueba p;
    idioma(p.h);
    auto d = TableroPrueba::partida(2, "0#el#3#gato#8#con#12#botas", "ae");
    d->puntosPartida1 = {1250, 24500, 0};
    ASSERT_TRUE(p.abrir(d.get()));
    ASSERT_TRUE(p.h.tap("btVocales"));
    p.h.advance(0.5);
    const auto foto = capturar(p.h, "panel_vocales");
    ASSERT_TRUE(foto);
    EXPECT_GT(cuenta(*foto, 50, 385, 430, 415, blanca), 200) << "the price line shows";
    EXPECT_EQ(cuenta(*foto, 0, 385, 49, 415, blanca), 0) << "nothing past the frame's left side";
    EXPECT_EQ(cuenta(*foto, 431, 385, 479, 415, blanca), 0) << "nothing past the frame's right side";
    EXPECT_EQ(cuenta(*foto, 50, 420, 430, 436, blanca), 0) << "one line: nothing above it";
}

// The statistics card: each caption between the card's left side and its
// icon, each value after the icon, the two shares white on their dark seats.
TEST_P(Capturas, Estadisticas) {
    eng::testing::Harness h;
    idioma(h);
    prueba::ponerCarpetas(h);
    BDLocal::guardarValoresIniciales();
    prueba::iniciarSesion(7);
    auto* pantalla = eng::createAutoreleased<PantallaCapturas>();
    prueba::correr(h, pantalla);
    pantalla->ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
    ASSERT_TRUE(prueba::responderA(
        h, "\"accion\":\"obtener_estadis_totales\"",
        correcto(R"("partidasGanadas":1234,"partidasPerdidas":987,"paneles":4321,"puntos":1234567)")));
    h.advance(0.5);
    const auto foto = capturar(h, "estadisticas");
    ASSERT_TRUE(foto);
    // The card stands from x 20 to 460; each row's texts stand 36 above its y.
    for (int y : {645, 580, 515, 450, 385}) {
        SCOPED_TRACE("row " + std::to_string(y));
        const int c = y + 36;
        EXPECT_GT(cuenta(*foto, 30, c - 10, 200, c + 10, negra), 20) << "the caption shows";
        EXPECT_EQ(cuenta(*foto, 21, c - 10, 29, c + 10, negra), 0) << "the caption keeps off the card's side";
        EXPECT_EQ(cuenta(*foto, 203, c - 10, 224, c + 10, negra), 0) << "the caption ends before the icon";
        EXPECT_GT(cuenta(*foto, 290, c - 10, 370, c + 10, negra), 20) << "the value shows";
    }
    for (int c : {616, 551}) {
        SCOPED_TRACE("share at y " + std::to_string(c));
        EXPECT_GT(cuenta(*foto, 395, c - 12, 435, c + 12, blanca), 20) << "the share shows in white";
        EXPECT_GT(cuenta(*foto, 382, c - 12, 392, c + 12, marino), 100) << "on its dark seat";
    }
}

// The main screen's game rows: the time text in black from x 300 on, up to
// the row buttons, which it never runs under (nothing black from x 413 on).
TEST_P(Capturas, FilasPrincipal) {
    EscenaPrincipal e;
    idioma(e.h);
    e.abrir();
    ListaJson l;
    const auto fila = [](const std::string& id, int dias, int horas, int minutos) {
        FilaJson f;
        f.id = id;
        f.nombre = "Maximiliano";
        f.dias = dias, f.horas = horas, f.minutos = minutos;
        f.mios = {1250, 2400, 5000};
        f.suyos = {800, 0, 15000};
        return f;
    };
    l.mias = {fila("1", 0, 23, 59), fila("2", 0, 0, 0)};
    l.otros = {fila("3", 2, 23, 0)};
    l.terminadas = {fila("4", 5, 0, 30)};
    l.terminadas[0].estado = 2;
    l.terminadas[0].ganador = 8;
    e.responderLista(l);
    e.h.advance(0.5);
    const auto foto = capturar(e.h, "filas");
    ASSERT_TRUE(foto);
    int vistas = 0;
    for (const char* id : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(std::string("row ") + id);
        const eng::Node* f = e.fila(id);
        ASSERT_NE(f, nullptr);
        const eng::Vec2 centro = e.h.centreOf(f);
        const int abajo = static_cast<int>(centro.y - f->getContentSize().height / 2);
        // Rows wholly inside the list (y 90 to 710) only.
        if (abajo < 90 || abajo + static_cast<int>(f->getContentSize().height) > 710) continue;
        ++vistas;
        EXPECT_GT(cuenta(*foto, 300, abajo + 2, 412, abajo + 40, negra), 20) << "the time text shows";
        EXPECT_EQ(cuenta(*foto, 413, abajo + 2, 479, abajo + 40, negra), 0) << "nothing under the buttons";
        EXPECT_EQ(cuenta(*foto, 290, abajo + 2, 298, abajo + 40, negra), 0) << "it starts at x 300";
    }
    EXPECT_GE(vistas, 2);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Capturas, ::testing::Values("es", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
