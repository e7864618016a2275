// Sprites, animations, avatars, analytics, notified games and ids of Utilidades.

#include "core/Utilidades.h"

#include <cstddef>

#include "core/TablaPantallas.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/bridge/Bridge.h"
#include "eng/media/Animate.h"
#include "eng/media/Animation.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

namespace {

// Marks the pulse on a node, so that a second tap during it does not start
// another one from the enlarged scale (the node would stay enlarged).
constexpr int kTagPulso = 0x50554C53;

// One character for each byte 0xC0..0xFF: the Latin-1 letter without its accent.
constexpr std::string_view kPlegado = "AAAAAAECEEEEIIIIDNOOOOOx0UUUUYPsaaaaaaeceeeeiiiiOnooooo/0uuuuypy";
static_assert(kPlegado.size() == 64);

constexpr std::string_view kAlfabetoId = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

eng::Sprite* crearAnimacion(eng::Node* capa, const std::string& base, eng::Vec2 posicion, int frames,
                            float delay, int z, bool siempre) {
    if (!capa) {
        eng::log("animacion %s sin capa", base.c_str());
        return nullptr;
    }
    auto* cache = eng::SpriteFrameCache::getInstance();
    std::vector<eng::SpriteFrame*> cuadros;
    for (int i = 1; i <= frames; ++i) {
        const std::string nombre = base + "_" + std::to_string(i) + ".png";
        if (eng::SpriteFrame* cuadro = cache->getSpriteFrameByName(nombre))
            cuadros.push_back(cuadro);
        else
            eng::log("falta el fotograma %s", nombre.c_str());
    }
    // Without its first frame the animation starts on the first one there is;
    // with none there is nothing to show.
    if (cuadros.empty()) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(cuadros.front());
    if (!sprite) return nullptr;
    sprite->setPosition(posicion);
    capa->addChild(sprite, z);
    auto* animar = eng::Animate::create(eng::Animation::createWithSpriteFrames(cuadros, delay));
    if (siempre)
        sprite->runAction(eng::RepeatForever::create(animar));
    else
        sprite->runAction(eng::Sequence::create(animar, eng::RemoveSelf::create()));
    return sprite;
}

} // namespace

eng::Sprite* Utilidades::createImgDePlist(const std::string& nombre) {
    if (eng::SpriteFrame* cuadro = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(nombre))
        return eng::Sprite::createWithSpriteFrame(cuadro);
    eng::log("no exite la imagen %s en ningun plist", nombre.c_str());
    return eng::Sprite::create(nombre);
}

void Utilidades::crearFicheroPlist(const std::string& nombre) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(nombre);
}

void Utilidades::animacionBoton(eng::Node* nodo) {
    if (!nodo || nodo->getActionByTag(kTagPulso)) return;
    const float escala = nodo->getScaleX();
    auto* pulso = eng::Sequence::create(eng::ScaleTo::create(0.05f, escala + 0.2f),
                                        eng::ScaleTo::create(0.05f, escala));
    pulso->setTag(kTagPulso);
    nodo->runAction(pulso);
}

eng::Sprite* Utilidades::mostrarAnimacionInfinita(eng::Node* capa, const std::string& base,
                                                  eng::Vec2 posicion, int frames, float delay, int z) {
    return crearAnimacion(capa, base, posicion, frames, delay, z, true);
}

eng::Sprite* Utilidades::mostrarAnimacion(eng::Node* capa, const std::string& base, eng::Vec2 posicion,
                                          int frames, float delay, int z) {
    return crearAnimacion(capa, base, posicion, frames, delay, z, false);
}

eng::Sprite* Utilidades::obtenerImagenLetra(const std::string& nombre) {
    std::string plegado = nombre;
    for (char& c : plegado) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xC0) c = kPlegado[byte - 0xC0];
    }
    for (char c : plegado) {
        if (!isCharacter(c)) continue;
        const char letra = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return eng::Sprite::create(std::string("avatar_") + letra + ".png");
    }
    return eng::Sprite::create("avatar_nisu.png");
}

void Utilidades::trackGoogleAnalytics(const std::string& etiqueta) {
    eng::Context::current().get<eng::Bridge>().send("trackGoogleAnalytics",
                                                    eng::ValueMap{{"myId", etiqueta}});
}

void Utilidades::irPantallaNotificacion(const std::string& idPartida) {
    DestinoPantalla destino;
    destino.pantalla = Pantalla::Principal;
    // The id comes from a push and ends up in requests and in the game's
    // pending-move file name: anything but a plain leaf name opens the list.
    if (!idPartida.empty() && eng::FileUtils::isSafeLeafName(idPartida)) {
        destino.pantalla = Pantalla::Partida;
        destino.idPartida = idPartida;
    } else if (!idPartida.empty()) {
        eng::log("id de partida no valido, vamos a la pantalla principal");
    }
    // The table logs a screen it cannot make; the running one then stays.
    if (eng::Scene* escena = TablaPantallas::actual().crear(destino))
        eng::Director::getInstance()->replaceScene(escena);
}

std::string Utilidades::getFilePath(const std::string& nombre) {
    return eng::Context::current().get<eng::FileUtils>().getWritablePath() + nombre;
}

std::string Utilidades::generateRandomID(int longitud) {
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    std::string id;
    for (int i = 0; i < longitud; ++i)
        id += kAlfabetoId[static_cast<std::size_t>(eng::random::next()) % kAlfabetoId.size()];
    return id;
}

std::string Utilidades::getRandomID(int longitud) {
    auto& ficheros = eng::Context::current().get<eng::FileUtils>();
    const std::string ruta = getFilePath("gen.txt");
    if (ficheros.isFileExist(ruta)) {
        std::string id = ficheros.getValueMapFromFile(ruta)["id"].asString();
        // A damaged file must not hand out an empty id: make a new one.
        if (!id.empty()) return id;
    }
    std::string id = generateRandomID(longitud);
    if (!ficheros.writeValueMapToFile(eng::ValueMap{{"id", id}}, ruta))
        eng::log("no se pudo guardar %s", ruta.c_str());
    return id;
}

void Utilidades::cohete(eng::Node*, eng::Vec2, eng::Vec2) {}
