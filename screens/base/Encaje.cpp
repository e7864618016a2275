#include "screens/base/Encaje.h"

#include <string>

#include "eng/media/Label.h"

namespace piezas {
namespace {

// Layout measures in whole pixels.
constexpr float kHolgura = 0.5f;

// A word too wide for the box is cut between letters: a line then ends where
// the text goes on with no blank or line break.
bool palabraPartida(const eng::Label& l) {
    const std::string& t = l.getString();
    const auto& lineas = l.getLines();
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
        pos += lineas[i].text.size();
        if (pos >= t.size()) return false;
        if (t[pos] != ' ' && t[pos] != '\n') return true;
        ++pos;
    }
    return false;
}

} // namespace

bool cabe(const eng::Label& etiqueta, float ancho) {
    const auto& lineas = etiqueta.getLines();
    if (lineas.empty()) return true;
    const eng::Size caja = etiqueta.getDimensions();
    const float limite = ancho > 0 ? ancho : caja.width;
    if (limite > 0)
        for (const eng::LabelLine& linea : lineas)
            if (linea.width > limite + kHolgura) return false;
    if (caja.height > 0) {
        const float alto = lineas.front().y + lineas.front().height - lineas.back().y;
        if (alto > caja.height + kHolgura) return false;
    }
    return caja.width <= 0 || !palabraPartida(etiqueta);
}

void encajar(eng::Label* etiqueta, float ancho, float minimo) {
    if (!etiqueta) return;
    while (!cabe(*etiqueta, ancho) && etiqueta->getFontSize() - 1.f >= minimo)
        etiqueta->setFontSize(etiqueta->getFontSize() - 1.f);
}

} // namespace piezas
