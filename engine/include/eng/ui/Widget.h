#pragma once

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/scene/Node.h"

namespace eng {
class EventListenerTouchOneByOne;
class Touch;
} // namespace eng

namespace eng::ui {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Base of the touchable widgets. While running, a widget listens to touches
// one by one and takes (and swallows) those that begin inside its box, when
// it and every ancestor are visible and the point is inside every clipping
// ancestor. The touches it takes are also shown to the widgets it sits in
// (a list view scrolls and selects with them), which may refuse a touch or
// turn it into a scroll, cancelling the press.
class Widget : public Node {
public:
    bool init() override;
    ~Widget() override;

    // A widget that does not take touches lets them through to what is below.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A finger is down on the widget and has not left it or turned into a scroll.
    bool isHighlighted() const { return m_highlighted; }

    void onEnter() override;
    void onExit() override;
    const char* getTypeName() const override { return "Widget"; }

    // Tells a pressed widget that its touch now belongs to a scroll: it
    // un-highlights and will not count the release as a tap.
    void cancelPress();

protected:
    Widget();

    // Hooks for the concrete widgets, empty for a widget that shows or does
    // nothing at that moment.
    virtual void onHighlightChanged() {}
    // The touch this widget took ended on it, and was not cancelled or turned into a scroll.
    virtual void onTappedInside() {}
    // A touch that began outside this widget reached its listener.
    virtual void onTouchOutside(Touch*) {}
    // Whether a touch beginning at this world point is this widget's.
    virtual bool takesTouchAt(Vec2 worldPoint) const;

    // Hears the touches taken by this widget (sender == this) and by the
    // widgets below it. For Began the result says whether the touch may go on
    // (false: the sender lets it go). By default the touch is passed on to the
    // next widget up.
    virtual bool interceptTouch(TouchPhase phase, Widget* sender, Touch* touch);
    // The nearest ancestor that is a widget, if any.
    Widget* parentWidget() const;

    bool isEffectivelyVisible() const;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);
    void setHighlighted(bool on);
    void registerListener();
    void unregisterListener();

    RefPtr<EventListenerTouchOneByOne> m_listener;
    bool m_touchEnabled = true;
    bool m_highlighted = false;
    bool m_pressCancelled = false;
    bool m_tracking = false;
};

} // namespace eng::ui
