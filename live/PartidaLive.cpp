/*
 * Keeps a match's data in a JSON document, with typed accessors over its members. Each side's
 * round points live outside the document, in two lists that are attached to it only on
 * serializing. Missing numbers are read with 0 as the fallback, and list access checks both the
 * list and the index, so readers need no checks of their own. Values that change during play, such
 * as the round and the turn, go through the replacing setters.
 */
#include "live/PartidaLive.h"

#include "core/ReglasLectura.h"
#include "eng/base/Log.h"

PartidaLive::PartidaLive() { eng::log("PartidaLive()"); }

PartidaLive::~PartidaLive() = default;

// Attaching moves the lists out of their fields, so points read afterwards count as none until new
// ones are added. Read them before serializing.
std::string PartidaLive::serialize() {
    adjuntarLista("puntosPartida1", m_puntosPartida1);
    adjuntarLista("puntosPartida2", m_puntosPartida2);
    return BaseBean::serialize();
}

void PartidaLive::setIdPartida(int idPartida) { agregarEntero("idPartida", idPartida); }
int PartidaLive::getIdPartida() const { return enteroDe("idPartida"); }
void PartidaLive::setIdJugador2(int idJugador2) { agregarEntero("idJugador2", idJugador2); }
// The round advances during play, as when ganaElRival stores getRonda() + 1, so the old value has
// to go before the new one is added.
void PartidaLive::setRonda(int ronda) { reemplazarEntero("ronda", ronda); }
int PartidaLive::getRonda() const { return enteroDe("ronda"); }
void PartidaLive::setAcertada(int acertada) { agregarEntero("acertada", acertada); }
void PartidaLive::setGanador(int ganador) { agregarEntero("ganador", ganador); }
int PartidaLive::getGanador() const { return enteroDe("ganador"); }
void PartidaLive::setIdioma(const char* idioma) { agregarTexto("idioma", idioma); }
std::string PartidaLive::getIdioma() const { return copiaDe("idioma"); }
void PartidaLive::setNombre(const char* nombre) { reemplazarTexto("nombre", nombre); }
std::string PartidaLive::getNombre() const { return copiaDe("nombre"); }
void PartidaLive::setLetrasBombasMias(const char* letras) { reemplazarTexto("letrasBombasMias", letras); }
std::string PartidaLive::getLetrasBombasMias() const { return copiaDe("letrasBombasMias"); }
void PartidaLive::setLetrasBombasSuyas(const char* letras) { reemplazarTexto("letrasBombasSuyas", letras); }
std::string PartidaLive::getLetrasBombasSuyas() const { return copiaDe("letrasBombasSuyas"); }
void PartidaLive::setMiTurno(int miTurno) { reemplazarEntero("miTurno", miTurno); }
int PartidaLive::getMiTurno() const { return enteroDe("miTurno"); }
void PartidaLive::setNumComodin0(int n) { reemplazarEntero("numComodin0", n); }
int PartidaLive::getNumComodin0() const { return enteroDe("numComodin0"); }
void PartidaLive::setNumComodin1(int n) { reemplazarEntero("numComodin1", n); }
int PartidaLive::getNumComodin1() const { return enteroDe("numComodin1"); }
void PartidaLive::setNumComodin2(int n) { reemplazarEntero("numComodin2", n); }
int PartidaLive::getNumComodin2() const { return enteroDe("numComodin2"); }
void PartidaLive::setNumComodin3(int n) { reemplazarEntero("numComodin3", n); }
int PartidaLive::getNumComodin3() const { return enteroDe("numComodin3"); }
void PartidaLive::setHayRoboPuntos(int hay) { reemplazarEntero("hayRoboPuntos", hay); }
int PartidaLive::getHayRoboPuntos() const { return enteroDe("hayRoboPuntos"); }

std::string PartidaLive::getPanel1() const { return copiaDe("panel1"); }
std::string PartidaLive::getPanel2() const { return copiaDe("panel2"); }
std::string PartidaLive::getPanel3() const { return copiaDe("panel3"); }
std::string PartidaLive::getCategoria1() const { return copiaDe("categoria1"); }
std::string PartidaLive::getCategoria2() const { return copiaDe("categoria2"); }
std::string PartidaLive::getCategoria3() const { return copiaDe("categoria3"); }

void PartidaLive::addPuntosPartida1(int puntos) { agregarPunto(m_puntosPartida1, puntos); }
void PartidaLive::addPuntosPartida2(int puntos) { agregarPunto(m_puntosPartida2, puntos); }
int PartidaLive::countPuntosPartida1() { return cuentaDe(m_puntosPartida1); }
int PartidaLive::countPuntosPartida2() { return cuentaDe(m_puntosPartida2); }
int PartidaLive::getPuntosPartida1(int i) { return puntoDe(m_puntosPartida1, i); }
int PartidaLive::getPuntosPartida2(int i) { return puntoDe(m_puntosPartida2, i); }

// Changes an existing entry only; an index outside the list is ignored and never extends it. The
// negative test comes before the cast, since -1 as an unsigned size would be a huge index.
void PartidaLive::setPuntosPartida2(int i, int puntos) {
    if (!comprobarLista(m_puntosPartida2)) return;
    if (i < 0 || static_cast<rapidjson::SizeType>(i) >= m_puntosPartida2.Size()) return;
    m_puntosPartida2[static_cast<rapidjson::SizeType>(i)] = puntos;
}

// AddMember does not look for an equal name, so without the removal the document would hold the
// member twice.
void PartidaLive::reemplazarEntero(const char* nombre, int valor) {
    rapidjson::Document& d = getDocument();
    d.RemoveMember(nombre); // the first one; the last member takes its place
    // StringRef stores the pointer and not the characters, so the name must outlive the document.
    // The setters here pass string literals; a temporary string would leave a dangling key.
    d.AddMember(rapidjson::StringRef(nombre), rapidjson::Value(valor), d.GetAllocator());
}

int PartidaLive::enteroDe(const char* nombre) const {
    return ReglasLectura::numeroOTexto(ReglasLectura::miembro(getDocument(), nombre), 0);
}

// Returns a string of its own, which stays valid when the member is later replaced.
std::string PartidaLive::copiaDe(const char* nombre) const {
    return ReglasLectura::texto(ReglasLectura::miembro(getDocument(), nombre));
}

// Repairs as well as tests: a value that is no array becomes an empty one, yet the call still
// returns false. The next call on the same list returns true with size 0.
bool PartidaLive::comprobarLista(rapidjson::Value& lista) {
    if (lista.IsArray()) return true;
    eng::log("no es array");
    lista.SetArray();
    return false;
}

void PartidaLive::agregarPunto(rapidjson::Value& lista, int puntos) {
    // Appending to a list that serialize moved out starts a new one rather
    // than writing into a value that is no array.
    comprobarLista(lista);
    lista.PushBack(rapidjson::Value(puntos), getAllocator());
}

// Takes the list as non-const because the check may reset it, which is why the public counters are
// not const either.
int PartidaLive::cuentaDe(rapidjson::Value& lista) {
    if (!comprobarLista(lista)) return 0;
    return static_cast<int>(lista.Size());
}

// Gives 0 for an index outside the list, which looks the same as a round scored 0; compare with
// the count when the difference matters.
int PartidaLive::puntoDe(rapidjson::Value& lista, int i) {
    if (!comprobarLista(lista)) return 0;
    if (i < 0 || static_cast<rapidjson::SizeType>(i) >= lista.Size()) return 0;
    return ReglasLectura::numeroOTexto(&lista[static_cast<rapidjson::SizeType>(i)], 0);
}
