#pragma once

#include <map>
#include <memory>
#include <string>

#include "eng/base/Context.h"

namespace eng {

// The settings store: text keys to text values, kept in one property-list
// file ("UserDefault.xml" in the writable folder). Loaded on first use;
// every change is written through at once, atomically, so a crash never
// loses or half-writes what was stored before it. A damaged file is set
// aside as "<file>.damaged" (then "<file>.damaged-2" and so on, so no copy
// kept earlier is replaced; logged) and the store starts empty. Temporaries
// of writes cut short by a kill are removed when the file is first read and
// by removeAll. Main thread only.
class UserDefault : public Service {
public:
    static constexpr const char* kFileName = "UserDefault.xml";
    // Every set, delete and removeAll flushes before it returns.
    static constexpr bool kFlushesOnEverySet = true;

    // The store in the writable folder of the current context's FileUtils.
    static std::unique_ptr<UserDefault> createDefault();
    explicit UserDefault(std::string filePath);

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    // Forgets every entry, on disk too (logout), with any temporary left by
    // an interrupted write.
    void removeAll();
    // Writes the entries to the file; false (logged) when that failed, and
    // then the file keeps its previous content.
    bool flush();

    const std::string& getFilePath() const { return m_filePath; }

private:
    void ensureLoaded();
    void load();

    std::string m_filePath;
    std::map<std::string, std::string> m_entries;
    bool m_loaded = false;
};

} // namespace eng
