/*
 * Checks that a capture request ends in a PNG on disk and one callback, with the engine stepped by
 * hand one frame at a time. The fixture gives each test a throwaway directory for its files and a
 * running scene made of one blue layer. A test asks for a capture, steps frames, then looks at the
 * recorded calls and at the file itself. The file is written during the first frame after the
 * request and the callback runs in a later one, so a result needs at least two frames. The last
 * test checks the PNG encoder by itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/render/PngWriter.h"
#include "eng/render/ScreenCapture.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

using eng::Color4B;
using eng::ScreenCapture;
using namespace render_test;

namespace {

constexpr eng::Micros kFrame = 10'000;

struct Call {
    bool ok;
    std::string path;
};

class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the name of the directory really created.
        std::string pattern = (std::filesystem::temp_directory_path() / "eng_capture_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The trailing slash is needed because every path below is made by plain concatenation, as
        // in m_dir + "data/".
        m_dir = pattern + "/";
        m_engine.context().install<eng::FileUtils>(
            std::make_unique<eng::FileUtils>(m_dir + "res/", m_dir + "data/"));
        m_scene = eng::Scene::create();
        m_scene->addChild(eng::LayerColor::create(kBlue));
        m_engine.director().runWithScene(m_scene);
        m_engine.frame(kFrame);
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure through ec and does not throw out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // The callback keeps a pointer to the fixture and appends to m_calls, so a test can tell a
    // missing call from a repeated one by the size.
    ScreenCapture::Callback recorder() {
        return [this](bool ok, const std::string& path) { m_calls.push_back({ok, path}); };
    }
    // The pixel of a PNG at a design point (y up).
    static Color4B pngPixel(SDL_Surface* png, int x, int yUp) {
        // Converting to RGBA32 fixes the byte order in memory as R, G, B, A, whatever format the
        // loader chose for the file.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        // Surface rows run downwards, so y is flipped: in an 800 px high image yUp 750 reads row
        // 800 - 1 - 750 = 49. Rows are stepped by pitch because SDL may pad them.
        const auto* p =
            static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
        const Color4B c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        return c;
    }

    eng::Engine m_engine;
    eng::Scene* m_scene = nullptr;
    std::string m_dir;
    std::vector<Call> m_calls;
};

TEST_F(ScreenCaptureTest, WritesThePngOfTheFrameJustDrawnAndCallsBackOnceOnTheQueue) {
    ScreenCapture::captureScreen(recorder(), "zorvel_screenshot.png");
    // Added after asking, in the same frame: the capture shows it.
    eng::LayerColor* header = eng::LayerColor::create(kRed, 480, 100);
    // The header covers y 700 to 800 across the full width. The sample at 750 is therefore red and
    // the one at 300 still shows the blue layer.
    header->setPosition(0, 700);
    m_scene->addChild(header, 10);
    const std::string expected = m_dir + "data/zorvel_screenshot.png";
    EXPECT_FALSE(std::filesystem::exists(expected));

    m_engine.frame(kFrame);
    EXPECT_TRUE(std::filesystem::exists(expected)) << "written right after the frame was drawn";
    EXPECT_TRUE(m_calls.empty()) << "the callback waits for the main-thread queue";

    // More frames than the callback needs, so that a second call would also be caught.
    for (int i = 0; i < 5; ++i) m_engine.frame(kFrame);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_TRUE(m_calls[0].ok);
    EXPECT_EQ(m_calls[0].path, expected);

    SDL_Surface* png = IMG_Load(expected.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 800);
    EXPECT_TRUE(near(pngPixel(png, 240, 750), kRed));
    EXPECT_TRUE(near(pngPixel(png, 240, 300), kBlue));
    SDL_FreeSurface(png);
}

TEST_F(ScreenCaptureTest, ReadsTheEngineOffscreenTargetWhenThereIsOne) {
    auto renderer = eng::SdlRenderer::createOffscreen();
    ASSERT_TRUE(renderer);
    renderer->setClearColor({0, 0, 0, 255});
    m_engine.setRenderer(renderer.get());
    ScreenCapture::captureScreen(recorder(), "shot.png");
    m_engine.frame(kFrame);
    m_engine.frame(kFrame);
    // The engine member outlives the local renderer. It is detached before the first ASSERT, which
    // could return from the test and destroy the renderer.
    m_engine.setRenderer(nullptr);
    ASSERT_EQ(m_calls.size(), 1u);
    ASSERT_TRUE(m_calls[0].ok);
    SDL_Surface* png = IMG_Load(m_calls[0].path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 800);
    EXPECT_TRUE(near(pngPixel(png, 10, 10), kBlue));
    SDL_FreeSurface(png);
}

TEST_F(ScreenCaptureTest, RefusesNamesThatAreNotPlainLeafNames) {
    for (const char* name : {"../escape.png", "sub/x.png", "", ".hidden.png", "/tmp/abs.png"}) {
        // Cleared for each name, so the count of one below belongs to this name alone. A refusal
        // still has to call back, with ok false.
        m_calls.clear();
        eng::LogCapture logs;
        ScreenCapture::captureScreen(recorder(), name);
        m_engine.frame(kFrame);
        m_engine.frame(kFrame);
        ASSERT_EQ(m_calls.size(), 1u) << name;
        EXPECT_FALSE(m_calls[0].ok) << name;
        EXPECT_TRUE(logs.contains("refused")) << name;
    }
    // "../escape.png" taken relative to data/ would land here, one level up. The walk that follows
    // covers the rest of the tree.
    EXPECT_FALSE(std::filesystem::exists(m_dir + "escape.png"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
}

TEST_F(ScreenCaptureTest, ACallbackWhoseOwnerIsGoneIsDropped) {
    eng::Node* owner = eng::Node::create();
    // The extra reference carries the node through the first frame. Releasing it between the two
    // frames ends its life after the file is written but before the queued callback runs.
    owner->retain();
    ScreenCapture::captureScreen(recorder(), "owned.png", owner);
    m_engine.frame(kFrame); // drawn and written; callback queued
    owner->release();
    eng::LogCapture logs;
    m_engine.frame(kFrame);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(logs.contains("dropped"));
}

TEST_F(ScreenCaptureTest, WithoutARunningSceneTheCaptureFails) {
    eng::Engine bare; // a second engine, current while it lives, with no scene
    bare.context().install<eng::FileUtils>(std::make_unique<eng::FileUtils>(m_dir + "res/", m_dir + "data/"));
    std::vector<Call> calls;
    ScreenCapture::captureScreen(
        [&](bool ok, const std::string& p) {
            calls.push_back({ok, p});
        },
        "none.png");
    bare.frame(kFrame);
    bare.frame(kFrame);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].ok);
}

TEST(PngWriterTest, RejectsPicturesWhoseSizeDoesNotMatch) {
    eng::LogCapture logs;
    // A 2 x 2 RGBA picture needs 2 * 2 * 4 = 16 bytes, so 10 are refused with an empty result. A 0
    // x 0 picture is refused too, although its empty buffer matches its size.
    EXPECT_TRUE(eng::PngWriter::encode(std::vector<std::uint8_t>(10), 2, 2).empty());
    EXPECT_TRUE(eng::PngWriter::encode({}, 0, 0).empty());
    const auto png = eng::PngWriter::encode(std::vector<std::uint8_t>(16, 255), 2, 2);
    // A PNG starts with an eight byte signature whose second to fourth bytes spell the letters
    // checked here.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
}

} // namespace
