/*
 * Serves real HTTP over loopback sockets, using plain blocking calls and threads. One thread
 * accepts connections and starts another for each, which reads a request, records it under the
 * mutex, asks the handler for a reply and writes it back. Shutdown works through a pipe that is
 * polled beside the sockets: the destructor writes one byte that nobody reads, so it wakes all
 * threads waiting in poll. The descriptors shared by the threads are closed only after those
 * threads have been joined.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace nettest {
namespace {

// Returns a bound socket that the caller must close, and stores its port. It does not listen, so
// the server has to do that itself, while RefusingPort relies on its absence.
int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

void writeAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a peer that
        // has hung up into an error return, where SIGPIPE would end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string lowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listen = bindLoopback(m_port);
    if (::listen(m_listen, 16) != 0 || ::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        throw std::runtime_error("listen failed");
    // The thread starts last because serve uses the listening socket and the wake pipe at once.
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    (void)!::write(m_wakePipe[1], &stop, 1);
    // The accepting thread joins its connection threads before it ends, so after this join nothing
    // uses the descriptors closed below.
    m_thread.join();
    ::close(m_listen);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::received() const {
    // The copy is made under the lock, so the caller can walk it while connections go on
    // recording.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

// Waits until `fd` has data; false when the server is told to stop.
bool LoopbackHttpServer::waitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) return false;
        // The stop signal is checked first and wins when both are ready. A hang-up or error on fd
        // also counts as readable; the caller's next call on it reports that.
        if (fds[1].revents) return false;
        if (fds[0].revents) return true;
    }
}

bool LoopbackHttpServer::readRequest(int fd, Received& out) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    char buf[4096];
    for (;;) {
        // With the blank line found at offset 50 and a content length of 5, the request is
        // complete at 50 + 4 + 5 = 59 bytes. Without a length header the body counts as empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        if (!waitReadable(fd)) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<std::size_t>(n));
        // The search covers everything read so far, so a terminator split between two reads is
        // still found, and the length is parsed just once.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lowerCase(data.substr(0, headerEnd));
            const std::size_t at = head.find("content-length:");
            // The name and its colon take 15 characters; strtoul skips the space after them and
            // stops at the line's end.
            if (at != std::string::npos) contentLength = std::strtoul(head.c_str() + at + 15, nullptr, 10);
        }
    }
    const std::size_t lineEnd = data.find("\r\n");
    const std::string line = data.substr(0, lineEnd);
    const std::size_t sp1 = line.find(' ');
    const std::size_t sp2 = line.find(' ', sp1 + 1);
    out.method = line.substr(0, sp1);
    // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 7 - 4 - 1 = 2
    // characters from position 5.
    out.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
    out.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
    out.body = data.substr(headerEnd + 4, contentLength);
    return true;
}

void LoopbackHttpServer::serve() {
    while (waitReadable(m_listen)) {
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) m_connections.emplace_back([this, fd] { serveConnection(fd); });
    }
    for (std::thread& t : m_connections) t.join();
}

void LoopbackHttpServer::serveConnection(int fd) {
    Received req;
    if (!readRequest(fd, req)) {
        ::close(fd);
        return;
    }
    {
        // The request is recorded before the handler runs, so a client that has its reply will
        // find the request in received(). The lock ends with this block, so a slow handler holds
        // up no other connection.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(req);
    }
    const Reply reply = m_handler(req);
    if (!reply.answer) {
        // Hold the connection silently until the server stops (the stop byte
        // stays in the pipe, so every held connection sees it).
        pollfd stop{m_wakePipe[0], POLLIN, 0};
        ::poll(&stop, 1, -1);
        ::close(fd);
        return;
    }
    const std::string length =
        reply.withLength ? "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" : std::string();
    writeAll(fd, "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n" + length + "Connection: close\r\n" +
                     reply.extraHeaders + "\r\n" + reply.body);
    ::close(fd);
}

RefusingPort::RefusingPort() { m_fd = bindLoopback(m_port); }
RefusingPort::~RefusingPort() { ::close(m_fd); }

} // namespace nettest
