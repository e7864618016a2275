/*
 * Keeps an on/off state and shows the image that belongs to it. A tap flips the state through
 * setSelected() and then tells the callback, while a direct call to setSelected() changes the
 * state silently.
 */
#include "eng/ui/CheckBox.h"

#include "eng/media/Sprite.h"

namespace eng::ui {
namespace {
constexpr int kImageZ = -1;
} // namespace

CheckBox* CheckBox::create(const std::string& offImage, const std::string& onImage) {
    return createAutoreleasedWith<CheckBox>([&](CheckBox& c) { return c.initWithImages(offImage, onImage); });
}

bool CheckBox::init() { return Widget::init(); }

bool CheckBox::initWithImages(const std::string& offImage, const std::string& onImage) {
    if (!init()) return false;
    Sprite* off = Sprite::create(offImage);
    Sprite* on = Sprite::create(onImage);
    // Both images are required, and nothing is stored until both exist.
    if (!off || !on) return false;
    m_off = off;
    m_on = on;
    // The off image alone sets the size; the on image is centred over it even if its size differs.
    setContentSize(off->getContentSize());
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    off->setPosition(centre);
    on->setPosition(centre);
    addChild(off, kImageZ);
    addChild(on, kImageZ);
    showState();
    return true;
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    showState();
}

void CheckBox::onTappedInside() {
    setSelected(!m_selected);
    // The state and the images are already up to date here, and the callback can call
    // setSelected() without being called again.
    if (m_onChange) {
        auto callback = m_onChange; // it may replace itself
        callback(this, m_selected);
    }
}

void CheckBox::showState() {
    if (m_off) m_off->setVisible(!m_selected);
    if (m_on) m_on->setVisible(m_selected);
}

} // namespace eng::ui
