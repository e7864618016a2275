/*
 * Parses a request body once and then serves its members with their types checked. Each reader
 * looks the member up through `miembro` and throws the same Rechazo on a value it cannot accept,
 * so callers need no error checks of their own. A default covers only an absent member: one that
 * is present with the wrong type is still refused.
 */
#include "server/Peticion.h"

#include <rapidjson/error/en.h>

#include "core/ReglasLectura.h"
#include "server/Mensajes.h"
#include "server/Rechazo.h"

namespace servidor {

// The body is copied before parsing, so the caller's buffer may go away afterwards. Text after the
// closing brace is a parse error as well.
Peticion::Peticion(std::string_view cuerpo) : m_cuerpo(cuerpo) {
    m_doc.Parse(m_cuerpo.data(), m_cuerpo.size());
    if (m_doc.HasParseError() || !m_doc.IsObject()) throw Rechazo(Mensajes::kPeticion);
}

const rapidjson::Value* Peticion::miembro(const char* nombre) const {
    return ReglasLectura::miembro(m_doc, nombre);
}

bool Peticion::tiene(const char* nombre) const { return miembro(nombre) != nullptr; }

int Peticion::entero(const char* nombre) const {
    const auto* v = miembro(nombre);
    // `IsInt` also turns down 3.0 and numbers beyond 32 bits.
    if (!v || !v->IsInt()) throw Rechazo(Mensajes::kPeticion);
    return v->GetInt();
}

int Peticion::entero(const char* nombre, int porDefecto) const {
    const auto* v = miembro(nombre);
    if (!v) return porDefecto;
    if (!v->IsInt()) throw Rechazo(Mensajes::kPeticion);
    return v->GetInt();
}

std::string Peticion::texto(const char* nombre) const {
    const auto* v = miembro(nombre);
    if (!v || !v->IsString()) throw Rechazo(Mensajes::kPeticion);
    return ReglasLectura::texto(v);
}

std::string Peticion::texto(const char* nombre, std::string porDefecto) const {
    const auto* v = miembro(nombre);
    if (!v) return porDefecto;
    if (!v->IsString()) throw Rechazo(Mensajes::kPeticion);
    return ReglasLectura::texto(v);
}

std::int64_t Peticion::idPartida(const char* nombre) const {
    const std::string t = texto(nombre);
    // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits. Signs and spaces
    // are refused, while leading zeros pass: "042" reads as 42.
    if (t.empty() || t.size() > 18) throw Rechazo(Mensajes::kPeticion);
    std::int64_t id = 0;
    for (char c : t) {
        if (c < '0' || c > '9') throw Rechazo(Mensajes::kPeticion);
        id = id * 10 + (c - '0');
    }
    return id;
}

std::vector<int> Peticion::enteros(const char* nombre) const {
    std::vector<int> r;
    const auto* v = miembro(nombre);
    if (!v) return r;
    if (!v->IsArray()) throw Rechazo(Mensajes::kPeticion);
    for (const auto& e : v->GetArray()) {
        if (!e.IsInt()) throw Rechazo(Mensajes::kPeticion);
        r.push_back(e.GetInt());
    }
    return r;
}

} // namespace servidor
