/*
 * Wraps one SDL_ttf font: open() loads it, the constructor reads its metrics once, and the
 * destructor closes it. textWidth() serves line breaking and renderCoverage() gives the glyph
 * pixels as one byte of coverage each. Failures while measuring or drawing come back as a zero
 * width or an empty buffer.
 */
#include "FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace eng {

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pointSize, std::string& error) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(font, pointSize));
}

FontFace::FontFace(TTF_Font* font, int pointSize) : m_font(font), m_pointSize(pointSize) {
    m_height = TTF_FontHeight(font);
    m_ascent = TTF_FontAscent(font);
    m_lineSkip = TTF_FontLineSkip(font);
}

FontFace::~FontFace() { TTF_CloseFont(m_font); }

int FontFace::textWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // SDL_ttf needs a terminated C string, which a string_view does not promise, hence the copy.
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(m_font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::uint8_t> FontFace::renderCoverage(std::string_view utf8, int& width) const {
    width = 0;
    if (utf8.empty()) return {};
    const std::string text(utf8);
    // Drawn in opaque white, since the colour is thrown away and just the alpha channel is kept.
    SDL_Surface* line = TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(line);
    if (!rgba) return {};
    const auto w = static_cast<std::size_t>(rgba->w);
    // The buffer has m_height rows whatever the surface's height: extra rows are cut off and
    // missing ones stay zero, so callers can rely on height() rows.
    const auto rows = static_cast<std::size_t>(std::min(rgba->h, m_height));
    std::vector<std::uint8_t> coverage(w * static_cast<std::size_t>(m_height), 0);
    SDL_LockSurface(rgba);
    // RGBA32 stores the bytes as R, G, B, A on every platform, so alpha is byte 3 of a pixel. Rows
    // are stepped by pitch, which may be larger than four times the width.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < w; ++x)
            coverage[y * w + x] = px[y * static_cast<std::size_t>(rgba->pitch) + x * 4 + 3];
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    width = static_cast<int>(w);
    return coverage;
}

} // namespace eng
