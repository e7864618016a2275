/*
 * Runs HTTP requests on a worker thread around one libcurl multi handle. start queues a job under
 * m_mutex and wakes the worker; run takes the queue, has begin turn each job into a transfer, lets
 * libcurl advance them all and passes finished ones to complete. Completions run on the worker,
 * except that start calls back directly when the library could not start.
 */
#include "CurlHttpTransport.h"

#include <utility>

#include "eng/base/Log.h"

namespace eng {

std::unique_ptr<HttpTransport> HttpTransport::createDefault() {
    return std::make_unique<net::CurlHttpTransport>();
}

namespace net {

CurlHttpTransport::CurlHttpTransport() {
    if (ensureCurlStarted()) m_multi = curl_multi_init();
    if (!m_multi) eng::log("http: the network library could not start; every request will fail");
}

CurlHttpTransport::~CurlHttpTransport() {
    {
        // The lock must be released before the join, because the worker takes it to see
        // m_stopping.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    if (m_worker.joinable()) {
        curl_multi_wakeup(m_multi);
        m_worker.join();
    }
    // Each handle has to leave the multi handle before clear destroys its transfer, and the multi
    // handle itself goes last.
    for (auto& [handle, active] : m_active) curl_multi_remove_handle(m_multi, handle);
    m_active.clear();
    if (m_multi) curl_multi_cleanup(m_multi);
}

void CurlHttpTransport::start(HttpRequest request, Completion done) {
    if (!m_multi) {
        if (done) done(HttpResponse::transportFailure("network library failed to start"));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_arrived.push_back(Job{std::move(request), std::move(done)});
    }
    // The job is queued before the thread starts, so run finds it on its first pass. The wake-up
    // is for a worker already waiting in curl_multi_poll.
    if (!m_worker.joinable()) m_worker = std::thread([this] { run(); });
    curl_multi_wakeup(m_multi);
}

bool CurlHttpTransport::stopping() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

void CurlHttpTransport::run() {
    for (;;) {
        std::deque<Job> arrived;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
            // Swapping empties the queue in one step, so begin and the completions run without the
            // lock and a completion can call start without deadlock.
            arrived.swap(m_arrived);
        }
        for (Job& job : arrived) begin(job);

        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            // Handle and result are passed by value because the message does not survive
            // curl_multi_remove_handle inside complete.
            if (msg->msg == CURLMSG_DONE) complete(msg->easy_handle, msg->data.result);
            // Shutdown may begin during a completion, so it is checked after each message;
            // transfers left over are removed by the destructor.
            if (stopping()) return;
        }
        // Sleeps until a socket is ready, the library's next time-out is due
        // or `start` (or the destructor) wakes it; the cap only bounds a
        // missed wake-up.
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
}

void CurlHttpTransport::begin(Job& job) {
    std::string error;
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::prepare(std::move(job.request), error);
    if (transfer && curl_multi_add_handle(m_multi, transfer->handle()) != CURLM_OK) {
        transfer.reset();
        error = "could not start the transfer";
    }
    if (!transfer) {
        if (job.done) job.done(HttpResponse::transportFailure(std::move(error)));
        return;
    }
    // The handle is read before the emplace call, whose arguments move transfer away.
    CURL* handle = transfer->handle();
    m_active.emplace(handle, Active{std::move(transfer), std::move(job.done)});
}

void CurlHttpTransport::complete(CURL* handle, CURLcode result) {
    auto it = m_active.find(handle);
    if (it == m_active.end()) return;
    Active active = std::move(it->second);
    m_active.erase(it);
    // The handle is detached before reset frees it, while finish still needs it alive to read the
    // status. The transfer is freed before the callback, so a slow one does not keep it in memory.
    curl_multi_remove_handle(m_multi, handle);
    HttpResponse response = active.transfer->finish(result);
    active.transfer.reset();
    if (active.done) active.done(std::move(response));
}

} // namespace net
} // namespace eng
