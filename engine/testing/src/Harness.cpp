/*
 * Builds an engine with replaceable services swapped for test doubles and drives it one fixed
 * frame at a time. Input helpers queue events and then call frame(), which moves the wall clock,
 * the engine and the elapsed time together, so input takes effect through the same path as passing
 * time. Queries walk the running scene's tree or ask the event dispatcher, and tap() combines them
 * to refuse a touch that would not reach its target. The engine's context owns the services, and
 * the harness keeps plain pointers to them that are valid only while the engine lives. A listener
 * registered with the test framework prints the collected diagnostics on a failure.
 */
#include "eng/testing/Harness.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "eng/audio/AudioEngine.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/physics/PhysicsWorldFactory.h"
#include "eng/storage/FileUtils.h"
#include "eng/storage/UserDefault.h"

#include "eng/input/EventDispatcher.h"
#include "eng/scene/Director.h"
#include "eng/scene/Node.h"
#include "eng/scene/Scene.h"

#include "RealHttp.h"

namespace eng::testing {

// Prints the harness's view of the world the first time a test assertion fails.
class Harness::FailureReporter : public ::testing::EmptyTestEventListener {
public:
    explicit FailureReporter(Harness& h) : m_harness(h) {}
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || m_printed) return;
        // Set before the report is built, so an assertion failing inside a report cannot start
        // another one.
        m_printed = true;
        std::fprintf(stderr, "%s\n", m_harness.diagnostics().c_str());
    }

private:
    Harness& m_harness;
    bool m_printed = false;
};

namespace {
// Visits a parent before its children, and children in their stored order; the "first match" of
// the queries below means this order. A null node is skipped, so without a scene the queries find
// nothing.
template <class Visit> void visitTree(Node* node, Visit&& visit) {
    if (!node) return;
    visit(node);
    for (Node* child : node->getChildren()) visitTree(child, visit);
}

// "dialog/ok" gives "dialog" and "ok". The parts are views into `path` and must not outlive its
// text. An empty path gives no parts, and a trailing slash adds none.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

#ifndef ZV_RESOURCE_DIR
#define ZV_RESOURCE_DIR ""
#endif

std::string makeTempFolder() {
    // mkdtemp creates the folder and writes its unique name over the X's, so the pattern has to be
    // a modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-harness-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return (std::filesystem::temp_directory_path() / "zv-harness").string() + "/";
    return pattern + "/";
}

// T is the concrete fake and Base the type it is installed under, as with RecordingDevice under
// Device. The pointer is taken before the move, which leaves `service` empty.
template <class T, class Base> T* installAs(Context& ctx, std::unique_ptr<T> service) {
    T* raw = service.get();
    ctx.install<Base>(std::move(service));
    return raw;
}

// A node's own flag is not enough: a hidden ancestor hides it too.
bool effectivelyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
} // namespace

