/*
 * Feeds hand-made SDL events to the mapper and checks what listeners in a scene hear and what the
 * application is told. The fixture writes each touch, key and text it hears as one line of text,
 * so a test compares whole sequences, including their order. Events go in first and one engine
 * frame then delivers them. Pauses and resumes are counted by the application object instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "desktop/SdlEventMapper.h"
#include "eng/app/Application.h"
#include "eng/app/Engine.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/scene/Scene.h"

namespace {

// Counts the calls rather than keeping a flag, so a second pause or resume for the same change
// would show up.
struct RecordingApp : eng::Application {
    int background = 0;
    int foreground = 0;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

// The event is zeroed first, so fields not set here, such as the window id, are 0.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Leaves the two data fields at 0; an event that carries a size must fill them in afterwards.
SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// A window of half the design size: every listener of the scene hears what
// the mapper queued, after a real frame.
class SdlEventMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_engine.director().setDesignResolutionSize(480, 800, eng::ResolutionPolicy::ExactFit);
        // Half the design size in both directions, so a mistaken or missing scale changes the
        // recorded numbers.
        m_engine.director().setFrameSize({240, 400});
        eng::Scene* scene = eng::Scene::create();
        m_engine.director().runWithScene(scene);

        auto* touches = eng::EventListenerTouchOneByOne::create();
        // Makes one handler per phase. The phase is kept as a bare pointer, which is fine for the
        // string literals passed below because they last as long as the program.
        auto record = [this](const char* phase) {
            return [this, phase](eng::Touch* t, eng::Event*) {
                const eng::Vec2 at = t->getLocation();
                m_seen.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                                 std::to_string(static_cast<int>(at.y)));
            };
        };
        // This handler has to return a bool, unlike the other three, so it wraps the recorder and
        // answers true.
        touches->onTouchBegan = [record](eng::Touch* t, eng::Event* e) {
            record("began")(t, e);
            return true;
        };
        touches->onTouchMoved = record("moved");
        touches->onTouchEnded = record("ended");
        touches->onTouchCancelled = record("cancelled");
        m_engine.eventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene);

        auto* keys = eng::EventListenerKeyboard::create();
        // Records the engine's own key number, not SDL's, so the tests see the result of the
        // translation. Only releases are listened for.
        keys->onKeyReleased = [this](eng::KeyCode k, eng::Event*) {
            m_seen.push_back("key " + std::to_string(static_cast<int>(k)));
        };
        m_engine.eventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);

        auto* text = eng::EventListenerTextInput::create();
        text->onTextInput = [this](const std::string& s, eng::Event*) { m_seen.push_back("text " + s); };
        m_engine.eventDispatcher().addEventListenerWithSceneGraphPriority(text, scene);
        // Runs one frame with the scene and its listeners in place before the first test event.
        m_engine.frame(10'000);
    }
    // Returns just what this batch caused, since older lines are cleared first. Each event must be
    // accepted with true, so a quit event cannot go through here. State such as a held button or
    // the background flag carries over from one call to the next.
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        m_seen.clear();
        for (const SDL_Event& e : events) EXPECT_TRUE(m_mapper.handle(e));
        m_engine.frame(10'000);
        return m_seen;
    }

    eng::Engine m_engine;
    RecordingApp m_app;
    // Built from the engine and the application, so it must be declared after them.
    desktop::SdlEventMapper m_mapper{m_engine, m_app};
    std::vector<std::string> m_seen;
};

using Lines = std::vector<std::string>;

TEST_F(SdlEventMapperTest, TheLeftButtonIsOneTouchInDesignCoordinates) {
    // Window pixels, y down, at half scale: (60, 100) is design (120, 600).
    EXPECT_EQ(feed({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 60, 100), mouseMotion(70, 110),
                    mouseButton(SDL_MOUSEBUTTONUP, 80, 120), mouseMotion(90, 130)}),
              (Lines{"began 120,600", "moved 140,580", "ended 160,560"}));
    // Other buttons, and a second press while held, are no touches.
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 60, 100, SDL_BUTTON_RIGHT),
                    mouseButton(SDL_MOUSEBUTTONUP, 60, 100, SDL_BUTTON_RIGHT)}),
              Lines{});
}

TEST_F(SdlEventMapperTest, EscapeIsTheBackKeyOnceAndBackspaceStaysAnEditingKey) {
    // The pair gives a single line: the listener hears releases only, so one press of Escape means
    // one step back.
    EXPECT_EQ(feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}), Lines{"key 6"});
    // Holding Escape does not leave screen after screen.
    m_seen.clear();
    // The same release marked as a repeat is dropped.
    EXPECT_EQ(feed({key(SDL_KEYUP, SDLK_ESCAPE, true)}), Lines{});
    EXPECT_EQ(feed({key(SDL_KEYUP, SDLK_BACKSPACE)}), Lines{"key 7"});
    // A plain letter gives no key line; typed characters arrive as text events instead.
    EXPECT_EQ(feed({key(SDL_KEYUP, SDLK_a)}), Lines{});
}

TEST_F(SdlEventMapperTest, TypedTextReachesTextListeners) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event, so the copy is bounded. The letter takes
    // two bytes in UTF-8 and must come through whole.
    SDL_strlcpy(e.text.text, "ñ", sizeof e.text.text);
    EXPECT_EQ(feed({e}), Lines{"text ñ"});
}

TEST_F(SdlEventMapperTest, LosingTheWindowPausesOnceAndCancelsAHeldTouch) {
    // A focus event has no position, so the cancel repeats the last place of the touch, (140,
    // 580). The second loss of focus adds neither a line nor a pause.
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 60, 100), mouseMotion(70, 110),
                    window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_LOST)}),
              (Lines{"began 120,600", "moved 140,580", "cancelled 140,580"}));
    EXPECT_EQ(m_app.background, 1);
    EXPECT_TRUE(m_mapper.isInBackground());
    // The release of the cancelled press is no touch.
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONUP, 70, 110)}), Lines{});

    // Two gains in a row count as one resume, as with the losses above.
    feed({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(m_app.foreground, 1);
    EXPECT_FALSE(m_mapper.isInBackground());
}

TEST_F(SdlEventMapperTest, AMinimisedWindowResumesOnlyWhenRestored) {
    // Minimising and losing focus describe one departure, so together they pause once.
    feed({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(m_app.background, 1);
    // While minimised, only the restore event may resume; otherwise the game would run on unseen.
    feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)}); // focus alone while still minimised
    EXPECT_EQ(m_app.foreground, 0);
    feed({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(m_app.foreground, 1);
}

TEST_F(SdlEventMapperTest, QuitEndsTheHostAndAResizedWindowKeepsTouchesInPlace) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False tells the caller to stop. It is called directly because feed() expects true.
    EXPECT_FALSE(m_mapper.handle(quit));

    SDL_Event resized = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // The window now matches the design size, so the scale is 1: the press at (60, 100) lands at x
    // 60 and y 800 - 100 = 700, where the half-size window gave (120, 600). The resize is first in
    // the batch and must already apply to the touches after it.
    resized.window.data1 = 480;
    resized.window.data2 = 800;
    EXPECT_EQ(
        feed({resized, mouseButton(SDL_MOUSEBUTTONDOWN, 60, 100), mouseButton(SDL_MOUSEBUTTONUP, 60, 100)}),
        (Lines{"began 60,700", "ended 60,700"}));
}

} // namespace
