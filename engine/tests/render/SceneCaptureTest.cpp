// A headless run that captures a scene holding every kind of node, built
// from real files (PNG, JPEG, a sheet, a particle description, a font), and
// finds each of them in the written picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "eng/app/Engine.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/DrawNode.h"
#include "eng/media/Label.h"
#include "eng/media/Scale9Sprite.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/media/TextureCache.h"
#include "eng/render/PngWriter.h"
#include "eng/render/ScreenCapture.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

using eng::Color4B;
using eng::Value;
using eng::ValueMap;
using namespace render_test;

namespace {

namespace fs = std::filesystem;
constexpr eng::Micros kFrame = 10'000;
constexpr Color4B kGround{20, 20, 20, 255};
constexpr Color4B kCyan{0, 255, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kOrange{255, 128, 0, 255};

std::vector<std::uint8_t> pixels(int w, int h, Color4B c) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return px;
}

// A square with a `border`-wide frame of one colour around another.
std::vector<std::uint8_t> framed(int size, int border, Color4B edge, Color4B centre) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 30 and border 10 the inner part is pixels 10 to 19 each way, the same 10
            // by 10 square that the nine-slice sprite is given as its centre.
            const bool inner = x >= border && y >= border && x < size - border && y < size - border;
            const Color4B c = inner ? centre : edge;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    return px;
}

