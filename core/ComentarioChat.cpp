/*
 * Reads chat comments out of a reply that may carry them in either of two lists.
 * countListaComentarios gives the number of entries, and getListaComentarios copies one entry into
 * a fresh record with uniform member names, so the result does not depend on the reply's document.
 */
#include "core/ComentarioChat.h"

#include "core/ReglasLectura.h"

namespace {

using R = ReglasLectura;
using Valor = rapidjson::Value;

// A JSON null counts as absent, so a null first list still lets the second one be used.
bool presenteNoNulo(const Valor* v) { return v && !v->IsNull(); }

// A present member is always carried over; a value of another type than the
// comment expects carries the empty text or 0.
void copiarTexto(ComentarioChat& c, const Valor& e, const char* nombre) {
    if (const Valor* v = R::miembro(e, nombre)) c.agregarTexto(nombre, R::texto(v).c_str());
}

void copiarEntero(ComentarioChat& c, const Valor& e, const char* nombre) {
    if (const Valor* v = R::miembro(e, nombre)) c.agregarEntero(nombre, R::textoNumerico(v, 0));
}

} // namespace

int ComentarioChat::countListaComentarios() const {
    const auto& doc = getDocument();
    if (presenteNoNulo(R::miembro(doc, "listaComentarios"))) return R::cuentaLista(doc, "listaComentarios");
    if (presenteNoNulo(R::miembro(doc, "listaComentariosMulti")))
        return R::cuentaLista(doc, "listaComentariosMulti");
    return 0;
}

eng::RefPtr<ComentarioChat> ComentarioChat::getListaComentarios(int i) const {
    auto c = eng::RefPtr<ComentarioChat>::adopt(new ComentarioChat());
    const auto& doc = getDocument();
    // Must choose the list by the same test as countListaComentarios, or the index would refer to
    // another list.
    if (presenteNoNulo(R::miembro(doc, "listaComentarios"))) {
        const Valor& e = R::elementoLista(doc, "listaComentarios", i);
        if (!e.IsObject()) return c;
        copiarTexto(*c, e, "idChat");
        copiarEntero(*c, e, "idUsuario");
        copiarEntero(*c, e, "idAmigo");
        // Added even when the entry lacks it, unlike the other members of this branch.
        c->agregarTexto("texto", R::texto(R::miembro(e, "texto")).c_str());
        copiarTexto(*c, e, "fecha");
    } else {
        const Valor& e = R::elementoLista(doc, "listaComentariosMulti", i);
        if (!e.IsObject()) return c;
        copiarTexto(*c, e, "idChat");
        copiarTexto(*c, e, "jugador");
        copiarTexto(*c, e, "texto");
        copiarTexto(*c, e, "fecha");
        // The meaning is inverted: true gives esMio 0, any other present value gives 1, and an
        // absent member adds nothing.
        if (const Valor* otro = R::miembro(e, "esMensajeOtro"))
            c->agregarEntero("esMio", otro->IsTrue() ? 0 : 1);
    }
    return c;
}

const char* ComentarioChat::getIdChat() const { return textoDe("idChat"); }
