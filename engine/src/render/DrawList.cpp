/*
 * Compares frames of draw commands exactly, down to float equality, and swaps or refills them
 * without giving up the command storage.
 */
#include "DrawList.h"

#include <utility>

namespace eng::render {
namespace {
bool sameRect(const SDL_Rect& x, const SDL_Rect& y) {
    return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
}

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool sameImage(const QuadImage& x, const QuadImage& y) {
    return x.texture == y.texture && sameRect(x.source, y.source) && x.flipX == y.flipX &&
           x.flipY == y.flipY && x.rotated == y.rotated && x.opaque == y.opaque;
}
} // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    if (kind != o.kind) return false;
    // For a clip only the rectangle counts; the remaining fields are not looked at.
    if (kind == Kind::Clip) return sameRect(clip, o.clip);
    // A fill leaves image, textureId and generation at their defaults, so they compare equal and
    // its geometry, colour and blend decide.
    return sameImage(image, o.image) && textureId == o.textureId && generation == o.generation &&
           sameTransform(toPixels, o.toPixels) && local == o.local && color == o.color && blend == o.blend;
}

void DrawList::reset(int outWidth, int outHeight, Color4B clearColor) {
    m_commands.clear(); // keeps the capacity: a frame is about as long as the last
    m_outWidth = outWidth;
    m_outHeight = outHeight;
    m_clearColor = clearColor;
}

bool DrawList::operator==(const DrawList& o) const {
    // The vector comparison is ordered: the same commands in another sequence make a different
    // frame, as overlapping pieces would cover each other differently.
    return m_outWidth == o.m_outWidth && m_outHeight == o.m_outHeight && m_clearColor == o.m_clearColor &&
           m_commands == o.m_commands;
}

void DrawList::swap(DrawList& o) noexcept {
    m_commands.swap(o.m_commands);
    std::swap(m_outWidth, o.m_outWidth);
    std::swap(m_outHeight, o.m_outHeight);
    std::swap(m_clearColor, o.m_clearColor);
}

} // namespace eng::render
