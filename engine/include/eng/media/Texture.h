#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"

namespace eng {

// An image held as CPU-side pixels: RGBA8, straight (not premultiplied) alpha,
// rows top to bottom, `getWidth() * 4` bytes per row. A texture exists without
// any window; a renderer uploads it when it first draws it and keeps its own
// handle in the upload slot below. Rectangles in texture pixels (frames,
// slices) have their origin at the top-left corner, y down.
class Texture : public Ref {
public:
    // Decodes a PNG or JPEG file at `path` (used as given; TextureCache
    // resolves names). nullptr, with a log line, when it cannot be read.
    static Texture* createFromFile(const std::string& path);
    // Decodes an encoded image (PNG, JPEG) held in memory, e.g. a downloaded
    // picture. nullptr, with a log line, when it is not an image.
    static Texture* createFromEncoded(const std::vector<std::uint8_t>& bytes, const std::string& origin);
    // Takes `rgba` (width * height * 4 bytes); nullptr when the sizes disagree.
    static Texture* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // The file it was loaded from (empty for pixels made in memory).
    const std::string& getPath() const { return m_path; }

    const std::uint8_t* getPixels() const { return m_pixels.data(); }
    std::size_t getPixelBytes() const { return m_pixels.size(); }
    // The pixel at (x, y), y down; transparent black outside the image.
    Color4B getPixel(int x, int y) const;

    // Replaces the pixels (same or new size) and bumps the generation, so a
    // renderer knows its upload is stale.
    bool replacePixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Changes with every change of the pixels.
    std::uint64_t getGeneration() const { return m_generation; }
    // Unique per texture in this process (a stable key for renderer caches).
    std::uint64_t getId() const { return m_id; }

    // --- renderer slot: the renderer that uploaded the pixels keeps its
    // handle here (released with the texture) and the generation it uploaded.
    void setUpload(std::shared_ptr<void> handle, std::uint64_t generation) {
        m_upload = std::move(handle);
        m_uploadGeneration = generation;
    }
    const std::shared_ptr<void>& getUpload() const { return m_upload; }
    bool isUploadCurrent() const { return m_upload && m_uploadGeneration == m_generation; }
    void dropUpload() { m_upload.reset(); }

    Texture();
    bool init(int width, int height, std::vector<std::uint8_t> rgba, std::string path);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    std::string m_path;
    std::uint64_t m_id = 0;
    std::uint64_t m_generation = 1;
    std::shared_ptr<void> m_upload;
    std::uint64_t m_uploadGeneration = 0;
};

} // namespace eng
