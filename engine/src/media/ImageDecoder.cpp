/*
 * Decodes an image from a file or from memory into tightly packed RGBA8 pixels. Both entry points
 * load an SDL surface with SDL_image and pass it to fromSurface(), which converts, copies and
 * frees it. The output is left untouched when loading or conversion fails.
 */
#include "ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace eng::media {
namespace {
// Takes ownership of `loaded`, which may be null when the loader failed.
bool fromSurface(SDL_Surface* loaded, DecodedImage& out, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    const auto w = static_cast<std::size_t>(rgba->w);
    const auto h = static_cast<std::size_t>(rgba->h);
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.assign(w * h * 4, 0);
    if (SDL_LockSurface(rgba) == 0) {
        // SDL may pad its rows, so they are copied one at a time: an image 3 pixels wide fills 12
        // bytes per row even if the pitch is 16.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        for (std::size_t y = 0; y < h; ++y)
            std::memcpy(out.rgba.data() + y * w * 4, src + y * static_cast<std::size_t>(rgba->pitch), w * 4);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return true;
}
} // namespace

bool decodeImageFile(const std::string& path, DecodedImage& out, std::string& error) {
    return fromSurface(IMG_Load(path.c_str()), out, error);
}

bool decodeImageBytes(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
    // SDL takes the size as an int, so a larger one would not survive the cast below.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        error = "no data";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL_image close `rw` itself, also when decoding fails, so it must not be closed
    // here.
    return fromSurface(IMG_Load_RW(rw, 1), out, error);
}

} // namespace eng::media
