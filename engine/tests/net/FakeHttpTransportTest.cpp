/*
 * Drives a fake transport directly, with no client in front of it, and checks its bookkeeping:
 * requests are kept in start order, found by id, URL or body fragment, and settled once by answer
 * or fail. The fixture gives each started request an empty slot in outcomes, which its completion
 * fills, so a slot that is still empty means that completion has not run. The last test needs no
 * transport and checks how a status code alone becomes success or an error text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "eng/net/FakeHttpTransport.h"

namespace {

using eng::FakeHttpTransport;
using eng::HttpMethod;
using eng::HttpRequest;
using eng::HttpResponse;

HttpRequest post(std::string url, std::string body) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

// The transport on its own, with completions that record what they got.
struct FakeTransport : ::testing::Test {
    std::uint64_t startRecorded(HttpRequest r) {
        // The completion captures an index, not a reference, because later emplace_back calls may
        // move the elements of outcomes. The slot exists before start is called, so the completion
        // has somewhere to write whenever it runs.
        const std::size_t slot = outcomes.size();
        outcomes.emplace_back();
        fake.start(std::move(r), [this, slot](HttpResponse resp) { outcomes[slot] = std::move(resp); });
        return fake.requests().back().id;
    }
    FakeHttpTransport fake;
    std::vector<std::optional<HttpResponse>> outcomes;
};

TEST_F(FakeTransport, RecordsEveryRequestInOrderWithItsBodyText) {
    HttpRequest first = post("https://game.test/peticion.php", "{\"accion\":\"login\"}");
    first.connectTimeoutSeconds = 5;
    first.readTimeoutSeconds = 20;
    first.tag = "login";
    startRecorded(first);
    // The method is left unset here; the check on all[1] below expects Get as the default.
    HttpRequest picture;
    picture.url = "https://pics.test/123/picture";
    startRecorded(picture);
    startRecorded(post("https://game.test/peticion.php", "{\"accion\":\"ding\"}"));

    ASSERT_EQ(fake.count(), 3u);
    const auto& all = fake.requests();
    EXPECT_EQ(all[0].id, 1u);
    EXPECT_EQ(all[0].bodyText(), "{\"accion\":\"login\"}");
    EXPECT_EQ(all[0].request.method, HttpMethod::Post);
    EXPECT_EQ(all[0].request.connectTimeoutSeconds, 5);
    EXPECT_EQ(all[0].request.readTimeoutSeconds, 20);
    EXPECT_EQ(all[0].request.tag, "login");
    EXPECT_EQ(all[1].request.method, HttpMethod::Get);
    EXPECT_EQ(all[2].bodyText(), "{\"accion\":\"ding\"}");
    EXPECT_EQ(fake.pendingCount(), 3u);

    // Comparing addresses shows that a lookup returns the recorded entry itself, not a copy.
    EXPECT_EQ(fake.findByUrl("pics.test"), &all[1]);
    EXPECT_EQ(fake.findByBody("\"ding\""), &all[2]);
    // The word occurs only in the URLs, so a null result shows that the body search ignores them.
    EXPECT_EQ(fake.findByBody("peticion"), nullptr);
    // Ids start at 1, so id 2 is all[1], while 0 and 4 lie just outside the three recorded
    // requests.
    EXPECT_EQ(fake.find(2), &all[1]);
    EXPECT_EQ(fake.find(0), nullptr);
    EXPECT_EQ(fake.find(4), nullptr);
}

TEST_F(FakeTransport, AnswerAndFailSettleOnceAndReachTheCompletion) {
    const auto ok = startRecorded(post("u", "a"));
    const auto refused = startRecorded(post("u", "b"));
    const auto broken = startRecorded(post("u", "c"));
    const auto silent = startRecorded(post("u", "d"));

    EXPECT_TRUE(fake.answer(ok, 200, "{\"correcto\":\"true\"}"));
    EXPECT_TRUE(fake.answer(refused, 503, "busy"));
    EXPECT_TRUE(fake.fail(broken, "connection reset"));

    ASSERT_TRUE(outcomes[0]);
    EXPECT_TRUE(outcomes[0]->succeeded);
    EXPECT_EQ(outcomes[0]->statusCode, 200);
    EXPECT_EQ(outcomes[0]->body, "{\"correcto\":\"true\"}");
    EXPECT_TRUE(outcomes[0]->errorText.empty());

    ASSERT_TRUE(outcomes[1]);
    EXPECT_FALSE(outcomes[1]->succeeded);
    // An HTTP error keeps the server's status and body; a transport failure, checked next, has
    // status 0 and only an error text.
    EXPECT_EQ(outcomes[1]->statusCode, 503);
    EXPECT_EQ(outcomes[1]->body, "busy");

    ASSERT_TRUE(outcomes[2]);
    EXPECT_FALSE(outcomes[2]->succeeded);
    EXPECT_EQ(outcomes[2]->statusCode, 0);
    EXPECT_EQ(outcomes[2]->errorText, "connection reset");

    // Unanswered stays pending and silent.
    EXPECT_FALSE(outcomes[3]);
    ASSERT_EQ(fake.pending().size(), 1u);
    EXPECT_EQ(fake.pending()[0]->id, silent);
    EXPECT_EQ(fake.find(ok)->state, FakeHttpTransport::State::Answered);
    EXPECT_EQ(fake.find(broken)->state, FakeHttpTransport::State::Failed);

    // A settled or unknown request cannot be answered again; lookups skip it.
    EXPECT_FALSE(fake.answer(ok, 200, "again"));
    EXPECT_FALSE(fake.fail(refused, "again"));
    EXPECT_FALSE(fake.answer(99, 200, ""));
    EXPECT_EQ(outcomes[0]->body, "{\"correcto\":\"true\"}");
    EXPECT_EQ(fake.findByBody("a"), nullptr);
    // All four requests share the URL "u", so getting the last one proves the three settled ones
    // were skipped.
    EXPECT_EQ(fake.findByUrl("u")->id, silent);
}

TEST(HttpResponseStatus, OnlyTwoHundredsSucceed) {
    const struct {
        long status;
        // The pairs 199/200 and 299/300 pin both edges of the success range; a redirect such as
        // 302 counts as a failure.
        bool succeeded;
    } cases[] = {{200, true},  {204, true},  {299, true},  {199, false},
                 {300, false}, {302, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        const HttpResponse r = HttpResponse::fromStatus(c.status, "x");
        EXPECT_EQ(r.succeeded, c.succeeded) << c.status;
        EXPECT_EQ(r.body, "x") << c.status;
        EXPECT_EQ(r.errorText.empty(), c.succeeded) << c.status;
    }
    // Even a failure given no reason must carry some error text.
    EXPECT_FALSE(HttpResponse::transportFailure("").errorText.empty());
}

} // namespace
