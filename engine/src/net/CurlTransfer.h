#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "eng/net/HttpRequest.h"
#include "eng/net/HttpResponse.h"

namespace eng::net {

// One request on its own easy handle, with everything the handle points at
// (the body sent, the reply received, the error text). It stays at one
// address for its whole life, since the library keeps pointers into it.
// Used by one thread at a time.
class CurlTransfer {
public:
    // The transfer ready to be added to a multi handle, or null with
    // `error` set when the request is refused before anything is sent.
    static std::unique_ptr<CurlTransfer> prepare(HttpRequest request, std::string& error);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return m_easy; }
    // The outcome once the library reports the transfer done with `result`.
    HttpResponse finish(CURLcode result);

private:
    explicit CurlTransfer(HttpRequest request);
    bool setUp(std::string& error);
    static std::size_t append(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequest m_request;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_reply;
    bool m_tooLarge = false;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

// Initialises the network library once per process, from any thread.
// False when it could not start.
bool ensureCurlStarted();

} // namespace eng::net
