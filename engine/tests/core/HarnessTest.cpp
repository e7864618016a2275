#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

// The listeners capture this, so a Screen must stay where it was built for as long as touches are
// sent. Declare it after the Harness it uses.
struct Screen {
    explicit Screen(Harness& h) {
        scene = eng::Scene::create();
        dialog = eng::Layer::create();
        dialog->setName("dialog");
        scene->addChild(dialog);
        ok = button(h, dialog, "ok", {190, 300}, 0);
        h.runScene(scene);
    }
    // Adds a node of 100 by 50 whose listener takes a touch inside its box and notes the node's
    // name. Touches outside are refused, so they go on to other listeners.
    eng::Node* button(Harness& h, eng::Node* parent, const std::string& name, eng::Vec2 at, int z) {
        auto* n = eng::Node::create();
        n->setName(name);
        n->setContentSize({100, 50});
        n->setPosition(at);
        parent->addChild(n, z);
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, n](eng::Touch* t, eng::Event*) {
            if (!n->hitTest(t->getLocation())) return false;
            taps.push_back(n->getName());
            return true;
        };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }
    eng::Scene* scene;
    eng::Layer* dialog;
    eng::Node* ok;
    std::vector<std::string> taps;
};

// A path is matched step by step: "ok" alone is found, but "missing/ok" is not, although a node
// called ok exists.
TEST(Harness, TapGoesThroughTheDispatcherToTheNamedNode) {
    Harness h;
    Screen s(h);
    EXPECT_TRUE(h.tap("dialog/ok"));
    EXPECT_EQ(s.taps, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(h.find("ok"), s.ok);
    EXPECT_EQ(h.find("missing/ok"), nullptr);
}

TEST(Harness, TapFailsNamingTheNodeThatWouldTakeIt) {
    Harness h;
    Screen s(h);
    // The cover spans x 200 to 300 and y 310 to 360, and so lies over the middle of ok at (240,
    // 325), with a higher z.
    s.button(h, s.scene, "cover", {200, 310}, 100);
    auto result = h.tap(s.ok);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("\"cover\""), std::string::npos) << result.message();
    // The cover records its taps as well, so an empty list shows that the harness refused before
    // any touch was delivered.
    EXPECT_TRUE(s.taps.empty());
}

// Three ways to have no target: a node moved below the screen, a name that matches nothing and a
// text that is not shown. Each gives a failed result instead of a tap.
TEST(Harness, TapRefusesNodesOffScreenOrMissing) {
    Harness h;
    Screen s(h);
    s.ok->setPositionY(-300);
    EXPECT_FALSE(h.tap(s.ok));
    EXPECT_FALSE(h.tap("nothing"));
    EXPECT_FALSE(h.tapText("aceptar"));
}

// The timer with interval 0 runs on every frame, so the first wait ends well inside its second.
// The second condition can never hold and must give up at its limit with the label in the message.
// Both waits together take eleven frames, 0.11 s.
TEST(Harness, AdvanceUntilIsBounded) {
    Harness h;
    Screen s(h);
    int frames = 0;
    s.scene->schedule([&](float) { ++frames; }, 0.f, "count");
    EXPECT_TRUE(h.advanceUntil([&] { return frames >= 5; }, 1.0));
    auto result = h.advanceUntil([] { return false; }, 0.05, "never");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("never"), std::string::npos);
    EXPECT_DOUBLE_EQ(h.elapsedSeconds(), 0.11);
}

TEST(Harness, DiagnosticsShowTheTreeTheTrafficAndTheLog) {
    Harness h;
    Screen s(h);
    // The text comes from a function, which the harness calls to fill its report.
    h.addDiagnostic("pending http", [] { return std::string("POST peticion.php"); });
    eng::log("enviamos al servidor %s", "{}");
    const std::string d = h.diagnostics();
    EXPECT_NE(d.find("\"ok\""), std::string::npos);
    EXPECT_NE(d.find("listeners=1"), std::string::npos);
    EXPECT_NE(d.find("POST peticion.php"), std::string::npos);
    EXPECT_NE(d.find("enviamos al servidor {}"), std::string::npos);
}

