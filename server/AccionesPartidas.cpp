#include <algorithm>
#include <cstdio>
#include <string>

#include "server/Acciones.h"
#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Cripto.h"
#include "server/Juego.h"
#include "server/Mensajes.h"
#include "server/Rechazo.h"
#include "server/Vista.h"

namespace servidor {

namespace {
// How long after a game was made a request equal to the one that made it is
// its resend rather than a new ask.
constexpr std::int64_t kVentanaReenvio = 60; // seconds

std::string huellaPeticion(const Contexto& c) {
    return c.preparado.huella.empty() ? Cripto::sha256Hex(c.peticion.cuerpo()) : c.preparado.huella;
}

// A game of the caller named by "idPartida".
Partida suya(Contexto& c) {
    auto p = c.partidas.cargar(c.peticion.idPartida());
    if (!p || !p->juega(c.usuario)) throw Rechazo(Mensajes::kPartida);
    return *p;
}

// A new game against `rival`: the server's opponent takes it at once and the
// player starts; a person is asked first, and starts once accepting.
void retar(Contexto& c, int rival) {
    if (rival == c.usuario || !c.usuarios.porId(rival)) throw Rechazo(Mensajes::kUsuarioNoEncontrado);
    if (c.usuarios.bloquea(rival, c.usuario) || c.usuarios.bloquea(c.usuario, rival))
        throw Rechazo(Mensajes::kEnemigo);
    // A resent challenge finds the game its first sending made moments ago
    // (one against the server's opponent is in play at once), or the first
    // one still waiting.
    const std::string peticion = huellaPeticion(c);
    if (c.partidas.hechaPor(c.usuario, rival, peticion, c.ahora - kVentanaReenvio)) return;
    if (c.partidas.invitacionPendiente(c.usuario, rival)) return;
    Partida p = Juego::nueva(c, c.usuario, rival);
    p.peticion = peticion;
    Juego::guardarNueva(c, p);
    if (Juego::esBot(c, rival)) Juego::empezar(c, p, c.usuario);
}

Jugada leerJugada(Contexto& c) {
    const Peticion& q = c.peticion;
    Jugada j;
    j.ronda = q.entero("ronda");
    for (int codigo : q.enteros("listaLetras"))
        if (codigo >= 'a' && codigo <= 'z') j.letras += static_cast<char>(codigo);
    for (int codigo : q.enteros("listaBombasMias"))
        if (codigo >= 'a' && codigo <= 'z') j.bombas += static_cast<char>(codigo);
    j.tiradas = q.enteros("listaTiradas");
    if (j.tiradas.size() > 64 || j.letras.size() > 32) throw Rechazo(Mensajes::kPeticion);
    j.resuelto = q.entero("resuelto", 0) == 1;
    j.panelMal = q.entero("panelMal", 0) == 1;
    j.robo = q.entero("hayRoboPuntos", 0) == 1;
    static const char* const kComodin[] = {"numComodin0", "numComodin1", "numComodin2", "numComodin3"};
    for (std::size_t k = 0; k < 4; ++k) j.comodines[k] = q.entero(kComodin[k]);
    return j;
}
} // namespace

void Acciones::datosPrincipal(Contexto& c) { Vista::listas(c, c.usuario, false); }

void Acciones::terminadas(Contexto& c) { Vista::listas(c, c.usuario, true); }

// The main screen's lists these replies end with are added by the
// dispatcher once the action is committed.
void Acciones::partidaUsuario(Contexto& c) { retar(c, c.peticion.entero("idJugador2")); }

void Acciones::partidaUsuarioSinRecarga(Contexto& c) { retar(c, c.peticion.entero("idJugador2")); }

void Acciones::partidaUsuarioFb(Contexto& c) {
    const auto rival = c.usuarios.porIdFb(c.peticion.texto("idFB"));
    if (!rival) throw Rechazo(Mensajes::kUsuarioNoEncontrado);
    retar(c, rival->id);
}

void Acciones::partidaAleatoria(Contexto& c) {
    // One waiting random game per player: a resend finds it.
    if (!c.partidas.esperaPropia(c.usuario)) {
        if (const auto id = c.partidas.esperandoRival(c.usuario)) {
            Partida p = *c.partidas.cargar(*id);
            p.lados[1] = Lado{};
            p.lados[1].jugador = c.usuario;
            Juego::empezar(c, p, c.usuario);
        } else {
            Partida p = Juego::nueva(c, c.usuario, 0);
            p.aleatoria = 1;
            Juego::guardarNueva(c, p);
            Juego::entregarEspera(c, p, c.usuario);
        }
    }
}

void Acciones::aceptar(Contexto& c) {
    Partida p = suya(c);
    if (p.estado != 0 || p.lados[1].jugador != c.usuario) throw Rechazo(Mensajes::kPartida);
    Juego::empezar(c, p, c.usuario);
}

void Acciones::rechazar(Contexto& c) {
    Partida p = suya(c);
    if (p.estado != 0) throw Rechazo(Mensajes::kPartida);
    p.estado = 4;
    p.ganador = 0;
    p.movida = c.ahora;
    c.partidas.guardar(p);
}

void Acciones::eliminarAleatoria(Contexto& c) {
    Partida p = suya(c);
    if (p.estado != 0 || p.tieneRival()) throw Rechazo(Mensajes::kPartida);
    c.partidas.borrar(p.id);
}

void Acciones::terminarPartida(Contexto& c) {
    Partida p = suya(c);
    if (p.estado == 0) {
        p.estado = 4;
        p.ganador = 0;
        p.movida = c.ahora;
        c.partidas.guardar(p);
        return;
    }
    Juego::rendirse(c, p, c.usuario);
}

void Acciones::eliminarPartida(Contexto& c) {
    Partida p = suya(c);
    if (p.estado < 2) throw Rechazo(Mensajes::kPartida);
    p.lado(c.usuario).borrada = 1;
    c.partidas.guardar(p);
}

void Acciones::eliminarTerminadas(Contexto& c) {
    for (std::int64_t id : c.partidas.dePlayer(c.usuario)) {
        auto p = c.partidas.cargar(id);
        if (!p || p->estado < 2 || p->lado(c.usuario).borrada) continue;
        p->lado(c.usuario).borrada = 1;
        c.partidas.guardar(*p);
    }
}

void Acciones::revancha(Contexto& c) {
    Partida vieja = suya(c);
    const int rival = vieja.rival(c.usuario).jugador;
    if (!rival) throw Rechazo(Mensajes::kPartida);
    // A resend (the same request: the same old game and token) finds the
    // game its first sending made.
    const std::string peticion = huellaPeticion(c);
    if (const auto hecha = c.partidas.hechaPor(c.usuario, rival, peticion, 0)) {
        Vista::enRaiz(c, *c.partidas.cargar(*hecha), c.usuario);
        return;
    }
    // Only a game played to its end is played again: not one in play, nor
    // one never accepted.
    if (vieja.ganador == -1 || vieja.estado < 1 || vieja.estado > 3) throw Rechazo(Mensajes::kPartida);
    if (c.usuarios.bloquea(rival, c.usuario)) throw Rechazo(Mensajes::kEnemigo);
    Juego::terminar(c, vieja);
    // The board of the new game opens at once: it starts on the asker's turn.
    Partida p = Juego::nueva(c, c.usuario, rival);
    p.peticion = peticion;
    Juego::guardarNueva(c, p);
    Juego::empezar(c, p, c.usuario);
    Vista::enRaiz(c, p, c.usuario);
}

void Acciones::fin(Contexto& c) {
    Partida p = suya(c);
    if (p.ganador == -1 && p.estado < 2) throw Rechazo(Mensajes::kPartida);
    Juego::terminar(c, p);
}

void Acciones::infoPartida(Contexto& c) {
    Partida p = suya(c);
    Juego::entregarEspera(c, p, c.usuario);
    Vista::enRaiz(c, p, c.usuario);
}

void Acciones::ding(Contexto& c) {
    Partida p = suya(c);
    if (p.estado != 1 || p.turno == c.usuario) throw Rechazo(Mensajes::kPartida);
    std::fprintf(stderr, "zorvel_server: user %d rings user %d for game %lld\n", c.usuario, p.turno,
                 static_cast<long long>(p.id));
    c.respuesta.mensaje(Mensajes::kCampanaEnviada);
}

void Acciones::tomaJugada(Contexto& c) {
    Partida p = suya(c);
    const Jugada j = leerJugada(c);
    // A resend of the turn last applied is answered with the game as it is
    // now and not applied again. A turn's reply hands out a new token, so a
    // turn on this game that still carries the token the last one was applied
    // with comes from a client that never got that reply: it is that turn
    // again, whether the board resends its stored request or, opened again,
    // replays the turn from its pending-move file, in another form and maybe
    // a step behind the turn really sent (the player went on after the last
    // save). A later turn, sent once the reply arrived, carries the new token.
    const std::string huella = Cripto::sha256Hex(std::to_string(p.id) + "|" + c.preparado.hashToken);
    const bool repetida = p.lado(c.usuario).ultimaJugada == huella;
    if (!repetida) {
        if (p.estado != 1) throw Rechazo(Mensajes::kPartida);
        if (j.panelMal) {
            c.db.sql("INSERT INTO reportes (de, motivo, detalle, fecha) VALUES (?1, 'panel', ?2, ?3)")
                .enlazar(1, c.usuario)
                .enlazar(2, p.paneles[static_cast<std::size_t>(std::clamp(p.ronda, 1, 3) - 1)])
                .enlazar(3, c.ahora)
                .ejecutar();
        }
        p.lado(c.usuario).ultimaJugada = huella;
        Juego::jugar(c, p, c.usuario, j);
    }
    const std::string nuevo =
        c.sesiones.rotar(c.preparado.hashToken, c.preparado.tokenNuevo, c.preparado.hashTokenNuevo, c.ahora);
    if (!nuevo.empty()) c.respuesta.nuevoToken(nuevo);
    Vista::enRaiz(c, p, c.usuario);
}

} // namespace servidor
