#pragma once

namespace eng {

// How a textured node is combined with what lies below it.
enum class BlendMode {
    Normal,   // source over, straight alpha
    Additive, // source colour times its alpha, added
};

} // namespace eng
