#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "eng/base/Context.h"

namespace eng {

class FontFace;

// Opened TrueType fonts, one per (file, point size), and the resolution of
// font names. A name is looked up through the search paths as it is, then
// under "fonts/"; a name the resources don't ship is mapped by the table
// "fonts/aliases.tsv" (requested name TAB shipped file, relative to the
// table's folder; '#' starts a comment line) and, as a last resort, to a
// system font (kFallbackFont). Each missing name is logged once.
class FontCache : public Service {
public:
    static constexpr const char* kAliasTable = "fonts/aliases.tsv";
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static std::unique_ptr<FontCache> createDefault();
    static FontCache* getInstance();
    FontCache();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The full path of the font file to use for `name`; empty when nothing,
    // not even the fallback, exists.
    std::string resolveFontFile(const std::string& name);
    // The opened font for a resolved path and size; nullptr, with a log line,
    // when the file is not a usable font. Owned by the cache.
    FontFace* getFace(const std::string& path, int pointSize);
    // Closes every font and forgets the alias table (re-read on next use).
    void clear();

private:
    void loadAliases();

    bool m_ttfReady = false;
    bool m_aliasesLoaded = false;
    std::map<std::string, std::string> m_aliases; // requested name -> full path
    std::map<std::string, std::string> m_resolved;
    std::set<std::string> m_reported;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_faces;
};

} // namespace eng