Harness::Harness(HarnessOptions options) {
    // Made before the engine and released after it, so the capture spans the engine's start and
    // shutdown.
    m_log = std::make_unique<LogCapture>(true);
    m_engine = std::make_unique<Engine>();
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    m_engine->context().install<RandomSource>(std::move(random));
    auto clock = std::make_unique<ManualWallClock>();
    m_clock = clock.get();
    m_engine->context().install<WallClock>(std::move(clock));
    Context& ctx = m_engine->context();
    if (options.writablePath.empty()) {
        m_writable = makeTempFolder();
    } else {
        m_writable = options.writablePath;
        if (m_writable.back() != '/') m_writable += '/';
        // With an error code the call reports failure there instead of throwing.
        std::error_code ignored;
        std::filesystem::create_directories(m_writable, ignored);
        m_keepWritable = true;
    }
    m_files = installAs<FileUtils, FileUtils>(ctx, std::make_unique<FileUtils>(ZV_RESOURCE_DIR, m_writable));
    // Just one of m_real and m_http is set. The other stays null, and frame() and the diagnostics
    // below test for that.
    if (options.realServer) {
        m_replyWait = options.realServer->replyWaitSeconds;
        auto real = std::make_unique<RealHttp>(options.realServer->origin, options.realServer->caBundlePath);
        m_real = real.get();
        ctx.install<HttpTransport>(std::move(real));
    } else {
        m_http = &FakeHttpTransport::installIn(ctx);
    }
    m_javaSide = &ctx.get<Bridge>().setJavaSide(std::make_unique<FakeJavaSide>());
    // Owned by the AudioEngine, which the context owns in turn; m_audio only looks at it.
    auto audio = std::make_unique<RecordingAudioBackend>();
    m_audio = audio.get();
    ctx.install<AudioEngine>(std::make_unique<AudioEngine>(std::move(audio)));
    m_device = installAs<RecordingDevice, Device>(ctx, std::make_unique<RecordingDevice>("es"));
    m_device->setEndApplicationHook([this] { m_engine->director().end(); });
    physics::install(ctx);
    // The reports run when diagnostics() is called, so they show the state at the failure, not at
    // construction.
    addDiagnostic("pending HTTP requests", [this] {
        std::ostringstream out;
        if (m_real) out << m_real->inFlight() << " in flight to the real server\n";
        if (m_http)
            for (const auto* r : m_http->pending()) out << r->request.url << " " << r->bodyText() << "\n";
        return out.str();
    });
    addDiagnostic("Java-side messages", [this] { return m_javaSide->describe(); });
    // Design and frame size are equal, so the scale is 1 and a design point such as (240, 400) is
    // the same point in the frame.
    m_engine->director().setDesignResolutionSize(480, 800, ResolutionPolicy::ExactFit);
    m_engine->director().setFrameSize({480, 800});
    // Append() hands ownership to the test framework; the destructor takes it back with Release().
    m_reporter = new FailureReporter(*this);
    ::testing::UnitTest::GetInstance()->listeners().Append(m_reporter);
}

Harness::~Harness() {
    // The reporter goes first because its report reads the engine and the log. The engine goes
    // before the folder is removed, so its services still have their files while they are torn
    // down.
    delete ::testing::UnitTest::GetInstance()->listeners().Release(m_reporter);
    m_engine.reset();
    m_log.reset();
    if (m_keepWritable) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_writable, ignored);
}

Scene* Harness::scene() const { return m_engine->director().getRunningScene(); }

UserDefault& Harness::settings() { return m_engine->context().get<UserDefault>(); }

// --- time

void Harness::runScene(Scene* s) { m_engine->director().runWithScene(s); }

void Harness::frame() {
    // A missing reply is recorded as a failure but does not stop the frame, so time still moves
    // on.
    if (m_real && !m_real->settle(m_replyWait))
        ADD_FAILURE() << "a request to the real server had no reply within " << m_replyWait << " s";
    // The wall clock first: what runs in this frame sees the time at its end,
    // as the engine's timers do.
    m_clock->pass(kFrame);
    m_engine->frame(kFrame);
    m_elapsed += kFrame;
}

void Harness::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

void Harness::advance(double seconds) {
    const Micros total = secondsToMicros(seconds);
    // The failure does not end the call, and the division below rounds up: 0.025 s is 25,000
    // microseconds, which fails the check and runs 3 frames.
    if (total % kFrame != 0)
        ADD_FAILURE() << "advance(" << seconds << ") is not a whole number of 10 ms frames";
    advanceFrames(static_cast<int>((total + kFrame - 1) / kFrame));
}

