/*
 * Runs the real client over a fake transport, so each test decides when and how a request ends.
 * Settling a request on the fake only puts its reply in the context's main queue; the callback
 * runs when that queue is drained, which is why the tests send, settle and then drain. The fake
 * numbers requests from 1 in send order, and the tests use those ids directly. The later tests
 * cover lifetimes: a target, the client or the whole context may die while replies are queued or
 * requests are pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "eng/base/Log.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/net/HttpClient.h"

namespace {

using eng::FakeHttpTransport;
using eng::HttpClient;
using eng::HttpMethod;
using eng::HttpRequest;
using eng::HttpResponse;
using nettest::Target;

HttpRequest post(std::string body, std::string tag = "") {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = "https://game.test/peticion.php";
    r.body = std::move(body);
    r.tag = std::move(tag);
    return r;
}

// A context with the fake transport and the real client over it.
struct ClientOverFake : ::testing::Test {
    eng::Context ctx;
    // Member order matters: ctx must exist first, and the fake is installed before the client is
    // fetched from the same context.
    FakeHttpTransport& fake = FakeHttpTransport::installIn(ctx);
    HttpClient& client = ctx.get<HttpClient>();
    eng::LogCapture logs;
};

TEST_F(ClientOverFake, RepliesRunOnlyWhenTheMainQueueDrainsEachWithItsOwnCallback) {
    std::vector<std::string> got;
    client.send(post("first"), {}, [&](const HttpResponse& r) { got.push_back("1:" + r.body); });
    client.send(post("second"), {}, [&](const HttpResponse& r) { got.push_back("2:" + r.body); });
    ASSERT_EQ(fake.count(), 2u);
    EXPECT_EQ(client.pendingCount(), 2u);

    // Answered out of order: each reply still reaches its own callback.
    fake.answer(fake.findByBody("second")->id, 200, "B");
    fake.answer(fake.findByBody("first")->id, 200, "A");
    EXPECT_TRUE(got.empty()) << "callbacks must wait for the main-queue drain";
    ctx.mainQueue().drain();
    // Callbacks follow the order of the answers, not of the sends, and the prefixes show that each
    // body met its own lambda.
    EXPECT_EQ(got, (std::vector<std::string>{"2:B", "1:A"}));
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(ClientOverFake, FireAndForget) {
    HttpRequest picture;
    picture.url = "https://pics.test/42/picture";
    client.send(picture);
    client.send(post("report"));
    ASSERT_EQ(fake.count(), 2u);

    // No callback at all: replies and failures are simply absorbed.
    fake.answer(1, 200, "jpeg");
    fake.fail(2, "reset");
    ctx.mainQueue().drain();
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(ClientOverFake, TransportFailureIsLoggedWithoutTheBody) {
    HttpResponse seen;
    // The tag "login" names the request in the log line checked below, so the log can identify it
    // without quoting its body.
    client.send(post("{\"pass\":\"hunter2\"}", "login"), {}, [&](const HttpResponse& r) { seen = r; });
    fake.fail(1, "Could not resolve host");
    ctx.mainQueue().drain();
    EXPECT_FALSE(seen.succeeded);
    EXPECT_EQ(seen.errorText, "Could not resolve host");
    EXPECT_TRUE(logs.contains("login failed: Could not resolve host"));
    for (const auto& line : logs.lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(ClientOverFake, TargetDecidesWhetherTheCallbackRuns) {
    // The test holds the reference that keeps each target alive. Sending does not extend that
    // life, so the single release below is enough to destroy the target while its reply is queued.
    Target* alive = new Target;
    Target* dying = new Target;
    int aliveCalls = 0, dyingCalls = 0, untargetedCalls = 0;
    client.send(post("a"), alive, [&](const HttpResponse&) { ++aliveCalls; });
    client.send(post("d", "chat"), dying, [&](const HttpResponse&) { ++dyingCalls; });
    client.send(post("n"), {}, [&](const HttpResponse&) { ++untargetedCalls; });

    for (const auto* e : fake.pending()) fake.answer(e->id, 200, "{}");
    dying->release(); // the screen went away while the reply waited in the queue
    ctx.mainQueue().drain();

    EXPECT_EQ(aliveCalls, 1);
    EXPECT_EQ(dyingCalls, 0);
    // A request sent with no target still gets its callback; only one whose target has died is
    // dropped.
    EXPECT_EQ(untargetedCalls, 1);
    EXPECT_TRUE(logs.contains("reply to chat dropped: its target is gone"));
    alive->release();
}

TEST_F(ClientOverFake, CallbackMayDestroyItsOwnTarget) {
    Target* screen = new Target;
    eng::WeakRef<Target> watch(screen);
    std::uint32_t countInside = 0;
    client.send(post("x"), screen, [&](const HttpResponse&) {
        screen->release(); // drops the last outside reference
        // The count is read through the weak reference, which gives 0 if the target is already
        // gone. The test's own reference was just released, so the expected count of 1 is the one
        // held for the duration of the call.
        countInside = watch ? watch->getReferenceCount() : 0;
    });
    fake.answer(1, 200, "{}");
    ctx.mainQueue().drain();
    EXPECT_EQ(countInside, 1u) << "the target stays alive until its callback returns";
    EXPECT_TRUE(watch.expired());
}

TEST_F(ClientOverFake, NoCallbackRunsOnceTheClientIsGone) {
    int calls = 0;
    client.send(post("queued"), {}, [&](const HttpResponse&) { ++calls; });
    client.send(post("late"), {}, [&](const HttpResponse&) { ++calls; });
    // The two requests cover both sides of the client's death: this reply is queued before it, the
    // other arrives after it.
    fake.answer(1, 200, "{}"); // reply already waiting in the main queue

    // Replacing the client destroys the old one.
    HttpClient& fresh = ctx.install<HttpClient>(std::make_unique<HttpClient>());
    fake.answer(2, 200, "{}"); // reply arriving after the client died
    ctx.mainQueue().drain();
    EXPECT_EQ(calls, 0);

    // The fixture's client reference is dangling after the replacement, so only fresh may be used.
    // The fake outlived the old client and kept counting, which makes this request id 3.
    fresh.send(post("new"), {}, [&](const HttpResponse&) { ++calls; });
    fake.answer(3, 200, "{}");
    ctx.mainQueue().drain();
    EXPECT_EQ(calls, 1);
}

TEST(HttpClientLifetime, ContextDiesWithRepliesWaitingAndRequestsPending) {
    int calls = 0;
    // The context is on the heap so that the test can choose the moment it dies.
    auto ctx = std::make_unique<eng::Context>();
    auto& fake = FakeHttpTransport::installIn(*ctx);
    auto& client = ctx->get<HttpClient>();
    // The callback owns a reference: it must be let go on teardown, not leaked.
    Target* held = new Target;
    eng::WeakRef<Target> watch(held);
    // Adopting takes over the reference that came with new instead of adding one. Once owner is
    // reset below, only the copies inside the two callbacks keep the target alive.
    eng::RefPtr<Target> owner = eng::RefPtr<Target>::adopt(held);
    client.send(post("a"), {}, [&calls, owner](const HttpResponse&) { ++calls; });
    client.send(post("b"), {}, [&calls, owner](const HttpResponse&) { ++calls; });
    owner.reset();
    fake.answer(1, 200, "{}");
    ctx.reset(); // sanitizers catch any touch of freed memory here
    EXPECT_EQ(calls, 0);
    // The first callback was waiting in the queue and the second was still pending in the
    // transport. The target can expire only if teardown released both copies.
    EXPECT_TRUE(watch.expired());
}

} // namespace