// JPEG is lossy, so the colour read back may differ a little from c; the check on this picture
// allows 12 a channel instead of 3. Gives false if the surface cannot be made or the file cannot
// be saved.
bool writeJpeg(const std::string& path, int w, int h, Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    const bool ok = IMG_SaveJPG(s, path.c_str(), 95) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Whether the engine is given an offscreen renderer or none at all; the capture has to produce the
// same picture either way.
enum class Target { EngineOffscreen, NoRenderer };

class SceneCaptureTest : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "eng_scene_capture_XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so from here on pattern holds the
        // real, unique directory name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
        // The file service has to be in the context before the scene is built, since the sprites
        // are loaded by bare file names. Resources are read under res/ and the capture is expected
        // under data/.
        auto& files = m_engine.context().install<eng::FileUtils>(
            std::make_unique<eng::FileUtils>(m_dir + "res/", m_dir + "data/"));
        fs::create_directories(m_dir + "res/img");
        const std::string img = m_dir + "res/img/";
        ASSERT_TRUE(eng::PngWriter::write(img + "red.png", pixels(40, 40, kRed), 40, 40));
        ASSERT_TRUE(eng::PngWriter::write(img + "white.png", pixels(20, 20, kWhite), 20, 20));
        ASSERT_TRUE(eng::PngWriter::write(img + "orange.png", pixels(8, 8, kOrange), 8, 8));
        ASSERT_TRUE(eng::PngWriter::write(img + "box.png", framed(30, 10, kMagenta, kWhite), 30, 30));
        ASSERT_TRUE(writeJpeg(img + "photo.jpg", 40, 40, kGreen));
        // A sheet of two frames: yellow on the left, cyan on the right.
        std::vector<std::uint8_t> sheet;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const Color4B c = x < 32 ? kYellow : kCyan;
                sheet.insert(sheet.end(), {c.r, c.g, c.b, c.a});
            }
        ASSERT_TRUE(eng::PngWriter::write(img + "sheet.png", sheet, 64, 32));
        auto frame = [](const char* rect) {
            return Value(ValueMap{{"frame", Value(rect)},
                                  {"offset", Value("{0,0}")},
                                  {"rotated", Value(false)},
                                  {"sourceSize", Value("{32,32}")}});
        };
        // The frames split the sheet at x = 32, so right.png is the cyan half. A frame cut from
        // the wrong place would show yellow.
        ASSERT_TRUE(files.writeValueMapToFile(
            ValueMap{
                {"frames", Value(ValueMap{{"left.png", frame("{{0,0},{32,32}}")},
                                          {"right.png", frame("{{32,0},{32,32}}")}})},
                {"metadata", Value(ValueMap{{"format", Value(2)}, {"textureFileName", Value("sheet.png")}})}},
            img + "sheet.plist"));
        // One particle that stays where it is born, in the colour of its texture.
        ValueMap burst{{"maxParticles", Value(1)},
                       {"duration", Value(-1)},
                       {"particleLifespan", Value(100)},
                       {"startParticleSize", Value(30)},
                       {"finishParticleSize", Value(-1)},
                       {"emissionRate", Value(100)},
                       {"blendFuncSource", Value(770)},
                       {"blendFuncDestination", Value(1)},
                       {"textureFileName", Value("white.png")}};
        // Sets eight keys, from startColorRed to finishColorAlpha, to 1, so the particle keeps its
        // texture's full colour from birth to end.
        for (const char* part : {"startColor", "finishColor"})
            for (const char* channel : {"Red", "Green", "Blue", "Alpha"})
                burst[std::string(part) + channel] = Value(1);
        ASSERT_TRUE(files.writeValueMapToFile(burst, img + "burst.plist"));
        // Lets the scene name files without a directory: "red.png" is found as res/img/red.png.
        files.setSearchPaths({"img"});
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload does not throw for file system errors, so a failed clean-up does
        // not fail the test.
        fs::remove_all(m_dir, ec);
    }

    // The scene, each kind of node at a place of its own (design coordinates).
    eng::Scene* buildScene() {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(kGround));

        auto place = [scene](eng::Node* node, float x, float y) {
            // A node that failed to load is recorded as a failure and skipped, so the rest of the
            // scene is still built. Callers that use a node afterwards check it for null
            // themselves.
            EXPECT_NE(node, nullptr);
            if (!node) return node;
            node->setPosition(x, y);
            scene->addChild(node);
            return node;
        };
        place(eng::Sprite::create("red.png"), 60, 740);
        place(eng::Sprite::create("photo.jpg"), 140, 740);
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
        place(eng::Sprite::createWithSpriteFrameName("right.png"), 220, 740);
        eng::Node* tinted = place(eng::Sprite::create("white.png"), 300, 740);
        // The tint multiplies the texture's colour, so a white picture comes out as exactly the
        // tint, which equals kOrange.
        if (tinted) tinted->setColor({255, 128, 0});

        // The 10-pixel borders keep their width while the middle stretches: at 200 by 60 the white
        // centre grows from 10 by 10 to 180 by 40.
        auto* nine = eng::Scale9Sprite::create("box.png", eng::Rect(10, 10, 10, 10));
        if (nine) nine->setPreferredSize({200, 60});
        place(nine, 240, 600);

        eng::Label* label = eng::Label::createWithTTF("HHHH", "DejaVuSans.ttf", 40);
        if (label) {
            // An offset of 30 downwards with no blur puts a red copy below the white glyphs, so
            // the two can be counted by colour. The label's size is kept for the bounds the test
            // works out later.
            label->enableShadow(kRed, {0, -30}, 0);
            m_labelBox = label->getContentSize();
        }
        place(label, 240, 450);

        eng::ParticleSystem* burst = eng::ParticleSystem::create("burst.plist");
        // The description names white.png; swapping in orange shows in the captured colour whether
        // the override took effect.
        if (burst) burst->setTexture(eng::TextureCache::getInstance()->addImage("orange.png"));
        place(burst, 120, 250);

        eng::DrawNode* draw = eng::DrawNode::create();
        // The node gets a box larger than its child, which leaves a part where only the draw node
        // itself could show: the child covers 300 to 340 by 200 to 240, the box reaches 400 by
        // 300.
        draw->setContentSize({100, 100});
        draw->addChild(eng::LayerColor::create(kGreen, 40, 40));
        place(draw, 300, 200);

        eng::LayerColor* list = eng::LayerColor::create(kBlue, 100, 50);
        list->setClippingToBounds(true);
        eng::LayerColor* row = eng::LayerColor::create(kYellow, 200, 20);
        // The list covers x 40 to 140 and y 40 to 90. The row starts at 40 + 50 = 90 and would run
        // to 290, at y 55 to 75, so clipping has to cut it at 140.
        row->setPosition(50, 15);
        list->addChild(row);
        place(list, 40, 40);
        return scene;
    }

    // The written picture's colour at a design point (y up).
    Color4B shot(int x, int yUp) const {
        // Surface rows run from the top down, so y is flipped: in a picture 800 high, yUp = 740 is
        // row 59. Rows are pitch bytes apart, which may be more than w * 4. Needs m_png loaded and
        // a point inside the picture, as neither is checked.
        const auto* p =
            static_cast<const std::uint8_t*>(m_png->pixels) + (m_png->h - 1 - yUp) * m_png->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    eng::Engine m_engine;
    std::string m_dir;
    eng::Size m_labelBox;
    SDL_Surface* m_png = nullptr;
};

