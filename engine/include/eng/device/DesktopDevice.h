#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/device/Device.h"

namespace eng {

// The device of a desktop session. The language is read from the environment
// on every call; links go to the desktop's opener as one argument of a
// spawned program, never through a shell.
class DesktopDevice : public Device {
public:
    // Starts argv[0] (searched on PATH) with the given arguments; true when
    // it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    DesktopDevice();
    explicit DesktopDevice(Launcher launcher);

    std::string getLanguageCode() override;
    bool openURL(const std::string& url) override;

    // The launcher behind the default constructor: posix_spawnp, and the
    // child is reaped in the background.
    static bool spawnDetached(const std::vector<std::string>& argv);

private:
    Launcher m_launcher;
};

} // namespace eng
