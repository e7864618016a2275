#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
class Base64 {
public:
    static std::string codificar(std::span<const std::uint8_t> bytes);
    // Strict: a length that is not a multiple of 4, a character outside the
    // alphabet or misplaced padding gives no result.
    static std::optional<std::vector<std::uint8_t>> decodificar(std::string_view texto);
};
