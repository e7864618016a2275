#pragma once

#include <string>
#include <vector>

namespace eng::ui {
class Button;
}

// Small builders of the main screen's pieces.
namespace principal {

// A list item: a button of the image with no zoom on press.
eng::ui::Button* itemLista(const std::string& imagen);

// The sum of the three rounds of a score list, kept inside the int range.
int sumaRondas(const std::vector<int>& puntos);

} // namespace principal
