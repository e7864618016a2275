// Pictures of the dialogs over a screen, drawn by the engine's own renderer
// and read back. Set ZV_CAPTURAS to a folder to keep them for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Utilidades.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Texture.h"
#include "tests/flows/BasePantallaPrueba.h"
#include "tests/flows/CapturaPrueba.h"

namespace {

using prueba::describir;
using prueba::pixelEn;

// What a point of a dialog must show.
enum class Tono { Verde, Rojo, Azul, Amarillo, Claro, Oscuro };

bool es(eng::Color4B c, Tono tono) {
    const int r = c.r, g = c.g, b = c.b;
    switch (tono) {
    case Tono::Verde:
        return g > r + 40 && g > b + 40;
    case Tono::Rojo:
        return r > g + 60 && r > b + 60;
    case Tono::Azul:
        return b > r + 40 && b > g + 20;
    case Tono::Amarillo:
        return r > 150 && g > 120 && b < 100;
    case Tono::Claro:
        return std::min({r, g, b}) > 100;
    case Tono::Oscuro:
        return std::max({r, g, b}) < 60;
    }
    return false;
}

const char* nombreTono(Tono tono) {
    constexpr const char* nombres[] = {"verde", "rojo", "azul", "amarillo", "claro", "oscuro"};
    return nombres[static_cast<int>(tono)];
}

using Punto = prueba::PuntoDe<Tono>;

// Points of the screen that no dialog draws on: only the dim layer covers them.
constexpr eng::Vec2 kFondo[] = {{12, 12}, {468, 12}, {12, 400}, {468, 400}, {12, 788}, {468, 788}};

void comprobarOscurecido(const eng::Texture& sin, const eng::Texture& con, int alfa) {
    int claros = 0;
    for (eng::Vec2 p : kFondo) {
        const eng::Color4B antes = pixelEn(sin, p), ahora = pixelEn(con, p);
        SCOPED_TRACE("fondo en (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                     "): " + describir(antes) + " -> " + describir(ahora));
        if (std::max({antes.r, antes.g, antes.b}) > 40) ++claros;
        // Black at `alfa` over the screen keeps (255 - alfa) / 255 of it.
        for (auto [a, b] : {std::pair{antes.r, ahora.r}, {antes.g, ahora.g}, {antes.b, ahora.b}})
            EXPECT_NEAR(b, a * (255 - alfa) / 255.0, 3.0);
    }
    // The screen behind must show something for its darkening to tell.
    EXPECT_GE(claros, 3);
}

void comprobarPuntos(const eng::Texture& foto, const std::vector<Punto>& puntos) {
    prueba::comprobarPuntos(foto, puntos);
}

TEST(AlertasCaptura, LosDialogosOscurecenLaPantallaYSeVenDondeVan) {
    const struct {
        const char* fichero;
        std::function<void(PantallaPrueba&)> abrir;
        int alfa;
        std::vector<Punto> puntos;
    } casos[] = {
        {"alerta",
         [](PantallaPrueba& p) { p.mostrarAlerta("ERROR_CONEXION", "", ""); },
         230,
         // The no-connection picture at (240, 620), the accept button at (240, 200).
         {{{180, 620}, Tono::Claro},
          {{240, 175}, Tono::Verde},
          {{240, 140}, Tono::Oscuro},
          {{380, 200}, Tono::Oscuro},
          {{100, 200}, Tono::Oscuro}}},
        {"confirmacion",
         [](PantallaPrueba& p) {
             p.mostrarAlertaConfirmacion("salir_partida", "alerta_borrar_partida.png", "");
         },
         230,
         // Accept at (130, 200), cancel at (350, 200), the picture at (240, 620).
         {{{130, 175}, Tono::Verde},
          {{350, 175}, Tono::Rojo},
          {{240, 175}, Tono::Oscuro},
          {{240, 140}, Tono::Oscuro},
          {{180, 620}, Tono::Rojo}}},
        {"cargando", [](PantallaPrueba& p) { p.mostrarCargando(); }, 220, {}},
        {"puntuar",
         [](PantallaPrueba& p) { p.avisos().mostrarAlertaPuntuar(); },
         230,
         // Stars at y 430, buttons at (140, 350), (350, 350) and (240, 270).
         {{{100, 430}, Tono::Amarillo},
          {{380, 430}, Tono::Amarillo},
          {{140, 335}, Tono::Verde},
          {{350, 335}, Tono::Rojo},
          {{240, 255}, Tono::Azul},
          {{450, 255}, Tono::Oscuro}}},
        {"actualizar",
         [](PantallaPrueba& p) { p.avisos().mostrarAlertaActualizar(99); },
         230,
         // The update badge at (240, 400): green, two white arrows at its sides, a white rim;
         // accept at (140, 200), cancel at (340, 200).
         {{{240, 400}, Tono::Verde},
          {{277, 400}, Tono::Verde},
          {{264, 400}, Tono::Claro},
          {{216, 400}, Tono::Claro},
          {{240, 443}, Tono::Claro},
          {{140, 175}, Tono::Verde},
          {{340, 175}, Tono::Rojo}}},
        {"comodin",
         [](PantallaPrueba& p) {
             // The sheet of the jokers, as the board loads it.
             Utilidades::crearFicheroPlist("comodin.plist");
             p.avisos().mostrarAlertaComodin("vocal_regalo", "comodin_3.png");
         },
         230,
         // The joker in its frame at (240, 500), the accept button at (240, 140).
         {{{170, 500}, Tono::Azul},
          {{205, 520}, Tono::Claro},
          {{60, 500}, Tono::Oscuro},
          {{240, 118}, Tono::Verde},
          {{240, 80}, Tono::Oscuro}}},
    };
    for (const char* idioma : {"es", "en"}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.fichero) + " " + idioma);
            EscenaBase e;
            e.h.device().setLanguageCode(idioma);
            Utilidades::diccionario().clear();
            const std::string nombre = std::string(caso.fichero) + "_" + idioma;
            const auto sin = prueba::capturar(e.h, nombre + "_fondo.png");
            caso.abrir(*e.pantalla);
            e.h.advance(0.3);
            const auto con = prueba::capturar(e.h, nombre + ".png");
            ASSERT_TRUE(sin && con);
            comprobarOscurecido(*sin, *con, caso.alfa);
            comprobarPuntos(*con, caso.puntos);
        }
    }
}

} // namespace
