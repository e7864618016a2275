/*
 * Saves the running scene as a PNG and reports the outcome through a callback. A request is
 * checked first, then waits for the next draw; after that the pixels are read or redrawn, written
 * out, and the result is posted to the main queue. Early failures take the same queue, so a
 * callback does not run inside the call that made the request. writeScenePng() skips this path and
 * works synchronously, sharing only the cached software renderer.
 */
#include "eng/render/ScreenCapture.h"

#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/render/PngWriter.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {
constexpr Size kCaptureSize{480.f, 800.f};

// Hands the result to the main-thread queue, so the callback never runs
// inside the frame that drew the picture.
void deliver(ScreenCapture::Callback callback, bool ok, std::string path, WeakRef<Ref> guard, bool guarded) {
    // An empty callback only means that nobody is told; the picture is still written.
    if (!callback) return;
    Context::current().mainQueue().post(
        [callback = std::move(callback), ok, path = std::move(path), guard, guarded] {
            // `guarded` records whether a guard was given at all. Without one the callback runs
            // unconditionally; with one it is dropped once the guarded object is gone.
            if (guarded && guard.expired()) {
                log("ScreenCapture: callback dropped, its owner is gone");
                return;
            }
            callback(ok, path);
        });
}
} // namespace

std::unique_ptr<ScreenCapture> ScreenCapture::createDefault() { return std::make_unique<ScreenCapture>(); }

ScreenCapture::ScreenCapture() = default;
ScreenCapture::~ScreenCapture() = default;

void ScreenCapture::captureScreen(Callback callback, const std::string& fileName, Ref* guard) {
    Context::current().get<ScreenCapture>().capture(std::move(callback), fileName, guard);
}

void ScreenCapture::capture(Callback callback, const std::string& fileName, Ref* guard) {
    const bool guarded = guard != nullptr;
    WeakRef<Ref> weak(guard);
    // The name is later appended to the writable path as it stands, so it is checked before
    // anything is scheduled. Refusals here report an empty path, while failures in captureNow()
    // report the full one.
    if (!FileUtils::isSafeLeafName(fileName)) {
        log("ScreenCapture: refused file name \"%s\"", fileName.c_str());
        deliver(std::move(callback), false, std::string(), weak, guarded);
        return;
    }
    Engine* engine = Engine::tryCurrent();
    if (!engine) {
        log("ScreenCapture: no engine is running");
        deliver(std::move(callback), false, std::string(), weak, guarded);
        return;
    }
    // The lambda looks ScreenCapture up again when it runs instead of holding `this`. It is
    // mutable so that the callback can be moved out of it.
    engine->runAfterNextDraw([fileName, callback = std::move(callback), weak, guarded]() mutable {
        Context::current().get<ScreenCapture>().captureNow(fileName, std::move(callback), weak, guarded);
    });
}

void ScreenCapture::captureNow(const std::string& fileName, Callback callback, WeakRef<Ref> guard,
                               bool guarded) {
    const std::string path = Context::current().get<FileUtils>().getWritablePath() + fileName;
    Engine* engine = Engine::tryCurrent();
    // The scene is looked up after the draw, not at the request, so a scene change in between
    // decides what is captured.
    Scene* scene = engine ? engine->director().getRunningScene() : nullptr;
    if (!scene) {
        log("ScreenCapture: no running scene");
        deliver(std::move(callback), false, path, guard, guarded);
        return;
    }
    int w = 0, h = 0;
    const std::vector<std::uint8_t> rgba = sceneRgba(scene, w, h);
    // Empty pixels stop the expression before the write, so no file is attempted.
    const bool ok = !rgba.empty() && PngWriter::write(path, rgba, w, h);
    if (!ok) log("ScreenCapture: could not write %s", path.c_str());
    deliver(std::move(callback), ok, path, guard, guarded);
}

std::vector<std::uint8_t> ScreenCapture::sceneRgba(Scene* scene, int& width, int& height) {
    // The offscreen target already holds this frame; anything else (a window,
    // whose back buffer is gone after presenting, or no renderer) is drawn
    // again in software.
    Engine* engine = Engine::tryCurrent();
    auto* drawn = engine ? dynamic_cast<SdlRenderer*>(engine->getRenderer()) : nullptr;
    // The drawn frame is reused only at exactly the capture size, 480 by 800; an offscreen target
    // of another size leads to a software redraw.
    if (drawn && drawn->isOffscreen() && drawn->pixelWidth() == static_cast<int>(kCaptureSize.width) &&
        drawn->pixelHeight() == static_cast<int>(kCaptureSize.height)) {
        width = drawn->pixelWidth();
        height = drawn->pixelHeight();
        return drawn->readPixels();
    }
    return softwareRgba(scene, width, height);
}

std::vector<std::uint8_t> ScreenCapture::softwareRgba(Scene* scene, int& width, int& height) {
    // Created on first use and kept for later captures. If creation fails, the result is empty,
    // width and height stay untouched, and the next call tries again.
    if (!m_software) m_software = SdlRenderer::createOffscreen(kCaptureSize);
    if (!m_software) return {};
    m_software->renderFrame(scene);
    width = m_software->pixelWidth();
    height = m_software->pixelHeight();
    return m_software->readPixels();
}

bool ScreenCapture::writeScenePng(Scene* scene, const std::string& path) {
    if (!scene) {
        log("ScreenCapture: no scene to write");
        return false;
    }
    int w = 0, h = 0;
    // The scene passed in need not be the one on screen, so it is drawn here rather than read from
    // the engine's renderer.
    const std::vector<std::uint8_t> rgba = softwareRgba(scene, w, h);
    return !rgba.empty() && PngWriter::write(path, rgba, w, h);
}

} // namespace eng
