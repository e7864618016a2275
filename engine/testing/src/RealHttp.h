#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "eng/net/HttpTransport.h"

namespace eng::testing {

// The real transport for a harness that talks to a real server: every
// address is moved to the server's origin and trusts the given authorities,
// and the harness can wait until no request is in flight.
class RealHttp final : public HttpTransport {
public:
    RealHttp(std::string origin, std::string caBundlePath);
    ~RealHttp() override;

    void start(HttpRequest request, Completion done) override;

    // The address with its scheme, host and port replaced by `origin`.
    static std::string rebase(const std::string& url, const std::string& origin);

    // Waits until every request sent has its reply posted to the main queue;
    // false when some are still in flight after `seconds`.
    bool settle(double seconds);
    int inFlight();

private:
    std::string m_origin;
    std::string m_caBundlePath;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_inFlight = 0; // guarded by m_mutex
    // Last, so it goes first: no completion runs once it is gone.
    std::unique_ptr<HttpTransport> m_transport;
};

} // namespace eng::testing
