/*
 * Draws small scenes and compares single pixels with the colours that placement, draw order,
 * opacity, transforms, clipping and blending should give. Most tests add nodes under the fixture's
 * scene, render a frame offscreen and read it back through at(), in design units with y up. Others
 * put a renderer on an SDL software surface, to check scaling to another output size or to count
 * the frames really presented. Nodes have to be in place before draw(), since a pixel shows the
 * frame drawn last.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "eng/app/Engine.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Label.h"
#include "eng/media/Scale9Sprite.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/Texture.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"

using eng::Color4B;
using eng::LayerColor;
using eng::Node;
using eng::Vec2;
using namespace render_test;

namespace {

// Frames come from calling renderFrame directly and not from stepping the engine, so particles,
// for example, stand still unless a test updates them itself.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_renderer = eng::SdlRenderer::createOffscreen();
        ASSERT_TRUE(m_renderer);
        m_scene = eng::Scene::create();
        m_engine.director().runWithScene(m_scene);
    }
    void draw() { m_renderer->renderFrame(m_scene); }
    Color4B at(float x, float y) const { return m_renderer->pixelAt({x, y}); }
    // With the anchor left alone, x and y are the lower-left corner in the parent's space. A null
    // parent means the scene root. The returned layer lets a test change the anchor, opacity or
    // visibility before drawing.
    LayerColor* layer(Color4B c, float x, float y, float w, float h, Node* parent = nullptr, int z = 0) {
        LayerColor* l = LayerColor::create(c, w, h);
        l->setPosition(x, y);
        (parent ? parent : m_scene)->addChild(l, z);
        return l;
    }

    eng::Engine m_engine;
    std::unique_ptr<eng::SdlRenderer> m_renderer;
    eng::Scene* m_scene = nullptr;
};

TEST_F(SdlRendererTest, ColourLayersLandAtTheirDesignPlacesWithYUp) {
    layer(kRed, 0, 0, 480, 800);
    layer(kGreen, 50, 60, 100, 50);
    draw();
    EXPECT_EQ(m_renderer->pixelWidth(), 480);
    EXPECT_EQ(m_renderer->pixelHeight(), 800);
    // The green box spans x 50 to 150 and y 60 to 110. The samples lie one or two units inside two
    // opposite corners, then two units beyond its right, top and bottom edges.
    EXPECT_TRUE(near(at(51, 61), kGreen));
    EXPECT_TRUE(near(at(148, 108), kGreen));
    EXPECT_TRUE(near(at(152, 80), kRed));
    EXPECT_TRUE(near(at(100, 112), kRed));
    EXPECT_TRUE(near(at(100, 58), kRed));
    // Row 0 of the surface is the top of the design space.
    const std::vector<std::uint8_t> rgba = m_renderer->readPixels();
    // Byte offsets into tightly packed rows of 480 pixels with four bytes each. The design point
    // (51, 61) is in row 800 - 1 - 61 = 738, column 51; adding 1 to its offset reads the green
    // channel.
    const std::size_t bottomRow = 799u * 480u * 4u, greenPixel = (800u - 1u - 61u) * 480u * 4u + 51u * 4u;
    EXPECT_EQ(rgba[bottomRow], 255);
    EXPECT_EQ(rgba[greenPixel + 1], 255);
    EXPECT_EQ(rgba[greenPixel], 0);
}

TEST_F(SdlRendererTest, DrawOrderFollowsZThenInsertionAndNegativeZGoesUnderTheParent) {
    layer(kBlue, 0, 0, 100, 100, nullptr, 1);
    layer(kGreen, 50, 0, 100, 100, nullptr, 0); // added later, lower z
    layer(kRed, 120, 0, 100, 100, nullptr, 0);  // same z as green, added later: above it
    LayerColor* parent = layer(kWhite, 300, 300, 100, 100);
    // Relative to the parent at 300, this child covers 250 to 450 on both axes. It surrounds the
    // parent, so it shows at (260, 260) but must stay hidden at (310, 310).
    layer(kRed, -50, -50, 200, 200, parent, -1);
    layer(kBlue, 40, 40, 20, 20, parent, 1);
    draw();
    // Along the bottom, blue covers x 0 to 100, green 50 to 150 and red 120 to 220. At 75 the
    // higher z wins although blue was added first, at 110 there is only green, and at 130 equal z
    // leaves the later red on top.
    EXPECT_TRUE(near(at(75, 50), kBlue));
    EXPECT_TRUE(near(at(110, 50), kGreen));
    EXPECT_TRUE(near(at(130, 50), kRed));
    EXPECT_TRUE(near(at(310, 310), kWhite)) << "z -1 child under its parent";
    EXPECT_TRUE(near(at(260, 260), kRed));
    EXPECT_TRUE(near(at(350, 350), kBlue)) << "z 1 child over its parent";
}

TEST_F(SdlRendererTest, HiddenSubtreesAreSkipped) {
    LayerColor* hidden = layer(kRed, 0, 0, 200, 200);
    // This child is not hidden itself. The sample at (20, 20) is black only if the parent's flag
    // stops the whole subtree.
    layer(kGreen, 10, 10, 50, 50, hidden);
    hidden->setVisible(false);
    layer(kBlue, 300, 0, 50, 50)->setVisible(false);
    draw();
    EXPECT_TRUE(near(at(20, 20), kBlack));
    EXPECT_TRUE(near(at(100, 100), kBlack));
    EXPECT_TRUE(near(at(310, 10), kBlack));
}

TEST_F(SdlRendererTest, OpacityCascadesOnlyWhereTheParentAsksForIt) {
    layer(kWhite, 0, 0, 100, 100)->setOpacity(128);

    Node* plain = Node::create();
    plain->setOpacity(128);
    m_scene->addChild(plain);
    // The plain parent has opacity 128 but does not cascade, so this layer must come out as full
    // white.
    layer(kWhite, 100, 0, 100, 100, plain);

    Node* cascading = Node::create();
    cascading->setOpacity(128);
    cascading->setCascadeOpacityEnabled(true);
    m_scene->addChild(cascading);
    LayerColor* child = layer(kWhite, 200, 0, 100, 100, cascading);
    // Each link of the chain has to cascade. Without this flag the grandchild would keep its own
    // alpha of 128 and blend to about 192, where 160 is expected.
    child->setCascadeOpacityEnabled(true);
    layer(kWhite, 50, 50, 20, 20, child)->setOpacity(128); // 128 * 128 / 255
    draw();
    EXPECT_TRUE(near(at(50, 20), {128, 128, 128, 255}));
    EXPECT_TRUE(near(at(150, 50), kWhite)) << "a non-cascading parent's opacity stays its own";
    EXPECT_TRUE(near(at(220, 20), {128, 128, 128, 255}));
    // Alpha 128 * 128 / 255 = 64 over the child's grey 128: 128 + 127 * 64 / 255.
    EXPECT_TRUE(near(at(260, 60), {160, 160, 160, 255}, 4));
}

TEST_F(SdlRendererTest, TransformsOfEveryAncestorApply) {
    Node* scaled = Node::create();
    // The child's offset and its size are both scaled: its near edge lands at 100 + 2 * 10 = 120
    // and its 20 units become 40. The samples lie two or three units either side of those edges.
    scaled->setPosition(100, 100);
    scaled->setScale(2.f);
    m_scene->addChild(scaled);
    layer(kGreen, 10, 10, 20, 20, scaled); // world 120..160
    draw();
    EXPECT_TRUE(near(at(122, 122), kGreen));
    EXPECT_TRUE(near(at(158, 158), kGreen));
    EXPECT_TRUE(near(at(117, 140), kBlack));
    EXPECT_TRUE(near(at(140, 163), kBlack));
}

TEST_F(SdlRendererTest, RotationIsClockwiseInDegrees) {
    LayerColor* bar = layer(kRed, 240, 400, 200, 10);
    // With the anchor in the middle, the position given to layer() becomes the centre of the bar
    // and also the pivot of its rotation.
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setRotation(30.f);
    LayerColor* diamond = layer(kGreen, 240, 150, 100, 100);
    diamond->setAnchorPoint({0.5f, 0.5f});
    diamond->setRotation(45.f);
    draw();
    // Clockwise: the right end of the bar goes down.
    EXPECT_TRUE(near(at(240.f + 80.f * 0.866f, 400.f - 80.f * 0.5f), kRed));
    // A point 80 units along the bar at 30 degrees is 69.3 across and 40 down. The mirror point,
    // 40 up, would be red if the bar turned the other way.
    EXPECT_TRUE(near(at(240.f + 80.f * 0.866f, 400.f + 80.f * 0.5f), kBlack));
    // Half the diagonal of a 100 unit square is 70.7, so 62 along the axis is inside the diamond.
    // The point 45 across and 45 up would lie in the unrotated square but is outside the turned
    // one.
    EXPECT_TRUE(near(at(240, 150), kGreen));
    EXPECT_TRUE(near(at(240 + 62, 150), kGreen)) << "a corner reaches 70 px out on the axis";
    EXPECT_TRUE(near(at(240 + 45, 150 + 45), kBlack)) << "the unrotated corner is empty";
}

TEST_F(SdlRendererTest, ClippingNodesCutTheirSubtreeAndNestedClipsIntersect) {
    Node* clip = Node::create();
    clip->setContentSize({100, 100});
    clip->setPosition(100, 100);
    clip->setClippingToBounds(true);
    m_scene->addChild(clip);
    // Much larger than the clip, which spans 100 to 200 on both axes, so each edge of the green
    // seen on screen is made by the clip and not by the layer.
    layer(kGreen, -100, -100, 300, 300, clip);

    Node* inner = Node::create();
    inner->setContentSize({100, 100});
    inner->setPosition(50, 50); // overlaps the outer clip's upper-right quarter
    inner->setClippingToBounds(true);
    clip->addChild(inner, 1);
    // The inner clip spans 150 to 250 in the scene. Cut by the outer one, it leaves 150 to 200, so
    // red shows at 190 but not at 220, which is inside the inner clip alone.
    layer(kRed, -200, -200, 500, 500, inner);
    // Added last, so the clip has to be lifted again after the subtree for this layer to appear.
    layer(kBlue, 300, 300, 10, 10); // outside every clip: drawn
    draw();
    EXPECT_TRUE(near(at(110, 110), kGreen));
    EXPECT_TRUE(near(at(190, 190), kRed));
    EXPECT_TRUE(near(at(95, 150), kBlack));
    EXPECT_TRUE(near(at(150, 205), kBlack));
    EXPECT_TRUE(near(at(220, 220), kBlack)) << "the inner clip is cut by the outer one";
    EXPECT_TRUE(near(at(305, 305), kBlue));
}

TEST_F(SdlRendererTest, SpritesShowTheirTextureUprightFlippedTintedAndRotatedFrames) {
    // Four 4 px squares given as top left, top right, bottom left, bottom right, making an 8 x 8
    // picture. With four different colours a flip, a turn and a swapped axis each give a different
    // pattern.
    eng::Texture* tex = quadrants(4, kRed, kGreen, kBlue, kWhite);
    auto place = [&](eng::Sprite* s, float x, float y) {
        s->setPosition(x, y);
        s->setScale(5.f); // 40 x 40
        m_scene->addChild(s);
        return s;
    };
    place(eng::Sprite::createWithTexture(tex), 60, 700);
    place(eng::Sprite::createWithTexture(tex), 160, 700)->setFlippedX(true);
    // A half turn swaps both axes, so it can be told apart from the flip above, which swaps left
    // and right only.
    place(eng::Sprite::createWithTexture(tex), 260, 700)->setRotation(180.f);
    place(eng::Sprite::createWithTexture(tex), 360, 700)->setColor({128, 128, 128});
    // The same picture stored turned clockwise in its texture.
    eng::Texture* turned = quadrants(4, kBlue, kRed, kWhite, kGreen);
    // Turning the rows red, green over blue, white clockwise gives blue, red over white, green,
    // which is how this texture stores them. The true flag marks the frame as rotated, so it has
    // to be drawn upright again and match the first sprite.
    place(eng::Sprite::createWithSpriteFrame(
              eng::SpriteFrame::create(turned, eng::Rect(0, 0, 8, 8), true, {}, {8, 8})),
          60, 500);
    draw();
    // The samples are 10 units from the centre, in the middle of each 20 unit quadrant and so well
    // away from the borders between colours.
    auto expectQuadrants = [&](float x, float y, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
        EXPECT_TRUE(near(at(x - 10, y + 10), tl)) << x << "," << y << " top left";
        EXPECT_TRUE(near(at(x + 10, y + 10), tr)) << x << "," << y << " top right";
        EXPECT_TRUE(near(at(x - 10, y - 10), bl)) << x << "," << y << " bottom left";
        EXPECT_TRUE(near(at(x + 10, y - 10), br)) << x << "," << y << " bottom right";
    };
    expectQuadrants(60, 700, kRed, kGreen, kBlue, kWhite);
    expectQuadrants(160, 700, kGreen, kRed, kWhite, kBlue);
    expectQuadrants(260, 700, kWhite, kBlue, kGreen, kRed);
    // A tint multiplies each channel: 255 * 128 / 255 = 128, while channels at 0 stay 0.
    expectQuadrants(360, 700, {128, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 128, 255}, {128, 128, 128, 255});
    expectQuadrants(60, 500, kRed, kGreen, kBlue, kWhite);
    EXPECT_TRUE(near(at(60 + 22, 700), kBlack)) << "nothing beyond the sprite";
}

TEST_F(SdlRendererTest, BlendModesNormalAndAdditive) {
    layer(kBlue, 0, 0, 480, 200);
    // Half transparent red over blue gives 255 * 128 / 255 = 128 red and 255 * 127 / 255 = 127
    // blue.
    eng::Sprite* normal = eng::Sprite::createWithTexture(solid(20, 20, {255, 0, 0, 128}));
    normal->setPosition(100, 100);
    m_scene->addChild(normal);
    eng::Sprite* additive = eng::Sprite::createWithTexture(solid(20, 20, kRed));
    additive->setPosition(200, 100);
    // Adding opaque red to blue keeps both channels at 255. Normal blending of the same sprite
    // would hide the blue.
    additive->setBlendMode(eng::BlendMode::Additive);
    m_scene->addChild(additive);
    draw();
    EXPECT_TRUE(near(at(100, 100), {128, 0, 127, 255}, 4));
    EXPECT_TRUE(near(at(200, 100), {255, 0, 255, 255}));
}

TEST_F(SdlRendererTest, PiecesMeetingAtFractionalEdgesLeaveNoGap) {
    // Thirds of 50 px: edges at 16.67 and 33.33, as the default slices of a
    // 50 px image fall. Every row and column of the band must be covered.
    const float third = 50.f / 3.f;
    // Builds three bands of three pieces: layers stacked upwards, layers side by side, and scaled
    // sprites side by side. The sprites are placed by their centres, hence the extra half of a
    // third.
    for (int i = 0; i < 3; ++i) {
        layer(kWhite, 100, 100 + third * static_cast<float>(i), 50, third);
        layer(kWhite, 300 + third * static_cast<float>(i), 100, third, 50);
        eng::Sprite* s = eng::Sprite::createWithTexture(solid(4, 4, kWhite));
        s->setScaleX(third / 4.f);
        s->setScaleY(third / 4.f);
        s->setPosition(200 + third * (static_cast<float>(i) + 0.5f), 400 + third / 2.f);
        m_scene->addChild(s);
    }
    draw();
    // Samples run over the pixel centres from 1.5 to 48.5, so they cross both inner joints and
    // leave out the outermost pixel at each end.
    for (int k = 1; k < 49; ++k) {
        // The underscore keeps the name apart from at(), which a local of the same name would
        // hide.
        const float at_ = static_cast<float>(k) + 0.5f;
        EXPECT_TRUE(near(at(125, 100 + at_), kWhite)) << "stacked layers, row " << k;
        EXPECT_TRUE(near(at(300 + at_, 125), kWhite)) << "side by side layers, column " << k;
        EXPECT_TRUE(near(at(200 + at_, 400 + third / 2.f), kWhite)) << "scaled sprites, column " << k;
    }
}

TEST_F(SdlRendererTest, NineSliceWithTheDefaultThirdsHasNoSeams) {
    // 50 x 50 white with a one pixel red frame; stretched wider only, so each
    // row of the result is one row of the image.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // The red border works as a marker: if a row near the top or bottom is sampled from
            // the wrong image row, it shows up red and not white.
            const bool edge = x == 0 || y == 0 || x == 49 || y == 49;
            px.insert(px.end(), {255, std::uint8_t(edge ? 0 : 255), std::uint8_t(edge ? 0 : 255), 255});
        }
    eng::Scale9Sprite* nine = eng::Scale9Sprite::createWithSpriteFrame(
        eng::SpriteFrame::createWithTexture(eng::Texture::createWithPixels(50, 50, std::move(px))));
    ASSERT_NE(nine, nullptr);
    // Only the width grows, from 50 to 200. The height stays at the image's own 50, so the rows
    // can be compared one to one.
    nine->setPreferredSize({200, 50});
    nine->setAnchorPoint({0, 0});
    nine->setPosition(100, 300);
    m_scene->addChild(nine);
    draw();
    // Rows 0 and 49 belong to the red frame and are skipped. The three x values fall in the left,
    // middle and right slices, so a gap at either horizontal joint shows in all three columns.
    for (int row = 1; row < 49; ++row)
        for (float x : {102.5f, 200.5f, 297.5f})
            EXPECT_TRUE(near(at(x, 300.5f + static_cast<float>(row)), kWhite))
                << "row " << row << " at " << x;
}

TEST_F(SdlRendererTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // 9 x 9: a red border three pixels wide around a green centre.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool centre = x >= 3 && x < 6 && y >= 3 && y < 6;
            px.insert(px.end(), {std::uint8_t(centre ? 0 : 255), std::uint8_t(centre ? 255 : 0), 0, 255});
        }
    eng::Texture* tex = eng::Texture::createWithPixels(9, 9, std::move(px));
    // The rectangle is the part that stretches, here the green centre; three pixels on each side
    // are left as the border.
    eng::Scale9Sprite* nine = eng::Scale9Sprite::createWithSpriteFrame(
        eng::SpriteFrame::createWithTexture(tex), eng::Rect(3, 3, 3, 3));
    ASSERT_NE(nine, nullptr);
    nine->setPreferredSize({90, 60});
    nine->setPosition(240, 400);
    m_scene->addChild(nine);
    draw();
    // The result spans x 195 to 285 and y 370 to 430. With borders kept at 3 px the green runs
    // from 198 to 282, so x 200 is green; if the borders grew with the size they would be 30 px
    // wide and it would be red. The two red samples are opposite corners, and x 287 is past the
    // edge.
    EXPECT_TRUE(near(at(240, 400), kGreen));
    EXPECT_TRUE(near(at(240 - 40, 400), kGreen)) << "the centre stretches to 3 px of the edge";
    EXPECT_TRUE(near(at(240 - 44, 400 + 28), kRed));
    EXPECT_TRUE(near(at(240 + 44, 400 - 28), kRed));
    EXPECT_TRUE(near(at(240 + 47, 400), kBlack));
}

TEST_F(SdlRendererTest, LabelsDrawTheirGlyphsAndShadowInsideTheirBoxes) {
    layer(kBlack, 0, 0, 480, 800);
    eng::Label* label = eng::Label::createWithTTF("HHHH", "DejaVuSans.ttf", 60);
    ASSERT_NE(label, nullptr);
    label->setPosition(240, 400);
    // Offset by 40 units downwards and with no blur, so the shadow has the shape of the text and
    // its area is the label's box moved by the same offset.
    label->enableShadow({255, 0, 0, 255}, {0, -40}, 0);
    m_scene->addChild(label);
    draw();
    // The label is a direct child of the scene, so its box can be compared with design coordinates
    // as it stands.
    const eng::Rect box = label->getBoundingBox();
    int white = 0, red = 0, outside = 0;
    for (float y = 200; y < 600; y += 1)
        for (float x = 100; x < 380; x += 1) {
            const Color4B c = at(x + 0.5f, y + 0.5f);
            const bool inBox = box.containsPoint({x, y});
            // The shadow area counts only if the label reports a shadow rectangle; otherwise red
            // pixels below the text are counted as outside.
            const bool inShadow = label->getShadowRect().size.width > 0 &&
                                  eng::Rect(box.origin + Vec2(0, -40), box.size).containsPoint({x, y});
            // White glyphs are high in both red and green, the shadow in red alone. Dim edge
            // pixels fall in neither count, but the test for stray pixels below takes in even the
            // faintest of them.
            if (c.r > 200 && c.g > 200)
                ++white;
            else if (c.r > 200)
                ++red;
            if ((c.r > 0 || c.g > 0) && !inBox && !inShadow) ++outside;
        }
    EXPECT_GT(white, 200) << "the glyphs";
    EXPECT_GT(red, 100) << "the shadow shows below the text";
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, ParticlesDrawAtTheirPlacesWithAdditiveBlending) {
    layer(kBlue, 0, 0, 480, 800);
    // Room for one particle, which the emission rate fills within the first update: 100 per second
    // for 0.02 s makes two due. The start and end colours are equal, so its age does not change
    // the result.
    eng::ParticleSystem* ps = eng::ParticleSystem::createWithTotalParticles(1);
    ps->setLife(10.f);
    ps->setEmissionRate(100.f);
    ps->setStartSize(20.f);
    ps->setStartColor({1.f, 0.f, 0.f, 1.f});
    ps->setEndColor({1.f, 0.f, 0.f, 1.f});
    ps->setBlendAdditive(true);
    ps->setPosition(100, 100);
    m_scene->addChild(ps);
    ps->update(0.02f);

    eng::ParticleSystem* textured = eng::ParticleSystem::createWithTotalParticles(1);
    textured->setLife(10.f);
    textured->setEmissionRate(100.f);
    textured->setStartSize(20.f);
    // A white tint leaves the texture's green as it is. This system is not additive, so green
    // replaces the blue; adding them would give cyan.
    textured->setStartColor({1.f, 1.f, 1.f, 1.f});
    textured->setEndColor({1.f, 1.f, 1.f, 1.f});
    textured->setTexture(solid(8, 8, kGreen));
    textured->setPosition(300, 100);
    m_scene->addChild(textured);
    textured->update(0.02f);
    draw();
    EXPECT_TRUE(near(at(100, 100), {255, 0, 255, 255}));
    // A size of 20 reaches 10 units from the centre, so 12 units away the blue background must be
    // untouched.
    EXPECT_TRUE(near(at(100 + 12, 100), kBlue));
    EXPECT_TRUE(near(at(300, 100), kGreen));
    EXPECT_TRUE(near(at(300, 100 + 12), kBlue));
}

TEST_F(SdlRendererTest, UploadsAreCachedAndFollowPixelChangesAndTextureLifetimes) {
    {
        // This reference keeps the texture alive while the block changes it; it is dropped at the
        // closing brace, after the sprites are removed.
        eng::RefPtr<eng::Texture> tex = solid(4, 4, kRed);
        eng::Sprite* a = eng::Sprite::createWithTexture(tex.get());
        a->setPosition(100, 100);
        m_scene->addChild(a);
        eng::Sprite* b = eng::Sprite::createWithTexture(tex.get());
        b->setPosition(200, 100);
        m_scene->addChild(b);
        draw();
        draw();
        // Two sprites over two frames share a single upload, because they share one texture.
        EXPECT_EQ(m_renderer->cachedTextureCount(), 1u);
        EXPECT_TRUE(near(at(100, 100), kRed));

        std::vector<std::uint8_t> green;
        for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
        // The object stays the same and only its pixels change, so a cache that went by the
        // texture's identity alone would go on drawing red.
        ASSERT_TRUE(tex->replacePixels(4, 4, std::move(green)));
        draw();
        EXPECT_TRUE(near(at(200, 100), kGreen)) << "a changed texture is uploaded again";
        m_scene->removeAllChildren();
    }
    // Objects from the create functions stay referenced by the pool until it is drained. Without
    // this the texture could still be alive at the next draw, and its upload with it.
    eng::AutoreleasePool::instance().drain();
    draw();
    EXPECT_EQ(m_renderer->cachedTextureCount(), 0u) << "uploads go with their texture";
}

TEST_F(SdlRendererTest, AWindowRendererIsScaledToItsOutputByExactFit) {
    // The 480 x 800 design is squeezed into 240 x 200, with a factor of 1/2 across and 1/4 down.
    // The two factors differ on purpose of the check: a scale that kept proportions would not fill
    // the surface.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 240, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        // The block destroys this object before SDL_DestroyRenderer is called on the renderer it
        // draws with.
        auto renderer = eng::SdlRenderer::createForRenderer(sdl);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->isOffscreen());
        layer(kGreen, 0, 0, 240, 400); // the bottom-left quarter of the design
        renderer->renderFrame(m_scene);
    }
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // The green quarter becomes 120 x 100 pixels in surface columns 0 to 119 and rows 100 to 199.
    // Here y counts down from the top, unlike at(). The last two samples lie just right of it and
    // just above it.
    EXPECT_TRUE(near(pixel(5, 195), kGreen));
    EXPECT_TRUE(near(pixel(115, 105), kGreen)) << "x halved, y quartered";
    EXPECT_TRUE(near(pixel(125, 150), kBlack));
    EXPECT_TRUE(near(pixel(60, 95), kBlack));
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// A window renderer (here on a software target standing in for the window)
// presents a frame only when what it would paint changed.
class WindowFramesTest : public SdlRendererTest {
protected:
    void SetUp() override {
        SdlRendererTest::SetUp();
        // The same size as the design, so units and pixels agree and only y has to be flipped.
        m_target = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_target, nullptr);
        m_sdl = SDL_CreateSoftwareRenderer(m_target);
        ASSERT_NE(m_sdl, nullptr);
        m_window = eng::SdlRenderer::createForRenderer(m_sdl);
        ASSERT_TRUE(m_window);
    }
    void TearDown() override {
        // The wrapper goes first, then the SDL renderer, then the surface under it. The null
        // checks matter because TearDown also runs when an ASSERT in SetUp has stopped early.
        m_window.reset();
        if (m_sdl) SDL_DestroyRenderer(m_sdl);
        if (m_target) SDL_FreeSurface(m_target);
    }
    // Frames drawn; how many of them were presented.
    std::uint64_t frames(int n) {
        // The counter runs for the renderer's whole life, so the difference gives the frames
        // presented by this call alone.
        const std::uint64_t before = m_window->presentedFrames();
        for (int i = 0; i < n; ++i) m_window->renderFrame(m_scene);
        return m_window->presentedFrames() - before;
    }
    // Reads the surface directly with y counted from the top, so row 750 is design height 49.
    Color4B pixel(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(m_target->pixels) + y * m_target->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<eng::SdlRenderer> m_window;
};

TEST_F(WindowFramesTest, AStillSceneIsPresentedOnceAndStaysOnTheTarget) {
    layer(kGreen, 0, 0, 100, 100);
    EXPECT_EQ(frames(1), 1u);
    EXPECT_EQ(frames(30), 0u);
    EXPECT_EQ(m_window->skippedFrames(), 30u);
    EXPECT_TRUE(near(pixel(50, 750), kGreen)) << "the skipped frames left the picture alone";

    m_window->invalidate(); // the window was exposed
    // Invalidating lasts for one frame: the first is presented again and the second is skipped as
    // before.
    EXPECT_EQ(frames(2), 1u);
}

TEST_F(WindowFramesTest, EveryVisibleChangeIsPresentedOnce) {
    LayerColor* box = layer(kGreen, 0, 0, 100, 100);
    Node* clip = Node::create();
    clip->setContentSize({200, 200});
    clip->setPosition(200, 200);
    clip->setClippingToBounds(true);
    m_scene->addChild(clip);
    // Wider than the clip, so after the later shift to -20 it still fills the clip's 200 units
    // with blue. A frame is expected even so: a changed position counts although the visible
    // pixels come out the same.
    LayerColor* inside = layer(kBlue, 0, 0, 300, 50, clip);
    eng::Texture* pixels = solid(8, 8, kRed);
    auto* sprite = eng::Sprite::createWithTexture(pixels);
    sprite->setPosition(400, 700);
    m_scene->addChild(sprite);
    auto* text = eng::Label::createWithTTF("uno", "DejaVuSans.ttf", 20);
    ASSERT_NE(text, nullptr);
    text->setPosition(240, 600);
    m_scene->addChild(text);
    // Presents the finished setup once and lets it settle, so that each case below counts nothing
    // but its own change.
    ASSERT_EQ(frames(2), 1u);

    // The cases share one scene and run in table order, each starting from what the earlier ones
    // left. The sprite is shown again before its pixels change, and box is removed only after the
    // three cases that alter it.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"moved", [&] { box->setPosition(1, 0); }},
        {"rotated", [&] { sprite->setRotation(30); }},
        {"recoloured", [&] { box->setColor(eng::Color3B::RED); }},
        {"faded", [&] { box->setOpacity(100); }},
        {"hidden", [&] { sprite->setVisible(false); }},
        {"shown again", [&] { sprite->setVisible(true); }},
        {"same texture, new pixels",
         [&] {
             std::vector<std::uint8_t> blue;
             for (int i = 0; i < 8 * 8; ++i) blue.insert(blue.end(), {0, 0, 255, 255});
             ASSERT_TRUE(pixels->replacePixels(8, 8, std::move(blue)));
         }},
        {"new text", [&] { text->setString("dos"); }},
        {"scrolled inside a clip", [&] { inside->setPosition(-20, 0); }},
        {"clip moved", [&] { clip->setPosition(210, 200); }},
        {"added", [&] { layer(kWhite, 300, 0, 10, 10); }},
        {"removed", [&] { box->removeFromParent(); }},
        {"clear colour",
         [&] {
             m_window->setClearColor({1, 2, 3, 255});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Three frames with exactly one presented catch both kinds of error: a change that is
        // missed gives 0, and one that keeps the scene marked as changed gives more than 1.
        EXPECT_EQ(frames(3), 1u);
    }
}

TEST_F(SdlRendererTest, NoSceneClearsToTheClearColour) {
    m_renderer->setClearColor({10, 20, 30, 255});
    m_renderer->renderFrame(nullptr);
    // Nothing is blended here, so the match has to be exact, with a tolerance of 0.
    EXPECT_TRUE(near(at(240, 400), {10, 20, 30, 255}, 0));
}

} // namespace
