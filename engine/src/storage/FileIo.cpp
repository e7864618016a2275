/*
 * Reads and replaces whole files through POSIX calls, going on when a signal interrupts a read or
 * write. New content goes to a temporary beside the target, which is synced, closed and renamed
 * over it, after which the folder is synced too. A process killed before the rename leaves that
 * temporary behind, and the cleanup knows it by the same infix and letter count the writer uses.
 */
#include "FileIo.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "eng/base/Log.h"

namespace eng::detail {

namespace {

constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6; // the X's of mkstemp's template
// Far more than any store is ever damaged; past it the damaged file stays put.
constexpr int kMostCopiesAside = 1000;

// Gives "." for a bare name and "/" for a file directly under the root, where cutting at the slash
// would leave an empty text.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write may take only part of the data, so the loop drops what was taken and goes on with the
// rest. On failure errno is left for the caller to report.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already
// visible, so it is only logged.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0)
        eng::log("storage: cannot sync folder %s: %s", folder.c_str(), std::strerror(errno));
    ::close(fd);
}

std::string leafOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether `name` is one of the temporaries writeFileAtomically makes for `leaf`.
bool isTemporaryOf(const std::string& name, const std::string& leaf) {
    const std::string prefix = leaf + kTemporaryInfix;
    // For the leaf "a.plist", "a.plist.tmp-Ab3xY9" passes, while a tail of five or seven letters
    // does not.
    if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!isAlphanumeric(name[i])) return false;
    return true;
}

bool exists(const std::string& path) {
    struct stat info {};
    // lstat also finds a link whose target is gone, and an error other than ENOENT counts as
    // present, so a name in doubt is not taken as free.
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

} // namespace

ReadStatus readWholeFile(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only an absent path is Missing; a refused permission, for example, is Failed, so callers can
    // tell a first run from trouble.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat info {};
    // Opening a folder for reading succeeds, so the type is checked on the open descriptor.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // The size is only a reservation; the loop reads up to the end of the file, even if it has
    // grown since.
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool writeFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty() || path.back() == '/') {
        eng::log("storage: cannot write \"%s\": not a file path", path.c_str());
        return false;
    }
    const std::string folder = folderOf(path);
    // Same folder as the target, so the rename never crosses file systems.
    std::string temp = path + kTemporaryInfix + std::string(kTemporaryLetters, 'X');
    // mkstemp replaces the X's in place, so temp then holds the real name that rename and unlink
    // need.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        eng::log("storage: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file owner-only, which suits private app data.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once, because the close and unlink below may change errno before it is logged.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        eng::log("storage: cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    syncFolder(folder);
    return true;
}

int removeInterruptedWrites(const std::string& path) {
    const std::string leaf = leafOf(path);
    if (leaf.empty()) return 0;
    const std::string folder = folderOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0; // no folder yet: nothing was ever written there
    // Names are gathered first and removed once the folder is closed, so the listing does not
    // change while it is read.
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryOf(entry->d_name, leaf)) found.emplace_back(entry->d_name);
    ::closedir(dir);

    int removed = 0;
    for (const std::string& name : found) {
        const std::string temp = folder + "/" + name;
        struct stat info {};
        if (::lstat(temp.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(temp.c_str()) == 0) {
            ++removed;
            eng::log("storage: removed %s, left by an interrupted write", temp.c_str());
        } else {
            eng::log("storage: cannot remove %s: %s", temp.c_str(), std::strerror(errno));
        }
    }
    return removed;
}

std::string moveAside(const std::string& path, const std::string& suffix) {
    for (int n = 1; n <= kMostCopiesAside; ++n) {
        std::string aside = path + suffix;
        if (n > 1) aside += "-" + std::to_string(n);
        // rename would silently replace a file of that name, so each candidate is probed first.
        if (exists(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) return {};
        return aside;
    }
    // No call has failed at this point, so errno is set by hand for callers that print it.
    errno = EEXIST;
    return {};
}

} // namespace eng::detail
