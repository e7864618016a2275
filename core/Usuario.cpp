/*
 * Adds the user fields to the request and reads the three user lists from the reply document. The
 * public list getters differ only in the member name they pass on; counting and entry building
 * share the same tolerant reading rules.
 */
#include "core/Usuario.h"

#include "core/ReglasLectura.h"

using R = ReglasLectura;

void Usuario::setNombre(const char* nombre) { agregarTexto("nombre", nombre); }
void Usuario::setPass(const char* pass) { agregarTexto("pass", pass); }
void Usuario::setMail(const char* mail) { agregarTexto("mail", mail); }
void Usuario::setOs(const char* os) { agregarTexto("os", os); }

int Usuario::countListaAmigosEncontrados() const {
    return R::cuentaLista(getDocument(), "listaAmigosEncontrados");
}
int Usuario::countListaEnemigosEncontrados() const {
    return R::cuentaLista(getDocument(), "listaEnemigosEncontrados");
}
int Usuario::countListaUsuariosEncontrados() const {
    return R::cuentaLista(getDocument(), "listaUsuariosEncontrados");
}

eng::RefPtr<Amigo> Usuario::getListaAmigosEncontrados(int i) const {
    return entradaDeLista("listaAmigosEncontrados", i);
}
eng::RefPtr<Amigo> Usuario::getListaEnemigosEncontrados(int i) const {
    return entradaDeLista("listaEnemigosEncontrados", i);
}
eng::RefPtr<Amigo> Usuario::getListaUsuariosEncontrados(int i) const {
    return entradaDeLista("listaUsuariosEncontrados", i);
}

// A bad index needs no check here: elementoLista gives a null value, miembro then gives nullptr,
// and the rules end in 0 and an empty name. An idUsuario of "57" reads as 57, a JSON number 57 as
// 0.
eng::RefPtr<Amigo> Usuario::entradaDeLista(const char* lista, int i) const {
    const rapidjson::Value& e = R::elementoLista(getDocument(), lista, i);
    // The server sends the id as a text; anything else is no id.
    const int id = R::textoNumerico(R::miembro(e, "idUsuario"), 0);
    return eng::RefPtr<Amigo>::adopt(new Amigo(id, R::texto(R::miembro(e, "nombre"))));
}
