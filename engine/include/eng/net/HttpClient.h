#pragma once

#include <functional>
#include <memory>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"
#include "eng/net/HttpRequest.h"
#include "eng/net/HttpResponse.h"

namespace eng {

// The engine's HTTP client. Main thread only. Replies come back through the
// main-thread queue of the context that made the client, so callbacks always
// run on the main thread, during the frame's queue drain.
//
// A callback bound to a target runs only while the target lives; when the
// target is gone by the time the reply is handled, the callback is dropped
// with a log line. Once the client is destroyed no callback runs any more,
// even for replies already waiting in the queue.
//
// The client must not outlive the context it was made in (as a service of
// that context it never does).
class HttpClient : public Service {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static std::unique_ptr<HttpClient> createDefault();

    // Sends at once, beside every request still in flight; the request's
    // time-outs start now. `callback` may be empty (no reply wanted);
    // `target` may be null (the callback then always runs).
    void send(HttpRequest request, WeakRef<Ref> target = {}, Callback callback = {});

    // Requests sent whose reply has not been handled yet.
    std::size_t pendingCount() const;

private:
    struct Core; // shared with replies still on their way
    Context& m_context;
    std::shared_ptr<Core> m_core;
};

} // namespace eng
