#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "QuadPainter.h"
#include "eng/base/AffineTransform.h"
#include "eng/base/Types.h"

namespace eng::render {

// One call of a frame: a picture or a fill laid through a transform, or a
// change of the clip rectangle. Two equal commands paint the same pixels.
struct DrawCommand {
    enum class Kind : std::uint8_t { Image, Fill, Clip };

    Kind kind = Kind::Fill;
    QuadImage image;
    // The engine texture the image was uploaded from, and which pixels of it:
    // an upload keeps its SDL texture when the pixels change.
    std::uint64_t textureId = 0;
    std::uint64_t generation = 0;
    AffineTransform toPixels;
    Rect local;
    Color4B color;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    // Clip only; an empty rectangle lifts the clip.
    SDL_Rect clip{};

    bool operator==(const DrawCommand& other) const;
};

// Everything one frame paints, in order, with the output it was made for.
// The renderer builds it by walking the scene and paints it only when it
// differs from the one on screen.
class DrawList {
public:
    void reset(int outWidth, int outHeight, Color4B clearColor);
    void add(const DrawCommand& command) { m_commands.push_back(command); }

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    int outWidth() const { return m_outWidth; }
    int outHeight() const { return m_outHeight; }
    Color4B clearColor() const { return m_clearColor; }

    bool operator==(const DrawList& other) const;
    void swap(DrawList& other) noexcept;

private:
    std::vector<DrawCommand> m_commands;
    int m_outWidth = 0;
    int m_outHeight = 0;
    Color4B m_clearColor;
};

} // namespace eng::render
