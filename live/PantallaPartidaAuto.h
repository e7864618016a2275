#pragma once

#include "live/LobbyPartida.h"

namespace eng {
class Scene;
}

// The lobby and round summary of a match against the automatic opponent.
// While the match is on, play opens the automatic board at once, and the
// lobby opens it by itself 21 s after it appeared.
class PantallaPartidaAuto : public LobbyPartida<Alertas> {
public:
    static eng::Scene* createScene(PartidaLive* record);
    static PantallaPartidaAuto* create(PartidaLive* record);
    ~PantallaPartidaAuto() override;

    using LobbyPartida<Alertas>::init;
    bool init(PartidaLive* record);

    void gestionarMovimiento(const char* letra, int valor, bool acierto);

    const char* getTypeName() const override { return "PantallaPartidaAuto"; }

protected:
    Pantalla pantallaLobby() const override { return Pantalla::PartidaAuto; }
    Pantalla pantallaTablero() const override { return Pantalla::TableroAuto; }
    void jugarEnCurso() override;
    bool cuentaAtrasOculta() const override { return true; }
};
