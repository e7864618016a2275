/*
 * Checks the bridge between native code and the Java side, mostly with a fake peer. A message goes
 * out through send; answers and pushes come back through an inbox that posts to the context's main
 * queue, and a handler runs when that queue is drained. Handlers are registered under a group and
 * a selector and may be bound to a node. A typical test registers, replies, calls frame and then
 * looks at the recorded calls. Nodes start with a count of one, which the test releases by hand.
 */
#include <gtest/gtest.h>

#include <thread>

#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"

namespace {

using eng::Bridge;
using eng::FakeJavaSide;
using eng::Value;
using eng::ValueMap;

// Reports its death through the flag, which must outlive the node. calls gives a running handler
// something to write, so that it really touches the node's memory.
struct Node : eng::Ref {
    explicit Node(bool* destroyed_ = nullptr) : destroyed(destroyed_) {}
    ~Node() override {
        if (destroyed) *destroyed = true;
    }
    bool* destroyed;
    int calls = 0;
};

struct Call {
    std::string handler;
    eng::Ref* node;
    Value value;
};

// ctx comes first so that it exists before the bridge is installed in it and is destroyed after
// the other members. bridge and java are plain references: the context owns the bridge, and the
// bridge was handed its Java side.
struct BridgeFixture : ::testing::Test {
    eng::Context ctx;
    Bridge& bridge = ctx.install<Bridge>(std::make_unique<Bridge>());
    FakeJavaSide& java = bridge.setJavaSide(std::make_unique<FakeJavaSide>());
    std::vector<Call> calls;

    // The name is copied into the handler and stored with each call, so a test can see which
    // registration ran. The handler also holds this, so it must not run after the fixture is gone.
    Bridge::Handler record(const std::string& name) {
        return [this, name](eng::Ref* node, const Value& v) { calls.push_back({name, node, v}); };
    }
    // One drain stands for one frame. Work posted during it waits for the next call.
    std::size_t frame() { return ctx.mainQueue().drain(); }
};

TEST_F(BridgeFixture, RepliesOfEveryKindReachTheHandlerOnlyWhenTheQueueDrains) {
    Node* splash = new Node();
    bridge.addHandler("PantallaSplashSelectors", "getUID", splash, record("getUID"));
    bridge.send("getUID");
    ASSERT_EQ(java.count("getUID"), 1u);
    EXPECT_TRUE(java.last("getUID")->value.isNull());

    const Value map(ValueMap{{"locale", Value("es_ES")}, {"UID", Value("dev-1")}});
    const Value others[] = {Value(), map, Value("text"), Value(1), Value(eng::ValueVector{Value(1)})};
    java.reply("getUID");
    // Starts at 1 because the reply without a value has already produced entry 0, the null value.
    for (std::size_t i = 1; i < std::size(others); ++i) java.reply("getUID", others[i]);
    EXPECT_TRUE(calls.empty()) << "answers never run inside the call that posted them";

    frame();
    ASSERT_EQ(calls.size(), std::size(others));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].node, splash);
        EXPECT_EQ(calls[i].value, others[i]) << i;
    }
    // The map must arrive with its contents, not just with the right type.
    EXPECT_EQ(calls[1].value.asValueMap().at("UID").asString(), "dev-1");
    splash->release();
}

TEST_F(BridgeFixture, RegisteringTheSameGroupAndSelectorAgainReplaces) {
    Node* screen = new Node();
    // Three equal registrations and a fourth with another handler: a single reply must give a
    // single call, so registrations of the same group and selector do not add up.
    for (int i = 0; i < 3; ++i) bridge.addHandler("AmigosSelectors", "getAmigosFB", screen, record("first"));
    bridge.addHandler("AmigosSelectors", "getAmigosFB", screen, record("second"));
    java.reply("getAmigosFB", Value(ValueMap{}));
    frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, "second");
    screen->release();
}

