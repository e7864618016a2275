// Prints "WIDTH HEIGHT COLOURS" of a PNG file: its size and how many distinct
// colours it holds (counted up to 256), so a script can tell a drawn scene
// from an empty picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvel_png_probe FILE.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        std::fprintf(stderr, "zorvel_png_probe: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    std::set<std::uint32_t> colours;
    for (int y = 0; y < rgba->h && colours.size() < 256; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && colours.size() < 256; ++x) {
            std::uint32_t c = 0;
            std::memcpy(&c, row + x * 4, sizeof c);
            colours.insert(c);
        }
    }
    std::printf("%d %d %zu\n", rgba->w, rgba->h, colours.size());
    SDL_FreeSurface(rgba);
    return 0;
}
