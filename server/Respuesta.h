#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace servidor {

// A reply body under construction: `correcto` "true", an empty `mensaje`,
// then the action's members in the order they are added.
class Respuesta {
public:
    using Valor = rapidjson::Value;
    using Asignador = rapidjson::Document::AllocatorType;

    Respuesta();

    void texto(std::string_view nombre, std::string_view valor);
    void entero(std::string_view nombre, std::int64_t valor);
    void mensaje(const char* clave);
    void nuevoToken(const std::string& token);
    // Adds a member holding `valor` (moved in).
    void miembro(std::string_view nombre, Valor& valor);
    // Adds every member of the object `objeto` (moved in), as `miembro` would
    // one by one; names are not repeated inside `objeto`.
    void miembros(Valor& objeto);

    Valor cadena(std::string_view s) {
        return Valor(s.data(), static_cast<rapidjson::SizeType>(s.size()), m_doc.GetAllocator());
    }
    Asignador& asignador() { return m_doc.GetAllocator(); }
    rapidjson::Document& documento() { return m_doc; }

    // Members to be added later, when the reply is written or the next
    // member is added, whichever comes first (so their place is kept): the
    // writer hands them over and the request's own thread builds them.
    void despues(std::function<void(Respuesta&)> completar);

    std::string escribir();
    static std::string rechazo(const char* clave, const std::string& nuevoToken = {});

private:
    // Sets the member, looking for it among the first `entre` members.
    void poner(std::string_view nombre, Valor& valor, rapidjson::SizeType entre);
    void poner(std::string_view nombre, Valor& valor) { poner(nombre, valor, m_doc.MemberCount()); }
    void completar();

    rapidjson::Document m_doc;
    std::function<void(Respuesta&)> m_despues;
};

} // namespace servidor
