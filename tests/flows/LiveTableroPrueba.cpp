/*
 * Drives a match board from the flow tests by tapping named nodes and advancing the harness clock,
 * with no real physics spin to wait for. Both sides' spins end in one helper that freezes the
 * wheel at a chosen angle and waits for the board's own poll to finish. Steps return an assertion
 * result and stop at the first failure, so a test reports the tap or wait that broke. A board must
 * be open first, since the spin helpers dereference `tablero`.
 */
#include "tests/flows/LiveTableroPrueba.h"

#include "board/ValoresGavorna.h"
#include "eng/media/Sprite.h"
#include "eng/physics/PhysicsBody.h"

std::string TableroLivePrueba::cara(const eng::Node* sprite) {
    const auto* s = dynamic_cast<const eng::Sprite*>(sprite);
    return s ? s->getImageName() : std::string();
}

// Samples sit mid-step, at 0.25, 0.75 and so on. If the first match is 40 and the last 69, 109 / 2
// gives 54, hence 27.25 degrees. This needs the segment to be one unbroken run between 0 and 360.
float TableroLivePrueba::anguloDe(int codigo) {
    // The middle of the angles, in half degrees, that rest on the segment.
    int primero = -1, ultimo = -1;
    for (int a = 0; a < 720; ++a) {
        if (ValoresGavorna::codigoSegmento(a * 0.5 + 0.25) != codigo) continue;
        if (primero < 0) primero = a;
        ultimo = a;
    }
    // Non-fatal: the test is marked failed, yet an angle is still returned.
    if (primero < 0) ADD_FAILURE() << "no segment " << codigo;
    return static_cast<float>((primero + ultimo) / 2) * 0.5f + 0.25f;
}

::testing::AssertionResult TableroLivePrueba::girarA(float angulo) {
    auto r = h.tap("btGirar");
    if (!r) return r;
    if (!tablero->spriteGavorna->isVisible())
        return ::testing::AssertionFailure() << "the wheel did not show";
    r = h.tap("btEmpujar");
    if (!r) return r;
    return pararRuedaEn(angulo, "the wheel stops");
}

::testing::AssertionResult TableroLivePrueba::sujetarRuedaRival(float angulo, double espera) {
    auto r = h.advanceUntil(
        [this] {
            // The poll must already be scheduled, because pararRuedaEn takes its absence as the
            // spin's end.
            return tablero->spriteGavorna->isVisible() &&
                   tablero->isScheduled(PantallaTableroBase::CLAVE_GIRO);
        },
        espera, "the opponent's spin");
    if (!r) return r;
    return pararRuedaEn(angulo, "the opponent's wheel stops");
}

::testing::AssertionResult
TableroLivePrueba::avanzarConLaRuedaRivalGirando(const std::function<bool()>& hasta, double limite,
                                                 const char* que) {
    return h.advanceUntil(
        [&] {
            // Renewed at each check of the condition, and only during a spin.
            if (tablero->isScheduled(PantallaTableroBase::CLAVE_GIRO))
                tablero->cuerpoGavorna->setAngularVelocity(-10);
            return hasta();
        },
        limite, que);
}

::testing::AssertionResult TableroLivePrueba::pararRuedaEn(float angulo, const char* que) {
    tablero->cuerpoGavorna->setAngularVelocity(0);
    tablero->spriteGavorna->setRotation(angulo);
    auto r =
        h.advanceUntil([this] { return !tablero->isScheduled(PantallaTableroBase::CLAVE_GIRO); }, 1.0, que);
    if (r) h.advance(1.0);
    return r;
}

::testing::AssertionResult TableroLivePrueba::tocarLetra(char letra) {
    const bool vocal = std::string("aeiou").find(letra) != std::string::npos;
    // 's' taps "consonante_s", 'a' taps "vocal_a".
    return h.tap(std::string(vocal ? "vocal_" : "consonante_") + letra);
}

::testing::AssertionResult TableroLivePrueba::tirada(float angulo, char letra) {
    auto r = girarA(angulo);
    if (r) r = tocarLetra(letra);
    if (r) r = h.advanceUntil([this] { return tablero->dejamosPulsarPartida; }, 30.0, "the end of the try");
    return r;
}

::testing::AssertionResult TableroLivePrueba::teclear(const std::string& letras) {
    // Leaves the answer unsent; the caller taps btAceptarResolver.
    auto r = h.tap("btResolver");
    for (char c : letras) {
        if (!r) return r;
        r = h.tap(std::string("resolver_") + c);
    }
    return r;
}

::testing::AssertionResult TableroLivePrueba::usarComodin(int tipo) {
    auto r = h.tap("comodin" + std::to_string(tipo));
    if (r) r = h.tap("btConfirmar");
    if (r) h.advance(0.3);
    return r;
}
