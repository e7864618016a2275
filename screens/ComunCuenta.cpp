#include "screens/ComunCuenta.h"

#include "core/BaseBean.h"
#include "core/ReglasLectura.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

namespace cuenta {

eng::Label* etiqueta(eng::Node* padre, const std::string& clave, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment horizontal, eng::TextVAlignment vertical,
                     eng::Color4B color) {
    eng::Label* label = eng::Label::createWithTTF(Utilidades::obtenerCadenaIdioma(clave), FUENTE, tamano,
                                                  caja, horizontal, vertical);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setPosition(posicion);
    padre->addChild(label, 0);
    return label;
}

eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    if (!sprite) {
        eng::log("sin imagen %s", fichero.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    padre->addChild(sprite, 0);
    return sprite;
}

void irA(Pantalla pantalla) {
    if (eng::Scene* escena = TablaPantallas::actual().crear(pantalla))
        eng::Director::getInstance()->replaceScene(escena);
}

std::string textoDe(const BaseBean& respuesta, const char* nombre) {
    return ReglasLectura::texto(ReglasLectura::miembro(respuesta.getDocument(), nombre));
}

bool tieneCuenta(const BaseBean& respuesta) {
    return ReglasLectura::miembro(respuesta.getDocument(), "idUsuario") && respuesta.getIdUsuario() > 0;
}

} // namespace cuenta
