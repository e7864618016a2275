#pragma once

// Small builders shared by the dialogs and the screens: labels and images on
// a node, the dialog frame with a header, menu and list rows, touch helpers,
// reading reply members and the way to the Java side.
#include <functional>
#include <string>

#include "core/TablaPantallas.h"
#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"
#include "eng/scene/Node.h"
#include "eng/storage/Value.h"

namespace eng {
class Bridge;
class Event;
class EventDispatcher;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Sprite;
class Touch;
} // namespace eng
namespace eng::ui {
class Button;
class EditBox;
class ListView;
} // namespace eng::ui
class Alertas;
class BaseBean;

namespace piezas {

inline constexpr eng::Color4B NEGRO = eng::Color4B::BLACK;
inline constexpr eng::Color4B BLANCO = eng::Color4B::WHITE;
inline constexpr eng::Color4B NARANJA{255, 140, 0, 255};

struct Estilo {
    eng::Size caja{0, 0};
    eng::TextHAlignment horizontal = eng::TextHAlignment::Center;
    eng::TextVAlignment vertical = eng::TextVAlignment::Top;
    eng::Color4B color = BLANCO;
    // The dialogs' font when null.
    const char* fuente = nullptr;
};
// The width a title centred at `x` has in the header, between its buttons.
float anchoTitulo(float x);
// A box aligned left and top, in black: the look of list and menu texts.
Estilo izquierdaNegro(eng::Size caja);

std::string idioma(const char* clave);
int idUsuarioGuardado();

// A label on `padre` at `posicion` (its centre); a box of 0 x 0 makes a single
// line. nullptr (nothing added) when no font opens.
eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                  const Estilo& estilo = Estilo(), int z = 0);
// A sprite of the image file on `padre`, named `nombre` when given; nullptr
// (logged, nothing added) when the file is missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion,
                    const char* nombre = nullptr, int z = 0);
eng::Sprite* imagenEscalada(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, float escala);
// The same of a loaded sheet frame (or the file of that name).
eng::Sprite* imagenDePlist(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, int z = 0);

// The frame of the dialogs with a header: the dim layer (alpha 220) and its
// panel become the screen's current dialog; the header, the title (no box,
// default colour, shrunk to fit between the header's buttons), the back button `btVolver` (with a clone of
// `volver` when given) and, with `pieGirado`, "pie.png" turned over under the header. The caller attaches its
// listeners and adds the dim layer last.
eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo,
                  eng::EventListenerTouchOneByOne* volver = nullptr, bool pieGirado = true);
// A menu row: "sec.png" (the touchable node) at (240, y), its icon and its label.
eng::Sprite* filaMenu(eng::Node* panel, const char* nombre, float y, const char* icono, const char* clave);
// The row of a user search: "sec.png" at (240, 650) on `panel` (named
// `nombre` when given) holding the input box "campoBuscar" and the search
// icon "btBuscar", with "pie.png" under it. Null when the row image is
// missing; the box and the icon go in `campo` and `boton` (null when missing).
eng::Sprite* filaBuscar(eng::Node* panel, const char* nombre, eng::ui::EditBox*& campo, eng::Sprite*& boton);

// A vertical list of `tamano` with its bottom-left corner at `posicion` on `panel`.
eng::ui::ListView* lista(eng::Node* panel, eng::Size tamano, eng::Vec2 posicion, const std::string& nombre);
// An empty list row: "sec_listados.png" named "fila", no press zoom, at x 240.
eng::ui::Button* filaLista(eng::ui::ListView* lista);
// A list row ("sec_listados.png", no press zoom) holding `nombre` in black
// at (240, 20); the last row also holds "pie.png" at (240, yPie).
// The name keeps to `anchoNombre` from x 90 (its box, 300, when 0), one or two lines.
eng::ui::Button* fila(eng::ui::ListView* lista, const std::string& nombre, bool ultima, float yPie = -6.f,
                      float anchoNombre = 0.f);
// The time text of a game row (main and finished lists) in the room the row
// leaves it: from x 300 to its buttons at x 418, on two lines at most, a
// number never parted from its unit.
eng::Label* fechaFila(eng::Node* fila, const std::string& fecha);
// The room of a game row's name before its round ("R: 3", right-aligned at x 390).
inline constexpr float ANCHO_NOMBRE_FILA = 220.f;
// The room of the rival's name in a board's header, right-aligned at x 390
// and clear of "You" (centred at x 120).
inline constexpr float ANCHO_NOMBRE_CABECERA = 236.f;
// The single row of a list with nothing to show: the text centred in the row.
eng::ui::Button* filaAviso(eng::ui::ListView* lista, const std::string& texto);

// A swallowing one-by-one listener.
eng::EventListenerTouchOneByOne* listener(std::function<bool(eng::Touch*, eng::Event*)> alTocar);
// The node the listener is on, when the touch falls inside it.
eng::Node* tocado(eng::Touch* toque, eng::Event* evento);
// A swallowing listener of a dialog's buttons on the screen `alertas`: no
// touch is taken while it is loading or outside the button; a dialog on its
// way out takes the touch and does nothing; otherwise `alPulsar` gets the
// button and says whether it takes the touch.
eng::EventListenerTouchOneByOne* listenerDialogo(const Alertas& alertas,
                                                 std::function<bool(eng::Node*)> alPulsar);

// A text member of a reply record; empty when absent or of another type.
std::string textoDe(const BaseBean& registro, const char* miembro);
// Entry `i` of an array member, as text (numbers written in decimal); empty
// when there is no such entry.
std::string textoDeLista(const BaseBean& registro, const char* miembro, int i);
// A member of a value map from the Java side, as text; empty when absent.
std::string textoDe(const eng::ValueMap& mapa, const char* miembro);
// The list member of a value from the Java side; empty when absent or of another kind.
const eng::ValueVector& listaDe(const eng::Value& valor, const char* miembro);
// The message bridge to the Java side.
eng::Bridge& puente();
// The running director's event dispatcher.
eng::EventDispatcher& eventos();
// The social network's square profile picture (85 x 85) of a social id.
std::string fotoRedSocial(const std::string& idFB);

// Replaces the running scene, without a transition, with the screen of
// `destino`; false (and the running one stays) when the table cannot make it.
bool irA(const DestinoPantalla& destino);
inline bool irA(Pantalla pantalla) { return irA(DestinoPantalla{pantalla, {}, nullptr}); }

// Runs a function when the node it rides on is cleaned up (removed with
// cleanup), whoever removes it.
class AlLimpiar : public eng::NodeComponent {
public:
    static void poner(eng::Node* nodo, std::function<void()> accion);
    void onCleanup() override;

private:
    std::function<void()> m_accion;
};

} // namespace piezas
