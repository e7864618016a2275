/*
 * Converts between numbers and text without regard to the locale. Parsing skips leading blanks,
 * uses the prefix that forms a number and gives 0 when there is none.
 */
#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace eng::detail {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

// Float and double are formatted apart: 0.1f gives "0.1", but widened to double first it would
// give "0.10000000149011612".
template <class T> std::string formatShortest(T v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

} // namespace

int parseIntPrefix(std::string_view text) {
    text = skipBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t magnitude = 0;
    // One above INT_MAX, so "-2147483648" reaches INT_MIN exactly, while "2147483648" is cut to
    // INT_MAX below.
    const std::int64_t limit = static_cast<std::int64_t>(INT_MAX) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) magnitude = limit; // keeps going over the digits without overflow
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double parseDoublePrefix(std::string_view text) {
    text = skipBlanks(text);
    // from_chars refuses a leading '+' that atof takes.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would be read as -5 once the plus is gone.
        if (!text.empty() && text[0] == '-') return 0.0;
    }
    double value = 0.0;
    // The end position is not checked, so "1.5abc" gives 1.5.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) return 0.0;
    return value;
}

std::string formatReal(double v) { return formatShortest(v); }
std::string formatReal(float v) { return formatShortest(v); }

} // namespace eng::detail
