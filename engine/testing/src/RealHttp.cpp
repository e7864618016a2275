/*
 * Sends requests through the default transport after pointing them at one fixed origin, and counts
 * those still unanswered. start raises the count under the mutex before handing the request on,
 * the wrapped completion lowers it and signals, and settle sleeps on that signal until the count
 * is zero or the time is up.
 */
#include "RealHttp.h"

#include <chrono>
#include <utility>

namespace eng::testing {

RealHttp::RealHttp(std::string origin, std::string caBundlePath)
    : m_origin(std::move(origin)), m_caBundlePath(std::move(caBundlePath)),
      m_transport(HttpTransport::createDefault()) {}

RealHttp::~RealHttp() { m_transport.reset(); }

std::string RealHttp::rebase(const std::string& url, const std::string& origin) {
    if (origin.empty()) return url;
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const auto path = url.find('/', scheme + 3);
    return origin + (path == std::string::npos ? std::string("/") : url.substr(path));
}

void RealHttp::start(HttpRequest request, Completion done) {
    request.url = rebase(request.url, m_origin);
    if (!m_caBundlePath.empty()) request.caBundlePath = m_caBundlePath;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the transport starts, so a completion that runs at once cannot take the
        // count below zero.
        ++m_inFlight;
    }
    m_transport->start(std::move(request), [this, done = std::move(done)](HttpResponse response) {
        // The reply is in the main queue before the request stops counting.
        done(std::move(response));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_inFlight;
        }
        m_idle.notify_all();
    });
}

bool RealHttp::settle(double seconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_inFlight == 0; });
}

int RealHttp::inFlight() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inFlight;
}

} // namespace eng::testing
