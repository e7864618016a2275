#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/base/Ref.h"

// One game as the lists, the game screen, the panel result screen and the
// board use it. Holds copies only, so it outlives the reply it was read from.
// Holders retain and release it.
class DatosPartida : public eng::Ref {
public:
    std::string idPartida;
    int estado = -1;
    int ganador = -1;
    int tuturno = 0;
    int ronda = 0;
    int idContrincante = 0;
    std::string nombreContrincante;
    int chat = 0;
    std::string fecha;
    int dias = 0;
    int horas = 0;
    int minutos = 0;
    int tipoPendiente = -1;
    std::int64_t fechaUltimoChat = 0;
    std::string fbContrincante;
    std::string letrasAbiertas;
    std::string letrasBombasMias;
    std::string letrasBombasSuyas;
    int mostrarPanelRes = 0;
    int hayRoboPuntos = 0;
    std::string ordenPublicidad;
    int numComodin0 = 0;
    int numComodin1 = 0;
    int numComodin2 = 0;
    int numComodin3 = 0;
    bool volverTerminadas = false;
    std::string categoria1;
    std::string categoria2;
    std::string categoria3;
    std::string panel1;
    std::string panel2;
    std::string panel3;
    // Points of rounds 1, 2 and 3 (entry k is round k+1): the player's, the rival's.
    std::vector<int> puntosPartida1;
    std::vector<int> puntosPartida2;
};
