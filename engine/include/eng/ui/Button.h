#pragma once

#include <string>

#include "eng/base/Ref.h"
#include "eng/ui/Widget.h"

namespace eng {
class Sprite;
}

namespace eng::ui {

// A button drawn from image files: the normal image, and while a finger is
// down on it the pressed image (the normal one when it has none), enlarged by
// the press zoom. Placed by its centre; its content size is the normal
// image's. Children added by the caller (labels, sprites, other widgets) sit
// in its content box above the images. Inside a list view its touches feed
// the list's scrolling and selection.
class Button : public Widget {
public:
    // nullptr, with a log line, when the normal image cannot be loaded. An
    // empty `pressedImage` means none.
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "");
    bool init() override;
    bool initWithImages(const std::string& normalImage, const std::string& pressedImage);

    // false, with a log line, when the file cannot be loaded (the button keeps its image).
    bool loadNormalImage(const std::string& file);
    // An empty name removes the pressed image.
    bool loadPressedImage(const std::string& file);
    const std::string& getNormalImage() const { return m_normalFile; }
    const std::string& getPressedImage() const { return m_pressedFile; }

    // How much larger the button shows while pressed: 0.1 is 10 % larger,
    // 0 turns the zoom off.
    void setZoomScale(float zoom);
    float getZoomScale() const { return m_zoom; }

    const char* getTypeName() const override { return "Button"; }

protected:
    void onHighlightChanged() override;

private:
    void showState();

    RefPtr<Sprite> m_normal;
    RefPtr<Sprite> m_pressed;
    std::string m_normalFile;
    std::string m_pressedFile;
    float m_zoom = 0.1f;
    float m_restScaleX = 1.f;
    float m_restScaleY = 1.f;
    bool m_zoomed = false;
};

} // namespace eng::ui
