/*
 * Reads games and sibling-game entries out of the parsed reply, and attaches four outgoing lists
 * before the body is written. A list name and an index give one game value, which getDatosListas
 * turns into a DatosPartida: a hash table built at compile time maps each member name to a field
 * number, the value pointers are gathered by that number, and the fields are then copied out.
 * Absent members leave defaults instead of stopping the read.
 */
#include "core/Partidas.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/ReglasLectura.h"
#include "eng/base/Log.h"

namespace {

using Valor = rapidjson::Value;
using R = ReglasLectura;

// Entries 0, 1 and 2 of a score array. The screens index all three rounds, so
// a short array or an entry that is no integral number reads 0 there.
void leerPuntos(const Valor& lista, std::vector<int>& destino) {
    // Three zeros first, then overwritten in place: [5, 7] gives 5, 7, 0, and a fourth entry is
    // ignored.
    destino.assign(3, 0);
    for (rapidjson::SizeType k = 0; k < 3 && k < lista.Size(); ++k) destino[k] = R::numero(&lista[k], 0);
}

// The letters of an array of texts, joined; entries that are no text add nothing.
void leerLetras(const Valor* v, std::string& destino, const char* lineaSinLetras) {
    // An absent member and one of another type are treated alike: the line is logged and destino
    // keeps what it had.
    if (!v || !v->IsArray()) {
        eng::log("%s", lineaSinLetras);
        return;
    }
    // ["A", "B"] gives "AB". Letters are appended as UTF-8 bytes, so the size of the result is not
    // always the number of letters.
    for (const Valor& letra : v->GetArray())
        if (letra.IsString()) destino.append(letra.GetString(), letra.GetStringLength());
}

// Takes a JSON integer or a numeric text; a fraction, a boolean or an integer outside the int64
// range reads 0.
std::int64_t leerEntero64(const Valor* v) {
    if (!v) return 0;
    if (v->IsInt64()) return v->GetInt64();
    if (v->IsString()) return R::enteroDeTexto64(v->GetString(), v->GetStringLength());
    return 0;
}

// A JSON null counts as absent.
bool presenteNoNulo(const Valor* v) { return v && !v->IsNull(); }

// Keys of the game object.
enum Campo {
    // Each value indexes both kNombresCampos and the pointer array in getDatosListas. A new key
    // needs an entry here, before kNumCampos, and its name at the same place in the other list.
    cIdPartida,
    cEstado,
    cGanador,
    cTuturno,
    cRonda,
    cMostrarPanelRes,
    cPuntosPartida1,
    cPuntosPartida2,
    cIdContrincante,
    cNombreContrincante,
    cJugador2,
    cFecha,
    cDias,
    cHoras,
    cMinutos,
    cTipoPendiente,
    cFechaUltimoChat,
    cChat,
    cCategoria1,
    cCategoria2,
    cCategoria3,
    cPanel1,
    cPanel2,
    cPanel3,
    cFbContrincante,
    cLetrasAbiertas,
    cLetrasBombasMias,
    cLetrasBombasSuyas,
    cHayRoboPuntos,
    cNumComodin0,
    cNumComodin1,
    cNumComodin2,
    cNumComodin3,
    cOrdenPublicidad,
    kNumCampos
};

// Must keep the order of Campo. A name left out at the end would be an empty view, whose first
// character huecoDe cannot read, so the table below would not compile.
constexpr std::string_view kNombresCampos[kNumCampos] = {
    "idPartida",
    "estado",
    "ganador",
    "tuturno",
    "ronda",
    "mostrarPanelRes",
    "puntosPartida1",
    "puntosPartida2",
    "idContrincante",
    "nombreContrincante",
    "jugador2",
    "fecha",
    "dias",
    "horas",
    "minutos",
    "tipoPendiente",
    "fechaUltimoChat",
    "chat",
    "categoria1",
    "categoria2",
    "categoria3",
    "panel1",
    "panel2",
    "panel3",
    "fbContrincante",
    "letrasAbiertas",
    "letrasBombasMias",
    "letrasBombasSuyas",
    "hayRoboPuntos",
    "numComodin0",
    "numComodin1",
    "numComodin2",
    "numComodin3",
    "ordenPublicidad",
};

// Open-addressing table from key name to field, so that reading a game costs
// one look-up per member instead of a scan of the object per field.
constexpr std::size_t kHuecos = 128;

// Home slot from the length and the first, last and middle characters; the text must not be empty.
// For "chat": 4*7 + 99*3 + 116*5 + 97 = 1002, and 1002 % 128 = 106.
constexpr std::size_t huecoDe(std::string_view s) {
    return (s.size() * 7u + static_cast<unsigned char>(s[0]) * 3u +
            static_cast<unsigned char>(s[s.size() - 1]) * 5u + static_cast<unsigned char>(s[s.size() / 2])) %
           kHuecos;
}

struct TablaCampos {
    std::array<std::int8_t, kHuecos> hueco{};
    constexpr TablaCampos() {
        // -1 marks a free slot; 0 cannot, as it is the number of the first field.
        for (auto& h : hueco) h = -1;
        for (int c = 0; c < kNumCampos; ++c) {
            // Linear probing: a name whose slot is taken moves on to the next free one, wrapping
            // at the end. campoDe must step in the same way to find it.
            std::size_t h = huecoDe(kNombresCampos[c]);
            while (hueco[h] >= 0) h = (h + 1) % kHuecos;
            hueco[h] = static_cast<std::int8_t>(c);
        }
    }
};
constexpr TablaCampos kTablaCampos;

int campoDe(const char* nombre, std::size_t n) {
    // huecoDe reads the first character, so an empty name has to leave here.
    if (n == 0) return -1;
    const std::string_view s(nombre, n);
    // The loop ends only at a match or a free slot. With 34 names in 128 slots a free one is
    // always met; a full table would make an unknown name loop for ever.
    for (std::size_t h = huecoDe(s);; h = (h + 1) % kHuecos) {
        const int c = kTablaCampos.hueco[h];
        if (c < 0) return -1;
        // Different names can share a slot, so the full name decides.
        if (kNombresCampos[c] == s) return c;
    }
}

} // namespace