TEST_F(BridgeFixture, OneSelectorInTwoGroupsRunsTheLatestRegistration) {
    Node* splash = new Node();
    Node* base = new Node();
    bridge.addHandler("PantallaSplashSelectors", "recibirNotificacion", splash, record("splash"));
    bridge.addHandler("PantallaBaseSelectors", "recibirNotificacion", base, record("base"));
    java.reply("recibirNotificacion");
    frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, "base");

    // Removing the later group uncovers the splash registration, which was hidden and not lost.
    bridge.removeGroup("PantallaBaseSelectors");
    java.reply("recibirNotificacion");
    frame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].handler, "splash");
    splash->release();
    base->release();
}

TEST_F(BridgeFixture, HandlersOfADestroyedNodeNeverRun) {
    bool destroyed = false;
    Node* screen = new Node(&destroyed);
    Node* other = new Node();
    bridge.addHandler("PubliSelectors", "resetearPubliCompleta", screen, record("stale"));
    bridge.addHandler("PubliSelectors", "publicidadNoCargada", screen, record("stale"));
    bridge.addHandler("Other", "publicidadNoCargada", other, record("other-older"));
    java.reply("resetearPubliCompleta"); // posted while the node lives
    screen->release();
    // The first reply is already queued, but its node is gone before the drain. The bridge must
    // therefore look at the node when it delivers, not when the reply is posted.
    ASSERT_TRUE(destroyed);

    eng::LogCapture logs;
    java.reply("publicidadNoCargada");
    frame();
    // A dead node costs its handler the registration, so hasHandler is false below. A selector
    // left with no handler at all gets a log line of its own.
    EXPECT_TRUE(logs.contains("dropped: its node is gone"));
    EXPECT_TRUE(logs.contains("no handler for 'resetearPubliCompleta'"));
    ASSERT_EQ(calls.size(), 1u) << "the older live handler of the selector takes over";
    EXPECT_EQ(calls[0].handler, "other-older");
    EXPECT_FALSE(bridge.hasHandler("resetearPubliCompleta"));
    other->release();
}

TEST_F(BridgeFixture, HandlerWithNoNodeRunsUntilItsGroupIsRemoved) {
    // With a null node the handler is tied to no lifetime, so only removing or replacing it ends
    // it. Whatever it captures has to live that long.
    bridge.addHandler("PantallaSplashSelectors", "getUID", nullptr, record("unbound"));
    java.reply("getUID", Value(ValueMap{}));
    frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].node, nullptr);
    bridge.removeGroup("PantallaSplashSelectors");
    EXPECT_FALSE(bridge.hasHandler("getUID"));
}

TEST_F(BridgeFixture, RemoveGroupTakesAllItsSelectorsAndOnlyThem) {
    Node* dialog = new Node();
    bridge.addHandler("AlertasFBSelectors", "loginFBCompleto", dialog, record("completo"));
    bridge.addHandler("AlertasFBSelectors", "loginFBError", dialog, record("error"));
    bridge.addHandler("tienePermisoFB", "tienePermisoFB", dialog, record("permiso"));
    bridge.removeGroup("AlertasFBSelectors");
    // Removing a group that does not exist must change nothing.
    bridge.removeGroup("never registered");
    EXPECT_FALSE(bridge.hasHandler("loginFBCompleto"));
    EXPECT_FALSE(bridge.hasHandler("loginFBError"));
    EXPECT_TRUE(bridge.hasHandler("tienePermisoFB"));

    eng::LogCapture logs;
    // A reply to a removed selector is still queued; at the drain it is logged and does not
    // disturb the reply after it.
    java.reply("loginFBError");
    java.reply("tienePermisoFB", Value(ValueMap{{"permiso", Value(1)}}));
    frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, "permiso");
    EXPECT_TRUE(logs.contains("no handler for 'loginFBError'"));
    dialog->release();
}

