/*
 * Cuts one sprite frame into a three by three grid and works out where each piece lands for the
 * node's size, so that corners keep their size while edges and centre stretch. Both factories end
 * in initWithSpriteFrame, which stores the frame, takes its size as the node's and computes the
 * slices. The setters for size and insets recompute the same nine slices from m_frame, m_capInsets
 * and the content size.
 */
#include "eng/media/Scale9Sprite.h"

#include <algorithm>

#include "eng/base/Log.h"
#include "eng/media/TextureCache.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect capInsets) {
    auto* sprite = createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithFile(file, capInsets); });
    if (!sprite) log("Scale9Sprite: cannot create from %s", file.c_str());
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

bool Scale9Sprite::initWithFile(const std::string& file, Rect capInsets) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithSpriteFrame(SpriteFrame::createWithTexture(texture), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    if (!Node::init() || !frame) return false;
    if (frame->isRotated()) {
        // Slicing a turned region would need turned pieces; no sheet of ours has one.
        log("Scale9Sprite: rotated frame %s is not supported", frame->getName().c_str());
        return false;
    }
    m_frame = frame;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_capInsets = capInsets;
    // The qualified call skips this class's own setContentSize, so the slices are computed once,
    // below. m_frame must be set by now, as getOriginalSize reads it.
    Node::setContentSize(getOriginalSize());
    updateSlices();
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return m_frame ? m_frame->getRect().size : Size(); }

void Scale9Sprite::setCapInsets(Rect capInsets) {
    m_capInsets = capInsets;
    updateSlices();
}

void Scale9Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    updateSlices();
}

void Scale9Sprite::updateSlices() {
    if (!m_frame) return;
    const Rect frame = m_frame->getRect();
    const float w = frame.size.width, h = frame.size.height;
    Rect centre = m_capInsets;
    // Insets without area select the middle third: a 90 x 60 image gets a centre of (30, 20, 30,
    // 20).
    if (centre.size.width <= 0 || centre.size.height <= 0) centre = Rect(w / 3, h / 3, w / 3, h / 3);
    // Keep the centre inside the image.
    const float cx = std::clamp(centre.origin.x, 0.f, w), cy = std::clamp(centre.origin.y, 0.f, h);
    // The size is limited to what lies beyond the clamped origin, so no cap turns negative. With w
    // = 90, an inset at x 60 that is 50 wide is cut to 30 and leaves no right cap.
    const float cw = std::clamp(centre.size.width, 0.f, w - cx),
                ch = std::clamp(centre.size.height, 0.f, h - cy);

    const float srcX[4] = {frame.origin.x, frame.origin.x + cx, frame.origin.x + cx + cw, frame.origin.x + w};
    const float srcY[4] = {frame.origin.y, frame.origin.y + cy, frame.origin.y + cy + ch, frame.origin.y + h};

    // Corners keep their size unless the target is smaller than both caps.
    const Size target = getContentSize();
    float left = cx, right = w - cx - cw, top = cy, bottom = h - cy - ch;
    // Both caps shrink by one factor: 30 + 30 on a target 40 wide gives k = 2/3, so each becomes
    // 20 and the middle column is empty. The second test keeps the divisor above zero.
    if (left + right > target.width && left + right > 0) {
        const float k = target.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > target.height && top + bottom > 0) {
        const float k = target.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float dstX[4] = {0, left, target.width - right, target.width};
    // Rows from the top; node space has y up.
    const float dstY[4] = {target.height, target.height - top, bottom, 0};

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // dstY falls as row rises, so the lower edge of a row is dstY[row + 1]. For a target
            // 100 high with caps of 20, dstY is 100, 80, 20, 0 and the top row starts at y 80.
            Scale9Slice& s = m_slices[static_cast<std::size_t>(row * 3 + col)];
            s.source = Rect(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            s.dest = Rect(dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
        }
    }
}

} // namespace eng
