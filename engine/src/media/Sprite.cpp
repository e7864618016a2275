/*
 * Pairs a node with the sprite frame it shows and the name that image goes by. Files are looked up
 * in the texture cache and names in the frame cache, and a failed lookup leaves the current image
 * in place. Image changes then go through show, which sets frame, name and content size together
 * so that they stay in step.
 */
#include "eng/media/Sprite.h"

#include "eng/base/Log.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/media/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
    if (!sprite) log("Sprite: cannot create from %s", file.c_str());
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no loaded sheet has the frame %s", name.c_str());
        return nullptr;
    }
    Sprite* sprite = createWithSpriteFrame(frame);
    // A frame can be cached under a name other than its own, so the requested name replaces the
    // one setSpriteFrame took from the frame.
    if (sprite) sprite->m_imageName = name;
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    return setTexture(file);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!init() || !texture) return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init() || !frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::show(SpriteFrame* frame, const std::string& name) {
    m_frame = frame;
    m_imageName = name;
    // The node takes the untrimmed size, so frames trimmed differently from equal originals do not
    // make it change size. getQuadRect places the visible part inside it.
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("Sprite: image %s not loaded", file.c_str());
        return false;
    }
    // A frame made from a whole texture has no name of its own, so the file name is recorded
    // instead.
    show(SpriteFrame::createWithTexture(texture), file);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // Null clears the image and empties the size, whereas the SpriteFrame overload ignores null.
    show(texture ? SpriteFrame::createWithTexture(texture) : nullptr, texture ? texture->getPath() : "");
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no loaded sheet has the frame %s", frameName.c_str());
        return false;
    }
    show(frame, frameName);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Setting the unnamed frame already on show keeps its recorded name, such as a file path. A
    // different unnamed frame makes the name empty.
    show(frame, frame->getName().empty() && m_frame.get() == frame ? m_imageName : frame->getName());
}

void Sprite::setTextureRect(Rect rect) {
    Texture* texture = getTexture();
    if (!texture) return;
    // The rect is in texture coordinates, not relative to the frame shown before. The new frame
    // counts as untrimmed, so the node takes the size of rect, while the image name is kept.
    show(SpriteFrame::createWithTexture(texture, rect), m_imageName);
}

Rect Sprite::getQuadRect() const {
    if (!m_frame) return Rect();
    // The offset runs from the centre of the original to the centre of the visible part. With an
    // original of 100 x 80, 60 x 40 shown and an offset of (5, -10), the result is (25, 10, 60,
    // 40).
    const Size original = m_frame->getOriginalSize();
    const Size shown = m_frame->getRect().size;
    const Vec2 offset = m_frame->getOffset();
    return Rect((original.width - shown.width) / 2 + offset.x,
                (original.height - shown.height) / 2 + offset.y, shown.width, shown.height);
}

} // namespace eng
