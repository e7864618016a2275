/*
 * Walks a scene tree into a draw list and paints that list with SDL, either onto an offscreen
 * surface it owns or through a renderer it was handed. In renderFrame the uploads are purged, the
 * list is reset and filled by collect and visit, and painting is skipped when a window would show
 * the same thing again. Whether m_surface is set decides who destroys the renderer, whether a
 * frame is flushed or presented, and whether pixels can be read back.
 */
#include "eng/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "SdlRendererImpl.h"
#include "eng/base/Log.h"
#include "eng/scene/Scene.h"

namespace eng {

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Size designSize) {
    // The rounded size is what gets checked, so a width of 0.4 becomes 0 and is refused. A width
    // of 480.5 gives 481 pixels while the design size stays 480.5; the stretch in collect absorbs
    // the difference.
    const int w = static_cast<int>(std::lround(designSize.width));
    const int h = static_cast<int>(std::lround(designSize.height));
    if (w <= 0 || h <= 0) {
        log("SdlRenderer: bad size %dx%d", w, h);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, render::TextureUploads::kFormat);
    if (!surface) {
        log("SdlRenderer: no surface: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderer: no software renderer: %s", SDL_GetError());
        // The software renderer only draws into the surface and does not own it, so it has to be
        // freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, designSize));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForRenderer(SDL_Renderer* renderer, Size designSize) {
    if (!renderer || designSize.width <= 0.f || designSize.height <= 0.f) {
        log("SdlRenderer: no renderer given");
        return nullptr;
    }
    // The null surface marks the renderer as borrowed: the destructor leaves it alone, and the
    // pixel getters have nothing to read.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, designSize));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Size designSize)
    : m_renderer(renderer), m_surface(surface), m_designSize(designSize),
      m_impl(std::make_unique<Impl>(renderer)) {}

SdlRenderer::~SdlRenderer() {
    m_impl.reset(); // the uploads go before their renderer
    // Only a renderer made by createOffscreen is destroyed. It draws into the surface, so it goes
    // first.
    if (m_surface) {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
}

int SdlRenderer::pixelWidth() const { return m_surface ? m_surface->w : 0; }
int SdlRenderer::pixelHeight() const { return m_surface ? m_surface->h : 0; }

void SdlRenderer::renderFrame(Scene* scene) {
    int w = 0, h = 0;
    if (m_surface) {
        w = m_surface->w;
        h = m_surface->h;
    } else if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) {
        log("SdlRenderer: %s", SDL_GetError());
        return;
    }
    m_impl->uploads.purge();
    m_impl->list.reset(w, h, m_clearColor);
    if (scene) m_impl->collect(scene, m_designSize);
    // A window keeps showing what was presented last; the offscreen surface is
    // read back by whoever asked for the frame, so it is always painted.
    if (!m_surface && !m_mustPresent && m_impl->list == m_impl->painted) {
        ++m_skipped;
        return;
    }
    m_impl->paint(m_impl->list);
    // Swapping avoids a copy; the older list lands in `list` and is reset at the start of the next
    // frame.
    m_impl->painted.swap(m_impl->list);
    m_mustPresent = false;
    ++m_presented;
    // SDL may queue draw calls, so without the flush the surface could still lack them when
    // pixelAt or readPixels looks at its memory.
    if (m_surface)
        SDL_RenderFlush(m_renderer);
    else
        SDL_RenderPresent(m_renderer);
}

Color4B SdlRenderer::pixelAt(Vec2 p) const {
    if (!m_surface) return {0, 0, 0, 0};
    // Floor, not a cast alone: -0.5 must become -1 and be rejected below, where truncation would
    // give column 0. Design y points up and rows run down, so on an 800 pixel high surface yUp 0
    // is row 799.
    const int x = static_cast<int>(std::floor(p.x * static_cast<float>(m_surface->w) / m_designSize.width));
    const int yUp =
        static_cast<int>(std::floor(p.y * static_cast<float>(m_surface->h) / m_designSize.height));
    const int y = m_surface->h - 1 - yUp;
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {0, 0, 0, 0};
    // Rows are found by pitch, which may be larger than the width times 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, sizeof value);
    Color4B c;
    SDL_GetRGBA(value, m_surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::vector<std::uint8_t> SdlRenderer::readPixels() const {
    std::vector<std::uint8_t> out;
    if (!m_surface) return out;
    // The result is tightly packed RGBA, top row first, with no padding between rows. An empty
    // vector means there is no surface or the conversion failed.
    out.resize(static_cast<std::size_t>(m_surface->w) * static_cast<std::size_t>(m_surface->h) * 4);
    if (SDL_ConvertPixels(m_surface->w, m_surface->h, m_surface->format->format, m_surface->pixels,
                          m_surface->pitch, SDL_PIXELFORMAT_RGBA32, out.data(), m_surface->w * 4) != 0) {
        log("SdlRenderer: cannot read the pixels: %s", SDL_GetError());
        out.clear();
    }
    return out;
}

std::size_t SdlRenderer::cachedTextureCount() const { return m_impl->uploads.size(); }

void SdlRenderer::purgeTextures() { m_impl->uploads.purge(); }

// --- traversal

void SdlRenderer::Impl::collect(Node* root, Size designSize) {
    // Exact fit: each axis stretched to the output; y flipped (design y is up).
    const float sx = static_cast<float>(list.outWidth()) / designSize.width;
    const float sy = static_cast<float>(list.outHeight()) / designSize.height;
    // With a 480x800 design on a 960x1600 output both scales are 2: design (0, 0) lands on pixel
    // (0, 1600) and (0, 800) on (0, 0).
    designToPixels = AffineTransform{sx, 0.f, 0.f, -sy, 0.f, static_cast<float>(list.outHeight())};
    clips.clear();
    visit(*root, designToPixels, 255);
}

void SdlRenderer::Impl::visit(Node& node, const AffineTransform& parentToPixels,
                              std::uint8_t inheritedOpacity) {
    if (!node.isVisible()) return;
    const AffineTransform toPixels = parentToPixels * node.getNodeToParentTransform();
    // Computed in int, so the product cannot overflow: 128 under an inherited 128 gives 16384 /
    // 255 = 64.
    const auto opacity = static_cast<std::uint8_t>(node.getOpacity() * inheritedOpacity / 255);
    // With cascading off the children restart at 255, which drops the opacity of the ancestors as
    // well as that of this node.
    const std::uint8_t forChildren = node.isCascadeOpacityEnabled() ? opacity : std::uint8_t{255};

    const bool clipped = node.isClippingToBounds();
    // A failed pushClip leaves the stack as it was, so returning without popClip keeps the two
    // balanced.
    if (clipped && !pushClip(node, toPixels)) return; // nothing of it can show

    // This refers to the node's own sorted vector, so nothing called during the walk may add or
    // remove its children. Being sorted, it needs one index for both loops: negative z before the
    // node's content, the rest after.
    const std::vector<Node*>& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(*children[i], toPixels, forChildren);
    drawContent(node, toPixels, opacity);
    for (; i < children.size(); ++i) visit(*children[i], toPixels, forChildren);

    if (clipped) popClip();
}

bool SdlRenderer::Impl::pushClip(const Node& node, const AffineTransform& toPixels) {
    const Size s = node.getContentSize();
    const Rect box = toPixels.applyToRect(Rect(0.f, 0.f, s.width, s.height));
    SDL_Rect r{static_cast<int>(std::lround(box.getMinX())), static_cast<int>(std::lround(box.getMinY())), 0,
               0};
    // Both edges are rounded and the size is taken from them, so boxes that touch share a pixel
    // edge with no gap or overlap. Edges at 10.4 and 20.6 give x 10 and width 11.
    r.w = static_cast<int>(std::lround(box.getMaxX())) - r.x;
    r.h = static_cast<int>(std::lround(box.getMaxY())) - r.y;
    // The top of the stack is already cut by all the clips around it, so intersecting with that
    // one is enough.
    if (!clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&r, &clips.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    if (r.w <= 0 || r.h <= 0) return false;
    clips.push_back(r);
    addClip(&clips.back());
    return true;
}

void SdlRenderer::Impl::popClip() {
    clips.pop_back();
    // Puts the enclosing clip back in force, or lifts clipping when none is left.
    addClip(clips.empty() ? nullptr : &clips.back());
}

} // namespace eng
