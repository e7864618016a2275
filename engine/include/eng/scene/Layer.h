#pragma once

#include "eng/scene/Node.h"

namespace eng {

// A plain container the size of the visible area, placed by its bottom-left
// corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }
};

// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);
    const char* getTypeName() const override { return "LayerColor"; }

    Color4B getFillColor() const { return {getColor(), getOpacity()}; }
};

} // namespace eng
