#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Texture.h"
#include "eng/testing/Harness.h"

// Pictures of the running scene, drawn by the engine's own renderer and read
// back, and what the tests look at in them.
namespace prueba {

// Where the picture `nombre` goes: the folder the environment variable
// `carpeta` names, to keep it for a look, else the harness's writable folder.
std::string rutaCaptura(const eng::testing::Harness& h, const std::string& nombre,
                        const char* carpeta = "ZV_CAPTURAS");
// Draws the running scene into the PNG at `ruta`; false when it cannot.
bool guardarCaptura(eng::testing::Harness& h, const std::string& ruta);
// The running scene drawn into the PNG `nombre` (see rutaCaptura), read
// back; null when it could not be written.
eng::RefPtr<eng::Texture> capturar(eng::testing::Harness& h, const std::string& nombre,
                                   const char* carpeta = "ZV_CAPTURAS");

// The pixel at a point of the design space (origin bottom left).
eng::Color4B pixelEn(const eng::Texture& foto, eng::Vec2 punto);
// "(r, g, b)".
std::string describir(eng::Color4B c);
// Pixels of the box `caja` of the design space (its far edges left out) that pass `cumple`.
int contarEn(const eng::Texture& foto, const eng::Rect& caja,
             const std::function<bool(eng::Color4B)>& cumple);

// A point of a picture and the tone it must show.
template <class Tono> struct PuntoDe {
    eng::Vec2 donde;
    Tono tono;
};

// Each point shows its tone: `es(color, tono)` tells, and `nombreTono(tono)`
// names it, both the test's own for its `Tono`.
template <class Tono>
void comprobarPuntos(const eng::Texture& foto, const std::vector<PuntoDe<Tono>>& puntos) {
    for (const PuntoDe<Tono>& p : puntos) {
        const eng::Color4B c = pixelEn(foto, p.donde);
        EXPECT_TRUE(es(c, p.tono)) << "(" << p.donde.x << ", " << p.donde.y << ") should be "
                                   << nombreTono(p.tono) << ", is " << describir(c);
    }
}

} // namespace prueba
