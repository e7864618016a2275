/*
 * Describes a region of a texture together with how it was trimmed and turned, refusing a missing
 * texture or a negative size at init.
 */
#include "eng/media/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, Rect rect) {
    return create(texture, rect, false, Vec2(), rect.size);
}

bool SpriteFrame::init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture || rect.size.width < 0 || rect.size.height < 0) return false;
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    // A sheet that gives no source size stands for an untrimmed frame.
    m_originalSize = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return true;
}

Rect SpriteFrame::getRectInTexture() const {
    // m_rect keeps the upright size, but a turned frame lies on its side in the texture: 30 x 50
    // at (10, 20) covers 50 x 30 from the same origin.
    if (!m_rotated) return m_rect;
    return Rect(m_rect.origin, Size(m_rect.size.height, m_rect.size.width));
}

} // namespace eng