::testing::AssertionResult Harness::advanceUntil(const std::function<bool()>& done, double limitSeconds,
                                                 std::string_view what) {
    const Micros limit = secondsToMicros(limitSeconds);
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame.
    for (Micros waited = 0; waited <= limit; waited += kFrame) {
        if (done()) return ::testing::AssertionSuccess();
        frame();
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " did not happen within " << limitSeconds << " s";
}

// --- queries

Node* Harness::find(std::string_view path) const {
    // Each part is searched strictly below every match of the part before it, so "dialog/ok" still
    // succeeds when the first "dialog" has no "ok" but a second one does. The scene itself is
    // never matched by name; an empty path returns it.
    std::vector<Node*> roots{scene()};
    for (std::string_view part : splitPath(path)) {
        std::vector<Node*> next;
        for (Node* root : roots)
            for (Node* child : root ? root->getChildren() : std::vector<Node*>{})
                visitTree(child, [&](Node* n) {
                    if (n->getName() == part) next.push_back(n);
                });
        if (next.empty()) return nullptr;
        roots = std::move(next);
    }
    return roots.empty() ? nullptr : roots.front();
}

Node* Harness::findByTag(int tag) const {
    Node* found = nullptr;
    visitTree(scene(), [&](Node* n) {
        // The walk does not stop early, so the check on `found` is what keeps the first match.
        if (!found && n->getTag() == tag) found = n;
    });
    return found;
}

std::vector<Node*> Harness::findAllByText(std::string_view text) const {
    std::vector<Node*> out;
    visitTree(scene(), [&](Node* n) {
        // The whole text must be equal, not just a part of it. Visibility is not tested here.
        if (auto t = n->getDisplayedText(); t && *t == text) out.push_back(n);
    });
    return out;
}

Node* Harness::findByText(std::string_view text) const {
    auto all = findAllByText(text);
    return all.empty() ? nullptr : all.front();
}

std::vector<std::string> Harness::texts() const {
    std::vector<std::string> out;
    visitTree(scene(), [&](Node* n) {
        if (auto t = n->getDisplayedText()) out.push_back(*t);
    });
    return out;
}

Node* Harness::nodeAt(Vec2 point) const {
    // The first listener that qualifies wins, so the result follows the dispatcher's order and not
    // the tree's. Nodes without a one-by-one touch listener are passed over, and so are disabled
    // listeners.
    for (EventListener* l :
         m_engine->eventDispatcher().orderedListeners(EventListener::Kind::TouchOneByOne)) {
        Node* n = l->getAttachedNode();
        if (n && l->isEnabled() && effectivelyVisible(n) && n->hitTest(point)) return n;
    }
    return nullptr;
}

Vec2 Harness::centreOf(const Node* node) const {
    // The centre in the node's own space, (50, 20) for a 100 by 40 node, is then converted to
    // world space.
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2.f, s.height / 2.f});
}

// --- input

void Harness::queue(InputEvent event) { m_engine->queueInput(std::move(event)); }

::testing::AssertionResult Harness::tap(Node* target) {
    if (!target) return ::testing::AssertionFailure() << "tap: no node to tap";
    if (!target->isRunning())
        return ::testing::AssertionFailure() << "tap: " << describe(target) << " is not on screen";
    const Vec2 at = centreOf(target);
    const Size screen = m_engine->director().getVisibleSize();
    if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height)
        return ::testing::AssertionFailure()
               << "tap: " << describe(target) << " is off screen at (" << at.x << ", " << at.y << ")";
    // The touch may be taken by the target, an ancestor or a descendant: tapping a label inside a
    // button counts as a tap on the button. Any other taker, such as a dialog on top, means the
    // target is covered.
    Node* taker = nodeAt(at);
    if (!taker)
        return ::testing::AssertionFailure() << "tap: nothing listens at the centre of " << describe(target);
    if (taker != target && !taker->isAncestorOf(target) && !target->isAncestorOf(taker))
        return ::testing::AssertionFailure()
               << "tap: " << describe(target) << " is covered by " << describe(taker);
    tapAt(at);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Harness::tap(std::string_view path) {
    Node* n = find(path);
    if (!n) return ::testing::AssertionFailure() << "tap: no node at path \"" << path << "\"";
    return tap(n);
}

::testing::AssertionResult Harness::tapText(std::string_view text) {
    Node* n = findByText(text);
    if (!n) return ::testing::AssertionFailure() << "tap: no node shows \"" << text << "\"";
    return tap(n);
}

void Harness::tapAt(Vec2 point) {
    // Both events are queued before the single frame, so a tap has no move phase and no time
    // passes between down and up.
    queue(InputEvent::touch(InputEvent::Kind::TouchBegan, 0, point));
    queue(InputEvent::touch(InputEvent::Kind::TouchEnded, 0, point));
    frame();
}

void Harness::touchDown(Vec2 point, int id) {
    queue(InputEvent::touch(InputEvent::Kind::TouchBegan, id, point));
    frame();
}

