#pragma once

#include <string>
#include <string_view>

// Locale-independent number texts shared by Value and the property-list code.
namespace eng::detail {

// atoi-like: leading blanks, an optional sign, then digits; stops at the
// first other character; 0 when there is no digit; clamped to the int range.
int parseIntPrefix(std::string_view text);
// atof-like: leading blanks, then the longest number prefix; 0 when there is
// none or it is out of the double range.
double parseDoublePrefix(std::string_view text);
// Shortest text that reads back to the same number ("0.5", "-3", "1e+20").
std::string formatReal(double v);
std::string formatReal(float v);

} // namespace eng::detail
