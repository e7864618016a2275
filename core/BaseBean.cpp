/*
 * Builds JSON request bodies and reads JSON replies through one document per record. Senders add
 * members, then serialize completes the body with the common ones, taking the device id and token
 * from ContextoRegistros. deserialize replaces the content only after a full parse, and the
 * getters consult the failure flag or fall back to defaults. All values live in the document's
 * memory pool, which the record owns.
 */
#include "core/BaseBean.h"

#include <cstdint>
#include <cstring>

#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/ContextoRegistros.h"
#include "core/ReglasLectura.h"

namespace {

constexpr const char* kVersionJuego = "1";
constexpr const char* kErrorConexion = "ERROR_CONEXION";

const char* oVacio(const char* s) { return s ? s : ""; }

// Replies nest a few levels; deeper text is refused so that the recursive
// parser can never exhaust the stack.
constexpr unsigned kProfundidadMaxima = 64;

// Builds the document from the parser's events, refusing nesting beyond the limit.
class ConLimiteDeProfundidad {
public:
    // Keeps a reference and a pointer only, so the document and the NUL-terminated text must
    // outlive the Populate call.
    ConLimiteDeProfundidad(rapidjson::Document& d, const char* texto) : m_d(d), m_texto(texto) {}

    bool Null() { return m_d.Null(); }
    bool Bool(bool b) { return m_d.Bool(b); }
    bool Int(int i) { return m_d.Int(i); }
    bool Uint(unsigned u) { return m_d.Uint(u); }
    bool Int64(std::int64_t i) { return m_d.Int64(i); }
    bool Uint64(std::uint64_t u) { return m_d.Uint64(u); }
    bool Double(double x) { return m_d.Double(x); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copiar) { return m_d.RawNumber(s, n, copiar); }
    bool String(const char* s, rapidjson::SizeType n, bool copiar) { return m_d.String(s, n, copiar); }
    bool Key(const char* s, rapidjson::SizeType n, bool copiar) { return m_d.Key(s, n, copiar); }
    // Objects and arrays share one counter, raised before the event is forwarded. Level 64 is
    // accepted; the start of level 65 returns false, which makes the reader stop with an error.
    bool StartObject() { return ++m_profundidad <= kProfundidadMaxima && m_d.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --m_profundidad;
        return m_d.EndObject(n);
    }
    bool StartArray() { return ++m_profundidad <= kProfundidadMaxima && m_d.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --m_profundidad;
        return m_d.EndArray(n);
    }

    // Run by the document's Populate: parses the whole text into it.
    bool operator()(rapidjson::Document&) {
        // Populate does not report whether its generator succeeded, so the outcome is kept in
        // m_valido for the caller. On false, Populate leaves the target document without the
        // partial content.
        rapidjson::StringStream entrada(m_texto);
        rapidjson::Reader lector;
        m_valido = !lector.Parse(entrada, *this).IsError();
        return m_valido;
    }
    bool valido() const { return m_valido; }

private:
    rapidjson::Document& m_d;
    const char* m_texto;
    unsigned m_profundidad = 0;
    bool m_valido = false;
};

// Copies the bytes into the pool, so the caller's buffer may go away afterwards. Null is stored as
// the empty text, because strlen must not receive a null pointer.
rapidjson::Value textoCopiado(const char* s, rapidjson::Document::AllocatorType& a) {
    s = oVacio(s);
    return rapidjson::Value(s, static_cast<rapidjson::SizeType>(std::strlen(s)), a);
}

} // namespace

// A new rapidjson document holds null, and AddMember requires an object.
BaseBean::BaseBean() { m_documento.SetObject(); }

BaseBean::~BaseBean() = default;

