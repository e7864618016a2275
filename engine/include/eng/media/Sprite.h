#pragma once

#include <string>

#include "eng/base/Ref.h"
#include "eng/media/BlendMode.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/Texture.h"
#include "eng/scene/Node.h"

namespace eng {

// A node showing a region of a texture: a whole image file or a sheet frame.
// Placed by its centre; its content size is the image's (or the frame's
// original, untrimmed) size. The node colour tints it, the opacity fades it.
class Sprite : public Node {
public:
    // An empty sprite (no texture, size 0).
    static Sprite* create();
    // nullptr, with a log line, when the file is missing or not an image.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // nullptr, with a log line, when no loaded sheet has the frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Swaps the image; position, scale, rotation and children stay. The
    // content size becomes the new image's. On failure (missing file or
    // frame) the sprite keeps what it showed, with a log line, and false.
    bool setTexture(const std::string& file);
    void setTexture(Texture* texture);
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    // Shows a plain region of the current texture (texture pixels, top-left
    // origin); the content size becomes the region's size.
    void setTextureRect(Rect rect);

    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    // The region shown, in texture pixels, upright size (see SpriteFrame).
    Rect getTextureRect() const { return m_frame ? m_frame->getRect() : Rect(); }
    bool isTextureRectRotated() const { return m_frame && m_frame->isRotated(); }
    // Where the region is drawn in node space (y up): the whole content box,
    // or a part of it when the frame was trimmed.
    Rect getQuadRect() const;
    // The file or frame name it was last given (for logs and tests).
    const std::string& getImageName() const { return m_imageName; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    const char* getTypeName() const override { return "Sprite"; }

private:
    void show(SpriteFrame* frame, const std::string& name);

    RefPtr<SpriteFrame> m_frame;
    std::string m_imageName;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendMode m_blend = BlendMode::Normal;
};

} // namespace eng
