/*
 * Drives the app's life cycle through the director: launch sets the design space, opens local
 * storage and runs the splash; leaving stops the loop and stores the time; returning restarts it
 * and lets the running screen react. Both background steps share one stored number, the second at
 * which the app was left. A board scene reacts only after a long enough absence, while another
 * scene looks for its reaction straight away.
 */
#include "app/AppDelegate.h"

#include "app/PantallaSplash.h"
#include "app/ReaccionesReanudar.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "screens/base/PantallaBase.h"

namespace {
// Written on leaving and read on returning, so both sides must keep the same key and the int type.
constexpr const char* kHoraFondo = "HORA_B";

eng::Director& director() { return *eng::Director::getInstance(); }

// Stored as an int, whole seconds since the epoch.
int ahoraEnSegundos() { return static_cast<int>(eng::wallClock::now()); }
} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // The hosts (the phone's activity, the desktop window, the harness) make
    // the view before launch; only a host without one gets the design frame.
    const eng::Size marco = director().getFrameSize();
    if (marco.width <= 0.f || marco.height <= 0.f) director().setFrameSize({ANCHO_DISENO, ALTO_DISENO});
    director().setContentScaleFactor(1.f);
    director().setDesignResolutionSize(ANCHO_DISENO, ALTO_DISENO, eng::ResolutionPolicy::ExactFit);
    eng::Context::current().get<eng::FileUtils>().setSearchPaths({"img", "img/avatar_letras", "fonts"});

    // Storage is installed before its first read on the next line, and the defaults come before
    // the splash, which consults the stored user id.
    BDLocal::instalar();
    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES)) BDLocal::guardarValoresIniciales();

    director().runWithScene(PantallaSplash::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    director().pause();
    BDLocal::setIntForKey(kHoraFondo, ahoraEnSegundos());
}

void AppDelegate::applicationWillEnterForeground() {
    eng::log("ForeGround");
    director().resume();
    director().startAnimation();

    // The loop is already running again here, so this exit skips only the reactions.
    if (BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO) < 1 || Constantes::LOGANDO_FB) return;
    eng::Scene* escena = director().getRunningScene();
    if (!escena) return;
    const ReaccionesReanudar& reacciones = ReaccionesReanudar::actual();

    if (escena->getTag() == PantallaBase::TAG_ESCENA_TABLERO) {
        const int ahora = ahoraEnSegundos();
        // The sum below is widened to long long, so adding the allowance cannot overflow int when
        // the stored second is near its maximum.
        const int antes = BDLocal::getIntForKey(kHoraFondo);
        // Whole seconds, strictly: 5 s away is not leaving, 6 s is.
        const bool trampas = static_cast<long long>(antes) + SEGUNDOS_FUERA < ahora;
        eng::log("trampas = %d (antes %d ahora %d)", trampas ? 1 : 0, antes, ahora);
        if (!trampas) return;
        eng::Node* capa = escena->getChildByTag(PantallaBase::TAG_PANTALLA);
        if (const ReaccionesReanudar::Reaccion* r = reacciones.tablero(capa)) {
            eng::log("%s", r->lineaLog.c_str());
            r->reaccionar(capa, escena);
        }
        // A board ends here whether or not a reaction was found, so it never falls through to the
        // notification entries.
        return;
    }

    eng::log("No Es tablero");
    eng::Node* capa = escena->getChildByTag(PantallaBase::TAG_PANTALLA);
    if (const ReaccionesReanudar::Reaccion* r = reacciones.pantalla(capa)) {
        eng::log("%s", r->lineaLog.c_str());
        r->reaccionar(capa, escena);
    }
}
