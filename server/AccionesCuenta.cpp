/*
 * Creates accounts, logs them in and changes their name, password, mail and social link. Every way
 * of logging in or creating an account ends in one helper that opens a session and fills the same
 * reply members. The handlers trim and check the request first, refuse by throwing, and write
 * last. Password checks and new passwords or tokens also take values from the context's prepared
 * data, which must be filled before the handler runs.
 */
#include <cstdio>

#include "server/Acciones.h"
#include "server/Contexto.h"
#include "server/Mensajes.h"
#include "server/Rechazo.h"
#include "server/Texto.h"

namespace servidor {

namespace {
// The account's members of a log-in reply, with a new session's token.
void sesionNueva(Contexto& c, const Usuario& u) {
    // The session belongs to the account passed in, not to c.usuario: in a log-in the account is
    // found or created by the handler itself. A missing device id is stored as an empty text.
    const std::string token = c.sesiones.abrir(u.id, c.peticion.texto("deviceID", ""), c.ahora);
    c.respuesta.entero("idUsuario", u.id);
    c.respuesta.texto("nombre", u.nombre);
    c.respuesta.texto("mail", u.mail);
    c.respuesta.texto("idFB", u.idFb);
    c.respuesta.texto("token", token);
}

// The caller's own record, as a copy taken before any change. If the account no longer exists, the
// refusal is the one for an old token.
Usuario cuenta(Contexto& c) {
    auto u = c.usuarios.porId(c.usuario);
    if (!u) throw Rechazo(Mensajes::kTokenViejo);
    return *u;
}

// Tells an empty name from an invalid one, so that each gets its own message.
std::string nombrePedido(Contexto& c, const char* miembro) {
    const std::string nombre = Texto::recortar(c.peticion.texto(miembro));
    if (nombre.empty()) throw Rechazo(Mensajes::kCampos);
    if (!Texto::nombreValido(nombre)) throw Rechazo(Mensajes::kNombreCorto);
    return nombre;
}

std::string clavePedida(Contexto& c, const char* miembro) {
    // Passwords are trimmed here and in login alike; trimming in just one of the two would lock
    // out accounts whose password was typed with spaces around it.
    const std::string clave = Texto::recortar(c.peticion.texto(miembro));
    if (clave.empty() || clave.size() > 200) throw Rechazo(Mensajes::kCampos);
    return clave;
}
} // namespace

void Acciones::login(Contexto& c) {
    const std::string nombre = Texto::recortar(c.peticion.texto("nombre"));
    const std::string clave = Texto::recortar(c.peticion.texto("pass"));
    if (nombre.empty() || clave.empty()) throw Rechazo(Mensajes::kCampos);
    const auto u = c.usuarios.porNombre(nombre);
    // The order matters: u is tested before it is read. An unknown name, a bot and a wrong
    // password all give the same refusal, so the reply does not tell which it was.
    if (!u || u->bot || !c.usuarios.claveCorrecta(u->id, clave, c.preparado.clavesVistas))
        throw Rechazo(Mensajes::kLogin);
    sesionNueva(c, *u);
}

void Acciones::loginFb(Contexto& c) {
    const std::string idFb = c.peticion.texto("idFB");
    const std::string dispositivo = c.peticion.texto("deviceID", "");
    if (idFb.empty() || idFb.size() > 64 || !Texto::imprimible(idFb)) throw Rechazo(Mensajes::kFb);
    // The device id is what binds the social id to its account: without one
    // anybody could send the social id alone.
    if (dispositivo.empty()) throw Rechazo(Mensajes::kFb);
    auto u = c.usuarios.porIdFb(idFb);
    if (u) {
        // The social id comes from the device with no proof of the social
        // network, so it opens only the account linked on that device.
        if (c.usuarios.dispositivoFb(u->id) != dispositivo) throw Rechazo(Mensajes::kFb);
    } else {
        // First log-in with this social id: an invalid name does not refuse it but falls back to a
        // default, which is then shortened and made available. The device sent now is stored with
        // the link, and later log-ins must send the same one.
        std::string nombre = Texto::recortar(c.peticion.texto("nombre", ""));
        if (!Texto::nombreValido(nombre)) nombre = "Jugador";
        const int id = c.usuarios.crear(c.usuarios.nombreDisponible(Texto::cortar(nombre, 13)),
                                        Texto::recortar(c.peticion.texto("mail", "")), false, c.ahora);
        c.usuarios.ponerIdFb(id, idFb, dispositivo);
        u = c.usuarios.porId(id);
    }
    sesionNueva(c, *u);
}

void Acciones::crearInvitado(Contexto& c) {
    // The final name contains the id, which exists only after the insert, so the account starts
    // under a temporary name made of the time and a random number. Account 42 then asks for
    // "Invitado42".
    const int id =
        c.usuarios.crear("~" + std::to_string(c.ahora) + "-" + std::to_string(c.azar()), "", true, c.ahora);
    c.usuarios.cambiarNombre(id, c.usuarios.nombreDisponible("Invitado" + std::to_string(id)));
    // Read again so that the reply carries the final name, not the temporary one.
    sesionNueva(c, *c.usuarios.porId(id));
}

void Acciones::crearUsuario(Contexto& c) {
    const std::string nombre = nombrePedido(c, "nombre");
    const std::string clave = clavePedida(c, "pass");
    // The mail is optional, but an account without one is refused by recuperarClave.
    const std::string mail = Texto::recortar(c.peticion.texto("mail", ""));
    if (!mail.empty() && !Texto::mailValido(mail)) throw Rechazo(Mensajes::kMail);
    if (!c.usuarios.nombreLibre(nombre)) throw Rechazo(Mensajes::kUsuarioExiste);
    const int id = c.usuarios.crear(nombre, mail, false, c.ahora);
    c.usuarios.ponerClave(id, clave, c.preparado.claveNueva);
    sesionNueva(c, *c.usuarios.porId(id));
}

void Acciones::recuperarClave(Contexto& c) {
    const std::string nombre = Texto::recortar(c.peticion.texto("nombre"));
    const std::string mail = Texto::recortar(c.peticion.texto("mail"));
    if (nombre.empty() || mail.empty()) throw Rechazo(Mensajes::kCampos);
    const auto u = c.usuarios.porNombre(nombre);
    // The equal-length test is also what lets the loop below index both texts with one counter.
    if (!u || u->bot || u->mail.empty() || !Texto::mailValido(mail) || u->mail.size() != mail.size())
        throw Rechazo(Mensajes::kRecuperar);
    // Compares without regard to case. The cast to unsigned char is needed because std::tolower is
    // undefined for negative values other than EOF.
    for (std::size_t i = 0; i < mail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(mail[i])) !=
            std::tolower(static_cast<unsigned char>(u->mail[i])))
            throw Rechazo(Mensajes::kRecuperar);
    // This server sends no mail: the request is only noted for whoever runs it.
    std::fprintf(stderr, "zorvel_server: password recovery asked for user %d\n", u->id);
    c.respuesta.mensaje(Mensajes::kRecuperarEnviado);
}