TEST_F(BridgeFixture, RemovingAGroupForOneNodeSparesItsSuccessor) {
    Node* oldScreen = new Node();
    Node* newScreen = new Node();
    bridge.addHandler("RefrescarSelector", "RefrescarSelector", oldScreen, record("old"));
    bridge.addHandler("RefrescarSelector", "RefrescarSelector", newScreen, record("new"));
    // The new screen registers before the old one cleans up. Naming the node limits the removal to
    // the old screen's handlers; by group name alone it would take away the handler of the new
    // screen as well.
    bridge.removeGroup("RefrescarSelector", oldScreen); // the old screen's destructor
    java.push("RefrescarSelector", Value(ValueMap{{"datosPartida", Value("{}")}}));
    frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, "new");
    oldScreen->release();
    newScreen->release();
}

TEST_F(BridgeFixture, AHandlerMayRemoveItsGroupAndItsNodeWhileRunning) {
    bool destroyed = false;
    Node* splash = new Node(&destroyed);
    int runs = 0;
    // The handler removes its own registration, adds another for the same node and gives up the
    // test's only count. The bridge has to hold the node during the call, so destroyed is false
    // inside the handler and true after the drain.
    bridge.addHandler(
        "PantallaSplashSelectors", "recibirNotificacion", splash, [&](eng::Ref* node, const Value&) {
            ++runs;
            // The lines below still use what this lambda captured, so the function must stay alive
            // after its registration has gone.
            bridge.removeGroup("PantallaSplashSelectors");
            bridge.addHandler("PantallaBaseSelectors", "recibirNotificacion", node, record("next"));
            splash->release(); // the scene lets go of the node
            auto* self = static_cast<Node*>(node);
            EXPECT_FALSE(destroyed) << "kept alive while its handler runs";
            ++self->calls;
        });
    java.reply("recibirNotificacion");
    // The second reply finds only the handler named "next". Its node died when the first call
    // ended, so runs stays at 1 and calls stays empty.
    java.reply("recibirNotificacion");
    eng::LogCapture logs;
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(calls.empty()) << "the handler it added belongs to the node that died";
}

// A peer that answers at once, from inside send.
struct EagerJavaSide : eng::JavaSide {
    void onMessage(const std::string& name, const Value&) override { inbox().post(name + "Reply"); }
};

TEST_F(BridgeFixture, AnswersAndPushesRunOnTheMainQueueOnly) {
    // From here on messages go to a peer that answers while send is still running, so only the
    // queue keeps the handler from running inside send.
    bridge.setJavaSide(std::make_unique<EagerJavaSide>());
    bridge.addHandler("g", "pingReply", nullptr, record("reply"));
    bridge.send("ping");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ctx.mainQueue().pending(), 1u);
    frame();
    EXPECT_EQ(calls.size(), 1u);

    // Pushes from another thread arrive in order, on the thread that drains.
    std::vector<std::thread::id> threads;
    // Neither vector has a lock: the handler runs on the thread that drains, which is this one,
    // although the values are posted by another.
    std::vector<int> order;
    bridge.addHandler("RefrescarSelector", "RefrescarSelector", nullptr, [&](eng::Ref*, const Value& v) {
        threads.push_back(std::this_thread::get_id());
        order.push_back(v.asInt());
    });
    const eng::BridgeInbox inbox = bridge.inbox();
    // The thread has its own copy of the inbox and does not touch the bridge.
    std::thread pusher([inbox] {
        for (int i = 0; i < 50; ++i) inbox.post("RefrescarSelector", Value(i));
    });
    // Joined before the drain, so all 50 values are queued and a single frame delivers them.
    pusher.join();
    EXPECT_TRUE(order.empty());
    frame();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(BridgeFixture, PostLaterWaitsOneMoreDrain) {
    bridge.addHandler("g", "s", nullptr, record("s"));
    // Takes two drains where post takes one: the first frame delivers nothing, the second runs the
    // handler.
    bridge.inbox().postLater("s");
    frame();
    EXPECT_TRUE(calls.empty());
    frame();
    EXPECT_EQ(calls.size(), 1u);
}

