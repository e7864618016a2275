#pragma once

#include <string>
#include <vector>

namespace desktop {

// Where the game's assets are: "resources/" beside the executable, the
// installed "../share/zorvel/resources/", then the build tree's folder.
class ResourceLocator {
public:
    // Candidate folders in the order they are tried, each ending with '/'.
    static std::vector<std::string> candidates(const std::string& executableDir);
    // The first candidate that exists; empty when none does.
    static std::string find(const std::string& executableDir);
};

} // namespace desktop
