#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class HttpMethod { Get, Post };

// One HTTP request. Time-outs belong to the request, so a request never runs
// with the settings of another one in flight beside it.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Raw bytes sent as the POST body, exactly as given (ignored for GET).
    std::string body;
    // Extra header lines as (name, value); none by default.
    std::vector<std::pair<std::string, std::string>> headers;
    // Longest time for the connection to be made, TLS handshake included.
    double connectTimeoutSeconds = 10.0;
    // Longest time for the whole exchange, from the moment it is sent to the
    // last byte of the reply. The connect time-out bounds its first part.
    double readTimeoutSeconds = 30.0;
    // PEM file of the certificate authorities to trust for this request, in
    // place of the system's store (a private or test server). Empty: the
    // system's store. Peer and host name are checked either way.
    std::string caBundlePath;
    // Short name used in log lines instead of the URL or the body.
    std::string tag;
};

} // namespace eng
