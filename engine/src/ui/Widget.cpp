#include "eng/ui/Widget.h"

#include "eng/app/Engine.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"

namespace eng::ui {

Widget::Widget() = default;

Widget::~Widget() { unregisterListener(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_listener = EventListenerTouchOneByOne::create();
    if (!m_listener) return false;
    m_listener->setSwallowTouches(true);
    // The callbacks keep the widget alive while they run: a handler may
    // remove it (or its whole screen) from under us.
    m_listener->onTouchBegan = [this](Touch* t, Event*) {
        RefPtr<Widget> keep(this);
        return touchBegan(t);
    };
    m_listener->onTouchMoved = [this](Touch* t, Event*) {
        RefPtr<Widget> keep(this);
        touchMoved(t);
    };
    m_listener->onTouchEnded = [this](Touch* t, Event*) {
        RefPtr<Widget> keep(this);
        touchEnded(t, false);
    };
    m_listener->onTouchCancelled = [this](Touch* t, Event*) {
        RefPtr<Widget> keep(this);
        touchEnded(t, true);
    };
    return true;
}

void Widget::registerListener() {
    Engine* engine = Engine::tryCurrent();
    if (!engine || !m_listener || m_listener->isRegistered()) return;
    engine->eventDispatcher().addEventListenerWithSceneGraphPriority(m_listener.get(), this);
}

void Widget::unregisterListener() {
    if (!m_listener || !m_listener->isRegistered()) return;
    if (Engine* engine = Engine::tryCurrent())
        engine->eventDispatcher().removeEventListener(m_listener.get());
}

void Widget::onEnter() {
    Node::onEnter();
    registerListener();
}

void Widget::onExit() {
    // A touch in progress ends here: its later phases will not come.
    if (m_tracking) {
        m_tracking = false;
        setHighlighted(false);
    }
    unregisterListener();
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled && m_tracking) {
        m_pressCancelled = true;
        setHighlighted(false);
    }
}

void Widget::cancelPress() {
    m_pressCancelled = true;
    setHighlighted(false);
}

void Widget::setHighlighted(bool on) {
    if (m_highlighted == on) return;
    m_highlighted = on;
    onHighlightChanged();
}

bool Widget::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Widget::takesTouchAt(Vec2 worldPoint) const { return hitTest(worldPoint); }

Widget* Widget::parentWidget() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

bool Widget::interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) {
    RefPtr<Widget> up(parentWidget());
    return up ? up->interceptTouch(phase, sender, touch) : true;
}

// A widget's own touches go through interceptTouch first, so a container
// (a list view) handles the touches on itself and on its items in one place.
bool Widget::touchBegan(Touch* touch) {
    if (!m_touchEnabled || m_tracking || !isEffectivelyVisible()) return false;
    if (!takesTouchAt(touch->getLocation())) {
        onTouchOutside(touch);
        return false;
    }
    if (!interceptTouch(TouchPhase::Began, this, touch)) return false;
    if (!isRunning()) return false; // a handler took it off the screen
    m_tracking = true;
    m_pressCancelled = false;
    setHighlighted(true);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    if (!m_tracking) return;
    interceptTouch(TouchPhase::Moved, this, touch);
    if (!m_tracking) return;
    setHighlighted(!m_pressCancelled && m_touchEnabled && takesTouchAt(touch->getLocation()));
}

void Widget::touchEnded(Touch* touch, bool cancelled) {
    if (!m_tracking) return;
    m_tracking = false;
    const bool tapped = !cancelled && !m_pressCancelled && m_touchEnabled && isEffectivelyVisible() &&
                        takesTouchAt(touch->getLocation());
    setHighlighted(false);
    // The widget's own reaction first, so that a list's selection handler
    // sees a check box in the row already toggled.
    if (tapped && isRunning()) onTappedInside();
    interceptTouch(cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, this, touch);
}

} // namespace eng::ui
