/*
 * Saves the running scene as a PNG, loads it back as a texture and samples its pixels by design
 * coordinates, with one picture pixel taken per design unit.
 */
#include "tests/flows/CapturaPrueba.h"

#include <cstdlib>

#include "eng/base/Context.h"
#include "eng/render/ScreenCapture.h"

namespace prueba {

std::string rutaCaptura(const eng::testing::Harness& h, const std::string& nombre, const char* carpeta) {
    const char* elegida = std::getenv(carpeta);
    return (elegida && *elegida ? std::string(elegida) + "/" : h.writablePath()) + nombre;
}

bool guardarCaptura(eng::testing::Harness& h, const std::string& ruta) {
    eng::ScreenCapture propia;
    eng::ScreenCapture* captura = eng::Context::current().find<eng::ScreenCapture>();
    // The context's own capture is preferred; the local one is declared outside this branch
    // because it must still exist during the write below.
    if (!captura) captura = &propia;
    return captura->writeScenePng(h.scene(), ruta);
}

eng::RefPtr<eng::Texture> capturar(eng::testing::Harness& h, const std::string& nombre, const char* carpeta) {
    const std::string ruta = rutaCaptura(h, nombre, carpeta);
    if (!guardarCaptura(h, ruta)) return {};
    return eng::RefPtr<eng::Texture>(eng::Texture::createFromFile(ruta));
}

eng::Color4B pixelEn(const eng::Texture& foto, eng::Vec2 punto) {
    // Rows of the picture count from the top, so y is turned over: in a picture 800 high, y 0
    // reads row 799 and y 799 reads row 0.
    return foto.getPixel(static_cast<int>(punto.x), foto.getHeight() - 1 - static_cast<int>(punto.y));
}

std::string describir(eng::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

int contarEn(const eng::Texture& foto, const eng::Rect& caja,
             const std::function<bool(eng::Color4B)>& cumple) {
    int n = 0;
    // Both edges are cut to whole pixels: a box from x 10.5 and 3 wide ends at 13.5 and visits 10,
    // 11 and 12. An empty box counts 0.
    for (int x = static_cast<int>(caja.origin.x); x < static_cast<int>(caja.origin.x + caja.size.width); ++x)
        for (int y = static_cast<int>(caja.origin.y); y < static_cast<int>(caja.origin.y + caja.size.height);
             ++y)
            if (cumple(pixelEn(foto, {static_cast<float>(x), static_cast<float>(y)}))) ++n;
    return n;
}

} // namespace prueba
