#pragma once

#include "core/BaseBean.h"

// A user's statistics.
class Estadis : public BaseBean {
public:
    // The member `clave` as a number or numeric text; 0 when absent or unreadable.
    int getInt(const char* clave) const;
};
