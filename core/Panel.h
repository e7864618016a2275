#pragma once

#include <string>
#include <utility>

#include "eng/base/Ref.h"

// Two numbers, two texts and two more numbers, set in that order.
class Panel : public eng::Ref {
public:
    Panel() = default;
    Panel(int e1, int e2, std::string t1, std::string t2)
        : entero1(e1), entero2(e2), texto1(std::move(t1)), texto2(std::move(t2)) {}
    Panel(int e1, int e2, std::string t1, std::string t2, int e3, int e4)
        : entero1(e1), entero2(e2), texto1(std::move(t1)), texto2(std::move(t2)), entero3(e3), entero4(e4) {}

    int entero1 = 0;
    int entero2 = 0;
    std::string texto1;
    std::string texto2;
    int entero3 = 0;
    int entero4 = 0;
};