std::string BaseBean::serialize() {
    auto& a = m_documento.GetAllocator();
    // The version text is a constant with static lifetime, so a reference to it is enough. The id
    // and token below are local strings and must be copied into the pool before they go out of
    // scope. These members stay in the record, so a second call writes the same values again.
    if (!m_documento.HasMember("version"))
        m_documento.AddMember("version", rapidjson::StringRef(kVersionJuego), a);
    if (!m_documento.HasMember("deviceID")) {
        const std::string id = ContextoRegistros::deviceID();
        m_documento.AddMember(
            "deviceID", rapidjson::Value(id.c_str(), static_cast<rapidjson::SizeType>(id.size()), a), a);
    }
    if (!m_documento.HasMember("token")) {
        const std::string t = ContextoRegistros::token();
        m_documento.AddMember("token",
                              rapidjson::Value(t.c_str(), static_cast<rapidjson::SizeType>(t.size()), a), a);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    m_documento.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void BaseBean::deserialize(const char* texto) {
    if (!texto) {
        m_errorParseo = true;
        return;
    }
    // Parse beside the current content, in the record's own pool, so that a
    // failed reply leaves the record as it was and arrays already built from
    // the pool stay valid.
    rapidjson::Document leido(&m_documento.GetAllocator());
    // leido shares the pool but has its own root, so events from a text that fails halfway never
    // touch m_documento.
    ConLimiteDeProfundidad constructor(leido, texto);
    leido.Populate(constructor);
    if (!constructor.valido() || !leido.IsObject()) {
        m_errorParseo = true;
        return;
    }
    // The cast swaps the root values alone. Document's own Swap would exchange the allocators as
    // well, and leido merely borrows this one. The old content goes away with leido, but its pool
    // memory is released only with the record.
    static_cast<rapidjson::Value&>(m_documento).Swap(leido);
    m_errorParseo = false;

    const rapidjson::Value* nuevo = ReglasLectura::miembro(m_documento, "newToken");
    if (nuevo && nuevo->IsString()) ContextoRegistros::guardarToken(ReglasLectura::texto(nuevo));
}

bool BaseBean::getCorrecto() const {
    if (m_errorParseo) return false;
    const rapidjson::Value* v = ReglasLectura::miembro(m_documento, "correcto");
    // Only the JSON text "true" counts. A JSON boolean true, "TRUE" or a missing member reads as
    // false.
    return v && v->IsString() && v->GetStringLength() == 4 && std::memcmp(v->GetString(), "true", 4) == 0;
}

const char* BaseBean::getMensaje() const {
    // The flag is tested first because a failed parse keeps the earlier content, whose message
    // would otherwise be returned for the new reply.
    if (m_errorParseo) return kErrorConexion;
    const rapidjson::Value* v = ReglasLectura::miembro(m_documento, "mensaje");
    return (v && v->IsString()) ? v->GetString() : kErrorConexion;
}

void BaseBean::setAccion(const char* accion) { reemplazarTexto("accion", accion); }

void BaseBean::setIdFb(const char* idFb) { reemplazarTexto("idFB", idFb); }

void BaseBean::setIdUsuario(int idUsuario) {
    m_documento.AddMember("idUsuario", rapidjson::Value(idUsuario), m_documento.GetAllocator());
}

// The stored user id stands in only when the member is not found; a member that is present is read
// from the record itself.
int BaseBean::getIdUsuario() const {
    const rapidjson::Value* v = ReglasLectura::miembro(m_documento, "idUsuario");
    if (!v) return ContextoRegistros::idUsuario();
    return ReglasLectura::numeroOTexto(v, 0);
}

const char* BaseBean::getToken() const { return textoDe("token"); }

const char* BaseBean::getOrdenPublicidad() const { return textoDe("ordenPublicidad"); }

void BaseBean::agregarTexto(const char* nombre, const char* valor) {
    auto& a = m_documento.GetAllocator();
    m_documento.AddMember(textoCopiado(nombre, a), textoCopiado(valor, a), a);
}

void BaseBean::agregarEntero(const char* nombre, int valor) {
    auto& a = m_documento.GetAllocator();
    m_documento.AddMember(textoCopiado(nombre, a), rapidjson::Value(valor), a);
}

// The name is kept by reference, so it must outlive the record; setAccion and setIdFb pass
// literals. Replacing changes the order: with members accion, a, b the result is b, a, accion.
void BaseBean::reemplazarTexto(const char* nombre, const char* valor) {
    m_documento.RemoveMember(nombre); // the first one; the last member takes its place
    auto& a = m_documento.GetAllocator();
    m_documento.AddMember(rapidjson::StringRef(nombre), textoCopiado(valor, a), a);
}

// AddMember moves the value and leaves null behind, and that null is what marks it as attached.
// This lets a second serialization pass through here without adding the list twice. The value's
// memory must come from this record's allocator or outlive the record.
void BaseBean::adjuntarLista(const char* nombreConstante, rapidjson::Value& valor) {
    if (valor.IsNull()) return; // already moved into the body
    m_documento.AddMember(rapidjson::StringRef(nombreConstante), valor, m_documento.GetAllocator());
}

// Never returns null: a missing member or one that is not a text gives the empty text.
const char* BaseBean::textoDe(const char* nombre) const {
    const rapidjson::Value* v = ReglasLectura::miembro(m_documento, nombre);
    return (v && v->IsString()) ? v->GetString() : "";
}
