/*
 * Provides the desktop version of the device services: the language comes from the environment and
 * links are opened by starting xdg-open. The launcher is a replaceable function, with
 * spawnDetached as the default, so openURL can run without starting a process.
 */
#include "eng/device/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "eng/base/Log.h"
#include "eng/device/Locale.h"

extern char** environ;

namespace eng {

DesktopDevice::DesktopDevice() : DesktopDevice(&DesktopDevice::spawnDetached) {}

DesktopDevice::DesktopDevice(Launcher launcher) : m_launcher(std::move(launcher)) {}

std::string DesktopDevice::getLanguageCode() { return locale::languageCode(locale::fromEnvironment()); }

bool DesktopDevice::openURL(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log("device: refused to open '%s': only http and https links are opened", url.c_str());
        return false;
    }
    if (!m_launcher({"xdg-open", url})) {
        log("device: could not open '%s'", url.c_str());
        return false;
    }
    return true;
}

bool DesktopDevice::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow from argv, which outlives the spawn call; execution needs the closing
    // null entry.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and need not set errno, hence strerror(rc)
    // below.
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        log("device: cannot start %s (%s)", argv[0].c_str(), std::strerror(rc));
        return false;
    }
    // The opener may take its time; wait for it off the main thread so it
    // leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR means try again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    // True means the process started, not that it managed to open the link.
    return true;
}

} // namespace eng
