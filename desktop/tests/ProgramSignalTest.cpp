// The built program in its window (on SDL's window-less drivers) asked to end
// by a signal, as a session manager or `kill` does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Bounds for a hung child, not goals: the exit itself is measured, not timed.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kExitLimit = std::chrono::seconds(20);

struct Child {
    pid_t pid = -1;
    int err = -1; // its standard error
    std::string said;

    // Reads what it wrote, waiting up to `ms`; false when nothing came.
    bool drain(int ms) {
        pollfd p{err, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(err, buffer, sizeof buffer);
        if (n <= 0) return false;
        said.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    // Reads what it writes until `line` shows, or the limit passes.
    bool waitFor(const std::string& line) {
        const auto until = Clock::now() + kStartLimit;
        while (said.find(line + "\n") == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0 || !drain(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // The exit status, or -1 when it did not end within the limit (then killed).
    int waitExit() {
        const auto until = Clock::now() + kExitLimit;
        int status = 0;
        while (Clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            drain(5);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
};

Child start(const fs::path& home) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::execl(ZV_ZORVEL_EXE, ZV_ZORVEL_EXE, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    c.err = pipeFds[0];
    return c;
}

TEST(ProgramSignal, SigtermEndsTheWindowedGameCleanly) {
    const fs::path home = fs::temp_directory_path() / ("zv_signal_" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    Child child = start(home);
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(child.waitFor("splash")) << "the game did not start:\n" << child.said;

    const auto asked = Clock::now();
    ASSERT_EQ(::kill(child.pid, SIGTERM), 0);
    const int status = child.waitExit();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    ::close(child.err);
    std::printf("zorvel ended %lld ms after SIGTERM\n", static_cast<long long>(took.count()));
    EXPECT_EQ(status, 0) << "-1: still running after the limit";
    fs::remove_all(home);
}

} // namespace
