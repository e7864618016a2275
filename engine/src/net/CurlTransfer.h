#pragma once

#include <atomic>
#include <mutex>
#include <set>

#include <curl/curl.h>

#include "eng/net/HttpRequest.h"
#include "eng/net/HttpResponse.h"

namespace eng::net {

// The transfers of one transport that are in flight, so that shutting the
// transport down can wake and abort every one of them at once.
class CurlTransferSet {
public:
    // Marks the set as stopping and wakes every transfer in it.
    void stopAll();
    bool stopping() const { return m_stopping.load(); }

private:
    friend class CurlTransfer;
    bool enroll(CURLM* multi);
    void leave(CURLM* multi);

    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::set<CURLM*> m_active;
};

// One request on its own easy handle, driven by a private multi handle so
// that it can be woken and aborted from another thread.
class CurlTransfer {
public:
    // Blocks until the exchange ends. `aborted` tells whether it was cut
    // short by `stopAll`, in which case the response means nothing.
    static HttpResponse perform(const HttpRequest& request, CurlTransferSet& set, bool& aborted);
};

// Initialises the network library once per process, from any thread.
// False when it could not start.
bool ensureCurlStarted();

} // namespace eng::net
