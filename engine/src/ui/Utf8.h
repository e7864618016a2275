#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui::utf8 {

// The well-formed characters of `text`, each as its own byte sequence.
// Malformed bytes (stray continuation bytes, overlong forms, surrogates,
// truncated sequences) are skipped.
std::vector<std::string_view> characters(std::string_view text);

// The code point of one well-formed character.
char32_t codePoint(std::string_view character);

std::size_t length(std::string_view text);

} // namespace eng::ui::utf8
