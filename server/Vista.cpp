/*
 * Builds the JSON a player sees for a game, in two steps: `leerAlrededor` reads the rival and the
 * chat from the database, then `construir` turns them and the game into an object without reading
 * anything. `objetoCon` runs both at once for single objects and lists, while `enRaiz` reads now
 * and leaves the building to a callback on the reply. Within a list, a `Compartido` spares
 * repeated reads for the same rival; a null one means reading directly.
 */
#include "server/Vista.h"

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Juego.h"
#include "server/Respuesta.h"

namespace servidor {

namespace {
using Valor = rapidjson::Value;

// The name is referenced, not copied, so it must outlive the reply's document: pass string
// literals. The value is moved into the object.
void agregar(Respuesta& r, Valor& obj, const char* nombre, Valor v) {
    obj.AddMember(rapidjson::StringRef(nombre), v, r.asignador());
}
void texto(Respuesta& r, Valor& obj, const char* nombre, const std::string& t) {
    agregar(r, obj, nombre, r.cadena(t));
}
void entero(Respuesta& r, Valor& obj, const char* nombre, std::int64_t n) {
    agregar(r, obj, nombre, Valor(n));
}
// Makes one string per byte, so "ABC" becomes ["A","B","C"]; a multi-byte character would be
// split.
void letras(Respuesta& r, Valor& obj, const char* nombre, const std::string& l) {
    Valor a(rapidjson::kArrayType);
    for (char ch : l) a.PushBack(r.cadena(std::string(1, ch)), r.asignador());
    agregar(r, obj, nombre, std::move(a));
}
void puntos(Respuesta& r, Valor& obj, const char* nombre, const Lado& l) {
    Valor a(rapidjson::kArrayType);
    for (int n : l.puntos) a.PushBack(n, r.asignador());
    agregar(r, obj, nombre, std::move(a));
}

// What the games of one list share: their rivals' accounts and the chat
// with each, read once per list (nothing in a list writes either).
struct Compartido {
    // An account that was not found is kept as an empty optional, so it is not looked up again
    // either.
    std::map<int, std::optional<Usuario>> rivales;
    // Keyed by the rival alone, so one `Compartido` must serve a single viewing player.
    std::map<int, std::pair<std::int64_t, int>> chats; // last message, any unread
};

std::optional<Usuario> rivalDe(Contexto& c, int id, Compartido* compartido) {
    if (!compartido) return c.usuarios.porId(id);
    auto it = compartido->rivales.find(id);
    if (it == compartido->rivales.end()) it = compartido->rivales.emplace(id, c.usuarios.porId(id)).first;
    return it->second;
}

std::pair<std::int64_t, int> chatCon(Contexto& c, int usuario, int otro, Compartido* compartido) {
    if (compartido)
        if (auto it = compartido->chats.find(otro); it != compartido->chats.end()) return it->second;
    std::pair<std::int64_t, int> r{0, 0};
    // ?1 is the viewer and ?2 the rival. Only messages from the rival count as unread. With no
    // messages the aggregates are NULL, which IFNULL turns into 0; three unread ones sum to 3 and
    // are reported as 1.
    auto& s = c.db.sql("SELECT IFNULL(MAX(fecha), 0), IFNULL(SUM(de = ?2 AND leido = 0), 0) FROM chat"
                       " WHERE (de = ?1 AND para = ?2) OR (de = ?2 AND para = ?1)");
    s.enlazar(1, usuario).enlazar(2, otro);
    if (s.paso()) r = {s.entero64(0), s.entero(1) > 0 ? 1 : 0};
    if (compartido) compartido->chats.emplace(otro, r);
    return r;
}

Valor objetoCon(Contexto& c, const Partida& p, int usuario, Compartido* compartido);

// Formats in UTC. gmtime_r fills the local `tm` rather than a shared buffer, so replies built on
// several threads do not disturb each other.
std::string fecha(std::int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S", &tm);
    return b;
}
} // namespace

Valor Vista::objeto(Contexto& c, const Partida& p, int usuario) { return objetoCon(c, p, usuario, nullptr); }

namespace {
// What a game's object shows besides the game itself.
struct Alrededor {
    std::optional<Usuario> rival;
    std::int64_t ultimoChat = 0;
    int chatNuevo = 0;
};

Alrededor leerAlrededor(Contexto& c, const Partida& p, int usuario, Compartido* compartido) {
    Alrededor a;
    // A rival number of 0 means the seat is empty; the defaults then stand: no account, no chat.
    const int otro = p.rival(usuario).jugador;
    if (otro) {
        a.rival = rivalDe(c, otro, compartido);
        std::tie(a.ultimoChat, a.chatNuevo) = chatCon(c, usuario, otro, compartido);
    }
    return a;
}

// Reads nothing: it can be built away from the database.
Valor construir(Respuesta& r, std::int64_t ahora, const Partida& p, int usuario, const Alrededor& alrededor) {
    Valor o(rapidjson::kObjectType);
    const Lado& yo = p.lado(usuario);
    const Lado& otro = p.rival(usuario);
    const auto& rival = alrededor.rival;

    int tipoPendiente = -1;
    // Stays -1 unless the game is pending. Then 0 is a game still without a rival, 1 one where the
    // viewer holds the first seat, and 2 one where the viewer holds the second.
    if (p.estado == 0) tipoPendiente = !p.tieneRival() ? 0 : (p.lados[0].jugador == usuario ? 1 : 2);

    texto(r, o, "idPartida", std::to_string(p.id));
    texto(r, o, "estado", std::to_string(p.estado));
    entero(r, o, "ganador", p.ganador);
    // The turn counts only in state 1, whatever `turno` holds in the others.
    entero(r, o, "tuturno", (p.estado == 1 && p.turno == usuario) ? 1 : 0);
    entero(r, o, "ronda", p.ronda);
    entero(r, o, "mostrarPanelRes", yo.panelRes);
    // The viewer's points come first whichever seat they hold, so the same game gives mirrored
    // objects to its two players.
    puntos(r, o, "puntosPartida1", yo);
    puntos(r, o, "puntosPartida2", otro);
    texto(r, o, "idContrincante", std::to_string(otro.jugador));
    // Empty both when nobody has joined and when the rival's account was not found; the members
    // are still written, so the object keeps the same set of names.
    if (rival) {
        texto(r, o, "nombreContrincante", rival->nombre);
        texto(r, o, "jugador2", rival->nombre);
        texto(r, o, "fbContrincante", rival->idFb);
    } else {
        texto(r, o, "nombreContrincante", "");
        agregar(r, o, "jugador2", Valor(rapidjson::kNullType));
        texto(r, o, "fbContrincante", "");
    }
    texto(r, o, "fecha", fecha(p.movida));
    // A move dated after `ahora` counts as just made. The three members are parts of one span, not
    // totals: 100000 seconds give 1 day, 3 hours and 46 minutes.
    const std::int64_t pasado = std::max<std::int64_t>(0, ahora - p.movida);
    entero(r, o, "dias", pasado / 86400);
    entero(r, o, "horas", pasado % 86400 / 3600);
    entero(r, o, "minutos", pasado % 3600 / 60);
    texto(r, o, "tipoPendiente", std::to_string(tipoPendiente));

    entero(r, o, "fechaUltimoChat", alrededor.ultimoChat);
    entero(r, o, "chat", alrededor.chatNuevo);
    for (int i = 0; i < 3; ++i) {
        static const char* const kCat[] = {"categoria1", "categoria2", "categoria3"};
        texto(r, o, kCat[i], p.categorias[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        static const char* const kPan[] = {"panel1", "panel2", "panel3"};
        texto(r, o, kPan[i], p.paneles[static_cast<std::size_t>(i)]);
    }
    letras(r, o, "letrasAbiertas", p.letras);
    letras(r, o, "letrasBombasMias", yo.bombas);
    letras(r, o, "letrasBombasSuyas", otro.bombas);
    entero(r, o, "hayRoboPuntos", yo.robado);
    static const char* const kComodin[] = {"numComodin0", "numComodin1", "numComodin2", "numComodin3"};
    for (std::size_t k = 0; k < 4; ++k) entero(r, o, kComodin[k], yo.comodines[k]);
    return o;
}

Valor objetoCon(Contexto& c, const Partida& p, int usuario, Compartido* compartido) {
    return construir(c.respuesta, c.ahora, p, usuario, leerAlrededor(c, p, usuario, compartido));
}
} // namespace

// The callback owns copies of the game, the time and what was read, because it runs after this
// method has returned. It must not capture `c` or a reference to `p`.
void Vista::enRaiz(Contexto& c, const Partida& p, int usuario) {
    // What needs the database is read here; the members are built when the
    // reply is written, on the request's own thread.
    c.respuesta.despues(
        [p, usuario, ahora = c.ahora, alrededor = leerAlrededor(c, p, usuario, nullptr)](Respuesta& r) {
            Valor o = construir(r, ahora, p, usuario, alrededor);
            r.miembros(o);
        });
}

void Vista::listas(Contexto& c, int usuario, bool soloTerminadas) {
    // The arrays and the objects put in them must use the reply's own allocator, since rapidjson
    // moves values into the document without copying their memory.
    auto& a = c.respuesta.asignador();
    Valor mias(rapidjson::kArrayType), pendientes(rapidjson::kArrayType), otro(rapidjson::kArrayType),
        terminadas(rapidjson::kArrayType);
    // A finished list of reasonable length: the newest ones.
    constexpr int kTerminadasMaximas = 60;
    int numTerminadas = 0;
    Compartido compartido;
    for (std::int64_t id : c.partidas.paraListas(usuario, kTerminadasMaximas)) {
        auto p = c.partidas.cargar(id);
        if (!p) continue;
        // Comes before the state is looked at, so that the sorting and the object both use the
        // game as this call leaves it.
        Juego::entregarEspera(c, *p, usuario);
        if (p->estado >= 2) {
            // Games this player deleted are skipped before counting, so they take no place among
            // the 60.
            if (p->lado(usuario).borrada || numTerminadas >= kTerminadasMaximas) continue;
            ++numTerminadas;
            terminadas.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else if (soloTerminadas) {
            continue;
        } else if (p->estado == 0) {
            // Pending is tested before the turn, so a game in state 0 never lands in the two turn
            // lists.
            pendientes.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else if (p->turno == usuario) {
            mias.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else {
            otro.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        }
    }
    // When only finished games are asked for, the other three members are left out rather than
    // sent empty.
    if (!soloTerminadas) {
        c.respuesta.miembro("listaJugadasMias", mias);
        c.respuesta.miembro("listaJugadasPendientes", pendientes);
        c.respuesta.miembro("listaJugadasOtro", otro);
    }
    c.respuesta.miembro("listaJugadasTerminadas", terminadas);
}

} // namespace servidor
