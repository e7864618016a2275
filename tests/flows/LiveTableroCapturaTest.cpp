// Pictures of the match boards with the player's controls, drawn by the
// engine's own renderer and read back, in both languages: the player's turn
// after a try, the consonant, vowel and solve panels, and the opponent's
// turn. Set ZV_CAPTURAS to a folder to keep them for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Utilidades.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Texture.h"
#include "eng/physics/PhysicsBody.h"
#include "tests/flows/CapturaPrueba.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

using segmento::k1000;

enum class Tono { Naranja, Morado, Azul, Rojo, Crema, Blanco, Oscuro };

bool es(eng::Color4B c, Tono tono) {
    const int r = c.r, g = c.g, b = c.b;
    switch (tono) {
    case Tono::Naranja:
        return r > 200 && g > 90 && g < 190 && b < 90;
    case Tono::Morado:
        return b > g + 50 && r > g + 20;
    case Tono::Azul:
        return b > r + 60 && b > g + 20;
    case Tono::Rojo:
        return r > g + 80 && r > b + 80;
    case Tono::Crema:
        return r > 200 && g > 190 && b > 160;
    case Tono::Blanco:
        return std::min({r, g, b}) > 200;
    case Tono::Oscuro:
        return std::max({r, g, b}) < 110;
    }
    return false;
}

const char* nombreTono(Tono tono) {
    constexpr const char* nombres[] = {"naranja", "morado", "azul", "rojo", "crema", "blanco", "oscuro"};
    return nombres[static_cast<int>(tono)];
}

using Punto = prueba::PuntoDe<Tono>;

void comprobarPuntos(const eng::Texture& foto, const std::vector<Punto>& puntos) {
    prueba::comprobarPuntos(foto, puntos);
}

// Near-white pixels (text) in the box from `desde` to `hasta`.
int blancosEn(const eng::Texture& foto, eng::Vec2 desde, eng::Vec2 hasta) {
    const eng::Rect caja{desde.x, desde.y, hasta.x - desde.x + 1, hasta.y - desde.y + 1};
    return prueba::contarEn(foto, caja, [](eng::Color4B c) { return es(c, Tono::Blanco); });
}

struct CasoTablero {
    Pantalla pantalla;
    const char* nombre;
};

class CapturaDePartida : public ::testing::TestWithParam<CasoTablero> {};

