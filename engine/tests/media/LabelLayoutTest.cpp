/*
 * Checks how a label breaks its text into lines, measures them and places them, mostly from the
 * numbers the label reports and, in one test, from its rendered pixels. Tests build labels through
 * one helper with a fixed font, then read back the lines, the content size and the line height. In
 * these coordinates y grows upwards and a line's y is its lower edge, so the first line has the
 * largest y. A box side of zero takes its length from the text, while a nonzero side keeps its
 * length whatever the text is.
 */
#include <gtest/gtest.h>

#include <string>

#include "MediaFixture.h"
#include "eng/media/Label.h"

using eng::TextHAlignment;
using eng::TextVAlignment;
using media_test::kDejaVu;
using media_test::MediaTest;

namespace {

eng::Label* label(const std::string& text, float size, eng::Size box = {},
                  TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top) {
    return eng::Label::createWithTTF(text, kDejaVu, size, box, h, v);
}

// Joins the line texts with sep between them, so a test can compare the whole result with its
// input. The parentheses matter: without them the + would bind to sep and line.text alone, the
// first pass would add nothing, and the result would stay empty for good.
std::string joined(const eng::Label& l, const char* sep) {
    std::string all;
    for (const auto& line : l.getLines()) all += (all.empty() ? "" : sep) + line.text;
    return all;
}

TEST_F(MediaTest, SingleLineLabelIsSizedToItsText) {
    eng::Label* shortText = label("tu", 26);
    eng::Label* longText = label("tu turno", 26);
    eng::Label* bigger = label("tu", 40);
    ASSERT_TRUE(shortText && longText && bigger);
    ASSERT_EQ(shortText->getLines().size(), 1u);
    EXPECT_GT(shortText->getContentSize().width, 0.f);
    EXPECT_GT(longText->getContentSize().width, shortText->getContentSize().width);
    EXPECT_GT(bigger->getContentSize().width, shortText->getContentSize().width);
    EXPECT_GT(bigger->getContentSize().height, shortText->getContentSize().height);
    // With no box given, the label is exactly as large as its one line.
    EXPECT_FLOAT_EQ(shortText->getContentSize().width, shortText->getLines()[0].width);
    EXPECT_FLOAT_EQ(shortText->getContentSize().height, shortText->getLines()[0].height);
    EXPECT_EQ(shortText->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(shortText->getDisplayedText(), std::optional<std::string>("tu"));
    EXPECT_EQ(shortText->getTypeName(), std::string("Label"));
}

TEST_F(MediaTest, TextAndFontSizeChangesRelayout) {
    eng::Label* l = label("12", 30);
    ASSERT_NE(l, nullptr);
    const float before = l->getContentSize().width;
    l->setString("1200");
    EXPECT_GT(l->getContentSize().width, before);
    EXPECT_EQ(l->getString(), "1200");
    const float at30 = l->getContentSize().height;
    l->setFontSize(20);
    EXPECT_LT(l->getContentSize().height, at30);
    // From here on the box decides the size, so neither the text nor the font changes it any more.
    l->setDimensions(150, 50);
    EXPECT_EQ(l->getContentSize(), eng::Size(150, 50));
    l->setString("");
    // An empty string gives no lines at all, unlike the blank line between two newlines, which
    // does count as a line.
    EXPECT_TRUE(l->getLines().empty());
    EXPECT_EQ(l->getContentSize(), eng::Size(150, 50));
}

TEST_F(MediaTest, LongTextWrapsAtWordsInsideTheBox) {
    const std::string text = "El jugador que resuelva el panel se lleva todos los puntos de la ronda actual";
    eng::Label* l = label(text, 26, {200, 300});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), eng::Size(200, 300));
    ASSERT_GE(l->getLines().size(), 3u);
    for (const auto& line : l->getLines()) {
        EXPECT_LE(line.width, 200.f) << line.text;
        EXPECT_GT(line.width, 0.f);
        EXPECT_NE(line.text.front(), ' ');
    }
    // The space at which a line is broken belongs to neither line, so putting a single space back
    // between the lines restores the input.
    EXPECT_EQ(joined(*l, " "), text);
    // Lines follow each other by the line height.
    const auto& lines = l->getLines();
    EXPECT_FLOAT_EQ(lines[0].y - lines[1].y, l->getLineHeight());
}

