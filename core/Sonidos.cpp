/*
 * Plays effects and background music through the current context's audio engine. Effects are
 * fire-and-forget: the sound setting is checked at each call and their ids are dropped. The music
 * is tracked by one static id, which decides between starting and resuming, and it does not
 * consult that setting here.
 */
#include "core/Sonidos.h"

#include "core/BDLocal.h"
#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"

int Sonidos::audioId = eng::AudioEngine::INVALID_AUDIO_ID;

namespace {

eng::AudioEngine& audio() { return eng::Context::current().get<eng::AudioEngine>(); }

// A setting switched off blocks later effects only; one already playing is not stopped.
void sonar(const char* fichero) {
    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO)) return;
    audio().play2d(fichero, false, 1.0f);
}

} // namespace

void Sonidos::sonarItemListaTocado() { sonar("sonido/item_lista_tocado.mp3"); }
void Sonidos::sonarAciertoLetra() { sonar("sonido/acierto_letra.mp3"); }
void Sonidos::sonarFalloLetra() { sonar("sonido/fallo_letra.mp3"); }
void Sonidos::sonarFalloPierdeTurno() { sonar("sonido/fallo_turno.mp3"); }
void Sonidos::sonarFalloBancarrota() { sonar("sonido/fallo_bancarrota.mp3"); }
void Sonidos::sonarFalloDivide() { sonar("sonido/fallo_turno.mp3"); }
void Sonidos::sonarPanelPerdido() { sonar("sonido/panel_perdido.mp3"); }
void Sonidos::sonarPanelFallado() { sonar("sonido/panel_fallado.mp3"); }
void Sonidos::sonarPanelGanado() { sonar("sonido/panel_ganado.mp3"); }
void Sonidos::sonarEmpujarGavorna() { sonar("sonido/empujar_gavorna.mp3"); }
void Sonidos::sonarGavornaSelecLetra() { sonar("sonido/gavorna_selec_letra.mp3"); }
void Sonidos::sonarBomba() { sonar("sonido/bomba.mp3"); }
void Sonidos::sonarRobarPuntos() { sonar("sonido/yeah.mp3"); }
void Sonidos::sonarPuap() { sonar("sonido/puap.mp3"); }

// A valid id means a track was started earlier, so it is resumed rather than played a second time
// on top of itself. The track loops, so the id is not cleared by reaching its end.
void Sonidos::sonarMusicaFondo() {
    if (audioId != eng::AudioEngine::INVALID_AUDIO_ID) {
        audio().resume(audioId);
        return;
    }
    audioId = audio().play2d("sonido/musica.mp3", true, 1.0f);
}

bool Sonidos::hayMusicaFondo() { return audioId != eng::AudioEngine::INVALID_AUDIO_ID; }

// Forgetting the id lets the next sonarMusicaFondo start the track again:
// a stopped track cannot be resumed.
void Sonidos::pararMusicaFondo() {
    audio().stop(audioId);
    audioId = eng::AudioEngine::INVALID_AUDIO_ID;
}
