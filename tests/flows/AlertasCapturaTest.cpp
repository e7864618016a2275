// Pictures of the dialogs over a screen, drawn by the engine's own renderer.
// Set ZV_CAPTURAS to a folder to keep them for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "eng/base/Context.h"
#include "eng/render/ScreenCapture.h"
#include "tests/flows/BasePantallaPrueba.h"

namespace {

std::string rutaCaptura(const EscenaBase& e, const std::string& nombre) {
    const char* carpeta = std::getenv("ZV_CAPTURAS");
    return (carpeta && *carpeta ? std::string(carpeta) + "/" : e.h.writablePath()) + nombre;
}

TEST(AlertasCaptura, AlertaYConfirmacionSobreLaPantalla) {
    const struct {
        const char* fichero;
        std::function<void(PantallaPrueba&)> abrir;
    } casos[] = {
        {"alerta.png", [](PantallaPrueba& p) { p.mostrarAlerta("ERROR_CONEXION", "", ""); }},
        {"confirmacion.png",
         [](PantallaPrueba& p) {
             p.mostrarAlertaConfirmacion("salir_partida", "alerta_borrar_partida.png", "");
         }},
        {"cargando.png", [](PantallaPrueba& p) { p.mostrarCargando(); }},
        {"puntuar.png", [](PantallaPrueba& p) { p.mostrarAlertaPuntuar(); }},
        {"comodin.png",
         [](PantallaPrueba& p) { p.mostrarAlertaComodin("comodin_vocal", "alerta_nueva_partida.png"); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        EscenaBase e;
        caso.abrir(*e.pantalla);
        e.h.advance(0.3);
        const std::string ruta = rutaCaptura(e, caso.fichero);
        ASSERT_TRUE(eng::Context::current().get<eng::ScreenCapture>().writeScenePng(e.h.scene(), ruta));
        EXPECT_GT(std::filesystem::file_size(ruta), 0u);
    }
}

} // namespace
