#include "core/Constantes.h"

bool Constantes::LOGANDO_FB = false;
