/*
 * Checks what a sprite shows and how large it is, whether its image comes from a file or from a
 * named frame of a sheet. The fixture writes the images and registers the sheet before each test,
 * so tests can name either kind directly. Swapping the image changes size and texture region but
 * leaves position, scale, rotation, colour and children alone, and a swap that fails changes
 * nothing. The last test covers a plain drawing node instead.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "eng/media/DrawNode.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"

using media_test::frameEntry;
using media_test::MediaTest;
using media_test::sheetPlist;

namespace {

class SpriteTest : public MediaTest {
protected:
    // The base constructor has already set the resource root, so files can be written here.
    SpriteTest() {
        writePng("bt_check_on.png", 40, 30);
        writePng("bt_check_off.png", 44, 34);
        writePng("sheet.png", 64, 64);
        writeText("sheet.plist",
                  sheetPlist(frameEntry("letra_a.png", "{{0,0},{20,24}}") +
                                 frameEntry("letra_b.png", "{{20,0},{30,32}}") +
                                 frameEntry("trim.png", "{{0,40},{10,10}}", false, "{3,-2}", "{20,20}"),
                             "sheet.png"));
        // A constructor cannot use the ASSERT macros, because they return from the function on
        // failure.
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    }
};

TEST_F(SpriteTest, FileSpriteTakesTheImageSizeAndIsCentred) {
    eng::Sprite* s = eng::Sprite::create("bt_check_on.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getTextureRect(), eng::Rect(0, 0, 40, 30));
    // For an untrimmed image the drawn rectangle fills the whole content box.
    EXPECT_EQ(s->getQuadRect(), eng::Rect(0, 0, 40, 30));
    EXPECT_EQ(s->getTypeName(), std::string("Sprite"));
    EXPECT_EQ(s->getBlendMode(), eng::BlendMode::Normal);
}

TEST_F(SpriteTest, MissingFileGivesNullAndALogLine) {
    // Creation yields null instead of an empty sprite, and the log names what was asked for.
    EXPECT_EQ(eng::Sprite::create("fondo_avatar_fb_listado"), nullptr);
    EXPECT_TRUE(h.logs().contains("fondo_avatar_fb_listado"));
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_TRUE(h.logs().contains("nowhere.png"));
}

TEST_F(SpriteTest, TextureSwapKeepsPlacementAndChildren) {
    eng::Sprite* s = eng::Sprite::create("bt_check_off.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 200);
    s->setScale(1.2f);
    s->setColor({166, 166, 166});
    eng::Node* child = eng::Node::create();
    s->addChild(child);
    ASSERT_TRUE(s->setTexture("bt_check_on.png"));
    // The size follows the new image, from 44 x 34 to 40 x 30, while everything set above stays as
    // it was.
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(s->getPosition(), eng::Vec2(100, 200));
    EXPECT_FLOAT_EQ(s->getScale(), 1.2f);
    EXPECT_EQ(s->getColor(), (eng::Color3B{166, 166, 166}));
    EXPECT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(s->getImageName(), "bt_check_on.png");

    eng::Texture* before = s->getTexture();
    EXPECT_FALSE(s->setTexture("gone.png"));
    // The old texture is kept when the new file cannot be loaded, so the sprite never loses its
    // picture over a bad name.
    EXPECT_EQ(s->getTexture(), before);
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
}

TEST_F(SpriteTest, FrameSwapKeepsPlacementAndTakesTheFrameSize) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("letra_a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(20, 24));
    s->setPosition(50, 60);
    s->setRotation(180);
    s->addChild(eng::Node::create());
    ASSERT_TRUE(s->setSpriteFrame("letra_b.png"));
    EXPECT_EQ(s->getContentSize(), eng::Size(30, 32));
    // The region is the frame's place in the shared sheet, not a rectangle starting at 0, 0.
    EXPECT_EQ(s->getTextureRect(), eng::Rect(20, 0, 30, 32));
    EXPECT_EQ(s->getPosition(), eng::Vec2(50, 60));
    EXPECT_FLOAT_EQ(s->getRotation(), 180.f);
    EXPECT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(s->getImageName(), "letra_b.png");

    EXPECT_FALSE(s->setSpriteFrame("letra_z.png"));
    // After a failed lookup the sprite still reports the last frame that was set.
    EXPECT_EQ(s->getImageName(), "letra_b.png");
    EXPECT_TRUE(h.logs().contains("letra_z.png"));

    // From a file sprite to a frame and back.
    eng::Sprite* f = eng::Sprite::create("bt_check_on.png");
    ASSERT_NE(f, nullptr);
    // This overload takes the frame itself instead of its name.
    f->setSpriteFrame(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("letra_a.png"));
    EXPECT_EQ(f->getContentSize(), eng::Size(20, 24));
}

TEST_F(SpriteTest, TrimmedFrameKeepsItsOriginalSizeAndDrawsAtItsOffset) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(20, 20));
    // Centred in 20 x 20, moved right 3 and down 2.
    EXPECT_EQ(s->getQuadRect(), eng::Rect(8, 3, 10, 10));
}

TEST_F(SpriteTest, SpriteHitTestUsesTheImageBox) {
    eng::Sprite* s = eng::Sprite::create("bt_check_on.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(240, 400);
    // The position is the centre, so the 40 x 30 image spans x from 220 to 260 and y from 385 to
    // 415. The first point is just inside the lower left corner, the second just left of the edge.
    EXPECT_TRUE(s->hitTest({221, 386}));
    EXPECT_FALSE(s->hitTest({219, 400}));
}

// Uses the plain fixture, since a drawing node needs none of the sprite images.
TEST_F(MediaTest, DrawNodeIsAnEmptyNodeWithALineWidth) {
    eng::DrawNode* d = eng::DrawNode::create();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getContentSize(), eng::Size(0, 0));
    d->setLineWidth(3.f);
    EXPECT_FLOAT_EQ(d->getLineWidth(), 3.f);
    EXPECT_EQ(d->getTypeName(), std::string("DrawNode"));
}

} // namespace
