#include "screens/ComunPartidas.h"

#include "core/BDLocal.h"
#include "core/ImagenFB.h"
#include "core/PublicidadAdmob.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/media/Sprite.h"
#include "screens/base/Alertas.h"
#include "screens/base/Piezas.h"

namespace comun {

eng::Label* etiqueta(eng::Node* padre, const std::string& texto, const char* fuente, float tamano,
                     eng::Vec2 posicion, eng::Size caja, eng::TextHAlignment alineacion, eng::Color4B color,
                     int z) {
    return piezas::texto(padre, texto, tamano, posicion,
                         piezas::Estilo{caja, alineacion, eng::TextVAlignment::Center, color, fuente}, z);
}

void compartir(Alertas& pantalla) {
    if (!BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty()) {
        PublicidadAdmob::quitarPublicidadBanner();
        piezas::imagen(&pantalla, "cabecera_texto.png", {240, 95});
        pantalla.fb().capturarParaCompartir();
    } else {
        pantalla.fb().loginFB();
    }
}

int sumaPuntos(const std::vector<int>& puntos, int rondas) {
    int suma = 0;
    for (int k = 0; k < rondas && k < static_cast<int>(puntos.size()); ++k)
        suma += puntos[static_cast<size_t>(k)];
    return suma;
}

void ponerAvatar(eng::Node* padre, const std::string& idFB, const std::string& nombre,
                 const std::string& placeholder, const std::string& marco, eng::Vec2 posicion,
                 eng::Vec2 posMarco, float escalaFoto, float escalaMarco, float escalaLetra) {
    if (!padre) return;
    if (!idFB.empty()) {
        const std::string direccion = piezas::fotoRedSocial(idFB);
        eng::log("pone imagen %s", direccion.c_str());
        if (ImagenFB* foto = ImagenFB::crear(placeholder)) {
            foto->setPosition(posicion);
            foto->setScale(escalaFoto);
            padre->addChild(foto);
            foto->cargar(direccion, true, "");
        }
        if (eng::Sprite* m = piezas::imagenDePlist(padre, marco, posMarco)) m->setScale(escalaMarco);
        return;
    }
    if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(nombre)) {
        letra->setPosition(posicion);
        letra->setScale(escalaLetra);
        padre->addChild(letra);
    }
}

} // namespace comun
