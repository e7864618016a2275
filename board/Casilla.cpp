#include "board/Casilla.h"

#include "eng/base/Ref.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/SpriteFrameCache.h"

Casilla* Casilla::create(const char* frameName) {
    if (!frameName) return nullptr;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* frame = cache ? cache->getSpriteFrameByName(frameName) : nullptr;
    Casilla* casilla = create(frame);
    // Remembers the face by name too, as later face changes do.
    if (casilla) casilla->setSpriteFrame(std::string(frameName));
    return casilla;
}

Casilla* Casilla::create(eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return eng::createAutoreleasedWith<Casilla>([frame](Casilla& c) { return c.initWithSpriteFrame(frame); });
}

Casilla::~Casilla() = default;
