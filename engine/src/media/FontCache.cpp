/*
 * Turns font names into file paths and keeps one opened FontFace for each pair of path and point
 * size. Callers first pass a name to resolveFontFile(), which tries the shipped files, then an
 * alias table, then a fallback font, and then hand the path to getFace(). Paths, aliases and faces
 * are kept until clear(). The SDL_ttf library is started and shut down with the cache.
 */
#include "eng/media/FontCache.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include <sstream>

#include "FontFace.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {
bool regularFileExists(const std::string& path) {
    struct stat st {};
    // stat() follows symbolic links, and the S_ISREG test turns directories away.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The slash stays on the folder, so "/a/b/c.ttf" gives "/a/b/" and leafOf() can cut exactly
    // that length to get "c.ttf". A bare name gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string leafOf(const std::string& path) { return path.substr(folderOf(path).size()); }
} // namespace

std::unique_ptr<FontCache> FontCache::createDefault() { return std::make_unique<FontCache>(); }

FontCache* FontCache::getInstance() { return &Context::current().get<FontCache>(); }

FontCache::FontCache() {
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) log("FontCache: the font engine failed to start: %s", TTF_GetError());
}

FontCache::~FontCache() {
    // Each face closes its font when destroyed, and that must happen while SDL_ttf is still
    // running, so the map is emptied before TTF_Quit().
    m_faces.clear();
    if (m_ttfReady) TTF_Quit();
}

void FontCache::clear() {
    // This destroys the faces, so pointers handed out by getFace() must not be used afterwards.
    m_faces.clear();
    m_aliases.clear();
    m_resolved.clear();
    m_aliasesLoaded = false;
}

void FontCache::loadAliases() {
    // Set before any early return, so a missing or unreadable table is not looked for again until
    // clear().
    m_aliasesLoaded = true;
    FileUtils& files = Context::current().get<FileUtils>();
    if (!files.isFileExist(kAliasTable)) return;
    const std::string tablePath = files.fullPathForFilename(kAliasTable);
    const std::optional<std::string> text = files.readText(tablePath);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        // An entry needs text on both sides of its first tab; lines without it are skipped.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) continue;
        const std::string shipped = line.substr(tab + 1);
        // A relative target is taken from the table's own folder: with the table in "/res/", the
        // entry "fonts/a.ttf" becomes "/res/fonts/a.ttf".
        m_aliases[line.substr(0, tab)] = shipped.front() == '/' ? shipped : folderOf(tablePath) + shipped;
    }
}

std::string FontCache::resolveFontFile(const std::string& name) {
    if (auto it = m_resolved.find(name); it != m_resolved.end()) return it->second;
    FileUtils& files = Context::current().get<FileUtils>();
    std::string path;
    if (!name.empty() && name.front() == '/') {
        if (regularFileExists(name)) path = name;
    } else if (!name.empty() && files.isFileExist(name)) {
        path = files.fullPathForFilename(name);
    } else if (!name.empty() && files.isFileExist("fonts/" + name)) {
        path = files.fullPathForFilename("fonts/" + name);
    }
    if (path.empty()) {
        if (!m_aliasesLoaded) loadAliases();
        auto alias = m_aliases.find(name);
        // A name with a folder, such as "ui/b.ttf", can still match an alias listed as plain
        // "b.ttf".
        if (alias == m_aliases.end()) alias = m_aliases.find(leafOf(name));
        if (alias != m_aliases.end() && regularFileExists(alias->second))
            path = alias->second;
        else if (regularFileExists(kFallbackFont))
            path = kFallbackFont;
        // insert() reports true only for a new name, so each missing font is logged once however
        // often it is asked for.
        if (m_reported.insert(name).second) {
            if (path.empty())
                log("FontCache: font %s not found, and no fallback font is installed", name.c_str());
            else
                log("FontCache: font %s is not shipped; using %s", name.c_str(), path.c_str());
        }
    }
    // Failures are not remembered, so a font that turns up later can still be found.
    if (!path.empty()) m_resolved[name] = path;
    return path;
}

FontFace* FontCache::getFace(const std::string& path, int pointSize) {
    if (!m_ttfReady || path.empty() || pointSize <= 0) return nullptr;
    const auto key = std::make_pair(path, pointSize);
    if (auto it = m_faces.find(key); it != m_faces.end()) return it->second.get();
    std::string error;
    std::unique_ptr<FontFace> face = FontFace::open(path, pointSize, error);
    if (!face) {
        log("FontCache: cannot open font %s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // The map keeps ownership; the caller gets a borrowed pointer.
    return m_faces.emplace(key, std::move(face)).first->second.get();
}

} // namespace eng
