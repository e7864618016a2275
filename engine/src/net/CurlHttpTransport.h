#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "CurlTransfer.h"
#include "eng/net/HttpTransport.h"

namespace eng::net {

// The real transport: one worker thread drives every transfer at once on one
// multi handle, so a stalled exchange never holds up another, and each
// request's time-outs run from the moment it was started. Destroying the
// transport aborts the transfers in flight, drops the ones not begun and
// joins the worker; no completion runs after that.
class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void start(HttpRequest request, Completion done) override;

private:
    struct Job {
        HttpRequest request;
        Completion done;
    };
    struct Active {
        std::unique_ptr<CurlTransfer> transfer;
        Completion done;
    };

    void run();
    void begin(Job& job);
    void complete(CURL* handle, CURLcode result);
    bool stopping();

    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::deque<Job> m_arrived; // guarded by m_mutex
    bool m_stopping = false;   // guarded by m_mutex
    std::thread m_worker;      // started with the first request
    // Worker thread only (and the destructor once the worker is joined).
    std::map<CURL*, Active> m_active;
};

} // namespace eng::net
