#pragma once

namespace eng {
class Label;
}

namespace piezas {

// Makes a label's text fit the room it has: no line wider than `ancho` (the
// label's box width when 0) and, in a box with a height, no more lines than
// the box holds and no word broken between letters. The font shrinks a point
// at a time, down to `minimo`; a text that fits keeps its size. Texts of both
// language tables and names of any length then keep to the layout's room.
void encajar(eng::Label* etiqueta, float ancho = 0.f, float minimo = 14.f);

// Whether the text fits that room at its present size.
bool cabe(const eng::Label& etiqueta, float ancho = 0.f);

} // namespace piezas
