/*
 * Turns engine textures into SDL textures on demand and keeps them by texture id. get hands back
 * the kept upload while the source object and its generation are unchanged, and otherwise converts
 * and uploads the pixels again. The SDL textures are owned here, so this object must be destroyed
 * before its renderer.
 */
#include "TextureUploads.h"

#include <vector>

#include "eng/base/Log.h"
#include "eng/media/Texture.h"

namespace eng::render {

TextureUploads::~TextureUploads() {
    for (auto& [id, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

namespace {
bool allOpaque(const std::uint8_t* rgba, std::size_t bytes) {
    // Starts at 3 because alpha is the last byte of each RGBA pixel; this holds for the source
    // pixels, not for the converted ones.
    for (std::size_t i = 3; i < bytes; i += 4)
        if (rgba[i] != 255) return false;
    return true;
}
} // namespace

TextureUploads::Upload TextureUploads::get(Texture& source) {
    Entry& e = m_entries[source.getId()];
    // A new entry has no source, so it cannot match even if the generations happen to be equal.
    const bool same = e.generation == source.getGeneration() && e.source.get() == &source;
    if (same && e.texture) return {e.texture, e.opaque};
    if (same && e.failed) return {};

    const int w = source.getWidth(), h = source.getHeight();
    e.source = WeakRef<Texture>(&source);
    e.generation = source.getGeneration();
    if (w <= 0 || h <= 0 ||
        source.getPixelBytes() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        e.failed = true;
        return {};
    }
    // An SDL texture cannot be resized; one of the same size is kept and only refilled.
    if (e.texture && (e.width != w || e.height != h)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(m_renderer, kFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        e.width = w;
        e.height = h;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    std::vector<std::uint8_t> converted(bytes);
    // The chain stops at the first failure, so a null texture is never updated.
    const bool ok = e.texture &&
                    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, source.getPixels(), w * 4, kFormat,
                                      converted.data(), w * 4) == 0 &&
                    SDL_UpdateTexture(e.texture, nullptr, converted.data(), w * 4) == 0;
    if (!ok) {
        if (!e.failed) log("SdlRenderer: cannot upload a %dx%d texture: %s", w, h, SDL_GetError());
        e.failed = true;
        return {};
    }
    e.failed = false;
    e.opaque = allOpaque(source.getPixels(), bytes);
    return {e.texture, e.opaque};
}

void TextureUploads::purge() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng::render
