/*
 * Saves an unfinished turn as one delimited string in a property-list file named after the game,
 * and reads it back. guardarDatos builds the string with texto and writes it, the constructor
 * loads it and hands it to leer, and eliminarDatos removes the file. All three get the path from
 * ruta, which refuses ids that cannot serve as a file name. texto and leer must change together,
 * since the pieces are known by position alone.
 */
#include "board/JugadaPendiente.h"

#include <climits>
#include <cstdlib>

#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

namespace {

// Must equal the number of pieces texto joins; leer rejects text with any other count.
constexpr std::size_t kPiezas = 8;

eng::FileUtils& ficheros() { return eng::Context::current().get<eng::FileUtils>(); }

// Leading decimal integer as the C library's atoi reads it, 0 without
// digits, clamped instead of overflowing.
int entero(const std::string& texto) {
    // strtoll stops at the first character that is not a digit, so "12abc" gives 12, and
    // "9999999999" is clamped to 2147483647.
    const long long v = std::strtoll(texto.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

// Every early return leaves `existe` false and the fields at their defaults, so a caller must look
// at `existe` before using them.
JugadaPendiente::JugadaPendiente(const std::string& idPartida) {
    const std::string fichero = ruta(idPartida);
    if (fichero.empty() || !ficheros().isFileExist(fichero)) return;
    const eng::ValueMap mapa = ficheros().getValueMapFromFile(fichero);
    auto it = mapa.find(CLAVE);
    const std::string datos = it != mapa.end() ? it->second.asString() : std::string();
    if (datos.empty()) return;
    if (!leer(datos)) eng::log("jugada pendiente ilegible: %s", datos.c_str());
}

JugadaPendiente::~JugadaPendiente() = default;

std::string JugadaPendiente::ruta(const std::string& idPartida) {
    if (!eng::FileUtils::isSafeLeafName(idPartida + ".plist")) {
        eng::log("id de partida no valido para fichero");
        return {};
    }
    return ficheros().getWritablePath() + idPartida + ".plist";
}

// Step 2 with throws 5 and 7, letters "ab" and numbers 1, 0, 1, 0, 0 gives
// "2#@#5_#_7#@#ab#@#1#@#0#@#1#@#0#@#0". Nothing is escaped, so `letras` must not contain the
// separator.
std::string JugadaPendiente::texto(int paso, const std::vector<int>& tiradas, const std::string& letras,
                                   int hayRoboPuntos, int numComodin0, int numComodin1, int numComodin2,
                                   int numComodin3) {
    std::string lista;
    for (std::size_t i = 0; i < tiradas.size(); ++i) {
        if (i > 0) lista += SEPARADOR_TIRADAS;
        lista += std::to_string(tiradas[i]);
    }
    const std::string s = SEPARADOR;
    return std::to_string(paso) + s + lista + s + letras + s + std::to_string(hayRoboPuntos) + s +
           std::to_string(numComodin0) + s + std::to_string(numComodin1) + s + std::to_string(numComodin2) +
           s + std::to_string(numComodin3);
}

// `existe` is cleared first and set last, and the piece count is checked before any field is
// assigned, so rejected text leaves the other fields as they were.
bool JugadaPendiente::leer(const std::string& datos) {
    existe = false;
    const std::vector<std::string> piezas = Utilidades::split(datos, SEPARADOR, true);
    // Only the writer above makes these files: anything else is damaged and
    // would read past its pieces.
    if (piezas.size() != kPiezas) return false;
    paso = entero(piezas[0]);
    tiradas.clear();
    for (const std::string& t : Utilidades::split(piezas[1], SEPARADOR_TIRADAS, true))
        tiradas.push_back(entero(t));
    // An empty list piece reads back as one entry 0, as it always has.
    if (tiradas.empty()) tiradas.push_back(0);
    letras = piezas[2];
    hayRoboPuntos = entero(piezas[3]);
    numComodin0 = entero(piezas[4]);
    numComodin1 = entero(piezas[5]);
    numComodin2 = entero(piezas[6]);
    numComodin3 = entero(piezas[7]);
    existe = true;
    return true;
}

bool JugadaPendiente::guardarDatos(const std::string& idPartida, int paso, const std::vector<int>& tiradas,
                                   const std::string& letras, int hayRoboPuntos, int numComodin0,
                                   int numComodin1, int numComodin2, int numComodin3) {
    const std::string fichero = ruta(idPartida);
    // An unusable id ends here, before anything is written.
    if (fichero.empty()) return false;
    eng::ValueMap mapa;
    mapa[CLAVE] = eng::Value(
        texto(paso, tiradas, letras, hayRoboPuntos, numComodin0, numComodin1, numComodin2, numComodin3));
    return ficheros().writeValueMapToFile(mapa, fichero);
}

void JugadaPendiente::eliminarDatos(const std::string& idPartida) {
    const std::string fichero = ruta(idPartida);
    if (!fichero.empty()) ficheros().removeFile(fichero);
}
