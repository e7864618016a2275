/*
 * Builds a fixed, busy board scene: a background, a panel of tiles with marks, rows of keys,
 * captions and a particle system already run to its steady state. Sprites and captions are
 * recorded twice, as nodes in the scene and as flat quads with texture, source, destination and
 * tint. The quads are appended in the order of creation, which here is also rising z, so drawing
 * them in sequence gives the same stacking as the scene. The particles exist only in the scene.
 */
#include "BoardScene.h"

#include <string>

#include "eng/fx/ParticleSystem.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/Texture.h"
#include "eng/scene/Scene.h"

namespace render_bench {
namespace {

// Red grows with x, green with y and blue is constant. With disc set, the given alpha is replaced
// by one that fades from the centre to the rim.
eng::Texture* gradient(int w, int h, std::uint8_t alpha, bool disc) {
    std::vector<std::uint8_t> px;
    px.reserve(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets from the centre as a fraction of the size, taken at pixel centres. In a 32
            // px disc, pixel (16, 16) has dx = dy = 0.0156, a distance of 0.022 and an alpha of
            // 243. Beyond a distance of 0.5, towards the corners, the fade is negative and is held
            // at 0 before the cast to an unsigned byte.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f;
            std::uint8_t a = alpha;
            if (disc)
                a = static_cast<std::uint8_t>(std::max(0.f, 1.f - 2.f * std::sqrt(dx * dx + dy * dy)) *
                                              255.f);
            px.insert(px.end(), {static_cast<std::uint8_t>(x * 255 / w),
                                 static_cast<std::uint8_t>(y * 255 / h), 160, a});
        }
    return eng::Texture::createWithPixels(w, h, std::move(px));
}

} // namespace

BoardScene::BoardScene() : m_scene(eng::Scene::create()) {
    eng::Texture* background = gradient(480, 800, 255, false);
    eng::Texture* sheet = gradient(256, 256, 230, false); // tiles, buttons, icons
    eng::Texture* star = gradient(32, 32, 255, true);
    m_textures = {background, sheet, star};

    addSprite(background, {0, 0, 480, 800}, {240, 400}, 1.f, eng::Color3B::WHITE, -1);
    // The panel: 14 x 14 tiles of 30 px with a frame each and a mark on some.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 14; ++col) {
            // Centres run from 30 to 420 across and from 330 to 720 up. Tiles are 28 px on a 30 px
            // step, which leaves a gap of 2 px.
            const eng::Vec2 c{30.f + static_cast<float>(col) * 30.f, 330.f + static_cast<float>(row) * 30.f};
            // Every third tile counting along the rows: columns 0, 3, 6 in row 0, then 1, 4, 7 in
            // row 1, since 14 is not a multiple of 3. Both kinds use the same texture with
            // different source areas.
            const bool open = (row * 14 + col) % 3 == 0;
            addSprite(sheet, {open ? 0 : 32, 0, 28, 28}, c, 1.f,
                      open ? eng::Color3B::WHITE : eng::Color3B::GRAY, 0);
        }
    // Sixty marks fill four rows of 14 and put 4 in the fifth. The row comes from the integer
    // division i / 14, so it must be done before the cast to float.
    for (int i = 0; i < 60; ++i)
        addSprite(sheet, {64, 0, 24, 24},
                  {30.f + static_cast<float>(i % 14) * 30.f, 330.f + static_cast<float>(i / 14) * 30.f}, 1.f,
                  eng::Color3B::WHITE, 1);
    // Keys, buttons and icons below the panel.
    for (int i = 0; i < 27; ++i)
        addSprite(sheet, {96, 0, 40, 40},
                  {40.f + static_cast<float>(i % 9) * 50.f, 80.f + static_cast<float>(i / 9) * 60.f}, 1.f,
                  eng::Color3B::WHITE, 2);
    // Nine texts for eighteen labels, so each text is used twice.
    const char* captions[] = {"tu", "1250", "rival", "870", "girar", "vocales", "resuelve", "X2", "300"};
    for (int i = 0; i < 18; ++i)
        addLabel(captions[i % 9], 26.f,
                 {60.f + static_cast<float>(i % 6) * 72.f, 250.f + static_cast<float>(i / 6) * 28.f}, 3);

    m_particles = eng::ParticleSystem::createWithTotalParticles(700);
    m_particles->setSpeed(80.f);
    m_particles->setSpeedVar(10.f);
    m_particles->setRadialAccel(-60.f);
    m_particles->setTangentialAccel(15.f);
    m_particles->setAngle(90.f);
    m_particles->setAngleVar(360.f);
    m_particles->setLife(4.f);
    m_particles->setLifeVar(1.f);
    m_particles->setStartSize(30.f);
    m_particles->setStartSizeVar(10.f);
    // 175 per second over a mean life of 4 s gives the 700 particles the system has room for.
    m_particles->setEmissionRate(175.f);
    m_particles->setStartColor({0.5f, 0.5f, 0.5f, 1.f});
    m_particles->setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    m_particles->setEndColor({0.f, 0.f, 0.f, 1.f});
    m_particles->setBlendAdditive(true);
    m_particles->setTexture(star);
    m_particles->setPosition(240, 400);
    m_scene->addChild(m_particles, 10);
    // 600 steps of 0.01 s make 6 s, longer than the 4 s life plus its 1 s variation, so the first
    // particles have already died and been replaced.
    for (int i = 0; i < 600; ++i) m_particles->update(0.01f); // the steady state: about 700 alive
}

BoardScene::~BoardScene() = default;

void BoardScene::addSprite(eng::Texture* texture, SDL_Rect source, eng::Vec2 centre, float scale,
                           eng::Color3B tint, int z) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::createWithTexture(
        texture, eng::Rect(static_cast<float>(source.x), static_cast<float>(source.y),
                           static_cast<float>(source.w), static_cast<float>(source.h))));
    s->setPosition(centre);
    s->setScale(scale);
    s->setColor(tint);
    m_scene->addChild(s, z);
    // The node is placed by its centre but the quad by its corner, so half the scaled size is
    // taken off: a 28 x 28 tile at (30, 330) becomes a rectangle at (16, 316).
    const float w = static_cast<float>(source.w) * scale, h = static_cast<float>(source.h) * scale;
    m_quads.push_back(
        {texture, source, eng::Rect(centre.x - w / 2, centre.y - h / 2, w, h), eng::Color4B(tint, 255)});
}

void BoardScene::addLabel(const char* text, float size, eng::Vec2 centre, int z) {
    eng::Label* l = eng::Label::createWithTTF(text, "DejaVuSans.ttf", size);
    // If the font cannot be loaded the caption is left out of both the scene and the quads, so the
    // two still agree.
    if (!l) return;
    l->setPosition(centre);
    m_scene->addChild(l, z);
    eng::Texture* glyphs = l->getRenderTexture();
    // Without a glyph texture there is nothing to record as a quad, but the label stays in the
    // scene.
    if (!glyphs) return;
    m_textures.emplace_back(glyphs);
    const eng::Size cs = l->getContentSize();
    // The whole glyph texture is mapped onto the label's content size, so it is scaled if the two
    // differ. The tint is white, which leaves the texture's own colours unchanged.
    m_quads.push_back({glyphs,
                       {0, 0, glyphs->getWidth(), glyphs->getHeight()},
                       eng::Rect(centre.x - cs.width / 2, centre.y - cs.height / 2, cs.width, cs.height),
                       eng::Color4B::WHITE});
}

} // namespace render_bench
