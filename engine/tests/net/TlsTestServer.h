#pragma once

#include <string>
#include <sys/types.h>

namespace nettest {

// An HTTPS server on 127.0.0.1 (the openssl program's test server, run as a
// child process) whose certificate, for the name 127.0.0.1 only, is signed
// by a certificate authority made afresh for it. A second authority that
// signed nothing is made beside it. Keys live in a private temporary folder
// that goes with the server. The server answers GET requests only.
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
    std::string url(const std::string& host = "127.0.0.1") const;
    // PEM files of the authority that signed the server's certificate, and
    // of the one that did not.
    std::string authorityFile() const { return m_dir + "/ca.pem"; }
    std::string strangerAuthorityFile() const { return m_dir + "/stranger.pem"; }

private:
    bool makeCertificates();

    std::string m_dir;
    pid_t m_pid = -1;
    int m_port = 0;
    bool m_ready = false;
    std::string m_error;
};

} // namespace nettest
