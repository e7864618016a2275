/*
 * Encodes RGBA pixels as a PNG in memory, then hands the finished bytes to FileUtils in one piece.
 * The encoder writes through a small SDL stream whose only state is a vector owned by encode(). An
 * empty vector stands for failure, and write() then leaves the file alone.
 */
#include "eng/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {
// An SDL stream that appends to a vector, so the picture is encoded in memory
// and the file is then written atomically.
Sint64 sizeOf(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// The position is always the end of the data, so a request to move is ignored and the current size
// is reported.
Sint64 seekTo(SDL_RWops* rw, Sint64, int) { return sizeOf(rw); }
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of objects written here, not the number of bytes.
    return count;
}
int closeStream(SDL_RWops* rw) {
    // Frees the stream alone; the vector behind it belongs to encode().
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

std::vector<std::uint8_t> PngWriter::encode(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> png;
    // The product is formed in size_t so that large dimensions do not overflow int. A 480x800
    // picture needs 1,536,000 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("PngWriter: bad picture %dx%d (%zu bytes)", width, height, rgba.size());
        return png;
    }
    // The surface borrows the pixels without copying them, so rgba must outlive it; freeing the
    // surface leaves them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = surface ? SDL_AllocRW() : nullptr;
    if (!surface || !rw) {
        log("PngWriter: %s", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return png;
    }
    rw->size = sizeOf;
    rw->seek = seekTo;
    rw->read = readNothing;
    rw->write = append;
    rw->close = closeStream;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    // The final 1 makes SDL_image close the stream, which frees rw through closeStream; it must
    // not be used after this.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        log("PngWriter: encoding failed: %s", IMG_GetError());
        // A failed encoding may already have appended some bytes, and callers take any non-empty
        // result for a whole picture.
        png.clear();
    }
    return png;
}

bool PngWriter::write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::vector<std::uint8_t> png = encode(rgba, width, height);
    if (png.empty()) return false;
    return Context::current().get<FileUtils>().writeBytes(path, png);
}

} // namespace eng
