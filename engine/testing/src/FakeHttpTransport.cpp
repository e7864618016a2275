/*
 * Keeps the requests a test causes as numbered exchanges and settles them when the test says so.
 * start() files the exchange in a deque and its completion in a map under the same id; answer()
 * and fail() build a response and hand it to settle(), which runs the completion. An id is pending
 * as long as its completion is in the map.
 */
#include "eng/net/FakeHttpTransport.h"

#include <utility>

namespace eng {

FakeHttpTransport& FakeHttpTransport::installIn(Context& ctx) {
    auto fake = std::make_unique<FakeHttpTransport>();
    FakeHttpTransport& ref = *fake;
    ctx.install<HttpTransport>(std::move(fake));
    return ref;
}

void FakeHttpTransport::start(HttpRequest request, Completion done) {
    Exchange e;
    // Ids are the position plus one: the third request gets id 3 and sits at index 2. find() and
    // settle() index by this, so exchanges must never be removed.
    e.id = m_exchanges.size() + 1;
    e.request = std::move(request);
    m_completions.emplace(e.id, std::move(done));
    m_exchanges.push_back(std::move(e));
}

std::size_t FakeHttpTransport::pendingCount() const {
    std::size_t n = 0;
    for (const auto& e : m_exchanges)
        if (e.pending()) ++n;
    return n;
}

std::vector<const FakeHttpTransport::Exchange*> FakeHttpTransport::pending() const {
    std::vector<const Exchange*> out;
    for (const auto& e : m_exchanges)
        if (e.pending()) out.push_back(&e);
    return out;
}

const FakeHttpTransport::Exchange* FakeHttpTransport::findByUrl(std::string_view fragment) const {
    for (const auto& e : m_exchanges)
        if (e.pending() && e.request.url.find(fragment) != std::string::npos) return &e;
    return nullptr;
}

const FakeHttpTransport::Exchange* FakeHttpTransport::findByBody(std::string_view fragment) const {
    for (const auto& e : m_exchanges)
        if (e.pending() && e.request.body.find(fragment) != std::string::npos) return &e;
    return nullptr;
}

const FakeHttpTransport::Exchange* FakeHttpTransport::find(std::uint64_t id) const {
    if (id == 0 || id > m_exchanges.size()) return nullptr;
    return &m_exchanges[id - 1];
}

bool FakeHttpTransport::answer(std::uint64_t id, long status, std::string body) {
    // As the real transport would have cut it off.
    if (body.size() > kMaxReplyBytes) return settle(id, State::Answered, HttpResponse::replyTooLarge());
    return settle(id, State::Answered, HttpResponse::fromStatus(status, std::move(body)));
}

bool FakeHttpTransport::fail(std::uint64_t id, std::string errorText) {
    return settle(id, State::Failed, HttpResponse::transportFailure(std::move(errorText)));
}

bool FakeHttpTransport::settle(std::uint64_t id, State state, HttpResponse response) {
    auto it = m_completions.find(id);
    if (it == m_completions.end()) return false;
    // The completion leaves the map and the state is set before the call. A callback that settles
    // the same id again just gets false, and one that starts another request finds this exchange
    // already settled.
    Completion done = std::move(it->second);
    m_completions.erase(it);
    m_exchanges[id - 1].state = state;
    if (done) done(std::move(response));
    return true;
}

} // namespace eng
