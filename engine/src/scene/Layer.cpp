/*
 * Creates layers the size of the visible area, and coloured ones whose alpha is stored as the
 * node's opacity, apart from the colour.
 */
#include "eng/scene/Layer.h"

#include "eng/scene/Director.h"

namespace eng {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    Director* d = Director::getInstance();
    // Without a current engine there is no director to ask, so a fixed size stands in.
    setContentSize(d ? d->getVisibleSize() : Size(480.f, 800.f));
    return true;
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleasedWith<LayerColor>(
        [&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(Color4B color) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!initWithColor(color)) return false;
    // Must follow the base initialisation, which sets the visible size and would overwrite this
    // one.
    setContentSize({width, height});
    return true;
}

} // namespace eng
