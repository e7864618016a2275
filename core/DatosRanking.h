#pragma once

#include "core/BaseBean.h"

// Ranking requests and replies.
class DatosRanking : public BaseBean {
public:
    int getPosicionUsuario() const;
    int getTotalUsu() const;
    int countListaNombres() const;
};
