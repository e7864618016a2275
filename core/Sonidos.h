#pragma once

// The game's sound effects, each played once at full volume and only while
// the sound setting (BDLocal::BD_LOCAL_SONIDO) is on. Static members only.
class Sonidos {
public:
    Sonidos() {}
    ~Sonidos() {}

    static void sonarItemListaTocado();
    static void sonarAciertoLetra();
    static void sonarFalloLetra();
    static void sonarFalloPierdeTurno();
    static void sonarFalloBancarrota();
    static void sonarFalloDivide();
    static void sonarPanelPerdido();
    static void sonarPanelFallado();
    static void sonarPanelGanado();
    static void sonarEmpujarGavorna();
    static void sonarGavornaSelecLetra();
    static void sonarBomba();
    static void sonarRobarPuntos();
    static void sonarPuap();
    // Every button handler calls it; buttons make no sound.
    static void sonarPulsarBoton() {}

    // Background music: starts the track, or resumes the one already started.
    static void sonarMusicaFondo();
    // Whether the background music is playing (a track was started and not stopped).
    static bool hayMusicaFondo();
    static void pararMusicaFondo();

    // The audio id of the background music; the engine's invalid id when none.
    static int audioId;
};
