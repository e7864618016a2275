#pragma once

#include "core/TablaPantallas.h"

// Fills the table with the screens the game has.
void registrarPantallasDelJuego(TablaPantallas& tabla);
