/*
 * Searches the parsed document anew on every call; nothing is cached.
 */
#include "core/Estadis.h"

#include "core/ReglasLectura.h"

int Estadis::getInt(const char* clave) const {
    return ReglasLectura::numeroOTexto(ReglasLectura::miembro(getDocument(), clave), 0);
}
