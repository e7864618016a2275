// The window's frame loop on SDL's window-less video driver: real frames on
// the wall clock, real presents and real signals.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/HostLoop.h"
#include "desktop/HostWindow.h"
#include "desktop/SdlEventMapper.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/app/Application.h"
#include "eng/app/Engine.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"

namespace {

struct StillApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    // A still screen has nothing to pause or to resume.
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Builds a real window, renderer and loop around a scene holding one green box. The tests read the
// loop's counters to tell frames that ran from frames that were presented.
class HostLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
        std::string error;
        m_window = desktop::HostWindow::open(error);
        ASSERT_TRUE(m_window) << error;
        m_renderer = eng::SdlRenderer::createForRenderer(m_window->renderer());
        ASSERT_TRUE(m_renderer);
        m_engine.setRenderer(m_renderer.get());
        m_engine.director().setDesignResolutionSize(480, 800, eng::ResolutionPolicy::ExactFit);
        m_scene = eng::Scene::create();
        m_box = eng::LayerColor::create({0, 200, 0, 255}, 100, 100);
        m_scene->addChild(m_box);
        m_engine.director().runWithScene(m_scene);
        // Comes last because the loop takes references to the engine, the renderer and the mapper,
        // and the renderer exists only from this method on.
        m_loop =
            std::make_unique<desktop::HostLoop>(m_engine, *m_renderer, m_events, 60, m_window->hasVsync());
    }
    // Undoes SetUp backwards: the loop goes before the renderer it refers to, the engine drops its
    // pointer before the renderer is destroyed, and the renderer goes before the window whose SDL
    // renderer it was made for. The engine is a member and outlives all of these.
    void TearDown() override {
        m_loop.reset();
        m_engine.setRenderer(nullptr);
        m_renderer.reset();
        m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    // The frame counter keeps adding up between calls, so the target is relative to its present
    // value: after 30 frames, a call for 20 runs until the counter reads 50.
    desktop::HostLoop::Stop runFrames(std::uint64_t n) {
        const std::uint64_t until = m_loop->stats().frames + n;
        return m_loop->run([&] { return m_loop->stats().frames >= until; });
    }

    eng::Engine m_engine;
    StillApp m_app;
    // Must stay below the engine and the application, since members are initialised in order of
    // declaration and the mapper is built from both.
    desktop::SdlEventMapper m_events{m_engine, m_app};
    std::unique_ptr<desktop::HostWindow> m_window;
    std::unique_ptr<eng::SdlRenderer> m_renderer;
    std::unique_ptr<desktop::HostLoop> m_loop;
    eng::Scene* m_scene = nullptr;
    eng::LayerColor* m_box = nullptr;
};

TEST_F(HostLoopTest, AStillScreenIsPresentedOnceWhileItsFramesAndTimersGoOn) {
    int ticks = 0;
    m_scene->schedule([&](float) { ++ticks; }, 0.01f, "tick");
    EXPECT_EQ(runFrames(30), desktop::HostLoop::Stop::Done);
    EXPECT_EQ(m_loop->stats().frames, 30u);
    EXPECT_EQ(m_loop->stats().presented, 1u);
    // The timer's 0.01 s is shorter than a 60 Hz frame of about 0.0167 s, so it comes due on
    // nearly every one of the 30 frames. Asking for 25 leaves some room for uneven frame times.
    EXPECT_GE(ticks, 25) << "a frame left undrawn still runs its timers";
    EXPECT_GT(m_engine.director().getTotalTime(), 0);

    // A change is presented once, then the screen is still again.
    m_scene->scheduleOnce([&](float) { m_box->setPosition(10, 10); }, 0.f, "move");
    runFrames(20);
    // The counters were not reset, so this is the first paint plus the one for the moved box; the
    // other frames of the 20 add nothing.
    EXPECT_EQ(m_loop->stats().presented, 2u);
}

TEST_F(HostLoopTest, AMovingScreenIsPresentedEveryFrame) {
    // A full turn per second is about 6 degrees per frame at 60 Hz, so no two neighbouring frames
    // look the same.
    m_box->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, 360.f)));
    runFrames(2); // the first frames start the action where it was
    // Drops the warm-up frames from the counters, so the 20 expected below are exactly the frames
    // of the next call.
    m_loop->resetStats();
    runFrames(20);
    EXPECT_EQ(m_loop->stats().presented, 20u);
}

TEST_F(HostLoopTest, AnExposedWindowIsPaintedAgain) {
    runFrames(5);
    // Fixes the starting point: without this single paint, the 2 below would not prove that the
    // expose event caused the second one.
    ASSERT_EQ(m_loop->stats().presented, 1u);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(m_window->window());
    SDL_PushEvent(&exposed);
    runFrames(5);
    EXPECT_EQ(m_loop->stats().presented, 2u);
}

TEST_F(HostLoopTest, SigtermEndsTheLoopAndTheGameEndingTheAppToo) {
    // The signal is raised from a timer, so it arrives while the loop is running a frame. The same
    // loop is then run again, which also shows that the earlier request to quit does not linger
    // and that the two endings are reported differently.
    m_scene->scheduleOnce([](float) { std::raise(SIGTERM); }, 0.05f, "term");
    EXPECT_EQ(m_loop->run(), desktop::HostLoop::Stop::Quit);

    m_scene->scheduleOnce([&](float) { m_engine.director().end(); }, 0.05f, "end");
    EXPECT_EQ(m_loop->run(), desktop::HostLoop::Stop::Ended);
}

} // namespace
