// What the desktop host costs: its share of a core over 10 s of the still main
// screen and over a spin of the board's wheel, and how long it takes to end
// on SIGTERM. The game runs in its real window with the host's own frame
// loop; the server is answered in-process with a fixed list of games, and the
// wheel is pushed as hard as the push button can.
//
// Needs a display; without one run it under a virtual one:
//     xvfb-run -a build/dev/desktop/zorvel_still_bench
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "board/PantallaTablero.h"
#include "core/BDLocal.h"
#include "core/DatosPartida.h"
#include "core/TablaPantallas.h"
#include "desktop/HostLoop.h"
#include "desktop/HostServices.h"
#include "desktop/HostWindow.h"
#include "desktop/ResourceLocator.h"
#include "desktop/SdlEventMapper.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "screens/base/PantallaBase.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kStillSeconds = 10.0;
constexpr double kSpinLimitSeconds = 10.0;
// The comparison is strict: 0.5 s of processor time over 10 s is exactly 5 % and misses the goal.
constexpr double kStillGoalPercent = 5.0;

// Every draw the hardest push the spin button gives; the rest of the board
// takes the same number, which is as good as any for a measurement.
class HardestPush : public eng::RandomSource {
public:
    int next() override { return 99; }
    // Always the same draw: there is no sequence to seed.
    void seed(unsigned) override {}
};

// A list with a game in each of the four sections.
const char* kListReply =
    R"({"correcto":"true","listaJugadasMias":[)"
    R"({"idPartida":"11","estado":"1","tuturno":1,"ronda":1,"puntosPartida1":[120,0,0],)"
    R"("puntosPartida2":[80,0,0],"idContrincante":"8","nombreContrincante":"Pedro","jugador2":"8",)"
    R"("fbContrincante":"","dias":0,"horas":3,"minutos":12,"tipoPendiente":"-1","chat":0}],)"
    R"("listaJugadasPendientes":[)"
    R"({"idPartida":"12","estado":"0","tuturno":0,"ronda":1,"puntosPartida1":[0,0,0],)"
    R"("puntosPartida2":[0,0,0],"idContrincante":"9","nombreContrincante":"Lucia","jugador2":"9",)"
    R"("fbContrincante":"","dias":1,"horas":2,"minutos":5,"tipoPendiente":"2","chat":0}],)"
    R"("listaJugadasOtro":[)"
    R"({"idPartida":"13","estado":"1","tuturno":0,"ronda":2,"puntosPartida1":[300,0,0],)"
    R"("puntosPartida2":[250,0,0],"idContrincante":"10","nombreContrincante":"Marta","jugador2":"10",)"
    R"("fbContrincante":"","dias":0,"horas":0,"minutos":40,"tipoPendiente":"-1","chat":1}],)"
    R"("listaJugadasTerminadas":[)"
    R"({"idPartida":"14","estado":"2","ganador":7,"tuturno":0,"ronda":3,"puntosPartida1":[300,200,100],)"
    R"("puntosPartida2":[100,100,100],"idContrincante":"11","nombreContrincante":"Juan","jugador2":"11",)"
    R"("fbContrincante":"","dias":2,"horas":0,"minutos":0,"tipoPendiente":"-1","chat":0}]})";

