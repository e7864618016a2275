// What each kind of node shows, as commands of the frame's draw list. The
// scene model knows nothing of this: the renderer recognises the node kinds it
// can draw and skips the rest.
#include <cmath>

#include "SdlRendererImpl.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Label.h"
#include "eng/media/Scale9Sprite.h"
#include "eng/media/Sprite.h"
#include "eng/media/Texture.h"
#include "eng/scene/Layer.h"

namespace eng {
namespace {
using render::QuadImage;

// Rounds the edges and derives the size from them, so regions that share an edge still share it
// afterwards. Edges at 0.4 and 1.6 give x = 0 and w = 2, where rounding the width of 1.2 by itself
// would give 1.
SDL_Rect pixels(const Rect& r) {
    const int x = static_cast<int>(std::lround(r.getMinX())), y = static_cast<int>(std::lround(r.getMinY()));
    return SDL_Rect{x, y, static_cast<int>(std::lround(r.getMaxX())) - x,
                    static_cast<int>(std::lround(r.getMaxY())) - y};
}

// The clamp comes before the conversion, so a colour that overshoots 1 stays at `by` instead of
// wrapping round in eight bits. For example, 0.5 of 128 gives 64 and 1.7 of 128 gives 128.
std::uint8_t scaled(float unit, std::uint8_t by) {
    return static_cast<std::uint8_t>(
        std::lround(std::fmin(std::fmax(unit, 0.f), 1.f) * static_cast<float>(by)));
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

QuadImage wholeImage(render::TextureUploads::Upload up, const Texture& source) {
    QuadImage image{up.texture, SDL_Rect{0, 0, source.getWidth(), source.getHeight()}};
    image.opaque = up.opaque;
    return image;
}
} // namespace

// The first kind that matches draws the node and returns; a node of no listed kind adds nothing.
// The casts also match derived classes, so a kind that derives from another listed here has to be
// tested before its base. Opacity comes from the caller and replaces any alpha of the node's own
// colour.
void SdlRenderer::Impl::drawContent(Node& node, const AffineTransform& toPixels, std::uint8_t opacity) {
    const Color4B tint(node.getColor(), opacity);
    const Size size = node.getContentSize();

    if (dynamic_cast<LayerColor*>(&node)) {
        addFill(toPixels, Rect(0.f, 0.f, size.width, size.height), tint, SDL_BLENDMODE_BLEND);
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        Texture* texture = sprite->getTexture();
        const auto up = texture ? uploads.get(*texture) : render::TextureUploads::Upload{};
        // Without an uploaded texture the sprite adds no command, and its frame is not touched.
        if (!up.texture) return;
        SpriteFrame* frame = sprite->getSpriteFrame();
        const QuadImage image{up.texture,           pixels(frame->getRectInTexture()),
                              sprite->isFlippedX(), sprite->isFlippedY(),
                              frame->isRotated(),   up.opaque};
        // With a content width of 100 and a quad from x = 10 to 70, flipX moves the origin to 100
        // - 70 = 30: the 10 units trimmed on the left and the 30 on the right change sides.
        Rect quad = sprite->getQuadRect();
        // A trimmed frame's quad mirrors inside the content box too.
        if (image.flipX) quad.origin.x = size.width - quad.getMaxX();
        if (image.flipY) quad.origin.y = size.height - quad.getMaxY();
        addImage(image, *texture, toPixels, quad, tint, sdlBlend(sprite->getBlendMode()));
        return;
    }
    if (auto* label = dynamic_cast<Label*>(&node)) {
        // The shadow is added first so that the glyphs cover it. It is modulated with white,
        // keeping its texture's own colours and following only the opacity, while the glyphs take
        // the node's full tint.
        if (Texture* shadow = label->getShadowTexture()) {
            if (const auto up = uploads.get(*shadow); up.texture)
                addImage(wholeImage(up, *shadow), *shadow, toPixels, label->getShadowRect(),
                         {255, 255, 255, opacity}, SDL_BLENDMODE_BLEND);
        }
        if (Texture* glyphs = label->getRenderTexture()) {
            if (const auto up = uploads.get(*glyphs); up.texture)
                addImage(wholeImage(up, *glyphs), *glyphs, toPixels, Rect(0.f, 0.f, size.width, size.height),
                         tint, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(&node)) {
        Texture* texture = nine->getTexture();
        const auto up = texture ? uploads.get(*texture) : render::TextureUploads::Upload{};
        if (!up.texture) return;
        for (const Scale9Slice& slice : nine->getSlices()) {
            // Slices without area in the texture or on the node show nothing, so they are kept out
            // of the list.
            if (slice.source.size.width <= 0.f || slice.source.size.height <= 0.f ||
                slice.dest.size.width <= 0.f || slice.dest.size.height <= 0.f)
                continue;
            QuadImage image{up.texture, pixels(slice.source)};
            image.opaque = up.opaque;
            addImage(image, *texture, toPixels, slice.dest, tint, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    if (auto* ps = dynamic_cast<ParticleSystem*>(&node)) {
        drawParticles(*ps, toPixels, tint);
        return;
    }
}

void SdlRenderer::Impl::drawParticles(ParticleSystem& ps, const AffineTransform& toPixels, Color4B tint) {
    if (ps.getParticleCount() == 0) return;
    const SDL_BlendMode blend = ps.isBlendAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    Texture* texture = ps.getTexture();
    const auto up = texture ? uploads.get(*texture) : render::TextureUploads::Upload{};
    // If there is no uploaded texture the image stays empty, and each particle is drawn below as a
    // plain coloured square.
    const QuadImage image = up.texture ? wholeImage(up, *texture) : QuadImage{};
    const bool free = ps.getPositionType() == ParticleSystem::PositionType::Free;
    // Sizes follow the emitter's scale on screen.
    const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    for (const Particle& p : ps.getParticles()) {
        // Free particles are placed from their own origin through designToPixels, so moving the
        // emitter does not drag them along. Others go through the node's current transform and
        // follow it.
        const Vec2 centre = free ? designToPixels.apply(p.origin + p.pos) : toPixels.apply(p.pos);
        // With a = 2, d = -2 and no skew the determinant is -4 and the scale 2, so a particle of
        // size 10 gets half = 10 and covers 20 pixels.
        const float half = p.size * scale / 2.f;
        if (half <= 0.f) continue;
        // Particle colours are unit floats and the tint is in bytes. The tint's alpha is the
        // node's opacity, so fading the emitter fades its particles too.
        const Color4B c{scaled(p.color.r, tint.r), scaled(p.color.g, tint.g), scaled(p.color.b, tint.b),
                        scaled(p.color.a, tint.a)};
        // Pixel space, y down: the square around the centre.
        const AffineTransform at{1.f, 0.f, 0.f, -1.f, centre.x, centre.y};
        // The painter takes quads with y up, hence the -1 in `at`: the edge at +half lands at
        // centre.y - half, which keeps the picture upright. The emitter's rotation is left out, so
        // the squares stay axis-aligned.
        const Rect quad(-half, -half, 2.f * half, 2.f * half);
        // image.texture is set only when `texture` is not null, so the dereference holds.
        if (image.texture)
            addImage(image, *texture, at, quad, c, blend);
        else
            addFill(at, quad, c, blend);
    }
}

void SdlRenderer::Impl::addImage(const QuadImage& image, const Texture& source,
                                 const AffineTransform& toPixels, const Rect& local, Color4B color,
                                 SDL_BlendMode blend) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::Image;
    c.image = image;
    // Painting does not read the id or the generation. They are recorded for the comparison of
    // frames, which would otherwise miss new pixels behind an unchanged SDL texture.
    c.textureId = source.getId();
    c.generation = source.getGeneration();
    c.toPixels = toPixels;
    c.local = local;
    c.color = color;
    c.blend = blend;
    list.add(c);
}

void SdlRenderer::Impl::addFill(const AffineTransform& toPixels, const Rect& local, Color4B color,
                                SDL_BlendMode blend) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::Fill;
    c.toPixels = toPixels;
    c.local = local;
    c.color = color;
    c.blend = blend;
    list.add(c);
}

// Null leaves the command's rectangle at zero size, which paint() turns into no clip at all. An
// empty rectangle passed in has the same effect.
void SdlRenderer::Impl::addClip(const SDL_Rect* clip) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::Clip;
    if (clip) c.clip = *clip;
    list.add(c);
}

void SdlRenderer::Impl::paint(const render::DrawList& frame) {
    // Starts without a clip, so one left on the renderer earlier cannot cut the first commands.
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    const Color4B clear = frame.clearColor();
    SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl);
    // Commands run in list order: later ones paint over earlier ones, and a clip holds until the
    // next Clip command.
    for (const render::DrawCommand& c : frame.commands()) {
        switch (c.kind) {
        case render::DrawCommand::Kind::Image:
            painter.drawImage(c.image, c.toPixels, c.local, c.color, c.blend);
            break;
        case render::DrawCommand::Kind::Fill:
            painter.fill(c.toPixels, c.local, c.color, c.blend);
            break;
        case render::DrawCommand::Kind::Clip:
            SDL_RenderSetClipRect(sdl, c.clip.w > 0 && c.clip.h > 0 ? &c.clip : nullptr);
            break;
        }
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

} // namespace eng
