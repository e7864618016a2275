#pragma once

#include <string>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Texture.h"

namespace eng {

// A region of a texture shown by a sprite. `rect` is in texture pixels
// (top-left origin) with the frame's upright size; when `rotated` the region
// is stored turned 90 degrees clockwise in the texture, so it covers
// rect.size.height x rect.size.width pixels there. Sheets may trim the
// transparent border: the frame then stands for an image of `originalSize`,
// and `offset` is how far the trimmed centre lies from the original centre
// (x right, y up).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);
    // The whole texture, or a plain region of it.
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithTexture(Texture* texture, Rect rect);
    bool init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return m_texture.get(); }
    Rect getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Vec2 getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }
    // The pixels the region covers in the texture (width and height swapped
    // when rotated).
    Rect getRectInTexture() const;
    // The name it was registered under in the frame cache (empty otherwise).
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

} // namespace eng
