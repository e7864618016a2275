/*
 * Serves the social side of the game: friend and enemy lists, user search, reports and the chat
 * between two players. User lists go out through one builder, and the actions that add a relation,
 * report or chat first pass the other player's id through one check, which throws before anything
 * is written. Both chat actions end in the same conversation reply, so saving a comment also
 * returns the refreshed chat and marks the other player's comments as read.
 */
#include <cstdint>
#include <cstdio>
#include <vector>

#include "server/Acciones.h"
#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Mensajes.h"
#include "server/Rechazo.h"
#include "server/Texto.h"

namespace servidor {

namespace {
using Valor = rapidjson::Value;

// A user list as the client's list readers read it: "idUsuario" as text.
void lista(Contexto& c, const char* nombre, const std::vector<Usuario>& usuarios) {
    Valor a(rapidjson::kArrayType);
    // With no users the array is still added, empty, so the reply has its list member in that case
    // too.
    for (const auto& u : usuarios) {
        Valor e(rapidjson::kObjectType);
        e.AddMember("idUsuario", c.respuesta.cadena(std::to_string(u.id)), c.respuesta.asignador());
        e.AddMember("nombre", c.respuesta.cadena(u.nombre), c.respuesta.asignador());
        a.PushBack(e, c.respuesta.asignador());
    }
    c.respuesta.miembro(nombre, a);
}

// Another existing account named by a request member.
int otro(Contexto& c, const char* miembro) {
    // Refuses the caller's own id and an id without an account with the same message, so the
    // actions that use it need no check of their own.
    const int id = c.peticion.entero(miembro);
    if (id == c.usuario || !c.usuarios.porId(id)) throw Rechazo(Mensajes::kUsuarioNoEncontrado);
    return id;
}

void conversacion(Contexto& c, int amigo) {
    // Newest first: the chat shows the list from its last entry up.
    constexpr int kUltimos = 50;
    // The numbered parameters are used twice to get both directions: for caller 7 and friend 9 it
    // matches 7 to 9 and 9 to 7. Of 60 comments, the 50 with the highest ids are sent.
    auto& s = c.db.sql("SELECT id, de, para, texto, fecha FROM chat WHERE (de = ?1 AND para = ?2)"
                       " OR (de = ?2 AND para = ?1) ORDER BY id DESC LIMIT ?3");
    s.enlazar(1, c.usuario).enlazar(2, amigo).enlazar(3, kUltimos);
    Valor a(rapidjson::kArrayType);
    auto& m = c.respuesta.asignador();
    while (s.paso()) {
        Valor e(rapidjson::kObjectType);
        e.AddMember("idChat", c.respuesta.cadena(std::to_string(s.entero64(0))), m);
        e.AddMember("idUsuario", c.respuesta.cadena(std::to_string(s.entero(1))), m);
        e.AddMember("idAmigo", c.respuesta.cadena(std::to_string(s.entero(2))), m);
        e.AddMember("texto", c.respuesta.cadena(s.texto(3)), m);
        e.AddMember("fecha", c.respuesta.cadena(std::to_string(s.entero64(4))), m);
        a.PushBack(e, m);
    }
    c.respuesta.miembro("listaComentarios", a);
    // Marks just what the friend wrote to the caller; the caller's own comments wait until the
    // friend opens the chat. It has no limit, so unread comments older than the 50 sent are marked
    // too.
    c.db.sql("UPDATE chat SET leido = 1 WHERE de = ?2 AND para = ?1 AND leido = 0")
        .enlazar(1, c.usuario)
        .enlazar(2, amigo)
        .ejecutar();
}
} // namespace

void Acciones::listarAmigos(Contexto& c) { lista(c, "listaAmigosEncontrados", c.usuarios.amigos(c.usuario)); }

// Friends on the sibling product: this server knows of none.
void Acciones::listarAmigosHermano(Contexto& c) { lista(c, "listaAmigosEncontrados", {}); }

void Acciones::listarEnemigos(Contexto& c) {
    lista(c, "listaEnemigosEncontrados", c.usuarios.enemigos(c.usuario));
}

void Acciones::nuevoAmigo(Contexto& c) { c.usuarios.agregarAmigo(c.usuario, otro(c, "idNuevoAmigo")); }

void Acciones::nuevoEnemigo(Contexto& c) { c.usuarios.agregarEnemigo(c.usuario, otro(c, "idNuevoEnemigo")); }

void Acciones::eliminarAmigo(Contexto& c) {
    // The id goes on as sent, without the check made when adding, so an account that is gone is
    // not refused here.
    c.usuarios.quitarAmigo(c.usuario, c.peticion.entero("idJugador2"));
}

void Acciones::eliminarEnemigo(Contexto& c) {
    c.usuarios.quitarEnemigo(c.usuario, c.peticion.entero("idJugador2"));
}

void Acciones::buscar(Contexto& c) {
    const std::string texto = Texto::recortar(c.peticion.texto("nombre"));
    // The length is in bytes, after trimming. A text that is too short and a search without
    // results get the same refusal, so an empty list is never sent.
    if (texto.size() < 3) throw Rechazo(Mensajes::kUsuarioNoEncontrado);
    const auto encontrados = c.usuarios.buscar(texto, c.usuario, 30);
    if (encontrados.empty()) throw Rechazo(Mensajes::kUsuarioNoEncontrado);
    lista(c, "listaUsuariosEncontrados", encontrados);
}

void Acciones::meMolesta(Contexto& c) {
    const int sobre = otro(c, "idJugador2");
    c.db.sql("INSERT INTO reportes (de, sobre, motivo, fecha) VALUES (?1, ?2, 'me_molesta', ?3)")
        .enlazar(1, c.usuario)
        .enlazar(2, sobre)
        .enlazar(3, c.ahora)
        .ejecutar();
    std::fprintf(stderr, "zorvel_server: user %d reports user %d\n", c.usuario, sobre);
}

void Acciones::mostrarChat(Contexto& c) { conversacion(c, otro(c, "idAmigo")); }

void Acciones::guardarChat(Contexto& c) {
    const int amigo = otro(c, "idAmigo");
    const std::string texto = Texto::recortar(c.peticion.texto("texto"));
    // The limit is in bytes: 500 pass, 501 are refused.
    if (texto.empty() || texto.size() > 500 || !Texto::imprimible(texto)) throw Rechazo(Mensajes::kCampos);
    if (c.usuarios.bloquea(amigo, c.usuario)) throw Rechazo(Mensajes::kEnemigo);
    // The chat resends its last comment, byte for byte, after a failed poll:
    // the same request as the last one saved, moments after it, is that
    // resend. Later, the same words are a new comment.
    constexpr std::int64_t kVentanaReenvio = 15; // seconds
    const std::string& huella = c.preparado.huella;
    auto& ultimo =
        c.db.sql("SELECT huella, fecha FROM chat WHERE de = ?1 AND para = ?2 ORDER BY id DESC LIMIT 1");
    ultimo.enlazar(1, c.usuario).enlazar(2, amigo);
    // paso() has to come first, since the columns can be read only when there is a row. Saved at
    // second 1000, the same request is a resend at 1015 and a new comment at 1016.
    const bool repetido =
        ultimo.paso() && ultimo.texto(0) == huella && c.ahora - ultimo.entero64(1) <= kVentanaReenvio;
    if (!repetido)
        c.db.sql("INSERT INTO chat (de, para, texto, fecha, huella) VALUES (?1, ?2, ?3, ?4, ?5)")
            .enlazar(1, c.usuario)
            .enlazar(2, amigo)
            .enlazar(3, texto)
            .enlazar(4, c.ahora)
            .enlazar(5, huella)
            .ejecutar();
    // A recognised resend gets the conversation as well, so the client sees the same kind of reply
    // whether or not a row was added.
    conversacion(c, amigo);
}

} // namespace servidor
