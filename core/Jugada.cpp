/*
 * Attaches the three lists first, because the base class then writes the body.
 */
#include "core/Jugada.h"

std::string Jugada::serialize() {
    adjuntarLista("listaLetras", listaLetras);
    adjuntarLista("listaTiradas", listaTiradas);
    adjuntarLista("listaBombasMias", listaBombasMias);
    return BaseBean::serialize();
}
