/*
 * Plays a board's short effects on the layer it is given: a hit, the bomb and a miss, each a sound
 * together with nodes that remove themselves. No state is kept here between calls; what an effect
 * needs travels in its arguments and action sequences. acierto() uses flor() for its burst, and
 * bomba() reports its end through a callback.
 */
#include "board/EfectosTablero.h"

#include <string>

#include "core/Particulas.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/media/TextureCache.h"
#include "screens/base/Alertas.h"

namespace {

// A missing picture still leaves a node in its place.
eng::Sprite* imagen(eng::Node* capa, const char* nombre, eng::Vec2 posicion) {
    eng::Sprite* sprite = Utilidades::createImgDePlist(nombre);
    // bomba() depends on this empty sprite: its callback hangs on the returned node's sequence, so
    // it still runs when boom.png is missing.
    if (!sprite) sprite = eng::Sprite::create();
    sprite->setPosition(posicion);
    capa->addChild(sprite);
    return sprite;
}

} // namespace

namespace EfectosTablero {

void flor(eng::Node* capa, eng::Vec2 desde, eng::Vec2 hasta) {
    Particulas* f = Particulas::createFlower();
    if (!f) return;
    if (eng::TextureCache* cache = eng::TextureCache::getInstance())
        f->setTexture(cache->addImage("stars.png"));
    f->setAutoRemoveOnFinish(true);
    f->setDuration(0.5f);
    f->setLife(0.5f);
    f->setPosition(desde);
    // The burst reaches hasta after 0.2 s of its 0.5 s duration, so the remaining 0.3 s is emitted
    // at the target.
    f->runAction(eng::MoveTo::create(0.2f, hasta));
    capa->addChild(f, 10);
}

void acierto(eng::Node* capa, eng::Vec2 casilla, int valor, eng::Vec2 destino, bool conValor) {
    Sonidos::sonarAciertoLetra();
    // A hit worth nothing gets the sound alone. With valor 50 and conValor set, the burst flies
    // and "50" stands 35 units above the tile for 1.2 s.
    if (valor < 1) return;
    flor(capa, casilla, destino);
    if (!conValor) return;
    if (eng::Label* puntos = eng::Label::createWithTTF(std::to_string(valor), "Foo.ttf", 40)) {
        puntos->setName("puntosCasilla");
        puntos->setTextColor(eng::Color4B(0, 255, 0, 255));
        puntos->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2), 0);
        puntos->setPosition(casilla + eng::Vec2(0, 35));
        capa->addChild(puntos);
        puntos->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::RemoveSelf::create()));
    }
}

void bomba(eng::Node* capa, std::function<void()> alAcabar) {
    Sonidos::sonarBomba();
    if (eng::ParticleSystem* explosion = eng::ParticleSystem::create("particle_bomb.plist")) {
        if (eng::TextureCache* cache = eng::TextureCache::getInstance())
            explosion->setTexture(cache->addImage("stars.png"));
        explosion->setAutoRemoveOnFinish(true);
        // The middle of the 480 by 800 design space.
        explosion->setPosition(240, 400);
        capa->addChild(explosion);
    }
    if (eng::Sprite* rayos = eng::Sprite::create("rayos.png")) {
        rayos->setPosition(240, 400);
        rayos->setScale(0);
        capa->addChild(rayos);
        // Growing, settling, turning and shrinking add up to 1.9 s, just short of the 2 s that the
        // picture below takes.
        rayos->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
            eng::RotateTo::create(1.4f, 180.f), eng::ScaleTo::create(0.2f, 0.f), eng::RemoveSelf::create()));
    }
    eng::Sprite* boom = imagen(capa, "boom.png", {240, 400});
    boom->setName("boom");
    Sonidos::sonarBomba();
    boom->setScale(0);
    // The steps 0.2 + 0.1 + 1.5 + 0.2 put the callback 2 s after the start. The sequence lives on
    // boom, so removing that sprite sooner means alAcabar is not called.
    boom->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
                                          eng::DelayTime::create(1.5f), eng::ScaleTo::create(0.2f, 0.f),
                                          // Before the removal, which ends this sequence with the node.
                                          eng::CallFunc::create(capa, std::move(alAcabar)),
                                          eng::RemoveSelf::create()));
    if (eng::Label* menos = eng::Label::createWithTTF("-500", Alertas::FUENTE, 100)) {
        menos->setPosition(240, 600);
        menos->setScale(0);
        menos->enableShadow(eng::Color4B(255, 165, 0, 255), eng::Size(0, -5), 10);
        capa->addChild(menos);
        // This sequence lasts 2.1 s, so the figure is normally still on the layer when alAcabar
        // runs.
        menos->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f),
                                               eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(1.6f),
                                               eng::ScaleTo::create(0.2f, 0.f), eng::RemoveSelf::create()));
    }
}

void fallo(eng::Node* capa) {
    eng::Sprite* error = imagen(capa, "ico_error_letra.png", {240, 600});
    error->setName("errorLetra");
    Sonidos::sonarFalloLetra();
    // The mark needs no cleanup by the caller: it leaves the layer by itself after one second.
    error->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::RemoveSelf::create()));
}

} // namespace EfectosTablero