// A pushed value comes out of the next draw, and the same seed gives the same draw again. The
// second harness must start from the fixed time and without the scripted 42, so nothing may leak
// from the first, which is destroyed before it.
TEST(Harness, SeamsAreScriptedAndFresh) {
    {
        Harness h;
        h.random().push(42);
        EXPECT_EQ(eng::random::next(), 42);
        h.random().seed(5);
        const int a = eng::random::next();
        h.random().seed(5);
        EXPECT_EQ(eng::random::next(), a);
        h.clock().advance(6);
        EXPECT_EQ(eng::wallClock::now(), 1'800'000'006);
    }
    Harness fresh;
    EXPECT_EQ(eng::wallClock::now(), 1'800'000'000);
    EXPECT_NE(eng::random::next(), 42);
}

// Frames add up to whole seconds: 0.99 s changes nothing, one more frame makes 1.00 s and moves
// the clock by one. Another 59 s brings it to start + 60.
TEST(Harness, TheWallClockMovesWithTheFrames) {
    Harness h;
    const std::time_t start = eng::wallClock::now();
    h.advance(0.99);
    EXPECT_EQ(eng::wallClock::now(), start) << "still within the first second";
    h.frame();
    EXPECT_EQ(eng::wallClock::now(), start + 1);
    h.advance(59.0);
    EXPECT_EQ(eng::wallClock::now(), start + 60);

    // Code that seeds with the time gets a new seed each second, the same one within a second.
    h.advance(0.5);
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    const int first = eng::random::next();
    // At 60.9 s the second is still the same, so seeding again repeats the first number.
    h.advance(0.4);
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    EXPECT_EQ(eng::random::next(), first);
    // This reaches 61.0 s, and the seed becomes start + 61.
    h.advance(0.1);
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    EXPECT_EQ(h.random().lastSeed(), static_cast<unsigned>(start + 61));

    // Set part-way through a second, it starts the new second afresh and moves on from there.
    h.advance(0.3);
    // The 0.3 s already gathered must be dropped. Kept, it would make 1.29 s with the next 0.99 s
    // and move the clock too early.
    h.clock().set(1'000);
    EXPECT_EQ(eng::wallClock::now(), 1'000);
    h.advance(0.99);
    EXPECT_EQ(eng::wallClock::now(), 1'000);
    h.frame();
    EXPECT_EQ(eng::wallClock::now(), 1'001);

    // Stopped, frames leave it alone; jumps still move it.
    h.clock().stop();
    h.advance(5.0);
    EXPECT_EQ(eng::wallClock::now(), 1'001);
    h.clock().advance(6);
    EXPECT_EQ(eng::wallClock::now(), 1'007);
    // The 5 s that passed while stopped are not made up: one more second takes 1007 to 1008.
    h.clock().start();
    h.advance(1.0);
    EXPECT_EQ(eng::wallClock::now(), 1'008);
}

} // namespace

#include <unistd.h>

#include <filesystem>

#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/net/HttpClient.h"
#include "eng/storage/UserDefault.h"

namespace {

// Answering a request only queues the reply. It is still empty right after answer, and the
// callback runs during the next frame, so code under test never gets it from inside its own send.
TEST(Harness, OutsideWorldIsFakedAndRepliesArriveInTheNextFrame) {
    Harness h;
    Screen s(h);
    std::string reply;
    eng::HttpRequest req;
    req.method = eng::HttpMethod::Post;
    req.url = "https://example.invalid/peticion.php";
    req.body = R"({"accion":"dame_partidas"})";
    h.engine().context().get<eng::HttpClient>().send(req, eng::WeakRef<eng::Ref>(s.dialog),
                                                     [&](const eng::HttpResponse& r) { reply = r.body; });
    ASSERT_EQ(h.http().pendingCount(), 1u);
    EXPECT_NE(h.diagnostics().find("dame_partidas"), std::string::npos);
    h.http().answer(h.http().pending().front()->id, 200, R"({"correcto":"true"})");
    EXPECT_TRUE(reply.empty());
    h.frame();
    EXPECT_EQ(reply, R"({"correcto":"true"})");

    // The bridge works the same way: send is recorded on the fake Java side, and the reply,
    // addressed by the handler's method name, is counted after a frame.
    int answers = 0;
    auto& bridge = h.engine().context().get<eng::Bridge>();
    bridge.addHandler("Grupo", "recibirNotificacion", s.dialog,
                      [&](eng::Ref*, const eng::Value&) { ++answers; });
    bridge.send("mirarNotificacion");
    EXPECT_EQ(h.javaSide().count("mirarNotificacion"), 1u);
    h.javaSide().reply("recibirNotificacion");
    h.frame();
    EXPECT_EQ(answers, 1);
}

// The path is copied out because the harness takes its folder away when it is destroyed. The next
// one gets another folder, so the stored key reads back as the default.
TEST(Harness, EachHarnessHasItsOwnWritableFolderRemovedAfterwards) {
    std::string first;
    {
        Harness h;
        first = h.writablePath();
        h.settings().setStringForKey("k", "v");
        // Joined without a separator, which works because the path ends in a slash.
        EXPECT_TRUE(std::filesystem::exists(first + "UserDefault.xml"));
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    Harness h;
    EXPECT_NE(h.writablePath(), first);
    EXPECT_EQ(h.settings().getStringForKey("k", "none"), "none");
}

TEST(Harness, AFolderOfTheTestsOwnIsKeptForTheSameDeviceOpenedAgain) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zv-harness-kept-" + std::to_string(getpid()));
    // Clears what a run that broke off before its own clean-up may have left.
    std::filesystem::remove_all(folder);
    {
        eng::testing::HarnessOptions options;
        options.writablePath = folder.string();
        Harness h(options);
        EXPECT_EQ(h.writablePath(), folder.string() + "/");
        h.settings().setStringForKey("k", "v");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "UserDefault.xml"));
    {
        eng::testing::HarnessOptions options;
        // Given with the slash this time and without it above; both must lead to the same folder
        // and so to the stored value.
        options.writablePath = folder.string() + "/";
        Harness h(options);
        EXPECT_EQ(h.settings().getStringForKey("k", "none"), "v");
    }
    // The harness leaves a folder it was given alone, so the test deletes it.
    std::filesystem::remove_all(folder);
}

} // namespace
