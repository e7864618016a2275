#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/TableroJugador.h"
#include "eng/base/Ref.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"
#include "eng/scene/WeakNode.h"
#include "live/PantallaJuegoBase.h"
#include "live/PartidaLive.h"

class Partidas;

// The board of one round of a match played out on the device: the player's
// board (TableroJugador) on the match record, with a turn timer and a label
// naming whose turn it is, and the opponent playing its turns on the same
// board. Nothing is sent to the game server and nothing is saved; when the
// round is over the board goes back to the match's lobby. Only the automatic
// and the live boards are ever created.
class PantallaTableroBase : public PantallaJuegoBase, public TableroJugador {
public:
    static constexpr int SEGUNDOS_TURNO = 90;
    // Heights of the turn label on the player's and on the opponent's turn.
    static constexpr float Y_TURNO_JUGADOR = 120;
    static constexpr float Y_TURNO_RIVAL = 100;
    static constexpr const char* CLAVE_TIEMPO = "bajarTiempo";
    static constexpr const char* ACCION_GANAMOS = "GANAMOS";

    PantallaTableroBase();
    ~PantallaTableroBase() override;

    // --- dialog callbacks
    // CodigoCierre::Cancelar (an alert's accept, a question's cancel) only closes the dialog here.
    void onCancel() override {}
    // No lobby overlay opens on a board.
    void onCancelPartidaTR() override {}
    void onConfirmar() override { usarComodin(); }
    // No settings menu opens here, so no log-out (CodigoCierre::Salir).
    void onSalir() override {}
    // The new-game dialog does not open here.
    void onNuevaPartida(Partidas*) override {}
    void onAceptarComodin() override;
    // No screen of this build opens the category choice.
    void onEscogidoCatPanel(const char*, const char*) override {}

    // --- the wheel's result, for whichever side spun
    void mostrarResultadoGavorna(eng::Node* node) override;

    // --- turns and the timer
    virtual void ocultarPanelesAuto(eng::Node* node);
    virtual void elegirConsonante(eng::Node* node);
    virtual void esMiTurno(eng::Node* node);
    virtual void pararTiempo();
    virtual void bajarTiempo(float dt);
    virtual void tiempoAcabado(eng::Node* node);
    virtual void reiniDatosParaJugadaAuto();
    // The automatic opponent's own steps: only its board plays them, the live
    // board leaves them empty.
    virtual void mandarDatosGanaAutomata(eng::Node* node) { (void)node; }
    virtual void tiradaAuto(eng::Node* node) { (void)node; }
    virtual void ponerLetraNuevaAuto(char letra) { (void)letra; }

    void ponerDatosPartida();
    void mostrarTimeUP();
    // (Re)starts the turn timer so that its first tick shows `primero` - 1.
    void empezarTiempo(int primero);

    bool esBombaSuya(char letra) const override;
    void ganadoTodasRellenas() override;
    // One tile of the opponent's letter opening.
    void ponerLetraAnimandoAuto(eng::Node* node, Casilla* casilla, const Apertura& apertura);

    // --- the round's state
    eng::RefPtr<PartidaLive> datosPartidaLive;
    int segundosTurno = 0;
    // Every letter said on this board, by either side, in the order said.
    std::string letrasDichas;
    // The consonants the player has mined.
    std::string letrasBombasMias;
    // The round is over (solved or its last tile opened): from then on no
    // turn starts, the timer stands and the closing alert leads to the lobby.
    bool rondaAcabada = false;
    // The player plays the turn (and `puntosRonda` holds the player's
    // points); the opponent does otherwise.
    bool turnoDelJugador = true;

