/*
 * Makes letter tiles from sprite frames, by name or by frame. Null is passed up the chain: no
 * frame gives no tile, and createDePanel() answers that by trying the closed face.
 */
#include "board/Casilla.h"

#include "board/TextoPanel.h"
#include "eng/base/Log.h"

#include "eng/base/Ref.h"
#include "eng/media/SpriteFrame.h"
#include "eng/media/SpriteFrameCache.h"

Casilla* Casilla::create(const char* frameName) {
    // Also needed for the std::string built from the name below, which must not get a null
    // pointer.
    if (!frameName) return nullptr;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* marco = cache ? cache->getSpriteFrameByName(frameName) : nullptr;
    Casilla* casilla = create(marco);
    // Remembers the face by name too, as later face changes do.
    if (casilla) casilla->setSpriteFrame(std::string(frameName));
    return casilla;
}

Casilla* Casilla::create(eng::SpriteFrame* marco) {
    if (!marco) return nullptr;
    return eng::createAutoreleasedWith<Casilla>([marco](Casilla& c) { return c.initWithSpriteFrame(marco); });
}

Casilla::~Casilla() = default;

Casilla* Casilla::createDePanel(char letra, bool abierta) {
    const std::string cara = abierta ? TextoPanel::marcoAbierto(letra) : TextoPanel::MARCO_CERRADO;
    Casilla* casilla = create(cara.c_str());
    if (!casilla) casilla = create(TextoPanel::MARCO_CERRADO);
    if (!casilla) {
        eng::log("no hay casilla %s", cara.c_str());
        return nullptr;
    }
    // Keeps the requested state even when the closed face had to stand in for a missing letter
    // face.
    casilla->abierta = abierta;
    casilla->letra = letra;
    // Until something else is written, the tile stands for its own character.
    casilla->letraEscrita = letra;
    return casilla;
}
