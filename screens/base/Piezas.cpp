/*
 * Builds the pieces that dialogs and lists are made of, and holds small helpers for touches,
 * record fields and scene changes. The builders create a node, place it and attach it to the given
 * parent, and most return null when it could not be made, so callers can go on without it. Dialogs
 * start from marco, list rows from filaLista, and their texts go through texto, with encajar
 * shrinking those that may be too long. Touch handling is layered the same way: listenerDialogo
 * adds the dialog rules to listener and tocado.
 */
#include "screens/base/Piezas.h"

#include <algorithm>
#include <utility>

#include "core/BDLocal.h"
#include "core/BaseBean.h"
#include "core/Constantes.h"
#include "core/ReglasLectura.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/Alertas.h"
#include "screens/base/Encaje.h"

namespace piezas {

namespace {

// Last step of the image builders. With a null padre the sprite comes back placed but unattached,
// and the caller has to add it to a node.
eng::Sprite* colocar(eng::Sprite* sprite, eng::Node* padre, const std::string& fichero, eng::Vec2 posicion,
                     int z) {
    // A missing image leaves a gap rather than taking the screen down.
    if (!sprite) {
        eng::log("sin imagen %s", fichero.c_str());
        return nullptr;
    }
    sprite->setPosition(posicion);
    if (padre) padre->addChild(sprite, z);
    return sprite;
}

} // namespace

// Width a title centred at x can take without touching either button, counted on its tighter side
// and doubled. The limits 72 and 408 leave 4 units beside the buttons' edges at 68 and 412. For x
// 240 both sides give 168, so 336; for x 260 the right side gives 148, so 296. An x outside the
// limits gives a negative width, which cabe treats as no width given.
float anchoTitulo(float x) {
    // The header's buttons stand at x 40 and 440, 28 wide each side.
    return 2.f * std::min(x - 72.f, 408.f - x);
}

Estilo izquierdaNegro(eng::Size caja) {
    return Estilo{caja, eng::TextHAlignment::Left, eng::TextVAlignment::Top, NEGRO};
}

std::string idioma(const char* clave) { return Utilidades::obtenerCadenaIdioma(clave ? clave : ""); }

int idUsuarioGuardado() { return BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO); }

eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                  const Estilo& estilo, int z) {
    eng::Label* etiqueta = eng::Label::createWithTTF(t, estilo.fuente ? estilo.fuente : Alertas::FUENTE,
                                                     tamano, estilo.caja, estilo.horizontal, estilo.vertical);
    if (!etiqueta) return nullptr;
    etiqueta->setTextColor(estilo.color);
    etiqueta->setPosition(posicion);
    if (padre) padre->addChild(etiqueta, z);
    return etiqueta;
}

eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, const char* nombre,
                    int z) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    if (sprite && nombre) sprite->setName(nombre);
    return colocar(sprite, padre, fichero, posicion, z);
}

eng::Sprite* imagenEscalada(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, float escala) {
    eng::Sprite* sprite = eng::Sprite::create(fichero);
    if (sprite && escala != 1.f) sprite->setScale(escala);
    return colocar(sprite, padre, fichero, posicion, 0);
}

eng::Sprite* imagenDePlist(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, int z) {
    return colocar(Utilidades::createImgDePlist(nombre), padre, nombre, posicion, z);
}

// Starts a new current dialog with its header, title and back button. The dim layer is not added
// to the screen here: the caller fills the returned panel and then calls ponerFondoAlerta.
eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo,
                  eng::EventListenerTouchOneByOne* volver, bool pieGirado) {
    alertas.crearFondoAlerta(220);
    // Read after crearFondoAlerta, which replaces the current panel; before it, this would be the
    // previous dialog's panel or null.
    eng::Layer* panel = alertas.panelAlerta();
    imagen(panel, "cabecera.jpg", {240, 762});
    encajar(texto(panel, titulo, tamano, posicionTitulo), anchoTitulo(posicionTitulo.x));
    eng::Sprite* atras = imagen(panel, "ico_volver.png", {40, 762}, "btVolver");
    alertas.ponerBtVolver(atras);
    // ponerListener attaches a clone and ignores a null node, so a missing back image needs no
    // check here.
    if (volver) alertas.ponerListener(atras, volver);
    if (pieGirado) {
        if (eng::Sprite* pie = imagen(panel, "pie.png", {240, 705})) pie->setRotation(180.f);
    }
    return panel;
}