TEST_F(MediaTest, WordWiderThanTheBoxIsCutBetweenCharacters) {
    std::string word;
    // Each of these letters takes two bytes in UTF-8, so the word is 30 characters but 60 bytes,
    // with no space where it could be broken.
    for (int i = 0; i < 30; ++i) word += "ñ";
    eng::Label* l = label("a " + word, 26, {100, 0});
    ASSERT_NE(l, nullptr);
    ASSERT_GE(l->getLines().size(), 3u);
    // The long word starts on a line of its own instead of filling the room left after the "a".
    // The space between them is dropped, which is why the text joined below has none.
    EXPECT_EQ(l->getLines()[0].text, "a");
    for (const auto& line : l->getLines()) EXPECT_LE(line.width, 100.f) << line.text;
    EXPECT_EQ(joined(*l, ""), "a" + word); // every cut falls between whole characters
    // A box of height 0 takes the height of its lines.
    const auto n = static_cast<float>(l->getLines().size());
    // The first line counts with its full height and each further one adds a line height: three
    // lines give the height plus 2 * getLineHeight().
    EXPECT_FLOAT_EQ(l->getContentSize().height, l->getLines()[0].height + (n - 1) * l->getLineHeight());
}

TEST_F(MediaTest, NewlinesStartLines) {
    eng::Label* l = label("uno\ndos\n\ntres", 22);
    ASSERT_NE(l, nullptr);
    // Three newlines give four lines; the third is empty but keeps its place.
    ASSERT_EQ(l->getLines().size(), 4u);
    EXPECT_EQ(l->getLines()[2].text, "");
    EXPECT_EQ(l->getLines()[3].text, "tres");
}

struct AlignCase {
    TextHAlignment h;
    TextVAlignment v;
    // Used as the last part of the test's name, so it must differ between cases and hold only
    // characters GoogleTest allows in names, such as letters and digits.
    const char* what;
};

