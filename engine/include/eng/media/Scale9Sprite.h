#pragma once

#include <array>
#include <string>

#include "eng/base/Ref.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/Texture.h"
#include "eng/scene/Node.h"

namespace eng {

// One of the nine pieces of a nine-slice sprite: `source` in texture pixels
// (top-left origin), `dest` in node space (y up).
struct Scale9Slice {
    Rect source;
    Rect dest;
};

// An image cut in nine by its cap insets: the corners keep their size, the
// edges stretch along one axis and the centre along both, so the image fills
// any content size. Placed by its centre.
class Scale9Sprite : public Node {
public:
    // `capInsets` is the stretchable centre in image pixels (top-left
    // origin); an empty rectangle takes the middle third each way. nullptr,
    // with a log line, when the file is missing.
    static Scale9Sprite* create(const std::string& file, Rect capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = Rect());
    bool initWithFile(const std::string& file, Rect capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, Rect capInsets);

    // The size to stretch to (same as setContentSize).
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setCapInsets(Rect capInsets);
    Rect getCapInsets() const { return m_capInsets; }
    Size getOriginalSize() const;

    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    // Row by row from the top-left piece; pieces of zero size are included
    // (a renderer skips them).
    const std::array<Scale9Slice, 9>& getSlices() const { return m_slices; }

    void setContentSize(Size size) override;
    const char* getTypeName() const override { return "Scale9Sprite"; }

private:
    void updateSlices();

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    std::array<Scale9Slice, 9> m_slices{};
};

} // namespace eng
