#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace servidor {

// One request body as the dispatcher reads it. Members are read by the rules
// the client writes them with: user ids and counts are JSON integers, game
// ids and names are texts. A member that a reader requires and that is
// missing or of another type refuses the action (Rechazo with
// "error_peticion"), so nothing downstream sees a wrong type.
class Peticion {
public:
    // Refuses a body that is not one JSON object.
    explicit Peticion(std::string_view cuerpo);

    const std::string& cuerpo() const { return m_cuerpo; }
    std::string accion() const { return texto("accion"); }

    bool tiene(const char* nombre) const;
    int entero(const char* nombre) const;
    int entero(const char* nombre, int porDefecto) const;
    std::string texto(const char* nombre) const;
    std::string texto(const char* nombre, std::string porDefecto) const;
    // A game id: a text holding a decimal number (the client sends game ids as
    // texts); anything else refuses.
    std::int64_t idPartida(const char* nombre = "idPartida") const;
    // An array of integers; absent reads as empty.
    std::vector<int> enteros(const char* nombre) const;

private:
    const rapidjson::Value* miembro(const char* nombre) const;

    std::string m_cuerpo;
    rapidjson::Document m_doc;
};

} // namespace servidor
