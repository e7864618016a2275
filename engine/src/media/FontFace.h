#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace eng {

// One opened TrueType font at one point size. Owned by FontCache.
class FontFace {
public:
    // nullptr when the file is not a usable font.
    static std::unique_ptr<FontFace> open(const std::string& path, int pointSize, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int height() const { return m_height; }
    int ascent() const { return m_ascent; }
    int lineSkip() const { return m_lineSkip; }
    int pointSize() const { return m_pointSize; }
    // Advance width of a UTF-8 text on one line, kerning included.
    int textWidth(std::string_view utf8) const;

    // Coverage of the glyphs of one line: `width` x height() bytes, rows top
    // to bottom. Empty for an empty text.
    std::vector<std::uint8_t> renderCoverage(std::string_view utf8, int& width) const;

private:
    explicit FontFace(_TTF_Font* font, int pointSize);

    _TTF_Font* m_font;
    int m_pointSize;
    int m_height = 0;
    int m_ascent = 0;
    int m_lineSkip = 0;
};

} // namespace eng