TEST_P(CapturaDePartida, ElTableroConLosControlesDelJugador) {
    for (const char* idioma : {"es", "en"}) {
        SCOPED_TRACE(idioma);
        TableroLivePrueba p;
        p.h.device().setLanguageCode(idioma);
        Utilidades::diccionario().clear();
        auto partida = TableroLivePrueba::registro(1, "0#la#3#casa#10#grande");
        partida->setNumComodin0(1);
        partida->setNumComodin2(2);
        ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
        PantallaTableroBase* t = p.tablero;
        const std::string base = std::string(GetParam().nombre) + "_" + idioma + "_";
        for (const char* clave : {"tu", "tu_turno", "girar", "vocales", "resuelve", "cancelar",
                                  "txt_panel_mal", "vocales_puntos", "pensando"})
            EXPECT_NE(Utilidades::obtenerCadenaIdioma(clave), clave) << clave;

        // The player's turn after one try: its letter on the panel and in the
        // first mark, the three buttons, the joker icons and the turn label.
        ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
        p.h.advance(2.0);
        auto turno = prueba::capturar(p.h, base + "turno.png");
        ASSERT_TRUE(turno);
        comprobarPuntos(*turno, {{{185, 210}, Tono::Naranja},
                                 {{80, 235}, Tono::Morado},
                                 {{420, 240}, Tono::Azul},
                                 {{186, 393}, Tono::Crema},
                                 {{250, 700}, Tono::Crema},
                                 {{70, 30}, Tono::Azul},
                                 {{290, 85}, Tono::Rojo},
                                 {{180, 40}, Tono::Oscuro},
                                 {{410, 40}, Tono::Oscuro}});
        // The turn label and the button captions show, clear of the icons.
        EXPECT_GT(blancosEn(*turno, {150, 112}, {330, 132}), 60);
        EXPECT_EQ(blancosEn(*turno, {0, 105}, {12, 135}) + blancosEn(*turno, {468, 105}, {479, 135}), 0);
        EXPECT_GT(blancosEn(*turno, {170, 225}, {310, 275}), 100);
        EXPECT_GT(blancosEn(*turno, {40, 240}, {120, 260}), 20);
        EXPECT_GT(blancosEn(*turno, {365, 240}, {445, 260}), 20);

        // The wheel, its frame and the push button, the buttons gone.
        ASSERT_TRUE(p.h.tap("btGirar"));
        p.h.advance(0.2);
        auto rueda = prueba::capturar(p.h, base + "rueda.png");
        ASSERT_TRUE(rueda);
        comprobarPuntos(*rueda, {{{60, 250}, Tono::Oscuro}, {{440, 250}, Tono::Oscuro}});
        EXPECT_GT(blancosEn(*rueda, {170, 160}, {310, 210}), 100);
        ASSERT_TRUE(p.h.tap("btEmpujar"));
        ASSERT_TRUE(p.pararRuedaEn(TableroLivePrueba::anguloDe(k1000), "the wheel stops"));

        // The consonant panel with the spin's value.
        p.h.advance(0.5);
        auto consonantes = prueba::capturar(p.h, base + "consonantes.png");
        ASSERT_TRUE(consonantes);
        // Keys b and h on the first row, the said s dimmed, the value's box.
        comprobarPuntos(*consonantes,
                        {{{42, 428}, Tono::Crema}, {{440, 386}, Tono::Crema}, {{240, 90}, Tono::Oscuro}});
        // The said s is dimmed.
        EXPECT_FALSE(es(prueba::pixelEn(*consonantes, {184, 270}), Tono::Crema));
        EXPECT_GT(blancosEn(*consonantes, {340, 165}, {460, 195}), 40);
        ASSERT_TRUE(p.tocarLetra('n'));
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 5.0, "the try"));
        p.h.advance(2.0);

        // The vowel panel: its prices inside their box, the keys, cancel.
        ASSERT_TRUE(p.h.tap("btVocales"));
        p.h.advance(0.3);
        auto vocales = prueba::capturar(p.h, base + "vocales.png");
        ASSERT_TRUE(vocales);
        comprobarPuntos(*vocales,
                        {{{42, 335}, Tono::Crema}, {{440, 335}, Tono::Crema}, {{160, 160}, Tono::Rojo}});
        EXPECT_GT(blancosEn(*vocales, {60, 390}, {420, 410}), 100);
        EXPECT_EQ(blancosEn(*vocales, {0, 385}, {44, 415}) + blancosEn(*vocales, {436, 385}, {479, 415}), 0);
        EXPECT_GT(blancosEn(*vocales, {170, 165}, {310, 185}), 20);
        ASSERT_TRUE(p.h.tap("btCancelarVocales"));

        // The solve panel with two letters typed on the panel's tiles.
        ASSERT_TRUE(p.teclear("la"));
        p.h.advance(0.3);
        auto resolver = prueba::capturar(p.h, base + "resolver.png");
        ASSERT_TRUE(resolver);
        comprobarPuntos(*resolver, {{{25, 440}, Tono::Crema},
                                    {{285, 250}, Tono::Crema},
                                    {{200, 130}, Tono::Rojo},
                                    {{44, 70}, Tono::Blanco}});
        // The check box's caption stays on the screen.
        EXPECT_GT(blancosEn(*resolver, {110, 30}, {440, 70}), 100);
        EXPECT_EQ(blancosEn(*resolver, {470, 20}, {479, 80}), 0);

        // A wrong solution: the turn passes and the player's controls go.
        std::size_t cerradas = 0;
        for (const auto& c : t->casillas)
            if (!c->abierta && !c->escrita) ++cerradas;
        for (std::size_t i = 0; i < cerradas; ++i) ASSERT_TRUE(p.h.tap("resolver_x"));
        ASSERT_TRUE(p.h.tap("btAceptarResolver"));
        p.h.advance(3.5);
        ASSERT_FALSE(p.hayDialogo());
        auto rival = prueba::capturar(p.h, base + "rival.png");
        ASSERT_TRUE(rival);
        comprobarPuntos(*rival,
                        {{{240, 275}, Tono::Oscuro}, {{60, 250}, Tono::Oscuro}, {{70, 40}, Tono::Oscuro}});
        EXPECT_GT(blancosEn(*rival, {60, 88}, {420, 112}), 100);
        EXPECT_EQ(blancosEn(*rival, {0, 85}, {10, 115}) + blancosEn(*rival, {470, 85}, {479, 115}), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tableros, CapturaDePartida,
                         ::testing::Values(CasoTablero{Pantalla::TableroAuto, "auto"},
                                           CasoTablero{Pantalla::TableroLive, "live"}),
                         [](const ::testing::TestParamInfo<CasoTablero>& caso) {
                             return std::string(caso.param.nombre);
                         });

} // namespace
