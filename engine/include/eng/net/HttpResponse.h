#pragma once

#include <string>

namespace eng {

struct HttpResponse {
    // True only when the transfer completed AND the status is 2xx.
    bool succeeded = false;
    // The HTTP status, or 0 when no reply came (refused, time-out, TLS failure...).
    long statusCode = 0;
    // Raw reply bytes (may hold NULs); kept for error statuses too.
    std::string body;
    // Why it failed; empty when it succeeded.
    std::string errorText;

    // A reply that arrived: it succeeded when the status is 2xx.
    static HttpResponse fromStatus(long status, std::string replyBody);
    // No reply: the transfer itself failed.
    static HttpResponse transportFailure(std::string error);
};

} // namespace eng
