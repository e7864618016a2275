/*
 * Makes throwaway certificates with the openssl command and serves them from `openssl s_server`,
 * run as a child process. The constructor works in a fixed order: folder, certificates, port,
 * child, then a wait until a connection succeeds. It returns at the first step that fails, leaving
 * m_error set and m_ready false. The destructor looks at m_pid and m_dir to decide what there is
 * to undo, so it also clears up after a constructor that stopped halfway.
 */
#include "TlsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace nettest {
namespace {

// Starts `args` with its output sent to /dev/null; returns the child or -1.
pid_t spawnQuiet(const std::vector<std::string>& args) {
    // These pointers lead into the strings of `args`, so `args` has to outlive the spawn call. The
    // null at the end is how the new program finds the end of its arguments.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp looks argv[0] up on PATH and returns an error number instead of setting errno.
    // `pid` means something only when that number is 0.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool runToEnd(const std::vector<std::string>& args) {
    const pid_t pid = spawnQuiet(args);
    if (pid < 0) return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    // A child ended by a signal counts as a failure, just like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Binding to port 0 makes the kernel pick an unused port, which getsockname then reads back. The
// socket is closed before returning so that the child can bind that number itself.
int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A completed TCP connection is enough to show that something listens. It is closed at once, with
// no TLS handshake.
bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool TlsTestServer::opensslAvailable() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // For "/a:/b" the rounds look at 0 to 2 and 3 to 5. Then start becomes 6, past the size of 5,
    // and the loop ends.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/openssl";
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

namespace {

// Extensions of the authorities and of the server's certificate. No
// distinguished name is read from here: every command gives its own.
constexpr const char* kConfig = R"([req]
distinguished_name = dn
[dn]
[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1
authorityKeyIdentifier = keyid
)";

// `-nodes` leaves the private key unencrypted. Without it openssl would ask for a passphrase,
// which nobody can type because the child's input is /dev/null.
const std::vector<std::string> kNewKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                          "-nodes"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the destructor unlinks. rmdir removes only an empty folder, so a new file written to m_dir
// must be listed here too.
const char* const kFiles[] = {"openssl.cnf",      "ca.pem",     "ca-key.pem", "stranger.pem",
                              "stranger-key.pem", "server.csr", "cert.pem",   "key.pem"};

} // namespace

TlsTestServer::TlsTestServer() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so the string must
    // be writable and holds the real folder name afterwards.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/eng-net-tls-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        m_error = "cannot make a temporary folder";
        return;
    }
    m_dir = pattern;
    if (!makeCertificates()) return;
    m_port = freeLoopbackPort();
    m_pid = spawnQuiet({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(m_port), "-cert",
                        m_dir + "/cert.pem", "-key", m_dir + "/key.pem", "-www", "-quiet"});
    if (m_pid < 0) {
        m_error = "openssl s_server could not be started";
        return;
    }
    // Bounded wait for the child to listen.
    for (int i = 0; i < 300 && !m_ready; ++i) {
        // Up to 300 tries with 10 ms between them, so about 3 seconds when connections are refused
        // at once.
        if (accepts(m_port))
            m_ready = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!m_ready) m_error = "openssl s_server did not start listening";
}

bool TlsTestServer::makeCertificates() {
    const std::string d = m_dir + "/";
    const std::string config = d + "openssl.cnf";
    {
        // The inner block closes the stream, and so flushes the file, before the first openssl
        // command reads it.
        std::ofstream out(config);
        out << kConfig;
        if (!out) {
            m_error = "cannot write the openssl configuration";
            return false;
        }
    }
    // Both authorities are self-signed with the same extensions and differ in name and key. Only
    // the "ca" key is used for signing below.
    for (const char* name : {"ca", "stranger"}) {
        const std::string n = name;
        if (!runToEnd(concat({"openssl", "req", "-x509", "-config", config, "-extensions", "authority"},
                             concat(kNewKey, {"-keyout", d + n + "-key.pem", "-out", d + n + ".pem", "-days",
                                              "1", "-subj", "/CN=test authority " + n})))) {
            m_error = "openssl req could not make the authority " + n;
            return false;
        }
    }
    // The request brings the server's key and name, then the authority signs it. The extensions
    // come from the [server] section at signing time, and the fixed serial number spares openssl a
    // serial file.
    if (!runToEnd(concat({"openssl", "req", "-new", "-config", config},
                         concat(kNewKey, {"-keyout", d + "key.pem", "-out", d + "server.csr", "-subj",
                                          "/CN=127.0.0.1"}))) ||
        !runToEnd({"openssl", "x509", "-req", "-in", d + "server.csr", "-CA", d + "ca.pem", "-CAkey",
                   d + "ca-key.pem", "-set_serial", "1", "-days", "1", "-extfile", config, "-extensions",
                   "server", "-out", d + "cert.pem"})) {
        m_error = "openssl could not make the server's certificate";
        return false;
    }
    return true;
}

TlsTestServer::~TlsTestServer() {
    // The guard matters: kill with a pid of -1 would signal every process this user may signal.
    // Waiting afterwards reaps the child before its files go.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (!m_dir.empty()) {
        for (const char* name : kFiles) ::unlink((m_dir + "/" + name).c_str());
        ::rmdir(m_dir.c_str());
    }
}

std::string TlsTestServer::url(const std::string& host) const {
    return "https://" + host + ":" + std::to_string(m_port) + "/";
}

} // namespace nettest
