/*
 * Splits UTF-8 text into views of single well-formed characters, decodes them and counts them.
 * sequenceAt() does the checking, and malformed bytes are left out of the results.
 */
#include "Utf8.h"

namespace eng::ui::utf8 {
namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at `i`, or 0.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so they are refused along with stray
    // continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(b)) return 0;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;                               // overlong, too large
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0; // surrogates
    return n;
}
} // namespace

// The views point into the caller's text, which must outlive them and stay unchanged.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceAt(text, i);
        if (n == 0) {
            // Skipping a single byte lets the scan pick up at the next good character: "a", 0xFF,
            // "b" gives two characters.
            ++i;
            continue;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Checks nothing but emptiness, so pass a view that characters() returned.
char32_t codePoint(std::string_view ch) {
    if (ch.empty()) return 0;
    const auto c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return c;
    char32_t cp = c & (ch.size() == 2 ? 0x1F : ch.size() == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
    return cp;
}

// Counts code points: an "e" followed by a combining accent is two.
std::size_t length(std::string_view text) { return characters(text).size(); }

} // namespace eng::ui::utf8
