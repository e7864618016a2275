#include "screens/PrincipalPiezas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "eng/ui/Button.h"

namespace principal {

eng::ui::Button* itemLista(const std::string& imagen) {
    eng::ui::Button* boton = eng::ui::Button::create(imagen);
    if (!boton) return nullptr;
    boton->setZoomScale(0.f);
    boton->setPositionX(240.f);
    return boton;
}

int sumaRondas(const std::vector<int>& puntos) {
    // The server's numbers are summed wide, so that no reply can overflow the sum.
    std::int64_t suma = 0;
    for (std::size_t i = 0; i < 3 && i < puntos.size(); ++i) suma += puntos[i];
    suma = std::clamp<std::int64_t>(suma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(suma);
}

} // namespace principal
