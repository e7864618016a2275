#pragma once

#include <string>

#include "screens/base/Alertas.h"

class PartidaLive;

// Base of the screens of a live match (its lobby and its board). A real-time
// layer would feed the other player's actions in through the hooks below; each
// screen overrides the ones it can act on, and the others do nothing.
class PantallaJuegoBase : public Alertas {
public:
    PantallaJuegoBase();
    ~PantallaJuegoBase() override;

    void onCancel() override;
    void onConfirmar() override;
    void onSalir() override = 0;
    void onAceptarComodin() override = 0;
    void onEscogidoCatPanel(const char* categoria, const char* panel) override = 0;

    // --- what the other player does (empty unless a screen acts on it)
    virtual void gestionarMovimiento(char letra) { (void)letra; }
    virtual void empezarPalabra() {}
    virtual void llegaRevancha(bool acepta) { (void)acepta; }
    virtual void desconectado() {}
    virtual void reconectado() {}
    // Reply method of partidaNueva's request; empty until a screen reads it.
    virtual void recibirPalabra(eng::HttpClient* client, const eng::HttpResponse* response) {
        (void)client;
        (void)response;
    }
    virtual void tiradaGavorna() {}
    virtual void resultadoGavorna(float angulo) { (void)angulo; }
    virtual void finTurno(bool acertado) { (void)acertado; }

    // Kept for the real-time service, which nothing connects yet.
    void conectarRoom() {}
    void mandarPalabraFin() {}
    // The other player's connection was lost: ends the match or tells the player.
    void timeout();
    // Asks the server for the panels of a new match against the same player.
    void partidaNueva();
    void recibirPalabraFin(eng::HttpClient* client, const eng::HttpResponse* response);

    // "SALIR", "DESCONECTADO", "RECUPERAR" or "ABANDONAR"; empty at first.
    std::string accionPendiente;
    bool esLive = false;
    bool estaDesconectado = false;

protected:
    // The match record of the concrete screen; null when it has none.
    virtual PartidaLive* partidaDeLaPantalla() const = 0;
};
