/*
 * Builds an ordered list of possible asset folders and returns the first one that is a directory
 * on disk.
 */
#include "ResourceLocator.h"

#include <filesystem>
#include <system_error>

namespace desktop {
namespace {
// "a" becomes "a/" and "a/" stays as it is; an empty path stays empty, since a lone slash would
// mean the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
} // namespace

std::vector<std::string> ResourceLocator::candidates(const std::string& executableDir) {
    std::vector<std::string> out;
    if (!executableDir.empty()) {
        const std::string dir = withSlash(executableDir);
        out.push_back(dir + "resources/");
        out.push_back(dir + "../share/zorvel/resources/");
    }
#ifdef ZV_RESOURCE_DIR
    out.push_back(withSlash(ZV_RESOURCE_DIR));
#endif
    return out;
}

std::string ResourceLocator::find(const std::string& executableDir) {
    for (const std::string& c : candidates(executableDir)) {
        std::error_code ec;
        // With the error_code a failed lookup counts as "not a directory" instead of throwing, so
        // the search goes on.
        if (std::filesystem::is_directory(c, ec)) return c;
    }
    return {};
}

} // namespace desktop
