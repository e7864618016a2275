/*
 * Checks the sound, ad banner and particle helpers through what reaches the harness: tracks on the
 * recording audio backend, messages on the Java side, and emitters run in a scene. Effects obey
 * the stored sound setting. The music instead keeps its track id in the static `Sonidos::audioId`,
 * which outlives a test and so has to be put in a known state first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BDLocal.h"
#include "core/Particulas.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "eng/audio/AudioEngine.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Texture.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/storage/UserDefault.h"
#include "eng/testing/Harness.h"

namespace {

using eng::testing::Harness;

struct Efecto {
    void (*sonar)();
    const char* fichero;
};
// Two effects share "sonido/fallo_turno.mp3", so a file name alone doesn't identify the function
// that failed.
const std::vector<Efecto> kEfectos = {
    {&Sonidos::sonarItemListaTocado, "sonido/item_lista_tocado.mp3"},
    {&Sonidos::sonarAciertoLetra, "sonido/acierto_letra.mp3"},
    {&Sonidos::sonarFalloLetra, "sonido/fallo_letra.mp3"},
    {&Sonidos::sonarFalloPierdeTurno, "sonido/fallo_turno.mp3"},
    {&Sonidos::sonarFalloBancarrota, "sonido/fallo_bancarrota.mp3"},
    {&Sonidos::sonarFalloDivide, "sonido/fallo_turno.mp3"},
    {&Sonidos::sonarPanelPerdido, "sonido/panel_perdido.mp3"},
    {&Sonidos::sonarPanelFallado, "sonido/panel_fallado.mp3"},
    {&Sonidos::sonarPanelGanado, "sonido/panel_ganado.mp3"},
    {&Sonidos::sonarEmpujarGavorna, "sonido/empujar_gavorna.mp3"},
    {&Sonidos::sonarGavornaSelecLetra, "sonido/gavorna_selec_letra.mp3"},
    {&Sonidos::sonarBomba, "sonido/bomba.mp3"},
    {&Sonidos::sonarRobarPuntos, "sonido/yeah.mp3"},
    {&Sonidos::sonarPuap, "sonido/puap.mp3"},
};

TEST(Sonidos, EachEffectPlaysItsFileOnceOnlyWhileSoundIsOn) {
    Harness h;
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    for (const Efecto& e : kEfectos) {
        SCOPED_TRACE(e.fichero);
        // Cleared for each effect so that the count of one play belongs to this effect alone.
        h.audio().clear();
        e.sonar();
        ASSERT_EQ(h.audio().plays().size(), 1u);
        EXPECT_EQ(h.audio().plays()[0].file, e.fichero);
        EXPECT_FALSE(h.audio().plays()[0].loop);
        EXPECT_EQ(h.audio().plays()[0].volume, 1.0f);
    }

    h.audio().clear();
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    // One check after the loop covers the whole table, as any effect that played would leave an
    // entry.
    for (const Efecto& e : kEfectos) e.sonar();
    EXPECT_TRUE(h.audio().plays().empty());

    // The setting never stored reads as off.
    h.settings().removeAll();
    // The false stored above was wiped with the rest, so this covers a missing value and not a
    // second time a false one.
    for (const Efecto& e : kEfectos) e.sonar();
    EXPECT_TRUE(h.audio().plays().empty());
}

TEST(Sonidos, ButtonsMakeNoSound) {
    Harness h;
    // Sound is on, so the silence comes from the function itself and not from the setting.
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    Sonidos::sonarPulsarBoton();
    EXPECT_TRUE(h.audio().plays().empty());
}

TEST(Sonidos, BackgroundMusicStartsResumesStopsAndStartsAgain) {
    Harness h;
    // The id is static and may still hold a track of an earlier test; the first start would then
    // try to resume it instead of playing the file.
    Sonidos::audioId = eng::AudioEngine::INVALID_AUDIO_ID;
    EXPECT_FALSE(Sonidos::hayMusicaFondo());

    Sonidos::sonarMusicaFondo();
    ASSERT_EQ(h.audio().plays().size(), 1u);
    EXPECT_EQ(h.audio().plays()[0].file, "sonido/musica.mp3");
    EXPECT_TRUE(h.audio().plays()[0].loop);
    // Copied because the static id changes as the music stops and starts, while the checks below
    // still need the first track.
    const int id = Sonidos::audioId;
    EXPECT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(Sonidos::hayMusicaFondo());

    // A second start resumes the same track instead of playing another.
    h.audio().pauseAll();
    // Everything was paused just before, so a cleared pause flag shows that this call resumed the
    // track, and the unchanged count that it played nothing new.
    Sonidos::sonarMusicaFondo();
    EXPECT_EQ(h.audio().plays().size(), 1u);
    EXPECT_FALSE(h.audio().track(id)->paused);

    Sonidos::pararMusicaFondo();
    EXPECT_TRUE(h.audio().track(id)->stopped);
    EXPECT_FALSE(Sonidos::hayMusicaFondo());

    // Once stopped, the music can be started again.
    Sonidos::sonarMusicaFondo();
    ASSERT_EQ(h.audio().plays().size(), 2u);
    // Two plays were recorded but only one sounds: the first track stays stopped.
    EXPECT_EQ(h.audio().playingCount(), 1u);
    // Leaves no running track behind in the static id for later tests.
    Sonidos::pararMusicaFondo();
}

TEST(PublicidadAdmob, EachBannerOperationSendsItsMessageWithoutParameters) {
    Harness h;
    struct Caso {
        void (*operacion)();
        const char* mensaje;
    };
    const std::vector<Caso> casos = {
        {&PublicidadAdmob::ponerPublicidadBanner, "ponerPublicidad"},
        {&PublicidadAdmob::subirPublicidadBanner, "subirPublicidad"},
        {&PublicidadAdmob::bajarPublicidadBanner, "bajarPublicidad"},
        {&PublicidadAdmob::quitarPublicidadBanner, "quitarPublicidad"},
        {&PublicidadAdmob::ponerVisibleBanner, "ponerVisibleBanner"},
    };
    for (const Caso& c : casos) {
        // Each operation must send exactly one message, so those of the previous case are dropped
        // first.
        h.javaSide().clearMessages();
        c.operacion();
        ASSERT_EQ(h.javaSide().messages().size(), 1u) << c.mensaje;
        EXPECT_EQ(h.javaSide().messages()[0].name, c.mensaje);
        EXPECT_TRUE(h.javaSide().messages()[0].value.isNull()) << c.mensaje;
    }
    EXPECT_FALSE(PublicidadAdmob::esAddFree());
}

TEST(Particulas, TheFlowerBurstIsAnEndlessAdditiveStarEmitterInTheMiddle) {
    Harness h;
    // The emitter's texture is looked up in this folder, and the test needs it to load.
    h.files().setSearchPaths({"img"});
    Particulas* flor = Particulas::createFlower();
    ASSERT_NE(flor, nullptr);
    EXPECT_EQ(flor->getTotalParticles(), 700);
    EXPECT_EQ(flor->getDuration(), eng::ParticleSystem::kDurationInfinity);
    // At 175 particles a second it takes 700 / 175 = 4 seconds to emit as many as the emitter can
    // hold.
    EXPECT_FLOAT_EQ(flor->getEmissionRate(), 175.f);
    EXPECT_EQ(flor->getPosition(), eng::Vec2(240.f, 400.f));
    EXPECT_EQ(flor->getEndSize(), eng::ParticleSystem::kEndSizeEqualToStart);
    EXPECT_TRUE(flor->isBlendAdditive());
    ASSERT_NE(flor->getTexture(), nullptr);
    EXPECT_EQ(flor->getTexture()->getWidth(), 32);

    // Running on a layer, it emits at its rate and never stops by itself.
    eng::Scene* escena = eng::Scene::create();
    eng::Layer* capa = eng::Layer::create();
    escena->addChild(capa);
    capa->addChild(flor);
    h.runScene(escena);
    h.advance(1.0);
    // One second at 175 a second gives about 175 particles; the margin of 3 absorbs rounding
    // across frames.
    EXPECT_NEAR(static_cast<double>(flor->getParticleCount()), 175.0, 3.0);
    h.advance(9.0);
    EXPECT_TRUE(flor->isActive());
    EXPECT_GT(flor->getParticleCount(), 0u);
    // After ten seconds some 1750 would have been emitted, so the count shows that the limit of
    // 700 holds.
    EXPECT_LE(flor->getParticleCount(), 700u);
}

TEST(Particulas, TheExplosionIsAShortBurstThatEnds) {
    Harness h;
    h.files().setSearchPaths({"img"});
    Particulas* explosion = Particulas::createExplosion();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->getTotalParticles(), 700);
    EXPECT_FLOAT_EQ(explosion->getDuration(), 0.1f);
    eng::Scene* escena = eng::Scene::create();
    escena->addChild(explosion);
    h.runScene(escena);
    h.advance(0.5);
    // Emission ends after 0.1 seconds, but the particles live on. At 0.5 seconds the emitter is
    // inactive with over 600 of its 700 still in the air, and it counts as finished only once they
    // are gone, checked at 8.5 seconds.
    EXPECT_FALSE(explosion->isActive());
    EXPECT_GT(explosion->getParticleCount(), 600u);
    h.advance(8.0);
    EXPECT_TRUE(explosion->isFinished());

    // Only its creation and size are checked; it is never added to the scene.
    Particulas* fuente = Particulas::createFireworks();
    ASSERT_NE(fuente, nullptr);
    EXPECT_EQ(fuente->getTotalParticles(), 500);
}

} // namespace
