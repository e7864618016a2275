#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"

namespace eng {

class Scene;
class SdlRenderer;

// Captures the running scene, as drawn at the end of the current frame, into
// a PNG of the design size (480 x 800) in the writable folder. Works with a
// window, offscreen, and with no renderer at all (it then draws the scene in
// software itself).
class ScreenCapture : public Service {
public:
    using Callback = std::function<void(bool ok, const std::string& fullPath)>;

    static std::unique_ptr<ScreenCapture> createDefault();
    ScreenCapture();
    ~ScreenCapture() override;

    // Asks for a capture after the next frame is drawn. `fileName` must be a
    // plain leaf name (FileUtils::isSafeLeafName). The callback runs once, on
    // the main thread, from the main-thread queue: (true, full path) when the
    // file is written, (false, path or "") otherwise. With a `guard`, the
    // callback is dropped (logged) when that object is gone by then.
    static void captureScreen(Callback callback, const std::string& fileName, Ref* guard = nullptr);
    void capture(Callback callback, const std::string& fileName, Ref* guard = nullptr);

    // Draws `scene` now into a design-size picture and writes it as a PNG at
    // `path` (used as given). False, logged, on failure.
    bool writeScenePng(Scene* scene, const std::string& path);

private:
    void captureNow(const std::string& fileName, Callback callback, WeakRef<Ref> guard, bool guarded);
    std::vector<std::uint8_t> sceneRgba(Scene* scene, int& width, int& height);
    std::vector<std::uint8_t> softwareRgba(Scene* scene, int& width, int& height);

    // Lazily made software renderer for captures without an offscreen one.
    std::unique_ptr<SdlRenderer> m_software;
};

} // namespace eng
