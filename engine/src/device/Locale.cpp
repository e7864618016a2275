/*
 * Reduces POSIX locale names to a plain language and optional territory, and picks the user's
 * locale from the environment. Names that do not fit the pattern become an empty string, which
 * languageCode turns into "en".
 */
#include "eng/device/Locale.h"

#include <cctype>
#include <cstdlib>

namespace eng::locale {
namespace {

bool allOf(const std::string& s, std::size_t minLen, std::size_t maxLen, int (*pred)(int)) {
    if (s.size() < minLen || s.size() > maxLen) return false;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // The range test keeps non-ASCII bytes out whatever the C locale says about them.
        if (c >= 0x80 || !pred(c)) return false;
    }
    return true;
}

std::string changeCase(std::string s, int (*conv)(int)) {
    for (char& c : s) c = static_cast<char>(conv(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string normalize(const std::string& posixLocale) {
    // Cuts off encoding and modifier: "pt_br.UTF-8" becomes "pt_br" and ends up as "pt_BR".
    std::string s = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    const std::size_t sep = s.find('_');
    const std::string language = s.substr(0, sep);
    if (!allOf(language, 2, 3, std::isalpha)) return {}; // also "C" and "POSIX"
    std::string result = changeCase(language, std::tolower);
    if (sep != std::string::npos) {
        const std::string territory = s.substr(sep + 1);
        // Digits are allowed for numeric regions, as in "es_419".
        if (!allOf(territory, 2, 3, std::isalnum)) return {};
        result += "_" + changeCase(territory, std::toupper);
    }
    return result;
}

std::string fromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even if it normalizes to nothing: LC_ALL=C hides
        // LANG=de_DE.
        if (value && *value) return normalize(value);
    }
    return {};
}

std::string languageCode(const std::string& posixLocale) {
    const std::string clean = normalize(posixLocale);
    if (clean.empty()) return "en";
    return clean.substr(0, clean.find('_'));
}

} // namespace eng::locale
