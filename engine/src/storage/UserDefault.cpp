/*
 * Keeps string settings in memory and mirrors them to one property-list file. The first get, set,
 * delete or flush loads the file, and each change writes all entries again. A missing, unreadable
 * or damaged file leaves the settings empty instead of failing the caller.
 */
#include "eng/storage/UserDefault.h"

#include <cerrno>
#include <cstring>

#include "FileIo.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"
#include "eng/storage/PropertyList.h"

namespace eng {

std::unique_ptr<UserDefault> UserDefault::createDefault() {
    // Needs a FileUtils in the current Context for the folder; the settings file is not touched
    // until the first access.
    return std::make_unique<UserDefault>(Context::current().get<FileUtils>().getWritablePath() + kFileName);
}

UserDefault::UserDefault(std::string filePath) : m_filePath(std::move(filePath)) {}

void UserDefault::ensureLoaded() {
    if (!m_loaded) load();
}

void UserDefault::load() {
    // Set before anything can fail, so a failed load is not repeated at the next access, where it
    // would clear entries set in the meantime.
    m_loaded = true;
    m_entries.clear();
    // Near-complete copies of the settings, which nothing reads; they would
    // outlive even a logout.
    detail::removeInterruptedWrites(m_filePath);
    std::string text;
    detail::ReadStatus status = detail::readWholeFile(m_filePath, text);
    if (status == detail::ReadStatus::Missing) return; // first run
    if (status == detail::ReadStatus::Failed) {
        eng::log("settings: cannot read %s, starting empty", m_filePath.c_str());
        return;
    }
    Value root;
    std::string error;
    if (!PropertyList::parse(text, root, error) || root.getType() != Value::Type::Map) {
        // parse leaves the error empty when the XML is fine but the root is, say, an array.
        if (error.empty()) error = "no dict at its root";
        // Kept aside rather than overwritten by the next flush, so the
        // entries can still be recovered by hand; a copy kept by an earlier
        // run stays too.
        const std::string aside = detail::moveAside(m_filePath, ".damaged");
        if (!aside.empty())
            eng::log("settings: %s is damaged (%s); kept as %s, starting empty", m_filePath.c_str(),
                     error.c_str(), aside.c_str());
        else
            eng::log("settings: %s is damaged (%s) and cannot be kept aside (%s); starting empty",
                     m_filePath.c_str(), error.c_str(), std::strerror(errno));
        return;
    }
    // Each value is kept as text: an integer 5 becomes "5" and goes back to the file as a string.
    for (const auto& [key, value] : root.asValueMap()) m_entries[key] = value.asString();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = m_entries.find(key);
    return it == m_entries.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    // Loading must come first, as a load after the assignment would clear the new entry.
    ensureLoaded();
    m_entries[key] = value;
    flush();
}

bool UserDefault::hasKey(const std::string& key) {
    ensureLoaded();
    return m_entries.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Deleting an absent key causes no write.
    if (m_entries.erase(key) != 0) flush();
}

void UserDefault::removeAll() {
    ensureLoaded(); // a damaged file is still set aside, not overwritten
    m_entries.clear();
    flush();
    // Runs after the flush, so temporaries still holding old entries go as well.
    detail::removeInterruptedWrites(m_filePath);
}

bool UserDefault::flush() {
    ensureLoaded();
    ValueMap map;
    for (const auto& [key, value] : m_entries) map.emplace(key, Value(value));
    if (PropertyList::writeMapToFile(map, m_filePath)) return true;
    // The entries stay in memory, so the next flush tries to write them again.
    eng::log("settings: changes not saved to %s", m_filePath.c_str());
    return false;
}

} // namespace eng
