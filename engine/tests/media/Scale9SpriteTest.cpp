/*
 * Checks how a stretchable image is cut into nine slices and how these are laid out for a target
 * size. Source rectangles count y downwards from the image's top, while destination rectangles
 * count it upwards from the box's bottom.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "eng/media/Scale9Sprite.h"

using media_test::MediaTest;

namespace {

TEST_F(MediaTest, NineSliceStretchesTheMiddleAndKeepsTheCorners) {
    writeJpeg("campo_input.jpg", 30, 30);
    eng::Scale9Sprite* s = eng::Scale9Sprite::create("campo_input.jpg", eng::Rect(10, 10, 10, 10));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(30, 30));
    s->setPreferredSize({400, 50});
    const auto& slices = s->getSlices();
    // Top-left corner: source at the image's top-left, drawn at the box's top-left.
    EXPECT_EQ(slices[0].source, eng::Rect(0, 0, 10, 10));
    // The slices run row by row from the top left, so 4 is the middle and 8 the bottom right. The
    // top row starts at 50 - 10 = 40.
    EXPECT_EQ(slices[0].dest, eng::Rect(0, 40, 10, 10));
    EXPECT_EQ(slices[4].source, eng::Rect(10, 10, 10, 10));
    // What the 10 wide borders leave: 400 - 20 = 380 by 50 - 20 = 30.
    EXPECT_EQ(slices[4].dest, eng::Rect(10, 10, 380, 30));
    EXPECT_EQ(slices[8].source, eng::Rect(20, 20, 10, 10));
    EXPECT_EQ(slices[8].dest, eng::Rect(390, 0, 10, 10));
    float area = 0;
    for (const auto& sl : slices) area += sl.dest.size.width * sl.dest.size.height;
    // The areas add up to the whole box.
    EXPECT_FLOAT_EQ(area, 400.f * 50.f);
}

TEST_F(MediaTest, NineSliceDefaultsAndSmallTargets) {
    writePng("panel.png", 30, 60);
    eng::Scale9Sprite* s = eng::Scale9Sprite::create("panel.png");
    ASSERT_NE(s, nullptr);
    // Without an inner rectangle the image is cut into thirds: 30 / 3 = 10 and 60 / 3 = 20.
    EXPECT_EQ(s->getSlices()[4].source, eng::Rect(10, 20, 10, 20));
    // Smaller than both caps: the corners shrink, the middle vanishes.
    s->setContentSize({10, 20});
    // Two caps of 10 must share a width of 10 and get 5 each; two of 20 share a height of 20 and
    // get 10 each.
    EXPECT_EQ(s->getSlices()[0].dest, eng::Rect(0, 10, 5, 10));
    EXPECT_FLOAT_EQ(s->getSlices()[4].dest.size.width, 0.f);
    EXPECT_EQ(eng::Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_TRUE(h.logs().contains("missing.png"));
}

} // namespace