// User plus system time of the whole process, all threads together, so a share worked out from it
// can pass 100 % of one core. For example, 1.5 s user and 0.25 s system give 1.75.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Depth first, the node itself before its children, so with repeated names the first in tree order
// wins. A null root gives nullptr, which lets callers pass the running scene unchecked. The result
// is a borrowed pointer, good only while the node stays in the scene.
eng::Node* findNamed(eng::Node* node, std::string_view name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// The same game as the first entry of kListReply: id 11, the user's turn, round 1, against player
// 8.
eng::RefPtr<DatosPartida> gameUnderWay() {
    auto d = eng::RefPtr<DatosPartida>::adopt(new DatosPartida());
    d->idPartida = "11";
    d->estado = 1;
    d->tuturno = 1;
    d->ronda = 1;
    d->idContrincante = 8;
    d->nombreContrincante = "Pedro";
    d->categoria1 = d->categoria2 = d->categoria3 = "Refranes";
    d->panel1 = d->panel2 = d->panel3 = "0#la#3#casa#10#grande";
    d->puntosPartida1 = {0, 0, 0};
    d->puntosPartida2 = {0, 0, 0};
    return d;
}

// Constructing a Phase starts both clocks. Create it right after resetStats, so that the times and
// the loop's counters cover the same stretch.
struct Phase {
    Clock::time_point wallStart = Clock::now();
    double cpuStart = cpuSeconds();

    // 0.3 s of processor time over 10 s of wall time prints as 3.0 %. The clocks are read once at
    // the top, so the printing is not part of the printed figures.
    void report(const char* name, const desktop::HostLoop::Stats& s, const char* goal) const {
        const double wall = since(wallStart), cpu = cpuSeconds() - cpuStart;
        std::printf("%-18s %5.1f s  cpu %5.1f %% of a core  frames %llu  presented %llu  late %llu  "
                    "longest %.1f ms  (goal: %s)\n",
                    name, wall, 100.0 * cpu / wall, static_cast<unsigned long long>(s.frames),
                    static_cast<unsigned long long>(s.presented), static_cast<unsigned long long>(s.late),
                    static_cast<double>(s.longest) / 1000.0, goal);
    }
};

// Drives the real frame loop from straight-line code: each wait hands control to the loop until a
// condition or a time limit ends it. It holds references only, so the engine and the loop must
// outlive it.
class Bench {
public:
    Bench(eng::Engine& engine, desktop::HostLoop& loop) : m_engine(engine), m_loop(loop) {}

    // Frames until `done`, at most `limit` seconds of wall time; false on a
    // stop of the loop or the limit.
    bool runUntil(const std::function<bool()>& done, double limit) {
        const auto start = Clock::now();
        // The limit is folded into the condition, so Stop::Done also comes on a timeout; done() is
        // asked once more to tell the two apart. It must therefore be cheap and give the same
        // answer when repeated.
        const auto stop = m_loop.run([&] { return done() || since(start) >= limit; });
        return stop == desktop::HostLoop::Stop::Done && done();
    }
    void runFor(double seconds) {
        // The condition never holds, so the limit is what normally ends the wait and the result
        // says nothing.
        runUntil([] { return false; }, seconds);
    }
    // Presses and releases at the node's centre, through the engine's input queue like a real
    // touch. True means that the node was found and the touch queued, not that the button reacted.
    bool tap(const char* name) {
        eng::Node* node = findNamed(m_engine.director().getRunningScene(), name);
        if (!node) return false;
        const eng::Size s = node->getContentSize();
        const eng::Vec2 at = node->convertToWorldSpace({s.width / 2.f, s.height / 2.f});
        using Kind = eng::InputEvent::Kind;
        m_engine.queueInput(eng::InputEvent::touch(Kind::TouchBegan, 0, at));
        // Lets the loop handle the press before the release is queued; at 60 Hz, 50 ms is about
        // three frames.
        runFor(0.05);
        m_engine.queueInput(eng::InputEvent::touch(Kind::TouchEnded, 0, at));
        runFor(0.05);
        return true;
    }
    eng::Node* named(const char* name) const {
        return findNamed(m_engine.director().getRunningScene(), name);
    }

private:
    eng::Engine& m_engine;
    desktop::HostLoop& m_loop;
};

int fail(const char* what) {
    std::fprintf(stderr, "zorvel_still_bench: %s\n", what);
    return 1;
}

// Runs the steps in a fixed order, each needing the screen the one before it left: list, still
// phase, board, spin, then SIGTERM. A step that cannot go on returns 1 through fail. A missed goal
// is only printed and the result is still 0.
int measure(eng::Engine& engine, desktop::HostLoop& loop, eng::FakeHttpTransport& server) {
    Bench bench(engine, loop);
    // The list request is found by its body and must exist before it can be answered, since the
    // answer is addressed by the request's id.
    if (!bench.runUntil([&] { return server.findByBody("datos_principal") != nullptr; }, 20))
        return fail("the main screen did not ask for its list");
    server.answer(server.findByBody("datos_principal")->id, 200, kListReply);
    if (!bench.runUntil([&] { return bench.named("vistaLista") != nullptr; }, 10))
        return fail("the main screen did not show its list");
    bench.runFor(2); // the fade and the rows' first pictures

    // Reset only after the settling time, so that loading and fading do not count as late or long
    // frames of the still screen.
    loop.resetStats();
    Phase still;
    bench.runFor(kStillSeconds);
    still.report("still main screen", loop.stats(), "under 5 % of a core");
    // Reads the clocks again after the report, so it may differ by a hair from the printed share.
    const bool stillMet =
        100.0 * (cpuSeconds() - still.cpuStart) / since(still.wallStart) < kStillGoalPercent;

    // Goes straight to the board without a tap on the list. The local reference keeps the game
    // alive until measure returns.
    auto game = gameUnderWay();
    engine.director().replaceScene(
        TablaPantallas::actual().crear(DestinoPantalla{Pantalla::Tablero, {}, game.get()}));
    if (!bench.runUntil([&] { return bench.named("btGirar") != nullptr; }, 10)) return fail("no board");
    bench.runFor(1);
    if (!bench.tap("btGirar")) return fail("no spin button");
    // Gives the board a second to react to the first button before btEmpujar is looked for; tap
    // fails if that node is not in the tree yet.
    bench.runFor(1);
    auto* board = dynamic_cast<PantallaTablero*>(
        engine.director().getRunningScene()->getChildByTag(PantallaBase::TAG_PANTALLA));
    if (!board) return fail("the board is not running");
    // Reset before the push, so the frames of the press itself belong to the spin.
    loop.resetStats();
    Phase spin;
    if (!bench.tap("btEmpujar")) return fail("no push button");
    // The spin counts as over once its key is no longer scheduled. It has to be under way by the
    // end of tap's 0.1 s, or the wait would end at once.
    bench.runUntil([&] { return !board->isScheduled(PantallaTablero::CLAVE_GIRO); }, kSpinLimitSeconds);
    spin.report("wheel spin", loop.stats(), "no late frame");
    const bool spinMet = loop.stats().late == 0;

    const auto asked = Clock::now();
    // SDL's own handler turns SIGTERM into a quit event, for which SdlEventMapper::handle returns
    // false. The time runs from before the signal until the loop has returned.
    std::raise(SIGTERM);
    const auto stop = loop.run();
    std::printf("%-18s %5.0f ms to leave the frame loop%s\n", "SIGTERM", 1000.0 * since(asked),
                stop == desktop::HostLoop::Stop::Quit ? "" : " (it did not stop for it)");
    double load[1] = {0.0};
    // getloadavg returns how many averages it filled in; the line is left out when the system
    // gives none.
    if (getloadavg(load, 1) == 1)
        std::printf("%-18s %5.1f (other work on the machine slows the spin)\n", "load average", load[0]);
    std::printf("goals %s\n", stillMet && spinMet ? "met" : "missed");
    return 0;
}

} // namespace

