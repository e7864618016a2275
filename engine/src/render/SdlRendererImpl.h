#pragma once

#include <SDL.h>

#include <vector>

#include "DrawList.h"
#include "QuadPainter.h"
#include "TextureUploads.h"
#include "eng/render/SdlRenderer.h"

namespace eng {

class Node;
class ParticleSystem;
class Texture;

// What drawing one frame needs: the painter, the uploads of this renderer,
// the clip rectangles in force while the scene is walked, the draw list being
// built and the one last painted.
struct SdlRenderer::Impl {
    explicit Impl(SDL_Renderer* renderer) : sdl(renderer), painter(renderer), uploads(renderer) {}

    // Walks the scene into `list`.
    void collect(Node* root, Size designSize);
    void visit(Node& node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity);
    // Adds what this node itself shows (not its children).
    void drawContent(Node& node, const AffineTransform& toPixels, std::uint8_t opacity);
    void drawParticles(ParticleSystem& ps, const AffineTransform& toPixels, Color4B tint);

    void addImage(const render::QuadImage& image, const Texture& source, const AffineTransform& toPixels,
                  const Rect& local, Color4B color, SDL_BlendMode blend);
    void addFill(const AffineTransform& toPixels, const Rect& local, Color4B color, SDL_BlendMode blend);
    void addClip(const SDL_Rect* clip);

    bool pushClip(const Node& node, const AffineTransform& toPixels);
    void popClip();

    // Clears the target and runs every command of `frame`.
    void paint(const render::DrawList& frame);

    SDL_Renderer* sdl;
    render::QuadPainter painter;
    render::TextureUploads uploads;
    AffineTransform designToPixels;
    std::vector<SDL_Rect> clips;
    render::DrawList list;
    render::DrawList painted;
};

} // namespace eng
