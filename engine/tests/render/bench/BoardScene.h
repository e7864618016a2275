#pragma once

#include <SDL.h>

#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"

namespace eng {
class ParticleSystem;
class Scene;
class Texture;
} // namespace eng

namespace render_bench {

// One picture of the board-like scene, as both contenders draw it.
struct Quad {
    eng::Texture* texture;
    SDL_Rect source;
    eng::Rect dest; // design space, y up
    eng::Color4B color;
};

// A scene shaped like a turn on the board: a background, a panel of tiles
// with their letters, score labels, buttons and a 700-particle burst at its
// steady state. About 300 sprites and labels.
class BoardScene {
public:
    BoardScene();
    ~BoardScene();

    eng::Scene* scene() const { return m_scene.get(); }
    eng::ParticleSystem* particles() const { return m_particles; }
    // Every sprite and label as a plain quad, in draw order (particles apart).
    const std::vector<Quad>& quads() const { return m_quads; }
    std::size_t nodeCount() const { return m_quads.size(); }

private:
    void addSprite(eng::Texture* texture, SDL_Rect source, eng::Vec2 centre, float scale, eng::Color3B tint,
                   int z);
    void addLabel(const char* text, float size, eng::Vec2 centre, int z);

    eng::RefPtr<eng::Scene> m_scene;
    std::vector<eng::RefPtr<eng::Texture>> m_textures;
    eng::ParticleSystem* m_particles = nullptr;
    std::vector<Quad> m_quads;
};

} // namespace render_bench