int main() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return fail("no display (run it under xvfb-run -a)");
    std::string error;
    auto window = desktop::HostWindow::open(error);
    if (!window) return fail(error.c_str());

    // A settings folder of its own, with an account, so the game opens the main screen.
    const fs::path data = fs::temp_directory_path() / ("zorvel_still_bench_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the game starts from
    // the settings written below.
    fs::remove_all(data);
    int rc = 0;
    auto started = Clock::now();
    {
        // The inner scope destroys the game before the window: the renderer draws through the
        // window's SDL renderer, so the window has to outlive it.
        eng::Engine engine;
        engine.context().install<eng::FileUtils>(std::make_unique<eng::FileUtils>("./", data.string()));
        // SDL may return null here; the empty string then leaves only the build tree's folder to
        // try. The buffer belongs to the caller, hence SDL_free.
        char* base = SDL_GetBasePath();
        desktop::installHostServices(engine, desktop::ResourceLocator::find(base ? base : ""));
        SDL_free(base);
        // The fixed draws and the in-process server go in after the host's services and before the
        // application launches, so the game meets them from its first frame.
        engine.context().install<eng::RandomSource>(std::make_unique<HardestPush>());
        auto& server = eng::FakeHttpTransport::installIn(engine.context());
        BDLocal::instalar();
        BDLocal::guardarValoresIniciales();
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 7);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Yo");
        BDLocal::setTrueForKey("MSJ_TRAMPAS");

        const SDL_Point size = window->size();
        // The director needs the frame size before launch; the event mapper reports only later
        // changes.
        engine.director().setFrameSize({static_cast<float>(size.x), static_cast<float>(size.y)});
        auto renderer = eng::SdlRenderer::createForRenderer(window->renderer());
        engine.setRenderer(renderer.get());
        AppDelegate app;
        desktop::SdlEventMapper events(engine, app);
        desktop::HostLoop loop(engine, *renderer, events, window->refreshRate(), window->hasVsync());
        {
            eng::LogCapture quiet; // the game's log is not the bench's output
            app.applicationDidFinishLaunching();
            rc = measure(engine, loop, server);
            // Restarted here, so the exit time covers the teardown alone and not the measurement.
            started = Clock::now();
        }
        // The renderer is declared after the engine and so is destroyed first; the engine must not
        // keep a pointer to it.
        engine.setRenderer(nullptr);
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_Quit();
    std::printf("%-18s %5.0f ms to tear the game and the window down\n", "exit", 1000.0 * since(started));
    fs::remove_all(data);
    return rc;
}
