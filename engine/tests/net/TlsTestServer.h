#pragma once

#include <string>
#include <sys/types.h>

namespace nettest {

// An HTTPS server on 127.0.0.1 with a freshly made self-signed certificate:
// the openssl program's test server, run as a child process.
class TlsTestServer {
public:
    // Whether the openssl program can be found on PATH.
    static bool opensslAvailable();

    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    // False (with `error()` set) when the server could not be started.
    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }
    std::string url() const;

private:
    std::string m_dir;
    pid_t m_pid = -1;
    int m_port = 0;
    bool m_ready = false;
    std::string m_error;
};

} // namespace nettest
