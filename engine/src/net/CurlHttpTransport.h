#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "CurlTransfer.h"
#include "eng/net/HttpTransport.h"

namespace eng::net {

// The real transport. The ordered lane is one worker thread serving one FIFO
// queue; each immediate request gets a thread of its own. Destroying the
// transport aborts the transfers in flight, drops queued work and joins every
// thread; no completion runs after that.
class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport() = default;
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void start(HttpRequest request, Lane lane, Completion done) override;

private:
    struct Job {
        HttpRequest request;
        Completion done;
    };
    struct Immediate {
        std::thread thread;
        std::atomic<bool> finished{false};
    };

    void runOrdered();
    void run(Job& job);
    void joinFinishedImmediates();

    CurlTransferSet m_transfers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;           // guarded by m_mutex
    bool m_stopping = false;           // guarded by m_mutex
    std::thread m_orderedWorker;       // started with the first ordered request
    std::list<Immediate> m_immediates; // main thread only
};

} // namespace eng::net
