#pragma once

namespace servidor {

struct Contexto;

// The action handlers, one per `accion`. Each runs inside the action's
// transaction with the caller already checked (when the action needs an
// account), fills the reply, and refuses by throwing Rechazo.
class Acciones {
public:
    // accounts (AccionesCuenta.cpp)
    static void login(Contexto& c);
    static void loginFb(Contexto& c);
    static void crearInvitado(Contexto& c);
    static void crearUsuario(Contexto& c);
    static void recuperarClave(Contexto& c);
    static void guardarIdFb(Contexto& c);
    static void modificarNombre(Contexto& c);
    static void modificarClave(Contexto& c);
    static void modificarMail(Contexto& c);
    static void token(Contexto& c);

    // friends, enemies, search, chat, reports (AccionesAmigos.cpp)
    static void listarAmigos(Contexto& c);
    static void listarAmigosHermano(Contexto& c);
    static void listarEnemigos(Contexto& c);
    static void nuevoAmigo(Contexto& c);
    static void nuevoEnemigo(Contexto& c);
    static void eliminarAmigo(Contexto& c);
    static void eliminarEnemigo(Contexto& c);
    static void buscar(Contexto& c);
    static void meMolesta(Contexto& c);
    static void mostrarChat(Contexto& c);
    static void guardarChat(Contexto& c);

    // game lists and games (AccionesPartidas.cpp)
    static void datosPrincipal(Contexto& c);
    static void terminadas(Contexto& c);
    static void partidaUsuario(Contexto& c);
    static void partidaUsuarioSinRecarga(Contexto& c);
    static void partidaUsuarioFb(Contexto& c);
    static void partidaAleatoria(Contexto& c);
    static void aceptar(Contexto& c);
    static void rechazar(Contexto& c);
    static void eliminarAleatoria(Contexto& c);
    static void terminarPartida(Contexto& c);
    static void eliminarPartida(Contexto& c);
    static void eliminarTerminadas(Contexto& c);
    static void revancha(Contexto& c);
    static void fin(Contexto& c);
    static void infoPartida(Contexto& c);
    static void ding(Contexto& c);
    static void tomaJugada(Contexto& c);

    // panels, statistics and rankings (AccionesEstadis.cpp)
    static void ponerCategoria(Contexto& c);
    static void damePaneles(Contexto& c);
    static void estadis(Contexto& c);
    static void topGanadas(Contexto& c);
    static void topPuntos(Contexto& c);
    static void topPaneles(Contexto& c);
    static void topPorcentaje(Contexto& c);
};

} // namespace servidor
