#pragma once

#include <SDL.h>

#include <vector>

#include "QuadPainter.h"
#include "TextureUploads.h"
#include "eng/render/SdlRenderer.h"

namespace eng {

class Node;
class ParticleSystem;

// What drawing one frame needs: the painter, the uploads of this renderer and
// the clip rectangles in force.
struct SdlRenderer::Impl {
    explicit Impl(SDL_Renderer* renderer) : sdl(renderer), painter(renderer), uploads(renderer) {}

    void drawScene(Node* root, int outWidth, int outHeight, Size designSize);
    void visit(Node& node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity);
    // Draws what this node itself shows (not its children).
    void drawContent(Node& node, const AffineTransform& toPixels, std::uint8_t opacity);

    void drawParticles(ParticleSystem& ps, const AffineTransform& toPixels, Color4B tint);

    bool pushClip(const Node& node, const AffineTransform& toPixels);
    void popClip();

    SDL_Renderer* sdl;
    render::QuadPainter painter;
    render::TextureUploads uploads;
    AffineTransform designToPixels;
    std::vector<SDL_Rect> clips;
};

} // namespace eng
