/*
 * Shows one of two images depending on the highlight, and can enlarge the button while it is
 * pressed. Loading an image, changing the zoom and a highlight change all end in showState(),
 * which works out visibility and scale from the current fields. The normal image gives the button
 * its size, and both images are centred on that size.
 */
#include "eng/ui/Button.h"

#include "eng/base/Log.h"
#include "eng/media/Sprite.h"

namespace eng::ui {
namespace {
// The images sit below the caller's children.
constexpr int kImageZ = -1;
} // namespace

Button* Button::create(const std::string& normalImage, const std::string& pressedImage) {
    return createAutoreleasedWith<Button>(
        [&](Button& b) { return b.initWithImages(normalImage, pressedImage); });
}

bool Button::init() { return Widget::init(); }

bool Button::initWithImages(const std::string& normalImage, const std::string& pressedImage) {
    if (!init()) return false;
    if (!loadNormalImage(normalImage)) return false;
    // A pressed image that can't be loaded is only logged, because showState() keeps the normal
    // image visible when there is no other.
    if (!pressedImage.empty() && !loadPressedImage(pressedImage)) log("Button: no pressed image");
    return true;
}

bool Button::loadNormalImage(const std::string& file) {
    // The new sprite is made before the old one is removed, so a failed load leaves the button as
    // it was.
    Sprite* image = Sprite::create(file);
    if (!image) return false;
    if (m_normal) removeChild(m_normal.get());
    m_normal = image;
    m_normalFile = file;
    addChild(image, kImageZ);
    setContentSize(image->getContentSize());
    // The new image may have changed the size, so the pressed image has to be centred again.
    if (m_pressed) m_pressed->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    image->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    showState();
    return true;
}

bool Button::loadPressedImage(const std::string& file) {
    if (file.empty()) {
        if (m_pressed) removeChild(m_pressed.get());
        m_pressed.reset();
        m_pressedFile.clear();
        showState();
        return true;
    }
    Sprite* image = Sprite::create(file);
    if (!image) return false;
    if (m_pressed) removeChild(m_pressed.get());
    m_pressed = image;
    m_pressedFile = file;
    addChild(image, kImageZ);
    image->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    showState();
    return true;
}

void Button::setZoomScale(float zoom) {
    m_zoom = zoom;
    showState();
}

void Button::onHighlightChanged() { showState(); }

void Button::showState() {
    const bool pressed = isHighlighted();
    if (m_normal) m_normal->setVisible(!pressed || !m_pressed);
    if (m_pressed) m_pressed->setVisible(pressed);
    const bool zoom = pressed && m_zoom != 0.f;
    // m_zoomed makes the scaling happen once per press, however often this runs. With a rest scale
    // of 1 and m_zoom 0.1 the button goes to 1.1, and a second call doesn't take it to 1.21.
    // Setting the zoom to 0 during a press restores the rest scale at once; another nonzero value
    // waits for the next press.
    if (zoom && !m_zoomed) {
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
        setScaleX(m_restScaleX * (1.f + m_zoom));
        setScaleY(m_restScaleY * (1.f + m_zoom));
        m_zoomed = true;
    } else if (!zoom && m_zoomed) {
        setScaleX(m_restScaleX);
        setScaleY(m_restScaleY);
        m_zoomed = false;
    }
}

} // namespace eng::ui
