#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eng/base/Types.h"
#include "eng/media/LabelLine.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class FontFace;
}

namespace eng::media {

struct TextLayout {
    std::vector<LabelLine> lines;
    Size contentSize;
};

// Breaks `text` into lines ('\n', and word wrap to box.width when it is
// positive) and places them in node space (y up) inside the box, or inside
// the text's own size when there is no box.
TextLayout layoutText(const FontFace& face, std::string_view text, Size box, TextHAlignment h,
                      TextVAlignment v);

// The byte length of the UTF-8 sequence starting at `s[i]` (1 for a byte
// that starts no valid sequence, so bad input still moves forward).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

} // namespace eng::media
