#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::media {

// Pixels of a decoded image: RGBA8, straight alpha, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// false, with `error` set, when the data is not a readable image.
bool decodeImageFile(const std::string& path, DecodedImage& out, std::string& error);
bool decodeImageBytes(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error);

} // namespace eng::media