void Acciones::guardarIdFb(Contexto& c) {
    const std::string idFb = c.peticion.texto("idFB");
    const std::string dispositivo = c.peticion.texto("deviceID", "");
    if (idFb.empty() || idFb.size() > 64 || !Texto::imprimible(idFb)) throw Rechazo(Mensajes::kFb);
    if (dispositivo.empty()) throw Rechazo(Mensajes::kFb);
    const auto otro = c.usuarios.porIdFb(idFb);
    // An id linked to another account is refused; one already linked to the caller passes, and its
    // device is replaced by the current one.
    if (otro && otro->id != c.usuario) throw Rechazo(Mensajes::kFb);
    c.usuarios.ponerIdFb(c.usuario, idFb, dispositivo);
    c.respuesta.texto("idFB", idFb);
}

void Acciones::modificarNombre(Contexto& c) {
    const Usuario u = cuenta(c);
    const std::string nombre = nombrePedido(c, "nombreNuevo");
    // This branch returns early: a guest gives a new password and is asked for neither a current
    // one nor a mail.
    if (c.peticion.entero("invitado", 0) == 1) {
        // A guest becomes an account with a name and a password.
        if (!u.invitado) throw Rechazo(Mensajes::kLogin);
        const std::string clave = clavePedida(c, "passNuevo");
        if (!c.usuarios.nombreLibre(nombre, u.id)) throw Rechazo(Mensajes::kUsuarioExiste);
        c.usuarios.cambiarNombre(u.id, nombre);
        c.usuarios.ponerClave(u.id, clave, c.preparado.claveNueva);
        c.usuarios.dejarDeSerInvitado(u.id);
        return;
    }
    const std::string clave = clavePedida(c, "pass");
    const std::string mail = Texto::recortar(c.peticion.texto("mail"));
    if (mail.empty()) throw Rechazo(Mensajes::kCampos);
    if (!Texto::mailValido(mail)) throw Rechazo(Mensajes::kMail);
    // Every refusal comes before the two writes, so name and mail change together or not at all.
    if (!c.usuarios.claveCorrecta(u.id, clave, c.preparado.clavesVistas)) throw Rechazo(Mensajes::kLogin);
    if (!c.usuarios.nombreLibre(nombre, u.id)) throw Rechazo(Mensajes::kUsuarioExiste);
    c.usuarios.cambiarNombre(u.id, nombre);
    c.usuarios.cambiarMail(u.id, mail);
}

void Acciones::modificarClave(Contexto& c) {
    const Usuario u = cuenta(c);
    const std::string clave = clavePedida(c, "pass");
    const std::string nueva = clavePedida(c, "passNuevo");
    // Must run before ponerClave, or the current password would be compared with the new one.
    if (!c.usuarios.claveCorrecta(u.id, clave, c.preparado.clavesVistas)) throw Rechazo(Mensajes::kLogin);
    c.usuarios.ponerClave(u.id, nueva, c.preparado.claveNueva);
    // Other devices logged in with the old password are logged out.
    c.sesiones.cerrarOtras(u.id, c.token);
}

void Acciones::modificarMail(Contexto& c) {
    const std::string mail = Texto::recortar(c.peticion.texto("mail"));
    if (!Texto::mailValido(mail)) throw Rechazo(Mensajes::kMail);
    c.usuarios.cambiarMail(c.usuario, mail);
}

void Acciones::token(Contexto& c) {
    const std::string nuevo =
        c.sesiones.rotar(c.preparado.hashToken, c.preparado.tokenNuevo, c.preparado.hashTokenNuevo, c.ahora);
    // An empty result from rotar means the reply carries no new token.
    if (!nuevo.empty()) c.respuesta.nuevoToken(nuevo);
}

} // namespace servidor
