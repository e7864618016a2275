#pragma once

// Small builders shared by the new-game, social, statistics, ranking and
// category dialogs: labels and images on a node, the common dialog frame,
// list widgets and their rows, and reading texts out of reply records.
#include <string>

#include <rapidjson/document.h>

#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"
#include "eng/storage/Value.h"

namespace eng {
class Bridge;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Node;
class Sprite;
} // namespace eng
namespace eng::ui {
class Button;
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
};
// A box aligned left and top, in black: the look of list and menu texts.
Estilo izquierdaNegro(eng::Size caja);

// A label in the dialogs' font on `padre`; nullptr when no font opens.
eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                  const Estilo& estilo = Estilo());
// A sprite of the image file on `padre`; nullptr (nothing added) when the file is missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, float escala = 1.f);

// The frame of the dialogs with a header: the dim layer (alpha 220) and its
// panel become the screen's current dialog; the header, the title (no box,
// default colour), the back button `btVolver` (with a clone of `volver`
// when given) and, with `pieGirado`, "pie.png" turned over under the header.
// The caller sets `hayPopup` first and adds the dim layer last.
eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo,
                  eng::EventListenerTouchOneByOne* volver, bool pieGirado);

// A vertical list of `tamano` with its bottom-left corner at `posicion` on `panel`.
eng::ui::ListView* lista(eng::Node* panel, eng::Size tamano, eng::Vec2 posicion, const std::string& nombre);
// A list row ("sec_listados.png", no press zoom) holding `nombre` in black
// at (240, 20); the last row also holds "pie.png" at (240, yPie).
eng::ui::Button* fila(eng::ui::ListView* lista, const std::string& nombre, bool ultima, float yPie = -6.f);
// The single row of a list with nothing to show: the text centred in the row.
eng::ui::Button* filaAviso(eng::ui::ListView* lista, const std::string& texto);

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
// The social network's square profile picture of a social id.
std::string fotoRedSocial(const std::string& idFB);

} // namespace piezas