    // --- nodes (the screen's children; the pointers hold no reference)
    eng::WeakNode<eng::Sprite> cuadroTiempo;
    eng::WeakNode<eng::Label> etiquetaTiempo;
    eng::WeakNode<eng::Label> etiquetaTurno;

protected:
    // The screen build of both boards: the base's layout, fresh points, the
    // opponent's turn set up (and `alEmpezarRival` run) when it starts the
    // round, then the turn timer. A panel that opened with every tile showing
    // has already ended the round: its closing alert must still lead back to
    // the lobby, so then no turn starts.
    void ponerDatosRonda(const std::function<void()>& alEmpezarRival = {});
    // Shared by both boards' init: the base's set-up up to the screen build.
    bool iniciar(PartidaLive* record, eng::physics::PhysicsWorld* world, bool live, const char* nombre);
    PartidaLive* partidaDeLaPantalla() const override { return datosPartidaLive.get(); }
    // The label of the side whose turn it is.
    eng::Label* etiquetaDelTurno() const;
    // The opponent says a letter: tiles, points, mines and the next step.
    void letraDelRival(char letra);
    // The opponent solves the panel and wins the round.
    void ganaElRival();
    // The opponent's letter opened the panel's last tiles: the round is the
    // opponent's once they have turned (and scored); the timer stops now.
    void ganaElRivalConSuPanel();
    // The round ends once: false when it already has. The timer stops and
    // every step still pending for a turn is dropped; the mines laid against
    // the side playing go with the round's panel.
    bool acabarRonda();
    // Runs `paso` after `segundos` when the turn is still the one it was
    // asked in and the round goes on: the steps of one side's turn die with
    // that turn.
    void despuesEnTurno(float segundos, std::function<void()> paso);
    // The wheel stops where it is and goes, with its poll.
    void quitarGavorna();
    // The dialog just closed was the round's closing alert: back to the
    // lobby. A cancel from any other dialog (one that was up when the round
    // ended) leads nowhere, so the closing alert still shows after it.
    bool vuelveAlLobby() const;
    // The alert that ends the round; CodigoCierre::Cancelar follows after `espera`.
    void alertaFinRonda(const std::string& mensaje, const char* imagen, const char* titulo, float espera);
    // An alert that closes by itself with CodigoCierre::Cancelar after `espera`; while
    // a dialog or the mine's blast is up it waits for it. `deFinDeRonda`
    // marks the round's closing alert.
    void alertaQueSeCierra(const std::string& mensaje, const char* imagen, const char* titulo, float espera,
                           bool deFinDeRonda = false);
    // After the player handed the turn over: the automatic opponent spins
    // after `espera` while a consonant is left, else solves 0 to 2 s after
    // `esperaGana`; the live board waits for the other side.
    void empezarRival(float espera, int esperaGana);
    // The other side's spin: the wheel shown and turning at `velocidad`.
    // With `sondear` the stop poll starts at once.
    void girarRival(float velocidad, bool sondear);
    void empezarSondeo();

    // --- what this board keeps in the match record and in itself
    const std::string& letrasVistas() const override { return letrasDichas; }
    void anotarLetra(char letra) override { letrasDichas += letra; }
    const std::string& bombasMias() const override { return letrasBombasMias; }
    void anotarBomba(char letra) override;
    int numComodin(int tipo) const override;
    void ponerNumComodin(int tipo, int n) override;
    void anotarRobo(int robados) override;
    int rondaDelTablero() const override { return datosPartidaLive->getRonda(); }
    void pulsarGirar() override;
    void aceptarResolver() override;
    bool comodinesTrasRobo() const override { return false; }
    void alPararGavorna() override;
    bool puntosDelJugador() const override { return turnoDelJugador; }
    // A prize that would only show once the round is over is not drawn.
    bool jugadaEnviada() const override { return rondaAcabada; }
    bool comodinesEnJuego() const override { return turnoDelJugador && !rondaAcabada; }
    void tiradaAcabadaFueraDeTurno(bool completo) override;

private:
    void ponerTiempo();
    // The round's closing alert once shown; it has closed when it has no
    // parent any more.
    eng::RefPtr<eng::Node> alertaDeFin;
    // Tiles of the opponent's letters still to turn, and whether the round
    // goes to the opponent when the last of them has.
    int casillasDelRivalPorGirar = 0;
    bool rivalGanaAlGirar = false;
    // The opponent's branch of a spin's result.
    void resultadoRival();
};
