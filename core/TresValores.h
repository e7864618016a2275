/*
 * Reference-counted holder of three texts, each starting as "0" rather than empty.
 */
#pragma once

#include <string>

#include "eng/base/Ref.h"

class TresValores : public eng::Ref {
public:
    std::string valor1 = "0";
    std::string valor2 = "0";
    std::string valor3 = "0";
};
