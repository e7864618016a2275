/*
 * Turns a sheet's value map into frames of one common form, whichever of the known key sets its
 * entries use. readSheet takes the texture name from the metadata and passes each map entry to
 * readFrame, which parses text fields or reads plain number keys. The text parsers share numbersIn
 * and check how many numbers it found. A bad entry is reported by name and does not stop the rest.
 */
#include "SpriteSheetReader.h"

#include <cmath>
#include <cstdlib>

namespace eng::media {
namespace {
// Reads the numbers of a text such as "{{1,2},{3,4}}" in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        // Plain words are turned away here, but strtof can still yield infinity from "-inf" or a
        // number too large for a float, so callers test for finite values.
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // A lone sign or point consumes nothing and would loop for ever. The empty result then
            // fails the callers' count checks.
            if (end == p) return {};
            out.push_back(v);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            // Braces are mere separators and need not match, so "{1,2,3,4}" reads the same as
            // "{{1,2},{3,4}}".
            ++p;
        } else {
            return {};
        }
    }
    return out;
}

// The result refers into the map, so it must not outlive it. A missing key gives the shared null
// value, which lets callers convert without testing first.
const Value& field(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? Value::Null : it->second;
}

bool has(const ValueMap& m, const char* key) { return m.count(key) != 0; }

bool finite(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}

bool readFrame(const std::string& name, const ValueMap& d, SheetFrame& f) {
    f.name = name;
    // The text form wins over plain number keys. Each field picks its key separately, so an entry
    // may mix the two text styles. Offset and source size may be absent, but a malformed one
    // rejects the entry.
    if (has(d, "frame") || has(d, "textureRect")) {
        const char* rectKey = has(d, "frame") ? "frame" : "textureRect";
        if (!parseRectText(field(d, rectKey).asString(), f.rect)) return false;
        f.rotated = field(d, has(d, "rotated") ? "rotated" : "textureRotated").asBool();
        const std::string offset = field(d, has(d, "offset") ? "offset" : "spriteOffset").asString();
        if (!offset.empty() && !parsePairText(offset, f.offset.x, f.offset.y)) return false;
        const std::string source =
            field(d, has(d, "sourceSize") ? "sourceSize" : "spriteSourceSize").asString();
        if (!source.empty() && !parsePairText(source, f.sourceSize.width, f.sourceSize.height)) return false;
    } else if (has(d, "x") && has(d, "width")) {
        f.rect = Rect(field(d, "x").asFloat(), field(d, "y").asFloat(), field(d, "width").asFloat(),
                      field(d, "height").asFloat());
        f.offset = Vec2(field(d, "offsetX").asFloat(), field(d, "offsetY").asFloat());
        // A negative original size counts by its magnitude. Zero is passed on, and
        // SpriteFrame::init then uses the region's own size.
        f.sourceSize = Size(std::fabs(field(d, "originalWidth").asFloat()),
                            std::fabs(field(d, "originalHeight").asFloat()));
    } else {
        return false;
    }
    // An empty region is refused here, although SpriteFrame::init would accept a zero size.
    return finite(f.rect) && f.rect.origin.x >= 0 && f.rect.origin.y >= 0 && f.rect.size.width > 0 &&
           f.rect.size.height > 0;
}
} // namespace

bool parseRectText(const std::string& text, Rect& out) {
    const std::vector<float> n = numbersIn(text);
    if (n.size() != 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool parsePairText(const std::string& text, float& a, float& b) {
    const std::vector<float> n = numbersIn(text);
    // Both numbers are checked before either is written, so a failure leaves a and b as they were.
    if (n.size() != 2 || !std::isfinite(n[0]) || !std::isfinite(n[1])) return false;
    a = n[0];
    b = n[1];
    return true;
}

SheetInfo readSheet(const ValueMap& root, std::vector<std::string>& skipped) {
    SheetInfo info;
    const ValueMap& meta = field(root, "metadata").asValueMap();
    info.textureFile = field(meta, "textureFileName").asString();
    if (info.textureFile.empty()) info.textureFile = field(meta, "realTextureFileName").asString();
    for (const auto& [name, entry] : field(root, "frames").asValueMap()) {
        SheetFrame f;
        // f may be half filled when readFrame fails, so it is dropped and only its key is kept.
        if (entry.getType() == Value::Type::Map && readFrame(name, entry.asValueMap(), f))
            info.frames.push_back(std::move(f));
        else
            skipped.push_back(name);
    }
    return info;
}

} // namespace eng::media
