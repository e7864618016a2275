#pragma once

#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/LabelLine.h"
#include "eng/media/TextAlignment.h"
#include "eng/media/Texture.h"
#include "eng/scene/Node.h"

namespace eng {

// A text node drawn with a TrueType font. The font is found through the
// search paths (see FontCache for names the resources don't ship).
//
// With no box (dimensions 0 x 0) the label is one line per '\n' and its
// content size is the text's own size. With a box, the content size is the
// box and the text wraps at word boundaries to the box width (a word wider
// than the box is broken), lines are aligned inside the box. A box of
// height 0 takes the height of its lines. Placed by its centre.
//
// The lines are laid out with the real font metrics at once (so headless
// runs get true sizes); pixels are only made when a renderer asks.
class Label : public Node {
public:
    static Label* create();
    // nullptr, with a log line, when no font at all can be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = Size(0, 0), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    bool init() override;
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign);

    // --- text and font
    void setString(const std::string& utf8);
    const std::string& getString() const { return m_text; }
    // false, with a log line, when the font cannot be opened (the label
    // keeps its old font).
    bool setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_fontFile; }
    // The file actually used (after alias resolution).
    const std::string& getResolvedFontPath() const { return m_fontPath; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }

    // --- box and alignment
    void setDimensions(float width, float height);
    void setDimensions(Size dimensions) { setDimensions(dimensions.width, dimensions.height); }
    Size getDimensions() const { return m_dimensions; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(m_hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }

    // --- colour: glyphs are drawn in the text colour, further tinted by the
    // node colour (setColor) and faded by the node opacity.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return m_textColor; }

    // --- shadow: a copy of the glyphs in `color`, moved by `offset` (x right,
    // y up) and blurred by `blur` pixels, drawn under the text.
    void enableShadow(Color4B color = Color4B::BLACK, Size offset = Size(2, -2), int blur = 0);
    void disableShadow();
    bool isShadowEnabled() const { return m_shadowEnabled; }
    Color4B getShadowColor() const { return m_shadowColor; }
    Size getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlur() const { return m_shadowBlur; }

    // --- layout, for renderers and tests
    const std::vector<LabelLine>& getLines() const { return m_lines; }
    // Distance between the baselines of two lines.
    float getLineHeight() const { return m_lineSkip; }

    // The glyphs, in the text colour, covering (0, 0, content size); made on
    // first call after a change. nullptr for empty text.
    Texture* getRenderTexture();
    // The blurred shadow in the shadow colour, covering getShadowRect();
    // nullptr when there is no shadow or no text.
    Texture* getShadowTexture();
    // The shadow's box in node space: the content box moved by the offset and
    // grown by the blur on every side.
    Rect getShadowRect() const;

    std::optional<std::string> getDisplayedText() const override { return m_text; }
    const char* getTypeName() const override { return "Label"; }

private:
    bool openFont(const std::string& fontFile, float size);
    void relayout();
    void rasterise();

    std::string m_text;
    std::string m_fontFile;
    std::string m_fontPath;
    float m_fontSize = 12.f;
    Size m_dimensions;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    Color4B m_textColor = Color4B::WHITE;
    bool m_shadowEnabled = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Size m_shadowOffset;
    int m_shadowBlur = 0;

    float m_lineSkip = 0.f;
    std::vector<LabelLine> m_lines;
    RefPtr<Texture> m_texture;
    RefPtr<Texture> m_shadowTexture;
    bool m_textureDirty = true;
    bool m_shadowDirty = true;
};

} // namespace eng
