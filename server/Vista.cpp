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

namespace servidor {

namespace {
using Valor = rapidjson::Value;

void agregar(Contexto& c, Valor& obj, const char* nombre, Valor v) {
    obj.AddMember(rapidjson::StringRef(nombre), v, c.respuesta.asignador());
}
void texto(Contexto& c, Valor& obj, const char* nombre, const std::string& t) {
    agregar(c, obj, nombre, c.respuesta.cadena(t));
}
void entero(Contexto& c, Valor& obj, const char* nombre, std::int64_t n) {
    agregar(c, obj, nombre, Valor(n));
}
void letras(Contexto& c, Valor& obj, const char* nombre, const std::string& l) {
    Valor a(rapidjson::kArrayType);
    for (char ch : l) a.PushBack(c.respuesta.cadena(std::string(1, ch)), c.respuesta.asignador());
    agregar(c, obj, nombre, std::move(a));
}
void puntos(Contexto& c, Valor& obj, const char* nombre, const Lado& l) {
    Valor a(rapidjson::kArrayType);
    for (int n : l.puntos) a.PushBack(n, c.respuesta.asignador());
    agregar(c, obj, nombre, std::move(a));
}

// What the games of one list share: their rivals' accounts and the chat
// with each, read once per list (nothing in a list writes either).
struct Compartido {
    std::map<int, std::optional<Usuario>> rivales;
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
    auto& s = c.db.sql("SELECT IFNULL(MAX(fecha), 0), IFNULL(SUM(de = ?2 AND leido = 0), 0) FROM chat"
                       " WHERE (de = ?1 AND para = ?2) OR (de = ?2 AND para = ?1)");
    s.enlazar(1, usuario).enlazar(2, otro);
    if (s.paso()) r = {s.entero64(0), s.entero(1) > 0 ? 1 : 0};
    if (compartido) compartido->chats.emplace(otro, r);
    return r;
}

Valor objetoCon(Contexto& c, const Partida& p, int usuario, Compartido* compartido);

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
Valor objetoCon(Contexto& c, const Partida& p, int usuario, Compartido* compartido) {
    Valor o(rapidjson::kObjectType);
    const Lado& yo = p.lado(usuario);
    const Lado& otro = p.rival(usuario);
    const auto rival = otro.jugador ? rivalDe(c, otro.jugador, compartido) : std::nullopt;

    int tipoPendiente = -1;
    if (p.estado == 0) tipoPendiente = !p.tieneRival() ? 0 : (p.lados[0].jugador == usuario ? 1 : 2);

    texto(c, o, "idPartida", std::to_string(p.id));
    texto(c, o, "estado", std::to_string(p.estado));
    entero(c, o, "ganador", p.ganador);
    entero(c, o, "tuturno", (p.estado == 1 && p.turno == usuario) ? 1 : 0);
    entero(c, o, "ronda", p.ronda);
    entero(c, o, "mostrarPanelRes", yo.panelRes);
    puntos(c, o, "puntosPartida1", yo);
    puntos(c, o, "puntosPartida2", otro);
    texto(c, o, "idContrincante", std::to_string(otro.jugador));
    if (rival) {
        texto(c, o, "nombreContrincante", rival->nombre);
        texto(c, o, "jugador2", rival->nombre);
        texto(c, o, "fbContrincante", rival->idFb);
    } else {
        texto(c, o, "nombreContrincante", "");
        agregar(c, o, "jugador2", Valor(rapidjson::kNullType));
        texto(c, o, "fbContrincante", "");
    }
    texto(c, o, "fecha", fecha(p.movida));
    const std::int64_t pasado = std::max<std::int64_t>(0, c.ahora - p.movida);
    entero(c, o, "dias", pasado / 86400);
    entero(c, o, "horas", pasado % 86400 / 3600);
    entero(c, o, "minutos", pasado % 3600 / 60);
    texto(c, o, "tipoPendiente", std::to_string(tipoPendiente));

    std::int64_t ultimoChat = 0;
    int chatNuevo = 0;
    if (otro.jugador) std::tie(ultimoChat, chatNuevo) = chatCon(c, usuario, otro.jugador, compartido);
    entero(c, o, "fechaUltimoChat", ultimoChat);
    entero(c, o, "chat", chatNuevo);
    for (int i = 0; i < 3; ++i) {
        static const char* const kCat[] = {"categoria1", "categoria2", "categoria3"};
        texto(c, o, kCat[i], p.categorias[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        static const char* const kPan[] = {"panel1", "panel2", "panel3"};
        texto(c, o, kPan[i], p.paneles[static_cast<std::size_t>(i)]);
    }
    letras(c, o, "letrasAbiertas", p.letras);
    letras(c, o, "letrasBombasMias", yo.bombas);
    letras(c, o, "letrasBombasSuyas", otro.bombas);
    entero(c, o, "hayRoboPuntos", yo.robado);
    static const char* const kComodin[] = {"numComodin0", "numComodin1", "numComodin2", "numComodin3"};
    for (std::size_t k = 0; k < 4; ++k) entero(c, o, kComodin[k], yo.comodines[k]);
    return o;
}
} // namespace

void Vista::enRaiz(Contexto& c, const Partida& p, int usuario) {
    Valor o = objeto(c, p, usuario);
    for (auto m = o.MemberBegin(); m < o.MemberEnd(); ++m) {
        const std::string nombre(m->name.GetString(), m->name.GetStringLength());
        c.respuesta.miembro(nombre, m->value);
    }
}

void Vista::listas(Contexto& c, int usuario, bool soloTerminadas) {
    auto& a = c.respuesta.asignador();
    Valor mias(rapidjson::kArrayType), pendientes(rapidjson::kArrayType), otro(rapidjson::kArrayType),
        terminadas(rapidjson::kArrayType);
    // A finished list of reasonable length: the newest ones.
    constexpr int kTerminadasMaximas = 60;
    int numTerminadas = 0;
    Compartido compartido;
    for (std::int64_t id : c.partidas.dePlayer(usuario)) {
        auto p = c.partidas.cargar(id);
        if (!p) continue;
        Juego::entregarEspera(c, *p, usuario);
        if (p->estado >= 2) {
            if (p->lado(usuario).borrada || numTerminadas >= kTerminadasMaximas) continue;
            ++numTerminadas;
            terminadas.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else if (soloTerminadas) {
            continue;
        } else if (p->estado == 0) {
            pendientes.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else if (p->turno == usuario) {
            mias.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        } else {
            otro.PushBack(objetoCon(c, *p, usuario, &compartido), a);
        }
    }
    if (!soloTerminadas) {
        c.respuesta.miembro("listaJugadasMias", mias);
        c.respuesta.miembro("listaJugadasPendientes", pendientes);
        c.respuesta.miembro("listaJugadasOtro", otro);
    }
    c.respuesta.miembro("listaJugadasTerminadas", terminadas);
}

} // namespace servidor
