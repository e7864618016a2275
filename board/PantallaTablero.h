#pragma once

#include <string>
#include <vector>

#include "board/TableroJugador.h"
#include "core/DatosPartida.h"
#include "eng/base/Ref.h"
#include "screens/base/Alertas.h"

namespace eng {
class Scene;
namespace physics {
class PhysicsWorld;
} // namespace physics
} // namespace eng
class Partidas;

// The board on which the player takes one turn of a turn-based game: the
// player's board (TableroJugador) on the game record, whose turn is sent to
// the game server (PantallaTableroEnvio) and kept in the game's pending-move
// file until the server takes it.
class PantallaTablero : public Alertas, public TableroJugador {
public:
    static eng::Scene* createScene(DatosPartida* record);
    static PantallaTablero* create(DatosPartida* record, eng::physics::PhysicsWorld* world);
    PantallaTablero();
    ~PantallaTablero() override;

    using Alertas::init;
    bool init(DatosPartida* record, eng::physics::PhysicsWorld* world);
    void ponerDatosPartida();

    const char* getTypeName() const override { return "PantallaTablero"; }

    // --- dialog callbacks
    void onCancel() override;
    void onConfirmar() override { usarComodin(); }
    // The board opens no settings menu, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open on a board.
    void onNuevaPartida(Partidas*) override {}
    void onAceptarComodin() override;
    void onEscogidoCatPanel(const char* category, const char* panel) override;

    bool esBombaSuya(char letter) const override;
    void ganadoTodasRellenas() override;

    // --- sending the turn and the pending move (PantallaTableroEnvio.cpp)
    void mandarDatosTrampas();
    void recibirMandarRespuesta(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarRespuestaTrampas(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarPanelResuelto(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarPanelFallido(eng::HttpClient* client, const eng::HttpResponse* response);
    // Writes the pending move of the game as the turn stands with these
    // pieces, unless the turn was already sent.
    void guardarJugada(int paso, const std::vector<int>& lista, const std::string& letras) override;
    static constexpr const char* CLAVE_PETICION = "HAY_PETICION";

    // --- the turn's state
    eng::RefPtr<DatosPartida> datosPartida;
    std::string accionPendiente;
    bool salirAlCerrar = false;

protected:
    const std::string& letrasVistas() const override { return datosPartida->letrasAbiertas; }
    void anotarLetra(char letra) override { datosPartida->letrasAbiertas += letra; }
    const std::string& bombasMias() const override { return datosPartida->letrasBombasMias; }
    void anotarBomba(char letra) override { datosPartida->letrasBombasMias += letra; }
    int numComodin(int tipo) const override;
    void ponerNumComodin(int tipo, int n) override;
    void anotarRobo(int robados) override;
    int rondaDelTablero() const override { return datosPartida->ronda; }
    float velocidadEmpuje() override;
    void pulsarGirar() override;
    void aceptarResolver() override;
    bool jugadaEnviada() const override { return turnoEnviado; }

private:
    // The record can be played: a round 1 to 3 with its points on both sides.
    bool partidaJugable() const;
    void irPantallaPartida();

    // Sending (PantallaTableroEnvio.cpp).
    enum class Envio { FinTurno, Resuelto, Fallido, Trampas };
    // The turn request of a variant, built, stored and posted.
    void mandarJugada(Envio variante, bool tecleado = false);
    void mandarRespuesta();
    void mandarPanel(bool tecleado);
    void recibirJugada(const eng::HttpResponse* response, Envio variante);
    void fallarJugada(const char* mensaje, const char* mensajeRespuesta, Envio variante);
    // A closing alert that leaves for the game screen; when no dialog can
    // open, the board leaves at once rather than staying playable.
    void avisarYSalir(const char* mensaje, const char* imagen, const char* titulo);

    bool tableroValido = true;
    // A turn request is on its way or was accepted: nothing more is saved
    // or sent for this turn, so that one turn never reaches the server twice
    // nor leaves a pending move behind once taken.
    bool turnoEnviado = false;
    // The request in flight started as the replay of a pending move.
    bool envioDeTrampas = false;
    // The replay's variant members, kept for the send.
    int roboTrampas = 0;
    int comodinesTrampas[4] = {0, 0, 0, 0};
};