void Harness::touchMove(Vec2 point, int id) {
    queue(InputEvent::touch(InputEvent::Kind::TouchMoved, id, point));
    frame();
}

void Harness::touchUp(Vec2 point, int id) {
    queue(InputEvent::touch(InputEvent::Kind::TouchEnded, id, point));
    frame();
}

void Harness::touchCancel(Vec2 point, int id) {
    queue(InputEvent::touch(InputEvent::Kind::TouchCancelled, id, point));
    frame();
}

void Harness::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchDown(from, id);
    // Keeps the division below from dividing by zero. From x = 100 to 200 in 10 steps the moves go
    // to 110, 120 and so on up to 200, so the release comes where the last move ended. With the
    // down and up frames that is 12 frames, or 120 ms.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t, id);
    }
    touchUp(to, id);
}

void Harness::pressKey(KeyCode key) {
    // Press and release share one frame, so a key is never seen as held across frames.
    queue(InputEvent::keyEvent(InputEvent::Kind::KeyPressed, key));
    queue(InputEvent::keyEvent(InputEvent::Kind::KeyReleased, key));
    frame();
}

void Harness::typeText(std::string_view utf8) {
    queue(InputEvent::textEvent(std::string(utf8)));
    frame();
}

// --- diagnostics

std::string Harness::describe(const Node* node) {
    if (!node) return "(none)";
    std::string path;
    // Climbs to the root and puts each part in front, giving a path such as "dialog"/"ok"#7.
    // Unnamed nodes show their type name, and a tag of -1 is left out.
    for (const Node* n = node; n; n = n->getParent()) {
        std::string part = n->getName().empty() ? std::string(n->getTypeName()) : "\"" + n->getName() + "\"";
        if (n->getTag() != -1) part += "#" + std::to_string(n->getTag());
        path = path.empty() ? part : part + "/" + path;
    }
    if (auto t = node->getDisplayedText()) path += " text=\"" + *t + "\"";
    return path;
}

std::string Harness::dumpTree() const {
    std::ostringstream out;
    // A std::function, because the lambda has to call itself by name. Z order, opacity and similar
    // values are printed only when they differ from the usual ones, to keep the tree readable.
    std::function<void(const Node*, int)> dump = [&](const Node* n, int depth) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n->getTypeName();
        if (!n->getName().empty()) out << " \"" << n->getName() << "\"";
        if (n->getTag() != -1) out << " tag=" << n->getTag();
        const Vec2 p = n->getPosition();
        const Size s = n->getContentSize();
        out << " pos=(" << p.x << "," << p.y << ") size=(" << s.width << "x" << s.height << ")";
        if (n->getLocalZOrder() != 0) out << " z=" << n->getLocalZOrder();
        if (!n->isVisible()) out << " hidden";
        if (n->getOpacity() != 255) out << " opacity=" << int(n->getOpacity());
        if (auto t = n->getDisplayedText()) out << " text=\"" << *t << "\"";
        const auto listeners = m_engine->eventDispatcher().listenersForNode(n);
        if (!listeners.empty()) out << " listeners=" << listeners.size();
        out << "\n";
        for (const Node* c : n->getChildren()) dump(c, depth + 1);
    };
    if (const Scene* s = scene())
        dump(s, 0);
    else
        out << "(no scene)\n";
    return out.str();
}

void Harness::addDiagnostic(std::string title, std::function<std::string()> report) {
    m_diagnostics.emplace_back(std::move(title), std::move(report));
}

std::string Harness::diagnostics() const {
    std::ostringstream out;
    out << "---- scene tree at " << elapsedSeconds() << " s\n" << dumpTree();
    for (const auto& [title, report] : m_diagnostics) out << "---- " << title << "\n" << report() << "\n";
    const auto lines = m_log->lines();
    // Starts at the last 40 lines: with 100 lines it begins at index 60. The test for a shorter
    // log prevents the unsigned subtraction from wrapping.
    const std::size_t from = lines.size() > 40 ? lines.size() - 40 : 0;
    out << "---- last log lines\n";
    for (std::size_t i = from; i < lines.size(); ++i) out << lines[i] << "\n";
    return out.str();
}

} // namespace eng::testing
