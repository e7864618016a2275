#pragma once

#include <functional>
#include <string>

#include "eng/base/Ref.h"
#include "eng/ui/Widget.h"

namespace eng {
class Sprite;
}

namespace eng::ui {

// A box that a tap turns on or off, showing its "on" or "off" image. Placed
// by its centre; its content size is the off image's. Inside a list view a
// touch that turns into a scroll does not toggle it.
class CheckBox : public Widget {
public:
    // Called after a tap changed the state (not when code sets it).
    using ChangeCallback = std::function<void(CheckBox* box, bool selected)>;

    // nullptr, with a log line, when either image cannot be loaded.
    static CheckBox* create(const std::string& offImage, const std::string& onImage);
    bool init() override;
    bool initWithImages(const std::string& offImage, const std::string& onImage);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    void setChangeCallback(ChangeCallback callback) { m_onChange = std::move(callback); }

    const char* getTypeName() const override { return "CheckBox"; }

protected:
    void onTappedInside() override;

private:
    void showState();

    RefPtr<Sprite> m_off;
    RefPtr<Sprite> m_on;
    bool m_selected = false;
    ChangeCallback m_onChange;
};

} // namespace eng::ui
