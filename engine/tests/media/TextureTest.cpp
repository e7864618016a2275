/*
 * Checks that images are decoded to the right size and pixels and that the texture cache shares,
 * keeps and drops them correctly. Images are written by the fixture and loaded by name through the
 * cache, or decoded straight from bytes. The cache holds one reference to each texture and sprites
 * hold their own, so dropping a cache entry does not destroy a texture that is still shown. Failed
 * loads give null and leave no entry behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MediaFixture.h"
#include "eng/media/Sprite.h"
#include "eng/media/Texture.h"
#include "eng/media/TextureCache.h"

using media_test::MediaTest;

namespace {

struct ImageCase {
    const char* name;
    bool jpeg;
    // The expected size in pixels, which is also the size the file is written with.
    int width, height;
};

class TextureFiles : public MediaTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(TextureFiles, LoadWithTheirRealSizesWithoutAWindow) {
    const ImageCase c = GetParam();
    if (c.jpeg)
        writeJpeg(c.name, c.width, c.height);
    else
        writePng(c.name, c.width, c.height);
    eng::Texture* t = eng::TextureCache::getInstance()->addImage(c.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getWidth(), c.width);
    EXPECT_EQ(t->getHeight(), c.height);
    EXPECT_EQ(t->getContentSize(), eng::Size(static_cast<float>(c.width), static_cast<float>(c.height)));
    // Four bytes per pixel whatever the file format: 37 x 21 gives 3108 bytes. A JPEG, which has
    // no alpha, is widened to this too.
    EXPECT_EQ(t->getPixelBytes(), static_cast<std::size_t>(c.width * c.height * 4));
    EXPECT_EQ(t->getPath(), root + c.name);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureFiles,
                         ::testing::Values(ImageCase{"img/a.png", false, 37, 21},
                                           ImageCase{"b.jpg", true, 50, 30},
                                           ImageCase{"img/wide.png", false, 480, 1}));

TEST_F(MediaTest, TexturePixelsAreStraightRgbaTopDown) {
    writePng("half.png", 4, 2, {10, 20, 30, 128});
    eng::Texture* t = eng::TextureCache::getInstance()->addImage("half.png");
    ASSERT_NE(t, nullptr);
    // Straight means the colour is not scaled by its alpha; scaled by 128 / 255, the 10 would come
    // back as about 5.
    EXPECT_EQ(t->getPixel(0, 0), (eng::Color4B{10, 20, 30, 128}));
    EXPECT_EQ(t->getPixel(3, 1), (eng::Color4B{10, 20, 30, 128}));
    // In a 4 wide image x = 4 is one past the last column, and reading there gives transparent
    // black.
    EXPECT_EQ(t->getPixel(4, 0), (eng::Color4B{0, 0, 0, 0}));
}

TEST_F(MediaTest, MissingOrBrokenImagesGiveNullWithALogLine) {
    writeText("not_an_image.png", "hello");
    auto& cache = *eng::TextureCache::getInstance();
    EXPECT_EQ(cache.addImage("nowhere.png"), nullptr);
    EXPECT_TRUE(h.logs().contains("nowhere.png"));
    EXPECT_EQ(cache.addImage("not_an_image.png"), nullptr);
    EXPECT_TRUE(h.logs().contains("not_an_image.png"));
    EXPECT_EQ(cache.addImage(""), nullptr);
    // None of the three failed loads may leave an entry in the cache.
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(MediaTest, EncodedBytesDecodeLikeFiles) {
    const std::string path = writePng("pic.png", 9, 7);
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator reads raw bytes without skipping whitespace, and the empty braces
    // stand for the end of the stream.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    eng::Texture* t = eng::Texture::createFromEncoded(bytes, "download");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getWidth(), 9);
    EXPECT_EQ(t->getHeight(), 7);
    EXPECT_EQ(eng::Texture::createFromEncoded({1, 2, 3}, "garbage"), nullptr);
    EXPECT_TRUE(h.logs().contains("garbage"));
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes, so 15 are refused.
    EXPECT_EQ(eng::Texture::createWithPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
}

TEST_F(MediaTest, SameNameSharesOneTextureAndPixelChangesBumpTheGeneration) {
    writePng("one.png", 2, 2);
    auto& cache = *eng::TextureCache::getInstance();
    eng::Texture* a = cache.addImage("one.png");
    EXPECT_EQ(cache.addImage("one.png"), a);
    EXPECT_EQ(cache.getTextureForKey("one.png"), a);
    const auto before = a->getGeneration();
    // An upload is stored with the generation it was made from and counts as current while that
    // matches the texture's own. Any shared pointer will do here, so no graphics device is needed.
    a->setUpload(std::make_shared<int>(1), before);
    EXPECT_TRUE(a->isUploadCurrent());
    // New pixels move the generation on, and with that the stored upload becomes outdated without
    // being touched.
    ASSERT_TRUE(a->replacePixels(1, 1, {1, 2, 3, 4}));
    EXPECT_NE(a->getGeneration(), before);
    EXPECT_FALSE(a->isUploadCurrent());
}

TEST_F(MediaTest, DropAllKeepsTexturesInUseAlive) {
    writePng("used.png", 12, 8, {0, 255, 0, 255});
    auto& cache = *eng::TextureCache::getInstance();
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create("used.png");
    ASSERT_TRUE(sprite);
    h.frame(); // the autorelease pool lets go of its references
    // The cache gives up its reference, and the one held by the sprite keeps the texture and its
    // pixels alive.
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixel(11, 7), (eng::Color4B{0, 255, 0, 255}));
    // A later load reads the file again into a new cache entry.
    EXPECT_NE(cache.addImage("used.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

TEST_F(MediaTest, DropUnusedFreesOnlyTexturesNobodyHolds) {
    writePng("kept.png", 3, 3);
    writePng("free.png", 4, 4);
    auto& cache = *eng::TextureCache::getInstance();
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create("kept.png");
    // Weak references watch the textures without holding them, so they cannot change the outcome.
    eng::WeakRef<eng::Texture> kept(cache.getTextureForKey("kept.png"));
    eng::WeakRef<eng::Texture> unused(cache.addImage("free.png"));
    // A frame must pass first, because references still in the autorelease pool would count as
    // use.
    h.frame();
    cache.removeUnusedTextures();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(cache.getTextureForKey("kept.png"), sprite->getTexture());
    EXPECT_EQ(cache.getTextureForKey("free.png"), nullptr);
    sprite.reset();
    // With the sprite gone the cache is the last holder, so this second sweep frees the texture.
    cache.removeUnusedTextures();
    EXPECT_TRUE(kept.expired());
}

} // namespace
