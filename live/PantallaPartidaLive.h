#pragma once

#include "live/LobbyPartida.h"
#include "live/PantallaJuegoBase.h"

namespace eng {
class Scene;
}

// The lobby and round summary of a live match. While the match is on, play
// starts a 30-second wait for the other player, after which the live board
// opens; at the end of the match play becomes the rematch.
class PantallaPartidaLive : public LobbyPartida<PantallaJuegoBase> {
public:
    static constexpr int SEGUNDOS_ESPERA = 30;

    static eng::Scene* createScene(PartidaLive* record);
    static PantallaPartidaLive* create(PartidaLive* record);
    ~PantallaPartidaLive() override;

    using LobbyPartida<PantallaJuegoBase>::init;
    bool init(PartidaLive* record);

    // The round may start: the board opens now, or the wait begins.
    void empezarPalabra() override;
    using PantallaJuegoBase::gestionarMovimiento;
    void gestionarMovimiento(const char* letra, int valor, bool acierto);

    const char* getTypeName() const override { return "PantallaPartidaLive"; }

protected:
    PartidaLive* partidaDeLaPantalla() const override { return datosPartidaLive.get(); }
    Pantalla pantallaLobby() const override { return Pantalla::PartidaLive; }
    Pantalla pantallaTablero() const override { return Pantalla::TableroLive; }
    void jugarEnCurso() override;
    bool cuentaAtrasOculta() const override { return false; }

private:
    void empezarCuentaAtras();
};
