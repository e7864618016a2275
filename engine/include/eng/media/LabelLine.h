#pragma once

#include <string>

namespace eng {

// One laid-out line of a label, in the label's node space (y up): `x` is the
// left edge of the line's ink box, `y` its bottom (the line is `height`
// tall: the font's height, ascent plus descent), `baseline` the y of the
// baseline.
struct LabelLine {
    std::string text; // UTF-8
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    float baseline = 0.f;
};

} // namespace eng
