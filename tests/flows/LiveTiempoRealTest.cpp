// The holder of the real-time listener and the service's connection settings.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "live/ConstantesTiempoReal.h"
#include "live/ObjPhoton.h"

namespace {

using C = ConstantesTiempoReal;

TEST(TiempoReal, ElIdDeUsuarioEsUMasLosSegundosModuloMil) {
    const struct {
        std::time_t segundos;
        const wchar_t* id;
    } casos[] = {{0, L"u0"},     {1'800'000'007, L"u7"}, {1'700'000'123, L"u123"},
                 {999, L"u999"}, {1000, L"u0"},          {-1, L"u999"}};
    for (const auto& c : casos) EXPECT_EQ(C::crearIdUsuario(c.segundos), c.id) << c.segundos;

    // The one made at load has the same form.
    ASSERT_GE(C::ID_USUARIO.size(), 2u);
    ASSERT_LE(C::ID_USUARIO.size(), 4u);
    EXPECT_EQ(C::ID_USUARIO[0], L'u');
    EXPECT_EQ(C::ID_USUARIO, C::crearIdUsuario(std::stol(C::ID_USUARIO.substr(1))));
}

TEST(TiempoReal, ElIdDeAplicacionTieneLaFormaDeLaConfiguracion) {
    const struct {
        const char* id;
        bool valido;
    } casos[] = {
        {"5f3c9a2e-7b41-4d8e-9c06-1a2b3c4d5e6f", true},   {"ABCDEF01-2345-6789-abcd-ef0123456789", true},
        {"5f3c9a2e-7b41-4d8e-9c06-1a2b3c4d5e6", false},   // short
        {"5f3c9a2e-7b41-4d8e-9c06-1a2b3c4d5e6f0", false}, // long
        {"5f3c9a2e7-b41-4d8e-9c06-1a2b3c4d5e6f", false},  // hyphen moved
        {"5f3c9a2g-7b41-4d8e-9c06-1a2b3c4d5e6f", false},  // not hex
        {"5f3c9a2e-7b41-4d8e-9c06 1a2b3c4d5e6f", false},  {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(C::esIdAplicacion(c.id), c.valido) << c.id;

    // The build setting reaches the constant whole.
    const std::string aplicacion(C::ID_APLICACION.begin(), C::ID_APLICACION.end());
    EXPECT_TRUE(C::esIdAplicacion(aplicacion)) << aplicacion;
}

TEST(TiempoReal, ElContenedorSeCreaUnaVezYGuardaElPrimerOyente) {
    // The holder lives for the whole run, so this is the only test that makes it.
    ASSERT_EQ(ObjPhoton::getInstance(), nullptr);
    static tiemporeal::LoadBalancingListener primero, segundo;
    ObjPhoton::init(&primero);
    ObjPhoton* contenedor = ObjPhoton::getInstance();
    ASSERT_NE(contenedor, nullptr);
    EXPECT_EQ(contenedor->listener, &primero);
    EXPECT_EQ(contenedor->getReferenceCount(), 2u);

    ObjPhoton::init(&segundo);
    EXPECT_EQ(ObjPhoton::getInstance(), contenedor);
    EXPECT_EQ(contenedor->listener, &primero);
    EXPECT_EQ(contenedor->getReferenceCount(), 2u);
}

} // namespace
