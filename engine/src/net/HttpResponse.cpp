/*
 * Builds the reply values for a transfer's outcome: one from a status the server gave, the others
 * for transfers that ended without one.
 */
#include "eng/net/HttpResponse.h"

#include <utility>

namespace eng {

HttpResponse HttpResponse::fromStatus(long status, std::string replyBody) {
    HttpResponse r;
    r.statusCode = status;
    r.body = std::move(replyBody);
    // 204 succeeds; 304 does not, keeps its body and gets the text "HTTP status 304".
    r.succeeded = status >= 200 && status <= 299;
    if (!r.succeeded) r.errorText = "HTTP status " + std::to_string(status);
    return r;
}

HttpResponse HttpResponse::replyTooLarge() {
    return transportFailure("reply larger than " + std::to_string(kMaxReplyBytes) + " bytes");
}

HttpResponse HttpResponse::transportFailure(std::string error) {
    HttpResponse r;
    r.errorText = error.empty() ? std::string("transfer failed") : std::move(error);
    return r;
}

} // namespace eng
