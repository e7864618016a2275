#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
class EventDispatcher;
class Label;
class Node;
} // namespace eng
namespace eng::testing {
class Harness;
}

// What a player can read: every label shown in a scene keeps its drawn text
// inside its own box, inside the 480 x 800 design space and inside every
// clipping parent (an input box, a list), no text runs under a button it is
// not the caption of (a caption lies wholly inside its button), and no text
// shows punctuation that two joined texts doubled ("You won!. Do you...").
//
// Not checked, because they are not shown: labels hidden or fully
// transparent (themselves or through a parent), labels parked wholly off the
// screen (the board's panels wait at y -300), and list rows scrolled wholly
// out of their list. A row half scrolled out is cut by its list on purpose,
// so inside a list only the sides count.
//
// Meant to be cut: the typed text of an input box, which shows the end of a
// text longer than the box, where the typing happens.
namespace textos {

struct Fallo {
    const eng::Label* etiqueta = nullptr;
    std::string descripcion;
};

// The buttons are the shown nodes of the dispatcher's enabled touch listeners.
std::vector<Fallo> revisar(const eng::Node* raiz, const eng::EventDispatcher& eventos);

// Success, or every fault found in the running scene, with `estado` naming what was shown.
::testing::AssertionResult caben(eng::testing::Harness& h, std::string_view estado);

} // namespace textos
