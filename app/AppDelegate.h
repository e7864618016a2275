#pragma once

#include "eng/app/Application.h"
#include "eng/base/Types.h"

// The game inside the engine: launch, going to the background and coming
// back. It holds no state of its own.
class AppDelegate : public eng::Application {
public:
    // The design space, and the frame of a view made here.
    static constexpr float ANCHO_DISENO = 480.f;
    static constexpr float ALTO_DISENO = 800.f;
    // Away strictly longer than this many whole seconds counts as leaving a board.
    static constexpr int SEGUNDOS_FUERA = 5;

    // What the rendering view is to be created with.
    struct AtributosContexto {
        int rojo = 8;
        int verde = 8;
        int azul = 8;
        int alfa = 8;
        int profundidad = 24;
        int plantilla = 8;
        int multisampling = 0;
    };
    static AtributosContexto initGLContextAttrs() { return {}; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
