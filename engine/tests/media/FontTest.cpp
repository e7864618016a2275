/*
 * Checks how a requested font name becomes a font file, and how labels behave with the result. A
 * name can be found through the search paths, be mapped to another file by the alias table, or end
 * at the system fallback. The fixture copies a real font into the test directory and writes an
 * alias table that points to it, and `shipped` keeps the copy's path for comparison.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "eng/media/FontCache.h"
#include "eng/media/Label.h"
#include "eng/storage/FileUtils.h"

using media_test::MediaTest;

namespace {

class FontTest : public MediaTest {
protected:
    FontTest() {
        shipped = copySystemFont("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                                 "fonts/DejaVuSansCondensed-Bold.ttf");
        // The table mixes a comment, Windows and Unix line ends, an empty line and a line without
        // a tab, so the alias must resolve in spite of them.
        writeText("fonts/aliases.tsv", "# requested\tshipped\r\n"
                                       "Arial Rounded MT Bold.ttf\tDejaVuSansCondensed-Bold.ttf\r\n"
                                       "\n"
                                       "broken line without a tab\n");
    }
    std::string shipped;
};

TEST_F(FontTest, UnshippedFontResolvesThroughTheAliasTableWithOneLogLine) {
    auto& fonts = *eng::FontCache::getInstance();
    EXPECT_EQ(fonts.resolveFontFile("Arial Rounded MT Bold.ttf"), shipped);
    EXPECT_EQ(fonts.resolveFontFile("Arial Rounded MT Bold.ttf"), shipped);
    // The name was resolved twice above, yet one line may mention it: the substitution is reported
    // the first time and not repeated.
    std::size_t mentions = 0;
    for (const auto& line : h.logs().lines())
        if (line.find("Arial Rounded MT Bold.ttf") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1u);

    eng::Label* l = eng::Label::createWithTTF("tu", "Arial Rounded MT Bold.ttf", 26, {100, 50},
                                              eng::TextHAlignment::Center);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getResolvedFontPath(), shipped);
    // The label keeps the name it was asked for apart from the path that was loaded.
    EXPECT_EQ(l->getFontFile(), "Arial Rounded MT Bold.ttf");
}

TEST_F(FontTest, ShippedFontIsFoundThroughTheSearchPathsQuietly) {
    h.files().addSearchPath("fonts");
    // Clears what was logged so far, so the emptiness check covers the lookup alone.
    h.logs().clear();
    EXPECT_EQ(eng::FontCache::getInstance()->resolveFontFile("DejaVuSansCondensed-Bold.ttf"), shipped);
    EXPECT_TRUE(h.logs().lines().empty());
}

TEST_F(FontTest, FontInNoTableFallsBackToTheSystemFont) {
    EXPECT_EQ(eng::FontCache::getInstance()->resolveFontFile("Unknown Display.ttf"),
              eng::FontCache::kFallbackFont);
    EXPECT_TRUE(h.logs().contains("Unknown Display.ttf"));
    eng::Label* l = eng::Label::createWithTTF("x", "Unknown Display.ttf", 20);
    ASSERT_NE(l, nullptr);
    // A width above zero shows that the fallback font really loaded and measured the text.
    EXPECT_GT(l->getContentSize().width, 0.f);
}

TEST_F(FontTest, AFileThatIsNoFontIsRefused) {
    writeText("fonts/Fake.ttf", "not a font");
    EXPECT_EQ(eng::Label::createWithTTF("x", "fonts/Fake.ttf", 20), nullptr);
    EXPECT_TRUE(h.logs().contains("Fake.ttf"));
    eng::Label* l = eng::Label::createWithTTF("x", "Arial Rounded MT Bold.ttf", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->setFontFile("fonts/Fake.ttf"));
    // A refused change leaves the label on its earlier font, still usable.
    EXPECT_EQ(l->getResolvedFontPath(), shipped);
}

} // namespace
