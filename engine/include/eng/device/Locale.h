#pragma once

#include <string>

namespace eng::locale {

// The user's locale for messages as POSIX sets it: the first non-empty of
// LC_ALL, LC_MESSAGES and LANG, without encoding or modifier ("es_ES.UTF-8"
// gives "es_ES"). Empty for the C / POSIX locale, when none is set, or when
// the value is not of the form language[_TERRITORY].
std::string fromEnvironment();

// The same clean-up for one value.
std::string normalize(const std::string& posixLocale);

// The language part of a locale, lower case ("es_ES" -> "es"); "en" when the
// locale is empty or malformed.
std::string languageCode(const std::string& posixLocale);

} // namespace eng::locale
