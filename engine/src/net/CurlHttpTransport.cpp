#include "CurlHttpTransport.h"

#include <utility>

namespace eng {

std::unique_ptr<HttpTransport> HttpTransport::createDefault() {
    return std::make_unique<net::CurlHttpTransport>();
}

namespace net {

CurlHttpTransport::~CurlHttpTransport() {
    std::deque<Job> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_queue);
    }
    m_transfers.stopAll();
    m_wake.notify_all();
    if (m_orderedWorker.joinable()) m_orderedWorker.join();
    for (auto& im : m_immediates)
        if (im.thread.joinable()) im.thread.join();
}

void CurlHttpTransport::start(HttpRequest request, Lane lane, Completion done) {
    Job job{std::move(request), std::move(done)};
    if (lane == Lane::Immediate) {
        joinFinishedImmediates();
        Immediate& im = m_immediates.emplace_back();
        im.thread = std::thread([this, &im, j = std::move(job)]() mutable {
            run(j);
            im.finished = true;
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    if (!m_orderedWorker.joinable()) m_orderedWorker = std::thread([this] { runOrdered(); });
    m_wake.notify_one();
}

void CurlHttpTransport::runOrdered() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        run(job);
    }
}

void CurlHttpTransport::run(Job& job) {
    bool aborted = false;
    HttpResponse response = CurlTransfer::perform(job.request, m_transfers, aborted);
    if (aborted || m_transfers.stopping()) return;
    if (job.done) job.done(std::move(response));
}

void CurlHttpTransport::joinFinishedImmediates() {
    for (auto it = m_immediates.begin(); it != m_immediates.end();) {
        if (it->finished) {
            it->thread.join();
            it = m_immediates.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace net
} // namespace eng
