#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for transport tests.
// Each connection is served on a thread of its own, one request per
// connection, so the handler may be called from several threads at once.
class LoopbackHttpServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string headers; // raw header block
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string extraHeaders; // full lines, each ending in "\r\n"
        bool answer = true;       // false: keep the connection open, never reply
        bool withLength = true;   // false: no Content-Length, the close ends the body
    };
    using Handler = std::function<Reply(const Received&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    std::string url(const std::string& path = "/") const;
    std::vector<Received> received() const;

private:
    void serve();
    void serveConnection(int fd);
    bool readRequest(int fd, Received& out);
    bool waitReadable(int fd);

    Handler m_handler;
    int m_listen = -1;
    int m_wakePipe[2] = {-1, -1};
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    std::thread m_thread;
    std::vector<std::thread> m_connections; // the accepting thread's own
};

// A port on 127.0.0.1 that refuses connections: bound, never listening, and
// held until destroyed so nothing else can take it.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace nettest
