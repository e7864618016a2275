#pragma once

#include "eng/scene/Node.h"

namespace eng {

// A node that draws nothing by itself: it carries a physics body or
// children, and keeps a line width for the debug drawing of that body.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }

    const char* getTypeName() const override { return "DrawNode"; }

private:
    float m_lineWidth = 1.f;
};

} // namespace eng
