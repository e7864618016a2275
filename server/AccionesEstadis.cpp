/*
 * Answers the panel requests and the statistics and ranking screens. Panels are drawn with the
 * context's random source from the set of one language. The four rankings share one function and
 * differ only in the SQL value they sort by and the filter that says who counts, so leaders, total
 * and position are computed over the same set of players.
 */
#include <string>

#include "server/Acciones.h"
#include "server/BaseDatos.h"
#include "server/Contexto.h"
#include "server/Mensajes.h"
#include "server/Paneles.h"
#include "server/Rechazo.h"

namespace servidor {

namespace {
using Valor = rapidjson::Value;

// A ranking: the leaders with their value (as decimal texts), the caller's
// position and the number of ranked players. `valor` and `filtro` are fixed
// SQL pieces of this file, never outside input.
void ranking(Contexto& c, const char* valor, const char* filtro) {
    constexpr int kLideres = 20;
    // The pieces are joined as plain text and more conditions are appended with AND, so a filter
    // containing OR would need its own parentheses.
    const std::string desde = std::string(" FROM usuarios WHERE bot = 0 AND ") + filtro;
    // Equal values are ordered by id, which keeps the list stable between requests.
    auto& lideres =
        c.db.sql("SELECT nombre, " + std::string(valor) + " AS v" + desde + " ORDER BY v DESC, id LIMIT ?1");
    lideres.enlazar(1, kLideres);
    Valor nombres(rapidjson::kArrayType), valores(rapidjson::kArrayType);
    while (lideres.paso()) {
        nombres.PushBack(c.respuesta.cadena(lideres.texto(0)), c.respuesta.asignador());
        valores.PushBack(c.respuesta.cadena(std::to_string(lideres.entero64(1))), c.respuesta.asignador());
    }
    auto& total = c.db.sql("SELECT COUNT(*)" + desde);
    const std::int64_t totalUsu = total.paso() ? total.entero64(0) : 0;
    // Position: one more than the players ahead; 0 when the caller is not ranked.
    auto& mio = c.db.sql("SELECT " + std::string(valor) + desde + " AND id = ?1");
    mio.enlazar(1, c.usuario);
    std::int64_t posicion = 0;
    if (mio.paso()) {
        const std::int64_t v = mio.entero64(0);
        // Ties share a position: with 90, 70, 70 and 50, both players at 70 are second and the one
        // at 50 is fourth.
        auto& delante = c.db.sql("SELECT COUNT(*)" + desde + " AND " + valor + " > ?1");
        delante.enlazar(1, v);
        posicion = (delante.paso() ? delante.entero64(0) : 0) + 1;
    }
    c.respuesta.entero("posicionUsuario", posicion);
    c.respuesta.entero("totalUsu", totalUsu);
    c.respuesta.miembro("listaNombres", nombres);
    // The member name is the same for all rankings, so it also carries points, panels or
    // percentages.
    c.respuesta.miembro("listaNumPartidasGanadas", valores);
}
} // namespace

void Acciones::ponerCategoria(Contexto& c) {
    const Paneles& paneles = c.panelesDe(c.config.idioma);
    const int indice = c.peticion.entero("idCatPanel");
    const int ronda = c.peticion.entero("rondaCatPanel");
    // The negative test comes before the cast, which would turn -1 into a huge index. The round is
    // checked but plays no part in choosing the panel.
    if (indice < 0 || static_cast<std::size_t>(indice) >= paneles.categorias().size() || ronda < 1 ||
        ronda > 3)
        throw Rechazo(Mensajes::kPeticion);
    const auto& panel = paneles.deCategoria(static_cast<std::size_t>(indice), c.azar);
    c.respuesta.texto("catPanel", panel.categoria);
    c.respuesta.texto("panel", panel.texto);
}

void Acciones::damePaneles(Contexto& c) {
    const Paneles& paneles = c.panelesDe(c.peticion.texto("idioma", c.config.idioma));
    const auto tres = paneles.elegirTres(c.azar);
    static const char* const kPan[] = {"panel1", "panel2", "panel3"};
    static const char* const kCat[] = {"categoria1", "categoria2", "categoria3"};
    for (std::size_t i = 0; i < 3; ++i) {
        c.respuesta.texto(kPan[i], tres[i].texto);
        c.respuesta.texto(kCat[i], tres[i].categoria);
    }
    // The match's other player: whichever of the two ids is not the caller.
    const int a = c.peticion.entero("idUsuario", 0), b = c.peticion.entero("idJugador2", 0);
    // For caller 7, the pairs 7 and 9 or 9 and 7 both give 9.
    c.respuesta.entero("idUsuario", a == c.usuario ? b : a);
    c.respuesta.texto("nombre", c.peticion.texto("nombre", ""));
    static const char* const kComodin[] = {"numComodin0", "numComodin1", "numComodin2", "numComodin3"};
    for (const char* k : kComodin) c.respuesta.entero(k, 1);
}

void Acciones::estadis(Contexto& c) {
    // Without an id the caller's own figures are sent.
    const int id = c.peticion.entero("idUsuario", c.usuario);
    auto& s = c.db.sql("SELECT ganadas, perdidas, paneles, puntos FROM usuarios WHERE id = ?1");
    s.enlazar(1, id);
    if (!s.paso()) throw Rechazo(Mensajes::kEstadis);
    c.respuesta.entero("partidasGanadas", s.entero64(0));
    c.respuesta.entero("partidasPerdidas", s.entero64(1));
    c.respuesta.entero("paneles", s.entero64(2));
    c.respuesta.entero("puntos", s.entero64(3));
}

void Acciones::topGanadas(Contexto& c) { ranking(c, "ganadas", "1"); }
void Acciones::topPuntos(Contexto& c) { ranking(c, "puntos", "1"); }
void Acciones::topPaneles(Contexto& c) { ranking(c, "paneles", "1"); }
void Acciones::topPorcentaje(Contexto& c) {
    // Multiplying first keeps the precision in whole-number division: 2 won and 1 lost give 200 /
    // 3 = 66, while 2 / 3 would be 0. The filter leaves out players with no finished games, whose
    // divisor would be zero.
    ranking(c, "(100 * ganadas / (ganadas + perdidas))", "ganadas + perdidas > 0");
}

} // namespace servidor
