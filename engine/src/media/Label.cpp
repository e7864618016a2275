/*
 * Lays out text in a font and turns it into textures for the text and its shadow. Changes to text,
 * font, box or alignment go through relayout(), which recomputes the lines and content size and
 * marks both textures dirty. The textures are built later, when getRenderTexture() or
 * getShadowTexture() is called. Font faces are fetched from FontCache on each use and not stored,
 * because the cache owns them.
 */
#include "eng/media/Label.h"

#include <algorithm>
#include <cmath>

#include "FontFace.h"
#include "LabelLayout.h"
#include "LabelRaster.h"
#include "eng/base/Log.h"
#include "eng/media/FontCache.h"

namespace eng {
namespace {
// Rounds to the nearest whole size and never goes below 1: 12.5 gives 13 and 0.3 gives 1.
int pointSizeOf(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Rounds up so that a part of a pixel still gets room: 40.2 gives 41.
int pixels(float length) { return std::max(0, static_cast<int>(std::ceil(length))); }
} // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleasedWith<Label>(
        [&](Label& l) { return l.initWithTTF(text, fontFile, fontSize, dimensions, hAlign, vAlign); });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!init()) return false;
    // The font is checked before any text is stored, so creation fails here when not even a
    // fallback can be opened.
    if (!openFont(fontFile, fontSize)) {
        log("Label: no font for \"%s\"", text.c_str());
        return false;
    }
    m_text = text;
    m_dimensions = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    relayout();
    return true;
}

// The three font fields change together, and only after a face has opened; on failure the label
// keeps the font it had.
bool Label::openFont(const std::string& fontFile, float size) {
    FontCache& fonts = *FontCache::getInstance();
    const std::string path = fonts.resolveFontFile(fontFile);
    if (path.empty() || !fonts.getFace(path, pointSizeOf(size))) return false;
    m_fontFile = fontFile;
    m_fontPath = path;
    m_fontSize = size;
    return true;
}

void Label::setString(const std::string& utf8) {
    if (utf8 == m_text) return;
    m_text = utf8;
    relayout();
}

bool Label::setFontFile(const std::string& fontFile) {
    if (!openFont(fontFile, m_fontSize)) {
        log("Label: font %s cannot be used", fontFile.c_str());
        return false;
    }
    relayout();
    return true;
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == m_fontSize) return;
    // A label made with create() has no font file of its own, so the fallback font is opened at
    // the new size.
    const std::string file = m_fontFile.empty() ? std::string(FontCache::kFallbackFont) : m_fontFile;
    if (!openFont(file, size)) {
        log("Label: font %s cannot be used at size %g", file.c_str(), static_cast<double>(size));
        return;
    }
    relayout();
}

void Label::setDimensions(float width, float height) {
    // A negative side becomes 0, which the layout reads as "no box" in that direction.
    m_dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == m_hAlign && v == m_vAlign) return;
    m_hAlign = h;
    m_vAlign = v;
    relayout();
}

void Label::setTextColor(Color4B color) {
    if (color == m_textColor) return;
    m_textColor = color;
    // Colour does not affect the layout or the shadow, so just the text texture needs rebuilding.
    m_textureDirty = true;
}

void Label::enableShadow(Color4B color, Size offset, int blur) {
    m_shadowEnabled = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    // The blur is also the padding on each side of the shadow texture, so this limit bounds the
    // texture's size as well.
    m_shadowBlur = std::clamp(blur, 0, 64);
    m_shadowDirty = true;
}

void Label::disableShadow() {
    m_shadowEnabled = false;
    m_shadowTexture.reset();
}

// Covers the padded shadow texture: content of 100 x 20 with blur 4 and offset (2, -2) gives
// origin (-2, -6) and size 108 x 28.
Rect Label::getShadowRect() const {
    const Size size = getContentSize();
    const auto b = static_cast<float>(m_shadowBlur);
    return Rect(m_shadowOffset.width - b, m_shadowOffset.height - b, size.width + 2 * b, size.height + 2 * b);
}

void Label::relayout() {
    m_textureDirty = m_shadowDirty = true;
    FontCache& fonts = *FontCache::getInstance();
    // Catches labels from create(), which reach this point without having opened a font.
    if (m_fontPath.empty()) m_fontPath = fonts.resolveFontFile(FontCache::kFallbackFont);
    const FontFace* face = fonts.getFace(m_fontPath, pointSizeOf(m_fontSize));
    if (!face) {
        // Without a face there is nothing to measure, so the label keeps its box as its size and
        // both texture getters return null.
        m_lines.clear();
        m_lineSkip = 0;
        setContentSize(m_dimensions);
        return;
    }
    media::TextLayout layout = media::layoutText(*face, m_text, m_dimensions, m_hAlign, m_vAlign);
    m_lines = std::move(layout.lines);
    m_lineSkip = static_cast<float>(face->lineSkip());
    setContentSize(layout.contentSize);
}

Texture* Label::getRenderTexture() {
    if (!m_textureDirty) return m_texture.get();
    // Cleared before the work starts, so a label that cannot be drawn returns null cheaply until
    // something marks it dirty again.
    m_textureDirty = false;
    m_texture.reset();
    const int w = pixels(getContentSize().width), h = pixels(getContentSize().height);
    const FontFace* face = FontCache::getInstance()->getFace(m_fontPath, pointSizeOf(m_fontSize));
    if (!face || m_lines.empty() || w == 0 || h == 0) return nullptr;
    m_texture = Texture::createWithPixels(
        w, h, media::colourise(media::renderMask(*face, m_lines, w, h, 0), m_textColor));
    // The label keeps the texture; a later rebuild lets go of it, so callers should ask again and
    // not hold on to the pointer.
    return m_texture.get();
}

Texture* Label::getShadowTexture() {
    if (!m_shadowEnabled) return nullptr;
    if (!m_shadowDirty) return m_shadowTexture.get();
    m_shadowDirty = false;
    m_shadowTexture.reset();
    const int pad = m_shadowBlur;
    const int w = pixels(getContentSize().width) + 2 * pad, h = pixels(getContentSize().height) + 2 * pad;
    const FontFace* face = FontCache::getInstance()->getFace(m_fontPath, pointSizeOf(m_fontSize));
    // A size equal to the padding alone means that the content has no width or height.
    if (!face || m_lines.empty() || w == 2 * pad || h == 2 * pad) return nullptr;
    std::vector<std::uint8_t> mask = media::renderMask(*face, m_lines, w, h, pad);
    // Blurring works on the single-channel mask, so the colour is added last.
    media::blurMask(mask, w, h, m_shadowBlur);
    m_shadowTexture = Texture::createWithPixels(w, h, media::colourise(mask, m_shadowColor));
    return m_shadowTexture.get();
}

} // namespace eng