TEST_P(SceneCaptureTest, EveryKindOfNodeShowsInTheWrittenPicture) {
    std::unique_ptr<eng::SdlRenderer> renderer;
    if (GetParam() == Target::EngineOffscreen) {
        renderer = eng::SdlRenderer::createOffscreen();
        ASSERT_TRUE(renderer);
        m_engine.setRenderer(renderer.get());
    }
    m_engine.director().runWithScene(buildScene());
    // At 100 particles a second one is due every 10 ms, so five frames of 10 ms are enough for the
    // single particle to appear.
    for (int i = 0; i < 5; ++i) m_engine.frame(kFrame); // particles are born

    std::vector<std::pair<bool, std::string>> calls;
    eng::ScreenCapture::captureScreen([&](bool ok, const std::string& path) { calls.emplace_back(ok, path); },
                                      "zorvel_screenshot.png");
    // The callback's result is looked for after these frames; it holds a reference to calls, which
    // outlives them. The size check below also catches a callback that ran twice.
    for (int i = 0; i < 3; ++i) m_engine.frame(kFrame);
    // The engine is a member and outlives the local renderer, so its pointer is cleared before the
    // renderer is destroyed.
    m_engine.setRenderer(nullptr);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].first);
    EXPECT_EQ(calls[0].second, m_dir + "data/zorvel_screenshot.png");

    SDL_Surface* loaded = IMG_Load(calls[0].second.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // shot reads four bytes a pixel in the order r, g, b, a, whatever format the PNG loader chose,
    // so the picture is converted first.
    m_png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(m_png, nullptr);
    // At 480 by 800 one design unit is one pixel, so the scene's coordinates can be used in shot
    // as they are.
    ASSERT_EQ(m_png->w, 480);
    ASSERT_EQ(m_png->h, 800);

    EXPECT_TRUE(near(shot(60, 740), kRed)) << "sprite from a PNG";
    // The sprite is 40 high and centred at 740, so it ends at 760, and 765 must already show the
    // ground.
    EXPECT_TRUE(near(shot(60, 740 + 25), kGround)) << "only its own size";
    EXPECT_TRUE(near(shot(140, 740), kGreen, 12)) << "sprite from a JPEG";
    EXPECT_TRUE(near(shot(220, 740), kCyan)) << "sprite from a sheet frame";
    EXPECT_TRUE(near(shot(300, 740), kOrange)) << "tinted sprite";

    EXPECT_TRUE(near(shot(240, 600), kWhite)) << "nine-slice centre";
    // The left edge is at 240 - 100 = 140: x = 144 lies in the 10-pixel border, x = 154 beyond it.
    EXPECT_TRUE(near(shot(240 - 100 + 4, 600), kMagenta)) << "nine-slice left edge keeps its width";
    EXPECT_TRUE(near(shot(240 - 100 + 14, 600), kWhite)) << "...and no more";
    EXPECT_TRUE(near(shot(240 + 100 - 4, 600 + 30 - 4), kMagenta)) << "nine-slice corner";

    int text = 0, shadow = 0, stray = 0;
    const int left = 240 - static_cast<int>(m_labelBox.width / 2),
              right = 240 + static_cast<int>(m_labelBox.width / 2);
    const int top = 450 + static_cast<int>(m_labelBox.height / 2),
              bottom = 450 - static_cast<int>(m_labelBox.height / 2);
    for (int y = 330; y < 530; ++y)
        for (int x = 150; x < 330; ++x) {
            const Color4B c = shot(x, y);
            // The bottom reaches 30 lower for the shadow's offset, and one more pixel on each side
            // allows for rounding.
            const bool inBox = x >= left - 1 && x <= right + 1 && y >= bottom - 31 && y <= top + 1;
            // Glyphs are bright in all three channels, the shadow in red alone. Blended edge
            // pixels may count as neither, but outside the box anything unlike the ground is
            // stray.
            if (c.r > 200 && c.g > 200 && c.b > 200)
                ++text;
            else if (c.r > 200 && c.g < 60)
                ++shadow;
            if (!inBox && !near(c, kGround)) ++stray;
        }
    EXPECT_GT(text, 100) << "label glyphs";
    EXPECT_GT(shadow, 50) << "label shadow";
    EXPECT_EQ(stray, 0) << "nothing of the label outside its box and shadow";

    const Color4B spark = shot(120, 250); // additive over the ground
    // Additive blending sums the orange particle and the ground: 255 + 20 is capped at 255, 128 +
    // 20 = 148 and 0 + 20 = 20.
    EXPECT_TRUE(near(spark, {255, 148, 20, 255}, 6)) << "particles with the overriding texture";

    EXPECT_TRUE(near(shot(320, 220), kGreen)) << "child of a draw node";
    EXPECT_TRUE(near(shot(390, 290), kGround)) << "the draw node itself shows nothing";

    EXPECT_TRUE(near(shot(100, 65), kYellow)) << "row inside its clipping list";
    // The point (120, 80) is inside the list but above the row, which ends at y = 75.
    EXPECT_TRUE(near(shot(120, 80), kBlue)) << "the list";
    EXPECT_TRUE(near(shot(180, 65), kGround)) << "the row is cut at the list's edge";
    SDL_FreeSurface(m_png);
}

INSTANTIATE_TEST_SUITE_P(HeadlessTargets, SceneCaptureTest,
                         ::testing::Values(Target::EngineOffscreen, Target::NoRenderer),
                         [](const auto& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, and they must differ between parameters.
                             return param.param == Target::EngineOffscreen ? "EngineOffscreen" : "NoRenderer";
                         });

} // namespace
