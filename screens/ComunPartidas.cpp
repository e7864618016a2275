#include "screens/ComunPartidas.h"

#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

namespace comun {

std::string direccionFotoPerfil(const std::string& idFB) {
    // The pictures are served by the social network's own host.
    const std::string pagina = Constantes::URL_FACEBOOK;
    const std::string::size_type finHost = pagina.find('/', pagina.find("://") + 3);
    return pagina.substr(0, finHost) + "/" + idFB + "/picture?type=square&width=85&height=85";
}

eng::Label* etiqueta(eng::Node* padre, const std::string& texto, const char* fuente, float tamano,
                     eng::Vec2 posicion, eng::Size caja, eng::TextHAlignment alineacion, eng::Color4B color,
                     int z) {
    eng::Label* label =
        eng::Label::createWithTTF(texto, fuente, tamano, caja, alineacion, eng::TextVAlignment::Center);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setPosition(posicion);
    if (padre) padre->addChild(label, z);
    return label;
}

eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, int z) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    if (!sprite) return nullptr;
    sprite->setPosition(posicion);
    if (padre) padre->addChild(sprite, z);
    return sprite;
}

eng::Sprite* imagenDePlist(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, int z) {
    eng::Sprite* sprite = Utilidades::createImgDePlist(nombre);
    if (!sprite) {
        eng::log("sin imagen %s", nombre.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    if (padre) padre->addChild(sprite, z);
    return sprite;
}

int sumaPuntos(const std::vector<int>& puntos, int rondas) {
    int suma = 0;
    for (int k = 0; k < rondas && k < static_cast<int>(puntos.size()); ++k)
        suma += puntos[static_cast<size_t>(k)];
    return suma;
}

bool irA(const DestinoPantalla& destino) {
    eng::Scene* escena = TablaPantallas::actual().crear(destino);
    if (!escena) return false;
    eng::Director::getInstance()->replaceScene(escena);
    return true;
}

void ponerAvatar(eng::Node* padre, const std::string& idFB, const std::string& nombre,
                 const std::string& placeholder, const std::string& marco, eng::Vec2 posicion,
                 eng::Vec2 posMarco, float escalaFoto, float escalaMarco, float escalaLetra) {
    if (!padre) return;
    if (!idFB.empty()) {
        const std::string direccion = direccionFotoPerfil(idFB);
        eng::log("pone imagen %s", direccion.c_str());
        if (ImagenFB* foto = ImagenFB::crear(placeholder)) {
            foto->setPosition(posicion);
            foto->setScale(escalaFoto);
            padre->addChild(foto);
            foto->cargar(direccion, true, "");
        }
        if (eng::Sprite* m = imagenDePlist(padre, marco, posMarco)) m->setScale(escalaMarco);
        return;
    }
    if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(nombre)) {
        letra->setPosition(posicion);
        letra->setScale(escalaLetra);
        padre->addChild(letra);
    }
}

} // namespace comun
