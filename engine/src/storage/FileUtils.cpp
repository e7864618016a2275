/*
 * Turns file names into full paths and reads, writes or removes files there. A relative name is
 * looked up for reading in each search path in order and then in the resource root, but for
 * writing it goes below the writable folder. A relative name just written is therefore found again
 * only if a search path or the resource root leads there. Absolute paths bypass both lookups.
 */
#include "eng/storage/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileIo.h"
#include "eng/base/Log.h"
#include "eng/storage/PropertyList.h"

namespace eng {

namespace {

// An empty folder stays empty, since adding a slash would turn it into the file system root.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The user database is asked only when HOME is unset or empty, and the current folder is the last
// resort.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::string defaultWritableFolder() {
    // Per the XDG rules a relative XDG_DATA_HOME is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base =
        dataHome && dataHome[0] == '/' ? std::string(dataHome) : homeFolder() + "/.local/share";
    return withSeparator(base) + "zorvel/";
}

std::string currentFolder() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string("./") : withSeparator(cwd.string());
}

} // namespace

std::unique_ptr<FileUtils> FileUtils::createDefault() {
    return std::make_unique<FileUtils>(currentFolder(), defaultWritableFolder());
}

FileUtils::FileUtils(const std::string& resourceRoot, const std::string& writablePath)
    : m_resourceRoot(withSeparator(resourceRoot)), m_writablePath(withSeparator(writablePath)) {
    if (m_resourceRoot.empty()) m_resourceRoot = "./";
    if (m_writablePath.empty()) m_writablePath = "./";
    std::error_code ec;
    // A failure is only logged: reading still works, and later writes report their own errors.
    std::filesystem::create_directories(m_writablePath, ec);
    if (ec)
        eng::log("files: cannot create the writable folder %s: %s", m_writablePath.c_str(),
                 ec.message().c_str());
}

void FileUtils::setResourceRoot(const std::string& root) {
    m_resourceRoot = root.empty() ? std::string("./") : withSeparator(root);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    // Duplicates are dropped on the way in, so the first of two equal entries keeps its place.
    for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // Compared with the separator added, so "img" and "img/" are one entry. An entry already in
    // the list stays where it is, even when front is asked for.
    std::string entry = withSeparator(path);
    for (const std::string& existing : m_searchPaths)
        if (existing == entry) return;
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), entry);
    else
        m_searchPaths.push_back(entry);
}

// With the root "res/", the entry "img/" becomes "res/img/". This happens at each lookup, so a
// later setResourceRoot also moves the relative search paths.
std::string FileUtils::resolveSearchPath(const std::string& path) const {
    return isAbsolute(path) ? path : m_resourceRoot + path;
}

std::string FileUtils::resolveForRead(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const std::string& path : m_searchPaths) {
        std::string candidate = resolveSearchPath(path) + name;
        // The first match wins, so an entry added at the front overrides files of the same name
        // further back.
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = m_resourceRoot + name;
    return isRegularFile(candidate) ? candidate : std::string();
}

std::string FileUtils::resolveForWrite(const std::string& path) const {
    return isAbsolute(path) ? path : m_writablePath + path;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    // Only this variant logs a miss; isFileExist calls resolveForRead directly, so probing for a
    // file stays quiet.
    std::string full = resolveForRead(name);
    if (full.empty()) eng::log("files: \"%s\" not found", name.c_str());
    return full;
}

bool FileUtils::isFileExist(const std::string& name) const { return !resolveForRead(name).empty(); }

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) return std::nullopt;
    std::string text;
    // The lookup checked only that the file exists, so reading can still fail. An empty file gives
    // an empty text, not nullopt.
    if (detail::readWholeFile(full, text) != detail::ReadStatus::Ok) {
        eng::log("files: cannot read %s", full.c_str());
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(const std::string& name) const {
    // A std::string holds zero bytes too, so binary content passes through the text path
    // unchanged.
    std::optional<std::string> text = readText(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) return {};
    // A file that is not found and one that is damaged both give an empty map; only the log tells
    // them apart.
    return PropertyList::mapFromFile(full);
}

bool FileUtils::writeText(const std::string& path, const std::string& text) const {
    return detail::writeFileAtomically(resolveForWrite(path), text);
}

bool FileUtils::writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return detail::writeFileAtomically(resolveForWrite(path), data);
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return PropertyList::writeMapToFile(map, resolveForWrite(path));
}

bool FileUtils::removeFile(const std::string& path) const {
    std::string full = resolveForWrite(path);
    // A file that is already absent counts as removed, so the call can be repeated.
    if (::unlink(full.c_str()) == 0 || errno == ENOENT) return true;
    eng::log("files: cannot remove %s: %s", full.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::isSafeLeafName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." along with hidden names, and the set below has
    // no slash, so the name cannot point into another folder. Letters outside ASCII are refused as
    // well.
    if (name.empty() || name.size() > kMaxLeafNameLength || name.front() == '.') return false;
    for (char c : name) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
        if (!safe) return false;
    }
    return true;
}

} // namespace eng
