/*
 * Looks each ranking figure up in the parsed document on every call, so nothing is cached;
 * position and total default to 0.
 */
#include "core/DatosRanking.h"

#include "core/ReglasLectura.h"

using R = ReglasLectura;

int DatosRanking::getPosicionUsuario() const {
    return R::numeroOTexto(R::miembro(getDocument(), "posicionUsuario"), 0);
}

int DatosRanking::getTotalUsu() const { return R::numeroOTexto(R::miembro(getDocument(), "totalUsu"), 0); }

int DatosRanking::countListaNombres() const { return R::cuentaLista(getDocument(), "listaNombres"); }