class LabelAlignment : public MediaTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, LinesArePlacedInsideTheBox) {
    const AlignCase c = GetParam();
    const float boxW = 300, boxH = 100;
    eng::Label* l = label("Hola", 26, {boxW, boxH}, c.h, c.v);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getLines().size(), 1u);
    const eng::LabelLine& line = l->getLines()[0];
    const float expectX = c.h == TextHAlignment::Left     ? 0.f
                          : c.h == TextHAlignment::Center ? (boxW - line.width) / 2
                                                          : boxW - line.width;
    const float top = line.y + line.height;
    const float expectTop = c.v == TextVAlignment::Top      ? boxH
                            : c.v == TextVAlignment::Center ? (boxH + line.height) / 2
                                                            : line.height;
    EXPECT_FLOAT_EQ(line.x, expectX);
    EXPECT_FLOAT_EQ(top, expectTop);
    // The baseline is given in the same coordinates as y, not relative to the line, so it must
    // fall between the line's lower and upper edges.
    EXPECT_GT(line.baseline, line.y);
    EXPECT_LT(line.baseline, top);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelAlignment,
    ::testing::Values(AlignCase{TextHAlignment::Left, TextVAlignment::Top, "LeftTop"},
                      AlignCase{TextHAlignment::Center, TextVAlignment::Top, "CenterTop"},
                      AlignCase{TextHAlignment::Right, TextVAlignment::Top, "RightTop"},
                      AlignCase{TextHAlignment::Left, TextVAlignment::Center, "LeftCenter"},
                      AlignCase{TextHAlignment::Center, TextVAlignment::Center, "CenterCenter"},
                      AlignCase{TextHAlignment::Right, TextVAlignment::Center, "RightCenter"},
                      AlignCase{TextHAlignment::Right, TextVAlignment::Bottom, "RightBottom"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(MediaTest, CentredLinesOfAWrappedTextEachCentre) {
    eng::Label* l = label("toca para parar la ruleta cuando quieras", 26, {200, 300}, TextHAlignment::Center,
                          TextVAlignment::Center);
    ASSERT_NE(l, nullptr);
    ASSERT_GE(l->getLines().size(), 2u);
    // Lines of different widths each get their own x, so that their middles share x = 100, half of
    // the 200 wide box.
    for (const auto& line : l->getLines()) EXPECT_FLOAT_EQ(line.x + line.width / 2, 100.f) << line.text;
    const auto& lines = l->getLines();
    const float blockTop = lines.front().y + lines.front().height;
    const float blockBottom = lines.back().y;
    // The gap above the block equals the gap below it exactly when the two edges add up to the box
    // height: a block from 110 to 190 gives 300.
    EXPECT_FLOAT_EQ(blockTop + blockBottom, 300.f); // centred block
}

TEST_F(MediaTest, Utf8IsMeasuredOneGlyphPerCharacter) {
    eng::Label* accented = label("Comodín", 30);
    eng::Label* plain = label("Comodin", 30);
    eng::Label* enye = label("ñ", 30);
    eng::Label* n = label("n", 30);
    ASSERT_TRUE(accented && plain && enye && n);
    // Read as bytes, each accented letter would show as two glyphs.
    EXPECT_NEAR(accented->getContentSize().width, plain->getContentSize().width, 2.f);
    // The tolerance leaves room for small differences between the accented and the plain glyph,
    // but a second glyph would add far more than that.
    EXPECT_NEAR(enye->getContentSize().width, n->getContentSize().width, 1.f);
    EXPECT_EQ(accented->getString(), "Comodín");
}

TEST_F(MediaTest, PixelsAreMadeOnlyWhenAsked) {
    eng::Label* l = label("Hi", 40, {}, TextHAlignment::Left, TextVAlignment::Top);
    ASSERT_NE(l, nullptr);
    l->setTextColor({0, 255, 0, 255});
    l->enableShadow({0, 0, 0, 255}, {2, -2}, 3);
    eng::Texture* t = l->getRenderTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), l->getContentSize());
    // The same pointer comes back, so asking again without a change does not build a new texture.
    EXPECT_EQ(l->getRenderTexture(), t); // unchanged text keeps its pixels
    int inked = 0;
    for (int y = 0; y < t->getHeight(); ++y)
        for (int x = 0; x < t->getWidth(); ++x) {
            const eng::Color4B p = t->getPixel(x, y);
            // Counts nearly opaque pixels of the pure text colour. Softened glyph edges have a
            // lower alpha and are left out, so the test asks for a modest minimum rather than an
            // exact number.
            if (p.a > 200 && p.g == 255 && p.r == 0) ++inked;
        }
    EXPECT_GT(inked, 20);

    eng::Texture* shadow = l->getShadowTexture();
    ASSERT_NE(shadow, nullptr);
    const eng::Rect box = l->getShadowRect();
    // The blur of 3 widens the box on all sides and the offset (2, -2) moves it: x is 2 - 3 = -1,
    // y is -2 - 3 = -5, and both sides grow by 2 * 3 = 6.
    EXPECT_EQ(box, eng::Rect(-1, -5, l->getContentSize().width + 6, l->getContentSize().height + 6));
    EXPECT_EQ(shadow->getContentSize(), box.size);

    l->setString("");
    // Without text there is nothing to draw, so both textures are null even though the shadow is
    // still enabled at this point.
    EXPECT_EQ(l->getRenderTexture(), nullptr);
    EXPECT_EQ(l->getShadowTexture(), nullptr);
    l->disableShadow();
    EXPECT_FALSE(l->isShadowEnabled());
}

} // namespace
