/*
 * Checks how sheet files are turned into named frames held by the shared frame cache. Tests write
 * an image and a plist that describes regions of it, add the sheet, and then look the frames up by
 * name. Several key styles are accepted, a bad entry is skipped on its own, and a sheet that
 * cannot be loaded as a whole adds no frames. Refusals are visible through return values and
 * through the captured log.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/media/TextureCache.h"

using media_test::frameEntry;
using media_test::MediaTest;
using media_test::sheetPlist;

namespace {

TEST_F(MediaTest, SheetFramesAreFoundByNameWithTheirRegions) {
    writePng("img/tiles.png", 64, 64);
    writeText("img/tiles.plist",
              sheetPlist(frameEntry("a.png", "{{0,0},{20,10}}") +
                             frameEntry("b.png", "{{20,0},{8,30}}", true) +
                             frameEntry("c.png", "{{0,32},{10,10}}", false, "{2,-1}", "{16,14}"),
                         "tiles.png"));
    auto& frames = *eng::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("img/tiles.plist"));
    EXPECT_EQ(frames.getSpriteFrameCount(), 3u);

    eng::SpriteFrame* a = frames.getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect(), eng::Rect(0, 0, 20, 10));
    // The entry has no source size, so the original size is that of the region.
    EXPECT_EQ(a->getOriginalSize(), eng::Size(20, 10));
    // The sheet names just "tiles.png"; the texture is looked for beside the sheet, which makes
    // its key "img/tiles.png".
    EXPECT_EQ(a->getTexture(), eng::TextureCache::getInstance()->getTextureForKey("img/tiles.png"));
    EXPECT_EQ(a->getName(), "a.png");

    eng::SpriteFrame* b = frames.getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isRotated());
    // The entry gives the upright size, 8 x 30. A rotated frame lies on its side in the texture,
    // so the area it covers there starts at the same corner but is 30 x 8.
    EXPECT_EQ(b->getRectInTexture(), eng::Rect(20, 0, 30, 8));

    eng::SpriteFrame* c = frames.getSpriteFrameByName("c.png");
    ASSERT_NE(c, nullptr);
    // This frame was trimmed: its region is 10 x 10, but it reports the 16 x 14 it had before,
    // along with the offset.
    EXPECT_EQ(c->getOriginalSize(), eng::Size(16, 14));
    EXPECT_EQ(c->getOffset(), eng::Vec2(2, -1));
}

TEST_F(MediaTest, MissingFrameIsNullAndRemovalForgetsFrames) {
    writePng("s.png", 16, 16);
    writeText("s.plist", sheetPlist(frameEntry("x.png", "{{0,0},{16,16}}"), "s.png"));
    auto& frames = *eng::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("s.plist"));
    EXPECT_EQ(frames.getSpriteFrameByName("nope.png"), nullptr);
    frames.removeSpriteFramesFromFile("s.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("x.png"), nullptr);
    // Removing a sheet's frames does not block the sheet, so adding it again must succeed. That
    // also gives the next call something to clear.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("s.plist"));
    frames.removeSpriteFrames();
    EXPECT_EQ(frames.getSpriteFrameCount(), 0u);
}

TEST_F(MediaTest, OlderSheetKeysAreRead) {
    writePng("old.png", 32, 32);
    // The first entry spells out its rectangle, offset and original size as separate numbers; the
    // second uses strings under another set of key names. Both must end up as the same kind of
    // frame.
    writeText("old.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>plain.png</key><dict>
    <key>x</key><integer>4</integer><key>y</key><integer>5</integer>
    <key>width</key><integer>6</integer><key>height</key><integer>7</integer>
    <key>offsetX</key><real>1</real><key>offsetY</key><real>0</real>
    <key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>-9</integer>
  </dict>
  <key>v3.png</key><dict>
    <key>textureRect</key><string>{{10,10},{12,4}}</string>
    <key>spriteOffset</key><string>{0,0}</string>
    <key>spriteSourceSize</key><string>{12,6}</string>
    <key>textureRotated</key><true/>
  </dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>
)");
    auto& frames = *eng::SpriteFrameCache::getInstance();
    // No texture named: the sheet's own name with ".png".
    ASSERT_TRUE(frames.addSpriteFramesWithFile("old.plist"));
    eng::SpriteFrame* plain = frames.getSpriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), eng::Rect(4, 5, 6, 7));
    // The original height is written as -9 and read as 9: the sign is dropped.
    EXPECT_EQ(plain->getOriginalSize(), eng::Size(8, 9));
    eng::SpriteFrame* v3 = frames.getSpriteFrameByName("v3.png");
    ASSERT_NE(v3, nullptr);
    EXPECT_TRUE(v3->isRotated());
    EXPECT_EQ(v3->getOriginalSize(), eng::Size(12, 6));
}

TEST_F(MediaTest, BrokenSheetsAndEntriesAreRefusedWithLogLines) {
    writePng("t.png", 16, 16);
    // One good entry and two bad ones. With the 16 x 16 image, "outside.png" would reach 10 + 8 =
    // 18, past the edge, and "garbled.png" has a word where a number belongs.
    writeText("bad.plist", sheetPlist(frameEntry("ok.png", "{{0,0},{8,8}}") +
                                          frameEntry("outside.png", "{{10,10},{8,8}}") +
                                          frameEntry("garbled.png", "{{0,zero},{8,8}}"),
                                      "t.png"));
    writeText("notexture.plist", sheetPlist(frameEntry("n.png", "{{0,0},{8,8}}"), "gone.png"));
    writeText("damaged.plist", "<plist><dict><key>frames</key>");
    auto& frames = *eng::SpriteFrameCache::getInstance();
    // Bad entries do not fail the sheet: the call succeeds and the good frame is available, while
    // each skipped one is named in the log.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("bad.plist"));
    EXPECT_NE(frames.getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("garbled.png"), nullptr);
    EXPECT_TRUE(h.logs().contains("outside.png"));
    EXPECT_TRUE(h.logs().contains("garbled.png"));

    // Three reasons to refuse a whole sheet: its image does not exist, its XML breaks off, or the
    // sheet file itself is absent.
    EXPECT_FALSE(frames.addSpriteFramesWithFile("notexture.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("damaged.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("absent.plist"));
    EXPECT_TRUE(h.logs().contains("absent.plist"));
    // Just "ok.png" is left, so the refused sheets added nothing, not even the valid entry "n.png"
    // whose image was missing.
    EXPECT_EQ(frames.getSpriteFrameCount(), 1u);
}

} // namespace
