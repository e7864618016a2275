#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the command line asks of the host.
struct HostOptions {
    bool headless = false;
    // Stop after this much game time (headless: required, default 1 s).
    std::optional<double> seconds;
    // Written when the run stops, as a 480 x 800 PNG.
    std::string screenshot;
    bool help = false;

    // nullopt, with `error` set, on a bad command line.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

} // namespace desktop
