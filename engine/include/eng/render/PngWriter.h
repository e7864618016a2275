#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// PNG encoding of RGBA pictures (rows top first, 4 bytes a pixel).
class PngWriter {
public:
    // The PNG file's bytes; empty (logged) on failure.
    static std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, int width, int height);
    // Encodes and writes atomically through FileUtils (a relative path lands in
    // the writable folder). False, logged, on failure.
    static bool write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);
};

} // namespace eng