// The icon and the text are children of the panel, not of the row sprite, so they use panel
// coordinates and appear even if the row image is missing. Only the returned sprite carries the
// name.
eng::Sprite* filaMenu(eng::Node* panel, const char* nombre, float y, const char* icono, const char* clave) {
    eng::Sprite* sprite = imagen(panel, "sec.png", {240, y}, nombre);
    if (icono) imagen(panel, icono, {55, y + 5});
    texto(panel, idioma(clave), 28, {270, y}, izquierdaNegro({300, 50}));
    return sprite;
}

eng::Sprite* filaBuscar(eng::Node* panel, const char* nombre, eng::ui::EditBox*& campo, eng::Sprite*& boton) {
    eng::Sprite* fila = imagen(panel, "sec.png", {240, 650}, nombre);
    imagen(panel, "pie.png", {240, 590});
    // Cleared before the early return, so the caller never reads stale pointers when the row could
    // not be made. Either one can also stay null on its own.
    campo = nullptr;
    boton = nullptr;
    if (!fila) return nullptr;
    campo =
        Utilidades::campoInput(Utilidades::obtenerCadenaIdioma("buscar_usu"), {200, 50}, {350, 50}, 50, 0);
    if (campo) {
        campo->setName("campoBuscar");
        // A child of the row, unlike the parts of filaMenu, so its position counts from the row's
        // own origin.
        fila->addChild(campo);
    }
    boton = Utilidades::createImgDePlist("ico_buscar.png");
    if (boton) {
        boton->setName("btBuscar");
        boton->setPosition(420, 50);
        fila->addChild(boton);
    }
    return fila;
}

eng::ui::ListView* lista(eng::Node* panel, eng::Size tamano, eng::Vec2 posicion, const std::string& nombre) {
    eng::ui::ListView* vista = eng::ui::ListView::create();
    vista->setName(nombre);
    vista->setContentSize(tamano);
    vista->setPosition(posicion);
    if (panel) panel->addChild(vista);
    return vista;
}

eng::ui::Button* filaLista(eng::ui::ListView* lista) {
    eng::ui::Button* boton = eng::ui::Button::create("sec_listados.png");
    if (!boton) return nullptr;
    boton->setName("fila");
    boton->setZoomScale(0.f);
    boton->setPosition(240, 0);
    if (lista) lista->pushBackItem(boton);
    return boton;
}

// The name is shrunk to anchoNombre, or to its 300-wide box when that is 0. The closing strip is
// added only under the last row.
eng::ui::Button* fila(eng::ui::ListView* lista, const std::string& nombre, bool ultima, float yPie,
                      float anchoNombre) {
    eng::ui::Button* boton = filaLista(lista);
    if (!boton) return nullptr;
    encajar(texto(boton, nombre, 28, {240, 20}, izquierdaNegro({300, 60})), anchoNombre);
    if (ultima) imagen(boton, "pie.png", {240, yPie});
    return boton;
}

eng::Label* fechaFila(eng::Node* fila, const std::string& fecha) {
    // A no-break space after each number keeps "3 hours" together when the line wraps.
    std::string unida;
    for (std::size_t i = 0; i < fecha.size(); ++i) {
        const bool trasNumero = i > 0 && fecha[i - 1] >= '0' && fecha[i - 1] <= '9';
        // In "3 hours ago" the blank at index 1 follows a digit and is replaced, while the one at
        // index 7 follows a letter and stays, so the line can still break there. Copying byte by
        // byte is fine for UTF-8, whose multi-byte characters contain no byte equal to a blank or
        // a digit.
        unida += fecha[i] == ' ' && trasNumero ? std::string("\u00a0") : std::string(1, fecha[i]);
    }
    constexpr float kIzquierda = 300, kAncho = 112;
    eng::Label* etiqueta =
        texto(fila, unida, 16, {kIzquierda + kAncho / 2, 20}, izquierdaNegro({kAncho, 40}));
    // Width 0 means the label's own box, 112 by 40; the font goes from 16 down to 12 at the
    // lowest.
    encajar(etiqueta, 0, 12);
    return etiqueta;
}

eng::ui::Button* filaAviso(eng::ui::ListView* lista, const std::string& t) {
    eng::ui::Button* boton = filaLista(lista);
    if (!boton) return nullptr;
    texto(boton, t, 28, {240, 20},
          Estilo{{480, 60}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, NEGRO});
    return boton;
}

