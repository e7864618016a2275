#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Longest reply body a transfer takes, far above any real reply. A longer
// one is cut off and fails as a transport failure, so that a wrong or
// hostile server cannot fill the memory.
inline constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;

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
    // The transport failure of a reply longer than kMaxReplyBytes.
    static HttpResponse replyTooLarge();
};

} // namespace eng
