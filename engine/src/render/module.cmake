# The SDL2 renderer, screen capture and PNG writing. SDL stays in src/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENG_RENDER_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)

zv_library(eng_render
    SOURCES
        src/render/DrawList.cpp
        src/render/NodeDrawing.cpp
        src/render/PngWriter.cpp
        src/render/QuadPainter.cpp
        src/render/ScreenCapture.cpp
        src/render/SdlRenderer.cpp
        src/render/TextureUploads.cpp
    DEPS eng_core eng_storage eng_media eng_fx
    PRIVATE_DEPS PkgConfig::ENG_RENDER_SDL
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_render_tests
    SOURCES
        tests/render/RenderTestSupport.cpp
        tests/render/SceneCaptureTest.cpp
        tests/render/SdlRendererTest.cpp
        tests/render/ScreenCaptureTest.cpp
    DEPS eng_render PkgConfig::ENG_RENDER_SDL)

zv_benchmark(eng_render_bench
    SOURCES
        tests/render/bench/RenderBench.cpp
        tests/render/bench/BoardScene.cpp
    DEPS eng_render PkgConfig::ENG_RENDER_SDL)