Partidas::Partidas() = default;

Partidas::~Partidas() = default;

std::string Partidas::serialize() {
    // The lists must be attached before the base class writes the body.
    adjuntarLista("listaJugadasMias", listaJugadasMias);
    adjuntarLista("listaJugadasOtro", listaJugadasOtro);
    adjuntarLista("listaJugadasPendientes", listaJugadasPendientes);
    adjuntarLista("listaJugadasTerminadas", listaJugadasTerminadas);
    return BaseBean::serialize();
}

void Partidas::setIdPartida(const char* id) { agregarTexto("idPartida", id); }

// The counts come from the parsed document, not from the list members that serialize attaches.
int Partidas::countListaJugadasMias() const { return R::cuentaLista(getDocument(), "listaJugadasMias"); }
int Partidas::countListaJugadasPendientes() const {
    return R::cuentaLista(getDocument(), "listaJugadasPendientes");
}
int Partidas::countListaJugadasOtro() const { return R::cuentaLista(getDocument(), "listaJugadasOtro"); }
int Partidas::countListaJugadasTerminadas() const {
    return R::cuentaLista(getDocument(), "listaJugadasTerminadas");
}

// Hands out a reference, not a copy: an entry belongs to this object's document and must not be
// used after that changes or goes away.
const rapidjson::Value& Partidas::getPartidaDeLista(const char* nombreLista, int i) const {
    return R::elementoLista(getDocument(), nombreLista, i);
}

