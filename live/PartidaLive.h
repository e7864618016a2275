#pragma once

#include <string>

#include <rapidjson/document.h>

#include "core/BaseBean.h"

// One live or automatic-opponent match: the "dame_paneles" request, the reply
// that brings the three panels, and then the state the lobby and the boards
// share while the match is played on the device. Every member but the two
// point lists lives in the document.
//
// "Adding" setters append a member even when one of that name exists (the
// getters read the first); the others replace it, and the new member goes
// last. Integer getters read a JSON integer or a numeric text, 0 when absent.
// Text getters return a copy ("" when absent): the JSON library moves members
// about when another one is replaced or added, so a pointer into the document
// would not stay valid.
class PartidaLive : public BaseBean {
public:
    PartidaLive();
    ~PartidaLive() override;

    // Moves the two point lists into the document, then completes the body.
    // The record's own lists are gone afterwards (see countPuntosPartida1).
    std::string serialize() override;

    void setIdPartida(int idPartida); // adds
    int getIdPartida() const;
    void setIdJugador2(int idJugador2); // adds
    void setRonda(int ronda);
    int getRonda() const;
    void setAcertada(int acertada); // adds
    void setGanador(int ganador);   // adds
    int getGanador() const;
    void setIdioma(const char* idioma); // adds
    std::string getIdioma() const;
    void setNombre(const char* nombre);
    std::string getNombre() const;
    void setLetrasBombasMias(const char* letras);
    std::string getLetrasBombasMias() const;
    void setLetrasBombasSuyas(const char* letras);
    std::string getLetrasBombasSuyas() const;
    void setMiTurno(int miTurno);
    int getMiTurno() const;
    void setNumComodin0(int n);
    int getNumComodin0() const;
    void setNumComodin1(int n);
    int getNumComodin1() const;
    void setNumComodin2(int n);
    int getNumComodin2() const;
    void setNumComodin3(int n);
    int getNumComodin3() const;
    void setHayRoboPuntos(int hay);
    int getHayRoboPuntos() const;

    std::string getPanel1() const;
    std::string getPanel2() const;
    std::string getPanel3() const;
    std::string getCategoria1() const;
    std::string getCategoria2() const;
    std::string getCategoria3() const;

    // Points per round: the local player's (1) and the opponent's (2). Point
    // lists a reply carries are not read. After serialize the lists are no
    // longer arrays: the next use logs "no es array" and starts an empty list.
    void addPuntosPartida1(int puntos);
    void addPuntosPartida2(int puntos);
    int countPuntosPartida1();
    int countPuntosPartida2();
    // 0 for an index outside the list.
    int getPuntosPartida1(int i);
    int getPuntosPartida2(int i);
    // Replaces an entry of the opponent's list; nothing for an index outside it.
    void setPuntosPartida2(int i, int puntos);

private:
    void reemplazarEntero(const char* nombre, int valor);
    int enteroDe(const char* nombre) const;
    std::string copiaDe(const char* nombre) const;
    // Makes `lista` an empty array again when serialize moved it out.
    static bool comprobarLista(rapidjson::Value& lista);
    void agregarPunto(rapidjson::Value& lista, int puntos);
    static int cuentaDe(rapidjson::Value& lista);
    static int puntoDe(rapidjson::Value& lista, int i);

    rapidjson::Value m_puntosPartida1{rapidjson::kArrayType};
    rapidjson::Value m_puntosPartida2{rapidjson::kArrayType};
};
