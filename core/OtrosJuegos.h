/*
 * Plain holder for one sibling game, filled by Partidas::getOtrosJuegos; untouched texts are empty
 * and untouched numbers are 0.
 */
#pragma once

#include <string>

#include "core/BaseBean.h"

// One sibling-game entry of the list reply.
class OtrosJuegos : public BaseBean {
public:
    std::string nombre;
    std::string icono;
    std::string imagen;
    std::string urlAndroid;
    std::string urliOS;
    std::string texto_es;
    std::string texto_en;
    std::string texto_de;
    std::string texto_fr;
    int key = 0;
    int popUP = 0;
};
