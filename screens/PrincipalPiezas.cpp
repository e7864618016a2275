#include "screens/PrincipalPiezas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/ui/Button.h"

namespace principal {

eng::Bridge& bridge() { return eng::Context::current().get<eng::Bridge>(); }

int miId() { return BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO); }

eng::Label* etiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment alineacion, eng::Color4B color, const char* fuente) {
    eng::Label* label =
        eng::Label::createWithTTF(texto, fuente, tamano, caja, alineacion, eng::TextVAlignment::Top);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setPosition(posicion);
    if (padre) padre->addChild(label);
    return label;
}

eng::Sprite* imagen(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, bool deSheet, int z) {
    eng::Sprite* sprite = deSheet ? Utilidades::createImgDePlist(nombre) : eng::Sprite::create(nombre);
    if (!sprite) {
        eng::log("sin imagen %s", nombre.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    if (padre) padre->addChild(sprite, z);
    return sprite;
}

eng::ui::Button* itemLista(const std::string& imagen) {
    eng::ui::Button* boton = eng::ui::Button::create(imagen);
    if (!boton) return nullptr;
    boton->setZoomScale(0.f);
    boton->setPositionX(240.f);
    return boton;
}

std::string direccionFotoPerfil(const std::string& idFB) {
    // The pictures are served by the social network's own host.
    const std::string pagina = Constantes::URL_FACEBOOK;
    const std::string::size_type inicioHost = pagina.find("://");
    const std::string::size_type finHost =
        pagina.find('/', inicioHost == std::string::npos ? 0 : inicioHost + 3);
    return pagina.substr(0, finHost) + "/" + idFB + "/picture?type=square&width=85&height=85";
}

int sumaRondas(const std::vector<int>& puntos) {
    // The server's numbers are summed wide, so that no reply can overflow the sum.
    std::int64_t suma = 0;
    for (std::size_t i = 0; i < 3 && i < puntos.size(); ++i) suma += puntos[i];
    suma = std::clamp<std::int64_t>(suma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(suma);
}

} // namespace principal
