#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "eng/net/HttpTransport.h"

namespace eng {

// Transport for tests: records every request and sends nothing. A test answers
// a request, fails it, or leaves it unanswered. Answers travel the same road
// as real replies (the client's main-thread queue), so a callback runs only
// when the main queue is drained. Main thread only.
class FakeHttpTransport : public HttpTransport {
public:
    enum class State { Pending, Answered, Failed };

    struct Exchange {
        std::uint64_t id = 0; // 1, 2, 3... in the order the requests were started
        HttpRequest request;
        State state = State::Pending;

        const std::string& bodyText() const { return request.body; }
        bool pending() const { return state == State::Pending; }
    };

    // Installs a new fake as the transport of `ctx` and returns it.
    static FakeHttpTransport& installIn(Context& ctx);

    void start(HttpRequest request, Completion done) override;

    // Every request ever started, oldest first (references stay valid).
    const std::deque<Exchange>& requests() const { return m_exchanges; }
    std::size_t count() const { return m_exchanges.size(); }
    std::size_t pendingCount() const;
    std::vector<const Exchange*> pending() const;
    // The oldest pending request whose URL (or body) contains `fragment`, or null.
    const Exchange* findByUrl(std::string_view fragment) const;
    const Exchange* findByBody(std::string_view fragment) const;
    // The exchange with this id, or null.
    const Exchange* find(std::uint64_t id) const;

    // Replies to a pending request with a status and a body (2xx succeeds);
    // a body longer than kMaxReplyBytes fails as the real transport fails it.
    // Returns false when the id is unknown or the request was already settled.
    bool answer(std::uint64_t id, long status, std::string body);
    // Fails a pending request as a transport failure (no status).
    bool fail(std::uint64_t id, std::string errorText);

private:
    bool settle(std::uint64_t id, State state, HttpResponse response);

    std::deque<Exchange> m_exchanges;
    std::map<std::uint64_t, Completion> m_completions;
};

} // namespace eng
