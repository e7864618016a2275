/*
 * Builds a JSON reply member by member and writes it out as text. Each public setter first runs
 * `completar`, which adds any members put off with `despues`, and then `poner`, which replaces or
 * appends. That order keeps postponed members in the place where they were announced.
 */
#include "server/Respuesta.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/ReglasLectura.h"

namespace servidor {

Respuesta::Respuesta() {
    m_doc.SetObject();
    texto("correcto", "true");
    texto("mensaje", "");
}

void Respuesta::despues(std::function<void(Respuesta&)> completar) {
    // Runs a function still waiting, so at most one is held and none is lost.
    this->completar();
    m_despues = std::move(completar);
}

void Respuesta::completar() {
    if (!m_despues) return;
    const auto f = std::move(m_despues);
    // Emptied before the call, because `f` adds members through setters that call `completar`
    // again; otherwise it would run itself without end.
    m_despues = nullptr;
    f(*this);
}

void Respuesta::poner(std::string_view nombre, Valor& valor, rapidjson::SizeType entre) {
    // A member set twice keeps its first place with the last value.
    for (auto m = m_doc.MemberBegin(); m < m_doc.MemberBegin() + entre; ++m) {
        if (std::string_view(m->name.GetString(), m->name.GetStringLength()) == nombre) {
            m->value = valor;
            return;
        }
    }
    // The name is copied into the document, so the caller's view need not last.
    Valor n = cadena(nombre);
    m_doc.AddMember(n, valor, m_doc.GetAllocator());
}

void Respuesta::texto(std::string_view nombre, std::string_view valor) {
    Valor v = cadena(valor);
    miembro(nombre, v);
}

void Respuesta::entero(std::string_view nombre, std::int64_t valor) {
    Valor v(valor);
    miembro(nombre, v);
}

void Respuesta::mensaje(const char* clave) { texto("mensaje", clave); }

void Respuesta::nuevoToken(const std::string& token) { texto("newToken", token); }

void Respuesta::miembro(std::string_view nombre, Valor& valor) {
    completar();
    poner(nombre, valor);
}

void Respuesta::miembros(Valor& objeto) {
    completar();
    // Only the members there before can share a name with one of these.
    const rapidjson::SizeType antes = m_doc.MemberCount();
    for (auto m = objeto.MemberBegin(); m < objeto.MemberEnd(); ++m)
        poner(std::string_view(m->name.GetString(), m->name.GetStringLength()), m->value, antes);
}

std::string Respuesta::escribir() {
    completar();
    rapidjson::StringBuffer b;
    rapidjson::Writer<rapidjson::StringBuffer> w(b);
    m_doc.Accept(w);
    return std::string(b.GetString(), b.GetSize());
}

std::string Respuesta::rechazo(const char* clave, const std::string& nuevoToken) {
    Respuesta r;
    r.texto("correcto", "false");
    r.mensaje(clave);
    if (!nuevoToken.empty()) r.nuevoToken(nuevoToken);
    return r.escribir();
}

} // namespace servidor