TEST(Bridge, AnswersArrivingAfterTheBridgeAreDropped) {
    eng::Context ctx;
    int runs = 0;
    // Declared outside the block so that it outlives the bridge it will be connected to.
    eng::BridgeInbox inbox;
    {
        Bridge bridge;
        bridge.addHandler("g", "s", nullptr, [&](eng::Ref*, const Value&) { ++runs; });
        inbox = bridge.inbox();
        inbox.post("s");
        // Both messages are left in the queue on purpose, so that the bridge dies before they are
        // delivered. The post after the block covers the other case, an inbox used when its bridge
        // is already gone.
        inbox.postLater("s");
    }
    inbox.post("s");
    ctx.mainQueue().drain();
    // A second drain, because a message from postLater would show up only now.
    ctx.mainQueue().drain();
    EXPECT_EQ(runs, 0);

    eng::LogCapture logs;
    // An inbox that was never connected to a bridge logs the message and does not fail.
    eng::BridgeInbox().post("s");
    EXPECT_TRUE(logs.contains("no bridge"));
}

TEST(Bridge, WithoutAJavaSideMessagesAreLoggedAndDropped) {
    eng::Context ctx;
    eng::LogCapture logs;
    // get creates the bridge here and no Java side is ever set, so the message has nowhere to go
    // and nothing is queued.
    ctx.get<Bridge>().send("trackGoogleAnalytics", Value(ValueMap{{"myId", Value("PantallaSplash")}}));
    EXPECT_TRUE(logs.contains("no Java side; message 'trackGoogleAnalytics' dropped"));
    EXPECT_EQ(ctx.mainQueue().pending(), 0u);
}

TEST_F(BridgeFixture, FakeRecordsInOrderAndAnswersByScript) {
    // The arguments are the message to wait for, the selector to answer with and the value;
    // without a value the handler gets null.
    java.answerWith("tienePermisoFB", "tienePermisoFB", Value(ValueMap{{"permiso", Value(1)}}));
    java.answerWith("mostrarPublicidadCompleta", "publicidadNoCargada");
    bridge.addHandler("tienePermisoFB", "tienePermisoFB", nullptr, record("permiso"));
    bridge.addHandler("PubliSelectors", "publicidadNoCargada", nullptr, record("noCargada"));

    // This message has no scripted answer, so the four sends lead to three calls.
    bridge.send("quitarPublicidad");
    bridge.send("tienePermisoFB");
    bridge.send("mostrarPublicidadCompleta", Value(ValueMap{{"ordenPublicidad", Value("a")}}));
    bridge.send("mostrarPublicidadCompleta", Value(ValueMap{{"ordenPublicidad", Value("b")}}));
    EXPECT_EQ(java.names(),
              (std::vector<std::string>{"quitarPublicidad", "tienePermisoFB", "mostrarPublicidadCompleta",
                                        "mostrarPublicidadCompleta"}));
    EXPECT_EQ(java.count("mostrarPublicidadCompleta"), 2u);
    EXPECT_EQ(java.last("mostrarPublicidadCompleta")->value.asValueMap().at("ordenPublicidad").asString(),
              "b");
    // A message that was never sent gives null, so last must be checked before it is followed
    // where that can happen.
    EXPECT_EQ(java.last("loginFB"), nullptr);
    // One line for each message in the order sent: the name, a space and the value as text, with
    // null for a message without one.
    EXPECT_EQ(java.describe(), "quitarPublicidad null\ntienePermisoFB null\n"
                               "mostrarPublicidadCompleta {\"ordenPublicidad\": \"a\"}\n"
                               "mostrarPublicidadCompleta {\"ordenPublicidad\": \"b\"}\n");
    EXPECT_TRUE(calls.empty());
    frame();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].handler, "permiso");
    EXPECT_EQ(calls[0].value.asValueMap().at("permiso").asInt(), 1);
    EXPECT_EQ(calls[1].handler, "noCargada");
    EXPECT_TRUE(calls[1].value.isNull());

    // Scripted answers and recorded messages are cleared separately. The send below is recorded
    // again, hence one message, but with its answer gone it leaves nothing in the queue.
    java.clearAnswers();
    java.clearMessages();
    bridge.send("tienePermisoFB");
    EXPECT_EQ(ctx.mainQueue().pending(), 0u);
    EXPECT_EQ(java.messages().size(), 1u);
}

} // namespace
