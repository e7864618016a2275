#include "QuadPainter.h"

#include <cmath>
#include <utility>

namespace eng::render {
namespace {
constexpr float kEpsilon = 1e-4f;
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

// Corners in the order top-left, top-right, bottom-left, bottom-right of the
// picture as shown.
struct Corners {
    SDL_FPoint p[4];
};

// Edges rounded to whole pixels: the renderer's copy and fill calls cut a
// fractional position and size apart, which opens one-pixel seams between
// pieces that meet at a fractional edge (nine-slice parts, rows of a list).
SDL_FRect pixelRect(const AffineTransform& t, const Rect& local) {
    const Vec2 a = t.apply({local.getMinX(), local.getMaxY()});
    const Vec2 b = t.apply({local.getMaxX(), local.getMinY()});
    const float x0 = std::round(std::fmin(a.x, b.x)), x1 = std::round(std::fmax(a.x, b.x));
    const float y0 = std::round(std::fmin(a.y, b.y)), y1 = std::round(std::fmax(a.y, b.y));
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

void drawGeometry(SDL_Renderer* r, SDL_Texture* texture, const AffineTransform& t, const Rect& local,
                  Color4B c, const Corners& uv) {
    const Vec2 pos[4] = {
        t.apply({local.getMinX(), local.getMaxY()}), t.apply({local.getMaxX(), local.getMaxY()}),
        t.apply({local.getMinX(), local.getMinY()}), t.apply({local.getMaxX(), local.getMinY()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{SDL_FPoint{pos[i].x, pos[i].y}, SDL_Color{c.r, c.g, c.b, c.a}, uv.p[i]};
    SDL_RenderGeometry(r, texture, v, 4, kQuadIndices, 6);
}

Corners textureCorners(const QuadImage& img, int tw, int th) {
    const auto fw = static_cast<float>(tw), fh = static_cast<float>(th);
    const float u0 = static_cast<float>(img.source.x) / fw,
                u1 = static_cast<float>(img.source.x + img.source.w) / fw;
    const float v0 = static_cast<float>(img.source.y) / fh,
                v1 = static_cast<float>(img.source.y + img.source.h) / fh;
    Corners c;
    if (img.rotated) // turned clockwise: the picture's top edge is the region's right edge
        c = {{{u1, v0}, {u1, v1}, {u0, v0}, {u0, v1}}};
    else
        c = {{{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}}};
    if (img.flipX) {
        std::swap(c.p[0], c.p[1]);
        std::swap(c.p[2], c.p[3]);
    }
    if (img.flipY) {
        std::swap(c.p[0], c.p[2]);
        std::swap(c.p[1], c.p[3]);
    }
    return c;
}
} // namespace

bool QuadPainter::isAxisAligned(const AffineTransform& t) {
    return std::fabs(t.b) < kEpsilon && std::fabs(t.c) < kEpsilon;
}

void QuadPainter::drawImage(const QuadImage& img, const AffineTransform& t, const Rect& local, Color4B c,
                            SDL_BlendMode blend) {
    if (!img.texture || c.a == 0 || img.source.w <= 0 || img.source.h <= 0) return;
    if (!img.rotated && isAxisAligned(t)) {
        // Blending an opaque picture changes nothing and costs a lot in software.
        SDL_SetTextureBlendMode(img.texture, blend == SDL_BLENDMODE_BLEND && img.opaque && c.a == 255
                                                 ? SDL_BLENDMODE_NONE
                                                 : blend);
        SDL_SetTextureColorMod(img.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(img.texture, c.a);
        const SDL_FRect dst = pixelRect(t, local);
        if (dst.w <= 0.f || dst.h <= 0.f) return;
        // Node y is up and screen y down, so a plain node has d < 0.
        const bool flipX = img.flipX != (t.a < 0.f);
        const bool flipY = img.flipY != (t.d > 0.f);
        if (!flipX && !flipY) {
            SDL_RenderCopyF(m_renderer, img.texture, &img.source, &dst);
        } else {
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(m_renderer, img.texture, &img.source, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    SDL_SetTextureBlendMode(img.texture, blend);
    // Geometry takes its colour from the vertices only.
    SDL_SetTextureColorMod(img.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(img.texture, 255);
    int tw = 0, th = 0;
    if (SDL_QueryTexture(img.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    drawGeometry(m_renderer, img.texture, t, local, c, textureCorners(img, tw, th));
}

void QuadPainter::fill(const AffineTransform& t, const Rect& local, Color4B c, SDL_BlendMode blend) {
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    if (isAxisAligned(t)) {
        const SDL_FRect dst = pixelRect(t, local);
        if (dst.w <= 0.f || dst.h <= 0.f) return;
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &dst);
        return;
    }
    drawGeometry(m_renderer, nullptr, t, local, c, Corners{});
}

} // namespace eng::render
