/*
 * Checks that a failed list request is resent quietly up to a bound and only then alerts. The test
 * screen sends one fixed body and hands each failed reply to reenviarOAvisar, which sends it again
 * to the same callback or shows the dialog. The tests fail requests one at a time in the fake
 * transport, then read the counters, the loading indicator and the dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BaseBean.h"
#include "core/Utilidades.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "tests/flows/BasePantallaPrueba.h"

namespace {

constexpr const char* kPeticion = R"({"accion":"listar_amigos","idUsuario":7})";
// Bounds the resends, not the sends: the first request and 21 resends make 22 requests, and the
// 22nd failure brings the alert.
constexpr int kLimite = 21;

// A screen whose list request follows the resend rule.
class PantallaConLista : public PantallaPrueba {
public:
    static PantallaConLista* create() { return eng::createAutoreleased<PantallaConLista>(); }

    void pedirLista() {
        // Zeroed for each request of the player; a resend comes back through recibirLista and not
        // through here, so the count survives it.
        reintentos = 0;
        mostrarCargando();
        HacerPeticion::peticion(kPeticion, this, &PantallaConLista::recibirLista);
    }
    void recibirLista(eng::HttpClient*, const eng::HttpResponse* respuesta) {
        // Hidden before the reply is read. A resend shows it again, so after a failure it tells
        // whether a request is still out.
        ocultarCargando();
        auto registro = eng::RefPtr<BaseBean>::adopt(new BaseBean());
        try {
            if (Utilidades::recibirDatos(respuesta, registro.get(), true)) ++listas;
        } catch (const char* mensaje) {
            reenviarOAvisar(kLimite, kPeticion, this, &PantallaConLista::recibirLista, mensaje);
        }
    }

    int listas = 0;
};

struct EscenaLista {
    eng::testing::Harness h;
    PantallaConLista* pantalla = nullptr;

    EscenaLista() {
        h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        auto* escena = eng::Scene::create();
        pantalla = PantallaConLista::create();
        escena->addChild(pantalla);
        h.runScene(escena);
        h.frame();
    }
    // Fails the one request in flight; false when none is.
    bool fallarPendiente() {
        const auto pendientes = h.http().pending();
        // Exactly one must be out: two would mean that a resend overlapped another request.
        if (pendientes.size() != 1) return false;
        h.http().fail(pendientes.front()->id, "sin red");
        h.frame();
        return true;
    }
};

TEST(BaseReenvio, ResendsUpToTheBoundThenAlertsOnce) {
    EscenaLista e;
    e.pantalla->pedirLista();
    e.h.frame();
    for (int fallo = 0; fallo < kLimite; ++fallo) {
        SCOPED_TRACE(fallo);
        ASSERT_TRUE(e.fallarPendiente());
        // Resent quietly: the loading indicator is back, no dialog.
        EXPECT_TRUE(e.pantalla->hayCargando());
        EXPECT_EQ(e.h.find("fondoAlerta"), nullptr);
    }
    ASSERT_TRUE(e.fallarPendiente());
    EXPECT_EQ(e.h.http().count(), static_cast<std::size_t>(kLimite + 1));
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    EXPECT_FALSE(e.pantalla->hayCargando());
    EXPECT_NE(e.h.find("fondoAlerta"), nullptr);
    for (const auto& intercambio : e.h.http().requests()) EXPECT_EQ(intercambio.bodyText(), kPeticion);
}

TEST(BaseReenvio, ASuccessAfterResendsEndsTheRound) {
    EscenaLista e;
    e.pantalla->pedirLista();
    e.h.frame();
    ASSERT_TRUE(e.fallarPendiente());
    ASSERT_TRUE(e.fallarPendiente());
    const auto pendientes = e.h.http().pending();
    ASSERT_EQ(pendientes.size(), 1u);
    e.h.http().answer(pendientes.front()->id, 200, R"({"correcto":"true"})");
    e.h.frame();
    EXPECT_EQ(e.pantalla->listas, 1);
    // Two failures, two resends. The success leaves the count at 2; only the next pedirLista
    // clears it.
    EXPECT_EQ(e.pantalla->reintentos, 2);
    EXPECT_FALSE(e.pantalla->hayCargando());
    EXPECT_EQ(e.h.find("fondoAlerta"), nullptr);

    // The next request the player makes starts a fresh count.
    e.pantalla->pedirLista();
    e.h.frame();
    EXPECT_EQ(e.pantalla->reintentos, 0);
}

} // namespace