// The result of alTocar decides who gets the touch: true claims it and, with swallowing on, keeps
// it from listeners behind; false lets it pass on.
eng::EventListenerTouchOneByOne* listener(std::function<bool(eng::Touch*, eng::Event*)> alTocar) {
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = std::move(alTocar);
    return l;
}

// The current target is the node the running listener is attached to, so one handler cloned onto
// many buttons learns here which was hit. Null means the touch fell outside it.
eng::Node* tocado(eng::Touch* toque, eng::Event* evento) {
    eng::Node* nodo = evento->getCurrentTarget();
    return (nodo && nodo->hitTest(toque->getLocation())) ? nodo : nullptr;
}

// The handler keeps a bare pointer to the screen, so the screen must outlive every clone of the
// listener.
eng::EventListenerTouchOneByOne* listenerDialogo(const Alertas& alertas,
                                                 std::function<bool(eng::Node*)> alPulsar) {
    const Alertas* pantalla = &alertas;
    return listener([pantalla, alPulsar = std::move(alPulsar)](eng::Touch* toque, eng::Event* evento) {
        if (pantalla->hayCargando()) return false;
        eng::Node* nodo = tocado(toque, evento);
        if (!nodo) return false;
        // The touch is claimed but does nothing: a second tap on a closing dialog neither acts
        // again nor reaches what lies behind.
        if (Alertas::cerrandose(nodo)) return true;
        return alPulsar(nodo);
    });
}

std::string textoDe(const BaseBean& registro, const char* miembro) {
    return ReglasLectura::texto(ReglasLectura::miembro(registro.getDocument(), miembro));
}

// Strings are copied by their stored length and integers written in decimal, so 42 gives "42".
// Anything else, such as null, a boolean or 1.5, gives an empty string.
std::string textoDeLista(const BaseBean& registro, const char* miembro, int i) {
    const rapidjson::Value& v = ReglasLectura::elementoLista(registro.getDocument(), miembro, i);
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    return std::string();
}

std::string textoDe(const eng::ValueMap& mapa, const char* miembro) {
    auto it = mapa.find(miembro);
    return it != mapa.end() ? it->second.asString() : std::string();
}

// The result refers into valor, or to the shared Null value when the member is absent, so valor
// must stay alive while the list is used.
const eng::ValueVector& listaDe(const eng::Value& valor, const char* miembro) {
    const eng::ValueMap& mapa = valor.asValueMap();
    auto it = mapa.find(miembro);
    return it != mapa.end() ? it->second.asValueVector() : eng::Value::Null.asValueVector();
}

eng::Bridge& puente() { return eng::Context::current().get<eng::Bridge>(); }

eng::EventDispatcher& eventos() { return eng::Director::getInstance()->getEventDispatcher(); }

std::string fotoRedSocial(const std::string& idFB) {
    // The pictures are served by the social network's own host.
    const std::string pagina = Constantes::URL_FACEBOOK;
    const std::string::size_type inicioHost = pagina.find("://");
    // The search starts past "://" so that the scheme's own slashes are not taken for the end of
    // the host. If no slash follows, finHost is npos and substr keeps the whole string.
    const std::string::size_type finHost =
        pagina.find('/', inicioHost == std::string::npos ? 0 : inicioHost + 3);
    return pagina.substr(0, finHost) + "/" + idFB + "/picture?type=square&width=85&height=85";
}

// When the table makes no scene, the present one stays and the caller gets false.
bool irA(const DestinoPantalla& destino) {
    eng::Scene* escena = TablaPantallas::actual().crear(destino);
    if (!escena) return false;
    eng::Director::getInstance()->replaceScene(escena);
    return true;
}

void AlLimpiar::poner(eng::Node* nodo, std::function<void()> accion) {
    if (!nodo) return;
    // adopt takes over the reference that new starts with, leaving the node to keep the component
    // once this pointer goes. With a null node the action is dropped without running.
    auto componente = eng::RefPtr<AlLimpiar>::adopt(new AlLimpiar());
    componente->m_accion = std::move(accion);
    nodo->addComponent(componente.get());
}

void AlLimpiar::onCleanup() {
    // Once only: a node can be cleaned up again on its way out.
    if (auto accion = std::exchange(m_accion, nullptr)) accion();
}

} // namespace piezas
