#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/app/Engine.h"
#include "eng/base/Types.h"

// Opaque SDL types: the host hands its renderer over without this header
// pulling SDL in.
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Scene;

// Draws the running scene with SDL2: into a window's renderer, scaled from
// the design size to the output under the exact-fit policy, or with the
// software renderer into an offscreen surface of the design size (headless
// runs, captures, benchmarks, tests). Each frame the scene is first turned
// into a list of draw calls; a window frame whose list equals the one last
// presented is neither painted nor presented, since the window still shows
// it. Main thread only.
class SdlRenderer : public FrameRenderer {
public:
    // Software renderer on its own surface; nullptr (logged) when SDL fails.
    static std::unique_ptr<SdlRenderer> createOffscreen(Size designSize = {480.f, 800.f});
    // Draws through `renderer`, which the host owns and keeps alive for the
    // lifetime of this object; a frame is presented when it differs from the
    // last one presented.
    static std::unique_ptr<SdlRenderer> createForRenderer(SDL_Renderer* renderer,
                                                          Size designSize = {480.f, 800.f});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void renderFrame(Scene* scene) override;

    // The window lost what it showed (exposed, resized, device reset): the
    // next frame is presented even when it did not change.
    void invalidate() { m_mustPresent = true; }
    // Frames painted and presented (or flushed, offscreen), and window frames
    // left out because nothing changed.
    std::uint64_t presentedFrames() const { return m_presented; }
    std::uint64_t skippedFrames() const { return m_skipped; }

    bool isOffscreen() const { return m_surface != nullptr; }
    Size getDesignSize() const { return m_designSize; }
    SDL_Renderer* getSdlRenderer() const { return m_renderer; }
    // Filled before every frame (opaque black by default).
    void setClearColor(Color4B color) { m_clearColor = color; }

    // --- offscreen only (an empty result otherwise)
    // The colour at a design point (origin bottom-left, y up).
    Color4B pixelAt(Vec2 designPoint) const;
    // The surface as RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Uploaded textures held for this renderer (for tests of the cache).
    std::size_t cachedTextureCount() const;
    // Drops the uploads whose engine texture is gone.
    void purgeTextures();

    struct Impl;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Size designSize);

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr; // owned when offscreen
    Size m_designSize;
    Color4B m_clearColor{0, 0, 0, 255};
    bool m_mustPresent = true;
    std::uint64_t m_presented = 0;
    std::uint64_t m_skipped = 0;
    std::unique_ptr<Impl> m_impl;
};

} // namespace eng
