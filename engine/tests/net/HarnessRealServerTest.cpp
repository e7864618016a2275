// The harness on the real transport: requests reach the server at the
// harness's origin, and the manual clock waits for their replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "eng/net/HttpClient.h"
#include "eng/testing/Harness.h"

namespace {

using eng::testing::Harness;
using eng::testing::HarnessOptions;

TEST(HarnessRealServer, RequestsGoToTheOriginAndAFrameWaitsForTheirReplies) {
    nettest::LoopbackHttpServer server([](const nettest::LoopbackHttpServer::Received& r) {
        nettest::LoopbackHttpServer::Reply reply;
        reply.body = "got " + r.body;
        return reply;
    });
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    HarnessOptions options;
    options.realServer.emplace().origin = origin;
    Harness h(options);
    ASSERT_TRUE(h.usesRealServer());

    std::vector<std::string> replies;
    auto& client = h.engine().context().get<eng::HttpClient>();
    for (const char* body : {"one", "two"}) {
        eng::HttpRequest q;
        q.method = eng::HttpMethod::Post;
        q.url = "https://game.example/dir/peticion.php";
        q.body = body;
        client.send(std::move(q), {}, [&](const eng::HttpResponse& r) { replies.push_back(r.body); });
    }
    // One frame of manual time is all it takes, however long the network was.
    h.frame();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_EQ(h.elapsedSeconds(), 0.01);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    for (const auto& r : received) EXPECT_EQ(r.path, "/dir/peticion.php");
}

} // namespace
