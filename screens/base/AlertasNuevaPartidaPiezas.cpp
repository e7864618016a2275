/*
 * Builds the parts that the dialogs are put together from and reads texts out of replies. A dialog
 * calls marco for its panel, lista for a list on that panel, and fila or filaAviso for the rows,
 * which all start from one empty row. The parent takes each new node as its child, and the
 * returned pointer is there for further changes. Builders that can fail return null, and the
 * readers return something empty, so callers check the result instead of catching errors.
 */
#include "screens/base/AlertasNuevaPartidaPiezas.h"

#include "core/BaseBean.h"
#include "core/Constantes.h"
#include "core/ReglasLectura.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "screens/base/Alertas.h"

namespace piezas {

Estilo izquierdaNegro(eng::Size caja) {
    return Estilo{caja, eng::TextHAlignment::Left, eng::TextVAlignment::Top, NEGRO};
}

// The box in `estilo` sets the area in which the text is aligned. Without a parent the label is
// returned unattached, and the caller has to add it.
eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                  const Estilo& estilo) {
    eng::Label* etiqueta = eng::Label::createWithTTF(t, Alertas::FUENTE, tamano, estilo.caja,
                                                     estilo.horizontal, estilo.vertical);
    if (!etiqueta) return nullptr;
    etiqueta->setTextColor(estilo.color);
    etiqueta->setPosition(posicion);
    if (padre) padre->addChild(etiqueta);
    return etiqueta;
}

eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, float escala) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    // A missing image leaves a gap rather than taking the dialog down.
    if (!sprite) {
        eng::log("sin imagen %s", fichero.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    if (escala != 1.f) sprite->setScale(escala);
    if (padre) padre->addChild(sprite);
    return sprite;
}

eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo,
                  eng::EventListenerTouchOneByOne* volver, bool pieGirado) {
    // This call has to come first: it creates the panel that the next line reads.
    alertas.crearFondoAlerta(220);
    eng::Layer* panel = alertas.panelAlerta;
    imagen(panel, "cabecera.jpg", {240, 762});
    texto(panel, titulo, tamano, posicionTitulo);
    eng::Sprite* atras = imagen(panel, "ico_volver.png", {40, 762});
    if (atras) atras->setName("btVolver");
    // The handle is replaced even when the image is missing, so it does not keep pointing at the
    // back button of an earlier dialog.
    alertas.btVolver = atras;
    if (volver) alertas.ponerListener(atras, volver);
    if (pieGirado) {
        if (eng::Sprite* pie = imagen(panel, "pie.png", {240, 705})) pie->setRotation(180.f);
    }
    return panel;
}

eng::ui::ListView* lista(eng::Node* panel, eng::Size tamano, eng::Vec2 posicion, const std::string& nombre) {
    eng::ui::ListView* vista = eng::ui::ListView::create();
    vista->setName(nombre);
    vista->setContentSize(tamano);
    vista->setPosition(posicion);
    if (panel) panel->addChild(vista);
    return vista;
}

namespace {

// Common base of the name rows and the notice row. With no list given, the button is returned
// without a parent.
eng::ui::Button* filaVacia(eng::ui::ListView* lista) {
    eng::ui::Button* boton = eng::ui::Button::create("sec_listados.png");
    if (!boton) return nullptr;
    boton->setName("fila");
    boton->setZoomScale(0.f);
    boton->setPosition(240, 0);
    if (lista) lista->pushBackItem(boton);
    return boton;
}

} // namespace

eng::ui::Button* fila(eng::ui::ListView* lista, const std::string& nombre, bool ultima, float yPie) {
    eng::ui::Button* boton = filaVacia(lista);
    if (!boton) return nullptr;
    texto(boton, nombre, 28, {240, 20}, izquierdaNegro({300, 60}));
    if (ultima) imagen(boton, "pie.png", {240, yPie});
    return boton;
}

eng::ui::Button* filaAviso(eng::ui::ListView* lista, const std::string& t) {
    eng::ui::Button* boton = filaVacia(lista);
    if (!boton) return nullptr;
    texto(boton, t, 28, {240, 20},
          Estilo{{480, 60}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, NEGRO});
    return boton;
}

std::string textoDe(const BaseBean& registro, const char* miembro) {
    return ReglasLectura::texto(ReglasLectura::miembro(registro.getDocument(), miembro));
}

std::string textoDeLista(const BaseBean& registro, const char* miembro, int i) {
    // Strings are copied by length, so an embedded zero character does not cut them short. Whole
    // numbers are written out, 42 as "42"; a fraction such as 1.5, a boolean or a null gives an
    // empty text.
    const rapidjson::Value& v = ReglasLectura::elementoLista(registro.getDocument(), miembro, i);
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    return std::string();
}

std::string textoDe(const eng::ValueMap& mapa, const char* miembro) {
    auto it = mapa.find(miembro);
    return it != mapa.end() ? it->second.asString() : std::string();
}

// Returns a reference into `valor`, not a copy, so `valor` must outlive its use. For an absent
// member the reference comes from the shared Null value, never from a local.
const eng::ValueVector& listaDe(const eng::Value& valor, const char* miembro) {
    const eng::ValueMap& mapa = valor.asValueMap();
    auto it = mapa.find(miembro);
    return it != mapa.end() ? it->second.asValueVector() : eng::Value::Null.asValueVector();
}

eng::Bridge& puente() { return eng::Context::current().get<eng::Bridge>(); }

std::string fotoRedSocial(const std::string& idFB) {
    // The picture lives on the social network's own host.
    const std::string red = Constantes::URL_FACEBOOK;
    const std::size_t finHost = red.find('/', red.find("//") + 2);
    return red.substr(0, finHost) + "/" + idFB + "/picture?type=square&width=85&height=85";
}

} // namespace piezas
