/*
 * Holds decoded RGBA pixels in memory with their size, an optional path and an id. The file and
 * encoded-bytes factories decode first; like createWithPixels, they then supply the size and
 * pixels for init, which accepts them only if the two agree. replacePixels can later swap the
 * content under the same id and raises m_generation to mark the change.
 */
#include "eng/media/Texture.h"

#include <atomic>

#include "ImageDecoder.h"
#include "eng/base/Log.h"

namespace eng {
namespace {
// Atomic, so textures made on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextId{1};

bool sizesAgree(int width, int height, std::size_t bytes) {
    // The signs are tested before the casts, which would turn a negative size into a huge one.
    // Widening before multiplying avoids int overflow; 2 x 3 pixels need 24 bytes.
    return width > 0 && height > 0 &&
           static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 == bytes;
}
} // namespace

Texture::Texture() : m_id(g_nextId.fetch_add(1)) {}

bool Texture::init(int width, int height, std::vector<std::uint8_t> rgba, std::string path) {
    if (!sizesAgree(width, height, rgba.size())) return false;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    m_path = std::move(path);
    return true;
}

Texture* Texture::createFromFile(const std::string& path) {
    media::DecodedImage image;
    std::string error;
    if (!media::decodeImageFile(path, image, error)) {
        log("Texture: cannot load %s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    return createAutoreleased<Texture>(image.width, image.height, std::move(image.rgba), path);
}

Texture* Texture::createFromEncoded(const std::vector<std::uint8_t>& bytes, const std::string& origin) {
    media::DecodedImage image;
    std::string error;
    if (!media::decodeImageBytes(bytes.data(), bytes.size(), image, error)) {
        log("Texture: cannot decode %s: %s", origin.c_str(), error.c_str());
        return nullptr;
    }
    // The path stays empty because origin serves only the log message.
    return createAutoreleased<Texture>(image.width, image.height, std::move(image.rgba), std::string());
}

Texture* Texture::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return createAutoreleased<Texture>(width, height, std::move(rgba), std::string());
}

Color4B Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // Rows follow each other without padding: at width 10, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

bool Texture::replacePixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // A mismatch leaves the old pixels, size and generation untouched.
    if (!sizesAgree(width, height, rgba.size())) return false;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    ++m_generation;
    return true;
}

} // namespace eng
