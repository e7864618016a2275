#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/base/Context.h"
#include "eng/storage/Value.h"

namespace eng {

// Files of the running game. Two roots, resolved as follows:
// - reads of a relative name (assets) go through the search paths: each
//   relative search path is taken under the resource root, absolute ones as
//   they are; the resource root itself is always searched last;
// - writes and removals of a relative name go into the writable folder;
// - an absolute name is always used as it is.
// Main thread only.
class FileUtils : public Service {
public:
    // Resource root: the current folder (the desktop host sets the real one).
    // Writable folder: $XDG_DATA_HOME/zorvel/, else ~/.local/share/zorvel/.
    static std::unique_ptr<FileUtils> createDefault();
    // Both folders given, e.g. a fresh temporary folder in tests. The
    // writable folder is created when missing.
    FileUtils(const std::string& resourceRoot, const std::string& writablePath);

    // --- search paths and resolution
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    // As given, each non-empty one ending with a separator; relative ones are
    // taken under the resource root at lookup time ("" is the root itself).
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // The first existing file for `name` (see above); empty, with a log line,
    // when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    // Whether `name` resolves to an existing file; no log line.
    bool isFileExist(const std::string& name) const;

    // --- writable folder (ends with a separator)
    const std::string& getWritablePath() const { return m_writablePath; }

    // --- reading: nullopt (with a log line) when missing or unreadable
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    // The root dict of a property-list file; empty when missing or damaged.
    ValueMap getValueMapFromFile(const std::string& name) const;

    // --- writing: atomic replacement (temporary file in the same folder,
    // synced, renamed over the target); false with a log line on failure,
    // and then the old file is untouched.
    bool writeText(const std::string& path, const std::string& text) const;
    bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
    // True when the file is gone afterwards (a missing file is no error).
    bool removeFile(const std::string& path) const;

    // Whether `name`, built from outside input (a game id, a user id...),
    // may be used as a file name in our folders: a plain leaf name of
    // letters, digits, '.', '_' and '-', 1 to kMaxLeafNameLength long, not
    // starting with a dot (so never "." or ".." nor a hidden file).
    static bool isSafeLeafName(const std::string& name);
    static constexpr std::size_t kMaxLeafNameLength = 128;

private:
    std::string resolveForRead(const std::string& name) const;
    std::string resolveForWrite(const std::string& path) const;
    std::string resolveSearchPath(const std::string& path) const;

    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

} // namespace eng
