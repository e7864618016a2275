#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "eng/base/Ref.h"

namespace eng {
class Texture;
}

namespace eng::render {

// The SDL textures one renderer made from engine textures, made on first
// draw and made again when the pixels change. An engine texture may be drawn
// by several renderers (the window and a capture), so each keeps its own.
class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The pixel format of uploads: the one the software blitters are fastest
    // with.
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

    struct Upload {
        SDL_Texture* texture = nullptr;
        // Every pixel opaque: normal blending may be skipped.
        bool opaque = false;
    };
    // A null texture (logged once per texture) when SDL cannot make it.
    Upload get(Texture& texture);
    // Destroys the uploads whose engine texture is gone.
    void purge();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        WeakRef<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        bool failed = false;
    };
    SDL_Renderer* m_renderer;
    std::unordered_map<std::uint64_t, Entry> m_entries; // by Texture::getId()
};

} // namespace eng::render
