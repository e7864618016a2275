#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/base/Time.h"
#include "eng/base/Types.h"
#include "eng/input/KeyCode.h"
#include "eng/testing/Fakes.h"

namespace eng {
class FakeHttpTransport;
class FakeJavaSide;
class FileUtils;
class Node;
class RecordingAudioBackend;
class RecordingDevice;
class Scene;
class UserDefault;
} // namespace eng

namespace eng::testing {

// One frame of the manual clock.
inline constexpr Micros kFrame = 10'000;

class RealHttp;

// A harness whose requests go out through the real transport instead of the
// fake one, to a real server.
struct RealServerOptions {
    // "https://127.0.0.1:8443": takes the place of the scheme, host and port
    // of every address sent; empty keeps the addresses as they are.
    std::string origin;
    // PEM file of the authorities trusted for every request (certificates
    // are checked either way); empty keeps the request's own setting.
    std::string caBundlePath;
    // While a request is in flight, a frame first waits this long (real
    // time) for its reply, so the manual clock stands still while the
    // network works. Longer than any request's own time-out.
    double replyWaitSeconds = 40.0;
};

// What a harness does differently from the default one.
struct HarnessOptions {
    std::optional<RealServerOptions> realServer;
    // A writable folder of the test's own, made when missing and kept
    // afterwards: a later harness on the same folder is the same device
    // opened again. Empty: a fresh temporary folder, removed afterwards.
    std::string writablePath;
};

// A fresh engine for one test, on a manual clock of 10 ms frames, with the
// seams and the outside world replaced: a fake HTTP transport, a scripted Java
// side, a recording audio backend and device, and a fresh temporary writable
// folder (removed afterwards) beside the built resources. Tests drive it as a person would: taps and drags go
// through the real dispatcher, time passes frame by frame (time(NULL) too). On a failure the scene tree, the
// pending traffic and the last log lines are printed.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& engine() { return *m_engine; }
    Director& director() { return m_engine->director(); }
    ScriptedRandom& random() { return *m_random; }
    // time(NULL): moves with the frames (see ManualWallClock).
    ManualWallClock& clock() { return *m_clock; }
    LogCapture& logs() { return *m_log; }
    // The fake transport; not there with a real server (HarnessOptions).
    FakeHttpTransport& http() { return *m_http; }
    bool usesRealServer() const { return m_real != nullptr; }
    FakeJavaSide& javaSide() { return *m_javaSide; }
    RecordingAudioBackend& audio() { return *m_audio; }
    RecordingDevice& device() { return *m_device; }
    FileUtils& files() { return *m_files; }
    UserDefault& settings();
    const std::string& writablePath() const { return m_writable; }
    Scene* scene() const;

    // --- time
    void runScene(Scene* scene);
    // One frame; with a real server it first waits for the replies in flight.
    void frame();
    void advanceFrames(int frames);
    // Whole frames; the time must be a multiple of 10 ms.
    void advance(double seconds);
    // Frames until `done` holds, at most `limitSeconds`.
    ::testing::AssertionResult advanceUntil(const std::function<bool()>& done, double limitSeconds,
                                            std::string_view what = "condition");
    double elapsedSeconds() const { return microsToSeconds(m_elapsed); }

    // --- queries (in the running scene)
    // A name path: "dialog/ok" finds a node named "ok" anywhere below a node
    // named "dialog" anywhere in the scene.
    Node* find(std::string_view path) const;
    Node* findByTag(int tag) const;
    Node* findByText(std::string_view text) const;
    std::vector<Node*> findAllByText(std::string_view text) const;
    // Every text shown, in draw order.
    std::vector<std::string> texts() const;
    // The front-most visible node with a touch listener under the point.
    Node* nodeAt(Vec2 point) const;
    // Where a node's centre is on screen.
    Vec2 centreOf(const Node* node) const;

    // --- input (each runs one frame)
    ::testing::AssertionResult tap(Node* target);
    ::testing::AssertionResult tap(std::string_view path);
    ::testing::AssertionResult tapText(std::string_view text);
    void tapAt(Vec2 point);
    void touchDown(Vec2 point, int id = 0);
    void touchMove(Vec2 point, int id = 0);
    void touchUp(Vec2 point, int id = 0);
    void touchCancel(Vec2 point, int id = 0);
    // Down, one move a frame over `steps` frames, up.
    void drag(Vec2 from, Vec2 to, int steps = 10, int id = 0);
    void pressKey(KeyCode key);
    void pressBack() { pressKey(KeyCode::Back); }
    void typeText(std::string_view utf8);

    // --- diagnostics
    std::string dumpTree() const;
    static std::string describe(const Node* node);
    // Adds a section to what is printed on a failure (pending HTTP, bridge...).
    void addDiagnostic(std::string title, std::function<std::string()> report);
    std::string diagnostics() const;

private:
    class FailureReporter;

    void queue(InputEvent event);

    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<Engine> m_engine;
    ScriptedRandom* m_random = nullptr;
    ManualWallClock* m_clock = nullptr;
    FakeHttpTransport* m_http = nullptr;
    RealHttp* m_real = nullptr;
    double m_replyWait = 0;
    FakeJavaSide* m_javaSide = nullptr;
    RecordingAudioBackend* m_audio = nullptr;
    RecordingDevice* m_device = nullptr;
    FileUtils* m_files = nullptr;
    std::string m_writable;
    bool m_keepWritable = false;
    Micros m_elapsed = 0;
    std::vector<std::pair<std::string, std::function<std::string()>>> m_diagnostics;
    FailureReporter* m_reporter = nullptr;
};

} // namespace eng::testing
