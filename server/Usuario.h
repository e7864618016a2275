#pragma once

#include <string>

namespace servidor {

// An account as the actions need it (the password hash stays in the database).
struct Usuario {
    int id = 0;
    std::string nombre;
    std::string mail;
    std::string idFb;
    bool invitado = false;
    bool bot = false;
};

} // namespace servidor
