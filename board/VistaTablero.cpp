/*
 * Creates a node, gives it its position and attaches it to a parent, falling back to an empty
 * sprite or a default label when the picture or font cannot be loaded.
 */
#include "board/VistaTablero.h"

#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "screens/base/Alertas.h"

namespace VistaTablero {

eng::Sprite* sprite(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, bool deFichero) {
    eng::Sprite* s = deFichero ? eng::Sprite::create(nombre) : Utilidades::createImgDePlist(nombre);
    if (!s) s = eng::Sprite::create();
    s->setPosition(posicion);
    if (padre) padre->addChild(s);
    return s;
}

eng::Label* etiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment alineacion, const char* fuente) {
    if (!fuente) fuente = Alertas::FUENTE;
    eng::Label* e =
        eng::Label::createWithTTF(texto, fuente, tamano, caja, alineacion, eng::TextVAlignment::Center);
    if (!e) {
        eng::log("sin fuente %s", fuente);
        e = eng::Label::create();
        e->setString(texto);
    }
    e->setTextColor(eng::Color4B::WHITE);
    e->setPosition(posicion);
    if (padre) padre->addChild(e);
    return e;
}

// Uses the letter as given: unlike TextoPanel::marcoAbierto, it neither lowers capitals nor maps
// punctuation to named frames.
std::string marcoLetra(char c) { return std::string("letra_grande_") + c + ".png"; }

} // namespace VistaTablero
