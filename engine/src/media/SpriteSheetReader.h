#pragma once

#include <string>
#include <vector>

#include "eng/base/Types.h"
#include "eng/storage/Value.h"

namespace eng::media {

// One frame entry of a sheet, as the property list gives it.
struct SheetFrame {
    std::string name;
    Rect rect; // texture pixels, top-left origin, upright size
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

struct SheetInfo {
    std::string textureFile; // as named by the metadata; may be empty
    std::vector<SheetFrame> frames;
};

// Reads the "frames" and "metadata" of a sheet in any of its formats (plain
// x/y/width/height keys, "frame"/"offset"/"sourceSize" strings, or
// "textureRect"/"spriteOffset"/"spriteSourceSize"). Entries that make no
// sense are skipped and named in `skipped`.
SheetInfo readSheet(const ValueMap& root, std::vector<std::string>& skipped);

// "{{x,y},{w,h}}" and "{x,y}" as written in sheets; false when malformed.
bool parseRectText(const std::string& text, Rect& out);
bool parsePairText(const std::string& text, float& a, float& b);

} // namespace eng::media
