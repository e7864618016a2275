#pragma once

#include <string>
#include <vector>

#include "eng/scene/Node.h"

// The turn being played, as it would be sent if the player left now: one
// small property-list file per game in the writable folder, rewritten at
// each step of the turn and sent as the turn when the board opens again for
// that game. An object of this class holds what one file says.
class JugadaPendiente : public eng::Node {
public:
    // Reads the file of that game; `existe` is false when there is none, or
    // when it cannot be read as a pending move.
    explicit JugadaPendiente(const std::string& idPartida);
    ~JugadaPendiente() override;

    const char* getTypeName() const override { return "JugadaPendiente"; }

    // Writes the file of the game, replacing any earlier one. False when the
    // game id cannot name a file or the write failed.
    static bool guardarDatos(const std::string& idPartida, int paso, const std::vector<int>& tiradas,
                             const std::string& letras, int hayRoboPuntos, int numComodin0, int numComodin1,
                             int numComodin2, int numComodin3);
    // Deletes the file of the game; a missing file is no error.
    static void eliminarDatos(const std::string& idPartida);

    // Where the file of a game lives; empty when the id, which comes from
    // the server, is not a plain safe file name.
    static std::string ruta(const std::string& idPartida);
    // The text stored under "datos", and its reading. A text that is not
    // made of the eight pieces written here reads as no pending move.
    static std::string texto(int paso, const std::vector<int>& tiradas, const std::string& letras,
                             int hayRoboPuntos, int numComodin0, int numComodin1, int numComodin2,
                             int numComodin3);
    bool leer(const std::string& datos);

    bool existe = false;
    int paso = 0;
    int hayRoboPuntos = 0;
    int numComodin0 = 0;
    int numComodin1 = 0;
    int numComodin2 = 0;
    int numComodin3 = 0;
    std::vector<int> tiradas;
    std::string letras;

    static constexpr const char* CLAVE = "datos";
    static constexpr const char* SEPARADOR = "#@#";
    static constexpr const char* SEPARADOR_TIRADAS = "_#_";
};
