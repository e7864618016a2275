#pragma once

#include <functional>
#include <memory>

#include "eng/base/Context.h"
#include "eng/net/HttpRequest.h"
#include "eng/net/HttpResponse.h"

namespace eng {

// Moves requests to a server. HttpClient hands every request to the transport
// of the current context; tests install FakeHttpTransport instead of the real one.
// Every request is sent at once, beside whatever else is in flight: none
// waits for another, and their replies come back in whatever order they end.
class HttpTransport : public Service {
public:
    // Called at most once, from any thread, with the outcome. Never called
    // after the transport is destroyed; work not yet done then is dropped.
    using Completion = std::function<void(HttpResponse)>;

    // Main thread. Takes the request and returns at once.
    virtual void start(HttpRequest request, Completion done) = 0;

    // The real transport (HTTPS with certificate checks always on).
    static std::unique_ptr<HttpTransport> createDefault();
};

} // namespace eng
