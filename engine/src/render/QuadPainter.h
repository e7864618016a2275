#pragma once

#include <SDL.h>

#include "eng/base/AffineTransform.h"
#include "eng/base/Types.h"

namespace eng::render {

// How a texture region is laid on a quad.
struct QuadImage {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{}; // texture pixels, y down
    bool flipX = false;
    bool flipY = false;
    // The region is stored turned 90 degrees clockwise in the texture.
    bool rotated = false;
    // Every pixel of the texture is opaque.
    bool opaque = false;
};

// Draws rectangles of node space through a node-to-pixel transform. Quads that
// stay axis-aligned go through the renderer's copy and fill calls (fast in
// software); rotated or skewed ones through triangle geometry.
class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // `local` is in node space (y up); the image's top row lands at its top.
    // The colour modulates the texture.
    void drawImage(const QuadImage& image, const AffineTransform& toPixels, const Rect& local, Color4B color,
                   SDL_BlendMode blend);
    void fill(const AffineTransform& toPixels, const Rect& local, Color4B color, SDL_BlendMode blend);

    static bool isAxisAligned(const AffineTransform& t);

private:
    SDL_Renderer* m_renderer;
};

} // namespace eng::render
