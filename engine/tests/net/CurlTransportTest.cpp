/*
 * Runs the real HTTP client against small servers on this machine and checks what goes out on the
 * wire and what comes back. Each server answers through a handler given by the test and records
 * what it received. Requests are sent without blocking, and their callbacks run when the test
 * drains the context's main queue, so every wait goes through drainUntil. A failure below HTTP
 * shows as status 0 with an error text, whereas an HTTP error keeps its status and body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "NetTestSupport.h"
#include "TlsTestServer.h"
#include "eng/base/Log.h"
#include "eng/net/HttpClient.h"

namespace {

using eng::HttpClient;
using eng::HttpMethod;
using eng::HttpRequest;
using eng::HttpResponse;
using nettest::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;
using Received = LoopbackHttpServer::Received;

// Extra headers must be complete lines, each with its own CR LF ending, as the redirect case below
// passes them.
Reply reply(int status, std::string body, std::string extraHeaders = "") {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    r.extraHeaders = std::move(extraHeaders);
    return r;
}

// A reply marked as not to be answered: the request is received and recorded, but the client hears
// nothing until its time-out.
Reply silence() {
    Reply r;
    r.answer = false;
    return r;
}

// The short time-outs keep a failing test from hanging; tests about time-outs set their own read
// limit afterwards.
HttpRequest request(HttpMethod method, std::string url, std::string body = "") {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.body = std::move(body);
    r.connectTimeoutSeconds = 2;
    r.readTimeoutSeconds = 3;
    return r;
}

std::string lowerCase(std::string s) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // plain chars above 127 can have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// The real client over the default (real) transport, in a context of its own.
struct RealClient : ::testing::Test {
    // Sends one request and waits (bounded) for its reply.
    std::optional<HttpResponse> exchange(HttpRequest r) {
        // Stays empty if no reply arrives within the wait, so callers must test it before reading
        // the response.
        std::optional<HttpResponse> got;
        client.send(std::move(r), {}, [&got](const HttpResponse& resp) { got = resp; });
        nettest::drainUntil(ctx, [&] { return got.has_value(); });
        return got;
    }

    // Declared before the context so that it is destroyed after it and can still catch lines
    // logged during teardown.
    eng::LogCapture logs;
    eng::Context ctx;
    // Belongs to the context, so it must be declared after it and is valid only as long as the
    // context lives.
    HttpClient& client = ctx.get<HttpClient>();
};

TEST_F(RealClient, PostSendsTheExactBodyAndGetsTheReply) {
    LoopbackHttpServer server([](const Received& req) { return reply(200, "echo:" + req.body); });
    // Holds a two-byte letter and a zero byte. Code that treated the body as a C string would cut
    // it before "tail", so the comparison proves that length and bytes are kept.
    const std::string body = std::string("{\"accion\":\"login\",\"nombre\":\"\xC3\xB1u\"}") + '\0' + "tail";

    const auto post = exchange(request(HttpMethod::Post, server.url("/peticion.php"), body));
    ASSERT_TRUE(post) << "no reply";
    EXPECT_TRUE(post->succeeded) << post->errorText;
    EXPECT_EQ(post->statusCode, 200);
    EXPECT_EQ(post->body, "echo:" + body);
    EXPECT_TRUE(post->errorText.empty());

    const auto get = exchange(request(HttpMethod::Get, server.url("/123/picture")));
    ASSERT_TRUE(get) << "no reply";
    EXPECT_TRUE(get->succeeded) << get->errorText;
    // The GET carries no body, so the server echoes nothing after the prefix.
    EXPECT_EQ(get->body, "echo:");

    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/peticion.php");
    EXPECT_EQ(seen[0].body, body);
    // With an Expect header the client would first ask the server for permission to send the body;
    // here the body must go out at once.
    EXPECT_EQ(seen[0].headers.find("Expect:"), std::string::npos);
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].path, "/123/picture");
}

TEST_F(RealClient, HttpErrorsKeepStatusAndBodyAndRedirectsAreNotFollowed) {
    const struct {
        int status;
        const char* extraHeaders;
    } cases[] = {{500, ""}, {404, ""}, {302, "Location: /elsewhere\r\n"}};
    for (const auto& c : cases) {
        // A new server for each case, so the count of received requests starts at zero every time.
        LoopbackHttpServer server([&](const Received&) { return reply(c.status, "oops", c.extraHeaders); });
        const auto r = exchange(request(HttpMethod::Post, server.url("/peticion.php"), "x"));
        ASSERT_TRUE(r) << c.status;
        EXPECT_FALSE(r->succeeded) << c.status;
        EXPECT_EQ(r->statusCode, c.status);
        EXPECT_EQ(r->body, "oops") << c.status;
        // The reply did arrive, but a status outside success still counts as a failure and must
        // come with an error text.
        EXPECT_FALSE(r->errorText.empty()) << c.status;
        // For the 302 a second request would mean the Location header had been followed.
        EXPECT_EQ(server.received().size(), 1u) << c.status;
    }
}

TEST_F(RealClient, RefusedConnectionIsATransportFailure) {
    // Must live until the exchange is over, so that the port keeps refusing.
    nettest::RefusingPort closed;
    HttpRequest r = request(HttpMethod::Post, "http://127.0.0.1:" + std::to_string(closed.port()) + "/", "x");
    r.tag = "login";
    const auto got = exchange(r);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->statusCode, 0);
    EXPECT_FALSE(got->errorText.empty());
    // The tag, not the URL, identifies the request in the log line.
    EXPECT_TRUE(logs.contains("http: login failed: "));
}

TEST_F(RealClient, SilentServerTimesOutWithinTheRequestsReadTimeOut) {
    LoopbackHttpServer server([](const Received&) { return silence(); });
    HttpRequest r = request(HttpMethod::Post, server.url("/"), "x");
    r.readTimeoutSeconds = 1;
    const auto got = exchange(r);
    ASSERT_TRUE(got) << "the read time-out did not end the request";
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->statusCode, 0);
    // Compared in lower case so that the test does not depend on how the message is capitalised.
    EXPECT_NE(lowerCase(got->errorText).find("timed out"), std::string::npos) << got->errorText;
}

TEST_F(RealClient, AQuickRequestIsAnsweredWhileAStalledOneWaits) {
    LoopbackHttpServer server([](const Received& req) {
        return req.path == "/stalled" ? silence() : reply(200, "quick:" + req.body);
    });
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    auto note = [&](const char* name) {
        // The name is captured by value because this inner function outlives the call to note; the
        // two vectors live in the test body and are shared by reference.
        return [&, name](const HttpResponse& resp) {
            order.push_back(std::string(name) + (resp.succeeded ? ":" + resp.body : ":failed"));
            threads.push_back(std::this_thread::get_id());
        };
    };
    HttpRequest stalled = request(HttpMethod::Post, server.url("/stalled"), "s");
    stalled.readTimeoutSeconds = 2;
    client.send(stalled, {}, note("stalled"));
    // Waits until the stalled request has reached the server, so that it is certainly in flight
    // before the quick ones are sent.
    ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return server.received().size() == 1; }));
    for (int i = 0; i < 3; ++i)
        client.send(request(HttpMethod::Post, server.url("/quick"), std::to_string(i)), {}, note("quick"));

    // The quick replies come while the stalled request is still in flight,
    // each to its own callback, on the thread that drains the main queue.
    ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return order.size() == 3; })) << order.size();
    // The one still pending is the stalled request.
    EXPECT_EQ(client.pendingCount(), 1u);
    std::vector<std::string> quick = order;
    // The three quick requests may finish in any order, so the entries are sorted first. An entry
    // is the callback's name followed by the echoed body: "quick" and "quick:0" give
    // "quick:quick:0", which shows that no reply went to the wrong callback.
    std::sort(quick.begin(), quick.end());
    EXPECT_EQ(quick, (std::vector<std::string>{"quick:quick:0", "quick:quick:1", "quick:quick:2"}));

    ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return order.size() == 4; }));
    EXPECT_EQ(order.back(), "stalled:failed");
    // Callbacks may touch main-thread state because they all run on the thread that drains the
    // queue, whichever thread did the transfer.
    for (const auto& id : threads) EXPECT_EQ(id, mainThread);
}

TEST_F(RealClient, EachRequestsTimeOutRunsFromWhenItWasSent) {
    LoopbackHttpServer server([](const Received&) { return silence(); });
    std::vector<std::string> failed;
    const struct {
        const char* name;
        double seconds;
    } sent[] = {{"long", 3}, {"short", 1}};
    // The long request goes first on purpose: if requests ran one after another, it would also
    // fail first.
    for (const auto& s : sent) {
        HttpRequest r = request(HttpMethod::Post, server.url("/"), s.name);
        r.readTimeoutSeconds = s.seconds;
        // Copies the name pointer, because the loop variable is gone by the time the callback
        // runs.
        client.send(r, {}, [&failed, name = s.name](const HttpResponse& resp) {
            EXPECT_FALSE(resp.succeeded) << name;
            EXPECT_NE(lowerCase(resp.errorText).find("timed out"), std::string::npos) << resp.errorText;
            failed.push_back(name);
        });
    }
    // Both reach the server at once, and the one sent second with the shorter
    // limit gives up first: it never waited for the first one to end.
    ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return failed.size() == 2; }));
    // The short one ends after about 1 second and the long one after about 3, each counted from
    // its own sending.
    EXPECT_EQ(failed, (std::vector<std::string>{"short", "long"}));
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(RealClient, AReplyPastTheSizeCapFailsAsATransportFailure) {
    // The cap itself is still allowed and one byte more is not. Without an announced length the
    // client cannot know the size beforehand and has to notice the excess while the data arrives,
    // so both ways are tried.
    const struct {
        const char* name;
        std::size_t size;
        bool withLength;
        bool accepted;
    } cases[] = {
        {"at the cap", eng::kMaxReplyBytes, true, true},
        {"at the cap, no length", eng::kMaxReplyBytes, false, true},
        {"past the cap, length announced", eng::kMaxReplyBytes + 1, true, false},
        {"past the cap, no length", eng::kMaxReplyBytes + 1, false, false},
        {"far past the cap, no length", 3 * eng::kMaxReplyBytes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&](const Received&) {
            Reply r = reply(200, std::string(c.size, 'x'));
            // Decides whether the server announces the body's length.
            r.withLength = c.withLength;
            return r;
        });
        const auto got = exchange(request(HttpMethod::Post, server.url("/"), "x"));
        ASSERT_TRUE(got) << "no reply";
        EXPECT_EQ(got->succeeded, c.accepted) << got->errorText;
        if (c.accepted) {
            EXPECT_EQ(got->body.size(), c.size);
        } else {
            // The server did send a 200, but an oversized reply is reported like a lost
            // connection, with no status and no partial body.
            EXPECT_EQ(got->statusCode, 0);
            EXPECT_TRUE(got->body.empty());
            EXPECT_EQ(got->errorText, "reply larger than " + std::to_string(eng::kMaxReplyBytes) + " bytes");
        }
    }
}

TEST_F(RealClient, CallbackOfADeadTargetIsDropped) {
    LoopbackHttpServer server([](const Received&) { return reply(200, "{}"); });
    // Created with new and given up through release, since its lifetime is counted by references.
    auto* screen = new nettest::Target;
    bool ran = false;
    client.send(request(HttpMethod::Post, server.url("/"), "x"), screen,
                [&](const HttpResponse&) { ran = true; });
    // Gives up the test's reference before the queue is drained, so the target is gone when the
    // reply is handed over.
    screen->release();
    // The request itself still runs to its end and leaves the pending list; just the callback is
    // skipped.
    ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return client.pendingCount() == 0; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs.contains("dropped: its target is gone"));
}

TEST_F(RealClient, UnsafeRequestsAreRefusedBeforeAnythingIsSent) {
    LoopbackHttpServer server([](const Received&) { return reply(200, "{}"); });
    HttpRequest localFile = request(HttpMethod::Get, "file:///etc/hostname");
    HttpRequest injected = request(HttpMethod::Post, server.url("/"), "x");
    // The value contains a line break, which written out as it stands would add a second header of
    // its own to the request.
    injected.headers.push_back({"X-Test", "a\r\nX-Smuggled: 1"});
    for (const HttpRequest& r : {localFile, injected}) {
        const auto got = exchange(r);
        // A refused request is still answered through its callback, so callers need no separate
        // path for it.
        ASSERT_TRUE(got) << r.url;
        EXPECT_FALSE(got->succeeded) << r.url;
        EXPECT_EQ(got->statusCode, 0) << r.url;
        EXPECT_TRUE(got->body.empty()) << r.url;
        EXPECT_FALSE(got->errorText.empty()) << r.url;
    }
    // Neither request reached the server, so the refusal came before any connection carried data.
    EXPECT_TRUE(server.received().empty());

    // A well-formed extra header does go out.
    HttpRequest withHeader = request(HttpMethod::Post, server.url("/"), "x");
    withHeader.headers.push_back({"X-Test", "fine"});
    const auto ok = exchange(withHeader);
    ASSERT_TRUE(ok && ok->succeeded);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].headers.find("X-Test: fine"), std::string::npos);
}

TEST_F(RealClient, AGivenAuthorityIsTrustedAndCertificatesAreStillChecked) {
    if (!nettest::TlsTestServer::opensslAvailable())
        GTEST_SKIP() << "the openssl program is not installed; cannot start a TLS test server";
    nettest::TlsTestServer tls;
    ASSERT_TRUE(tls.ready()) << tls.error();
    // Each case asks the same server under a given host name with a given authority file. An empty
    // path means the system's own store, which does not know the test certificate; a missing file
    // must fail rather than fall back to another store. The error word is read just for the
    // refused cases.
    const struct {
        const char* name;
        std::string host;
        std::string authorities;
        bool accepted;
        const char* errorWord;
    } cases[] = {
        {"its authority", "127.0.0.1", tls.authorityFile(), true, ""},
        {"the system's store", "127.0.0.1", "", false, "certificate"},
        {"another authority", "127.0.0.1", tls.strangerAuthorityFile(), false, "certificate"},
        {"a missing file", "127.0.0.1", tls.authorityFile() + ".missing", false, "certificate"},
        // The name checked is the one asked for, with the right authority too.
        {"another host name", "localhost", tls.authorityFile(), false, "host name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host changes the name in the URL but not the server reached, so the last case
        // differs from the first in nothing but the name checked.
        HttpRequest r = request(HttpMethod::Get, tls.url(c.host));
        r.caBundlePath = c.authorities;
        const auto got = exchange(r);
        ASSERT_TRUE(got) << "no reply";
        EXPECT_EQ(got->succeeded, c.accepted) << got->errorText;
        if (c.accepted) {
            EXPECT_EQ(got->statusCode, 200);
            EXPECT_NE(got->body.find("<HTML>"), std::string::npos) << got->body.substr(0, 200);
        } else {
            // The certificate is checked before any HTTP is exchanged, so a refusal leaves no
            // status and no body.
            EXPECT_EQ(got->statusCode, 0);
            EXPECT_TRUE(got->body.empty());
            EXPECT_NE(lowerCase(got->errorText).find(c.errorWord), std::string::npos) << got->errorText;
        }
    }
}

// Uses no fixture because the context has to end in the middle of the test, while the server, the
// counter and the clock live on.
TEST(RealClientShutdown, ContextTeardownAbortsTransfersInFlightAndRunsNoCallback) {
    LoopbackHttpServer server([](const Received&) { return silence(); });
    int calls = 0;
    const auto begin = std::chrono::steady_clock::now();
    {
        eng::Context ctx;
        auto& client = ctx.get<HttpClient>();
        HttpRequest r = request(HttpMethod::Post, server.url("/"), "x");
        // Much longer than the limit checked at the end, so a teardown that waited for the
        // time-out could not pass.
        r.readTimeoutSeconds = 30;
        for (int i = 0; i < 3; ++i)
            client.send(r, {}, [&](const HttpResponse&) { ++calls; }); // never answered
        // All three must have arrived before the context goes, otherwise the test might not cover
        // transfers already under way.
        ASSERT_TRUE(nettest::drainUntil(ctx, [&] { return server.received().size() == 3; }));
        // One more that may not even have begun when the context goes.
        client.send(r, {}, [&](const HttpResponse&) { ++calls; });
    }
    // Taken after the inner block has closed, so it includes the whole teardown of the context.
    const auto took = std::chrono::steady_clock::now() - begin;
    // Callbacks still pending are discarded with the context, not run with a failure, so they
    // cannot reach objects that are being destroyed.
    EXPECT_EQ(calls, 0);
    // Far below the 30 s time-out: the transfers were cut, not waited out.
    EXPECT_LT(took, std::chrono::seconds(10));
}

} // namespace