eng::RefPtr<DatosPartida> Partidas::getDatosListas(const rapidjson::Value& partida) {
    auto d = eng::RefPtr<DatosPartida>::adopt(new DatosPartida());
    // One pass over the object finds every key (the first member of a name
    // counts); the fields are then read in their fixed order.
    const Valor* v[kNumCampos] = {};
    // For anything but an object all the pointers stay null and the fields end up with their
    // defaults.
    if (partida.IsObject()) {
        const auto primero = partida.MemberBegin();
        for (rapidjson::SizeType i = 0, n = partida.MemberCount(); i < n; ++i) {
            const auto& m = primero[static_cast<std::ptrdiff_t>(i)];
            const int c = campoDe(m.name.GetString(), m.name.GetStringLength());
            if (c >= 0 && !v[c]) v[c] = &m.value;
        }
    }

    d->idPartida = R::texto(v[cIdPartida]);
    // The fallbacks, -1 here and 0 for most numbers, equal the initial values in DatosPartida.
    d->estado = R::textoNumerico(v[cEstado], -1);
    d->ganador = R::numeroOTexto(v[cGanador], -1);
    d->tuturno = R::numero(v[cTuturno], 0);
    d->ronda = R::numero(v[cRonda], 0);
    d->mostrarPanelRes = R::numero(v[cMostrarPanelRes], 0);
    // Without an array the vector stays empty rather than holding three zeros, so check its size
    // before indexing.
    if (const Valor* p1 = v[cPuntosPartida1]; p1 && p1->IsArray()) {
        eng::log("tiene puntosPartida1");
        leerPuntos(*p1, d->puntosPartida1);
    }
    if (const Valor* p2 = v[cPuntosPartida2]; p2 && p2->IsArray()) leerPuntos(*p2, d->puntosPartida2);
    d->idContrincante = R::textoNumerico(v[cIdContrincante], 0);
    // The rival's name counts only once a second player is in the game.
    if (presenteNoNulo(v[cNombreContrincante]) && presenteNoNulo(v[cJugador2]))
        d->nombreContrincante = R::texto(v[cNombreContrincante]);
    d->fecha = R::texto(v[cFecha]);
    d->dias = R::numero(v[cDias], 0);
    d->horas = R::numero(v[cHoras], 0);
    d->minutos = R::numero(v[cMinutos], 0);
    d->tipoPendiente = R::textoNumerico(v[cTipoPendiente], -1);
    d->fechaUltimoChat = leerEntero64(v[cFechaUltimoChat]);
    d->chat = R::numeroOTexto(v[cChat], 0);
    d->categoria1 = R::texto(v[cCategoria1]);
    d->categoria2 = R::texto(v[cCategoria2]);
    d->categoria3 = R::texto(v[cCategoria3]);
    d->panel1 = R::texto(v[cPanel1]);
    d->panel2 = R::texto(v[cPanel2]);
    d->panel3 = R::texto(v[cPanel3]);
    d->fbContrincante = R::texto(v[cFbContrincante]);
    leerLetras(v[cLetrasAbiertas], d->letrasAbiertas, "NO HAY LETRAS ABIERTAS");
    leerLetras(v[cLetrasBombasMias], d->letrasBombasMias, "NO HAY LETRAS BOMBAS MIAS");
    leerLetras(v[cLetrasBombasSuyas], d->letrasBombasSuyas, "NO HAY LETRAS BOMBAS SUYAS");
    d->hayRoboPuntos = R::numero(v[cHayRoboPuntos], 0);
    d->numComodin0 = R::numeroOTexto(v[cNumComodin0], 0);
    d->numComodin1 = R::numeroOTexto(v[cNumComodin1], 0);
    d->numComodin2 = R::numeroOTexto(v[cNumComodin2], 0);
    d->numComodin3 = R::numeroOTexto(v[cNumComodin3], 0);
    d->ordenPublicidad = R::texto(v[cOrdenPublicidad]);
    return d;
}

int Partidas::getCountOtrosJuegos() const {
    // Each call searches the document and logs a line, so keep the result instead of calling this
    // in a loop condition.
    const int n = R::cuentaLista(getDocument(), "otrosJuegos");
    eng::log("num otros %d", n);
    return n;
}

eng::RefPtr<OtrosJuegos> Partidas::getOtrosJuegos(int i) const {
    auto o = eng::RefPtr<OtrosJuegos>::adopt(new OtrosJuegos());
    const Valor& e = R::elementoLista(getDocument(), "otrosJuegos", i);
    const auto m = [&e](const char* nombre) { return R::miembro(e, nombre); };
    // The test only serves the log line; the other texts pass a possibly null pointer straight to
    // R::texto.
    if (const Valor* icono = m("icono")) {
        eng::log("tiene icono");
        o->icono = R::texto(icono);
    }
    o->nombre = R::texto(m("nombre"));
    o->imagen = R::texto(m("imagen"));
    o->urlAndroid = R::texto(m("urlAndroid"));
    o->urliOS = R::texto(m("urliOS"));
    o->texto_es = R::texto(m("texto_es"));
    o->texto_en = R::texto(m("texto_en"));
    o->texto_de = R::texto(m("texto_de"));
    o->texto_fr = R::texto(m("texto_fr"));
    o->popUP = R::numero(m("popUP"), 0);
    o->key = R::numero(m("key"), 0);
    return o;
}

// Read from the top level of the reply, not from a game entry.
int Partidas::getDorvik() const { return R::numeroOTexto(R::miembro(getDocument(), "dorvik"), 0); }

int Partidas::getActualAnd() const { return R::textoNumerico(R::miembro(getDocument(), "actualAnd"), 0); }
