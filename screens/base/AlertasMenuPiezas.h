#pragma once

// Small builders of the menu, settings, account, chat and friends dialogs.
#include <functional>
#include <string>

#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"
#include "eng/scene/Node.h"
#include "eng/storage/Value.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Sprite;
class Touch;
} // namespace eng
class Alertas;

namespace dialogos {

inline constexpr eng::Color4B NEGRO = eng::Color4B::BLACK;
inline constexpr eng::Color4B BLANCO = eng::Color4B::WHITE;

std::string idioma(const char* clave);
int idUsuarioGuardado();

// A label in the dialogs' font on `padre`; nullptr when no font opens.
eng::Label* texto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                  eng::Size caja = eng::Size(0, 0), eng::Color4B color = BLANCO,
                  eng::TextHAlignment h = eng::TextHAlignment::Center,
                  eng::TextVAlignment v = eng::TextVAlignment::Top);
// The look of menu and list texts: black, left and top aligned in the box.
eng::Label* textoFila(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                      eng::Size caja);
// A sprite of the image file on `padre`, named `nombre` when given; nullptr
// (logged, nothing added) when the file is missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion,
                    const char* nombre = nullptr);

// The frame of the menus, settings and lists: dim layer (alpha 220) and panel
// as the current dialog, header, title, the back button as `btVolver` and the
// header shadow. The caller attaches listeners and adds the dim layer last.
eng::Layer* marco(Alertas& alertas, const std::string& titulo, float tamano, eng::Vec2 posicionTitulo);
// A menu row: "sec.png" (the touchable node) at (240, y), its icon and its label.
eng::Sprite* filaMenu(eng::Node* panel, const char* nombre, float y, const char* icono, const char* clave);

// A swallowing one-by-one listener.
eng::EventListenerTouchOneByOne* listener(std::function<bool(eng::Touch*, eng::Event*)> alTocar);
// The node the listener is on, when the touch falls inside it.
eng::Node* tocado(eng::Touch* touch, eng::Event* event);

void mandarJava(const char* mensaje, const eng::Value& valor = eng::Value());

// Runs a function when the node it rides on is cleaned up (removed with
// cleanup), whoever removes it.
class AlLimpiar : public eng::NodeComponent {
public:
    static void poner(eng::Node* nodo, std::function<void()> accion);
    void onCleanup() override;

private:
    std::function<void()> m_accion;
};

} // namespace dialogos
