#pragma once

#include <string>

#include <rapidjson/document.h>

#include "core/BaseBean.h"
#include "core/DatosPartida.h"
#include "core/OtrosJuegos.h"
#include "eng/base/Ref.h"

// Request and reply record of the game-list and one-game actions.
class Partidas : public BaseBean {
public:
    Partidas();
    ~Partidas() override;

    // Moves the four request lists into the body, then completes it.
    std::string serialize() override;

    void setIdPartida(const char* id);

    // Entries of the reply's lists (0 when absent, null or no array).
    int countListaJugadasMias() const;
    int countListaJugadasPendientes() const;
    int countListaJugadasOtro() const;
    int countListaJugadasTerminadas() const;

    // Game `i` of the reply list `nombreLista`; a null value when there is none,
    // which reads as a record of defaults.
    const rapidjson::Value& getPartidaDeLista(const char* nombreLista, int i) const;

    // A new game record read from one game object; anything that is not an
    // object reads as a record of defaults.
    static eng::RefPtr<DatosPartida> getDatosListas(const rapidjson::Value& partida);

    int getCountOtrosJuegos() const;
    // Entry `i` of "otrosJuegos"; an entry of defaults when there is none.
    eng::RefPtr<OtrosJuegos> getOtrosJuegos(int i) const;
    int getDorvik() const;
    int getActualAnd() const;

    // Request lists, in the order they are sent. Fill them with values made
    // with `getAllocator()`.
    rapidjson::Value listaJugadasMias{rapidjson::kArrayType};
    rapidjson::Value listaJugadasOtro{rapidjson::kArrayType};
    rapidjson::Value listaJugadasPendientes{rapidjson::kArrayType};
    rapidjson::Value listaJugadasTerminadas{rapidjson::kArrayType};
};
