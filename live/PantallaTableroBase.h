#pragma once

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "board/Casilla.h"
#include "board/RuedaTablero.h"
#include "core/PublicidadAdmob.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"
#include "live/PantallaJuegoBase.h"
#include "live/PartidaLive.h"

namespace eng {
class Scene;
namespace physics {
class PhysicsWorld;
}
} // namespace eng
class Partidas;

// The board of one round of a match played out on the device: the round's
// panel, both sides' points, a turn timer and a label naming whose turn it
// is. Nothing is sent to the game server and nothing is saved; when the round
// is over the board goes back to the match's lobby. Only the automatic and the
// live boards are ever created.
class PantallaTableroBase : public PantallaJuegoBase {
public:
    static constexpr int SEGUNDOS_TURNO = 90;
    static constexpr const char* CLAVE_TIEMPO = "bajarTiempo";
    static constexpr const char* ACCION_GANAMOS = "GANAMOS";
    static constexpr int TAG_GAVORNA = 128;
    static constexpr float INTERVALO_GIRO = 0.3f;
    static constexpr const char* CLAVE_GIRO = "comprobarGiro";

    PantallaTableroBase();
    ~PantallaTableroBase() override;

    // --- dialog callbacks
    void onCancel() override {}
    void onCancelPartidaTR() override {}
    void onSalir() override {}
    void onNuevaPartida(Partidas*) override {}
    void onAceptarComodin() override;
    void onEscogidoCatPanel(const char*, const char*) override {}

    // --- the wheel's stop and result
    virtual void comprobarGiro(float dt);
    virtual void mostrarResultadoGavorna(eng::Node* node);

    // --- turns and the timer
    virtual void ocultarPanelesAuto(eng::Node* node);
    virtual void elegirConsonante(eng::Node* node);
    virtual void esMiTurno(eng::Node* node);
    virtual void pararTiempo();
    virtual void bajarTiempo(float dt);
    virtual void tiempoAcabado(eng::Node* node);
    virtual void reiniDatosParaJugadaAuto();
    virtual void mandarDatosGanaAutomata(eng::Node* node) { (void)node; }
    virtual void tiradaAuto(eng::Node* node) { (void)node; }
    virtual void ponerLetraNuevaAuto(char letra) { (void)letra; }

    void ponerDatosPartida();
    void mostrarTimeUP();
    // (Re)starts the turn timer so that its first tick shows `primero` - 1.
    void empezarTiempo(int primero);

    // --- tiles
    eng::Vec2 damePos(int slot) const;
    void ponerPanel();
    void ganadoTodasRellenas();
    bool esPanelCompleto() const;
    // The small mark of the try `numTirada` shows the letter, greyed when missed.
    void ponerLetraPeque(char letra, bool encontrada);
    bool getHayMasConsonantes() const;
    bool esBombaSuya(char letra) const;
    void mostrarAnimacionBomba(eng::Node* node);
    void mostrarAnimacionFallo(eng::Node* node);
    void hayPopupNO(eng::Node* node);
    // One tile of the opponent's letter opening.
    void ponerLetraAnimandoAuto(eng::Node* node, Casilla* casilla);

    // --- the round's state
    eng::RefPtr<PartidaLive> datosPartidaLive;
    eng::physics::PhysicsWorld* mundoFisico = nullptr;
    bool dejamosPulsarPartida = true;
    int numTirada = 1;
    int valorTirada = 0;
    int puntosRonda = 0;
    std::string letrasTirada;
    std::vector<int> tiradas;
    bool avisarSinConsonantes = true;
    bool quedanPorEscribir = true;
    bool esDoblar = false;
    bool esDividir = false;
    bool esSegmentoComodin = false;
    int comodinSorteado = -1;
    bool poniendoBomba = false;
    int bombasPuestas = 0;
    bool panelMal = false;
    bool gavornaEmpujada = false;
    std::string textoPanel;
    std::vector<eng::RefPtr<Casilla>> casillas;
    std::vector<eng::RefPtr<Casilla>> casillasEscritas;
    std::vector<eng::Vec2> posiciones;
    int segundosTurno = 0;
    std::string letrasDichas;
    std::string letrasBombasMias;

    // --- nodes (the screen's children; the pointers hold no reference)
    eng::Label* txtMisPuntos = nullptr;
    eng::Label* txtPuntosRival = nullptr;
    eng::Label* txtCategoria = nullptr;
    eng::Sprite* cuadroTiempo = nullptr;
    eng::Label* etiquetaTiempo = nullptr;
    eng::Label* etiquetaTurno = nullptr;
    eng::Sprite* marcasTirada[3] = {nullptr, nullptr, nullptr};

    // --- the wheel
    eng::Sprite* spriteGavorna = nullptr;
    eng::physics::PhysicsBody* cuerpoGavorna = nullptr;
    eng::Sprite* marcoGavorna = nullptr;
    eng::Sprite* btEmpujar = nullptr;
    bool giroConBoton = false;
    // The wheel's bodies, finger anchors and slowing poll.
    RuedaTablero rueda;

protected:
    // The create/createScene pair of both boards: a physics scene tagged as a
    // board, holding a new board of type `Tablero` on that scene's world.
    template <class Tablero>
    static Tablero* crearTablero(PartidaLive* record, eng::physics::PhysicsWorld* world) {
        PublicidadAdmob::quitarPublicidadBanner();
        auto* tablero = new (std::nothrow) Tablero();
        if (!tablero) return nullptr;
        if (!tablero->init(record, world)) {
            delete tablero;
            return nullptr;
        }
        tablero->autorelease();
        return tablero;
    }
    template <class Tablero> static eng::Scene* crearEscenaTablero(PartidaLive* record) {
        eng::Scene* escena = eng::Scene::createWithPhysics();
        if (!escena) return nullptr;
        escena->setTag(TAG_ESCENA_TABLERO);
        if (Tablero* capa = Tablero::create(record, eng::physics::PhysicsWorld::of(escena)))
            escena->addChild(capa);
        return escena;
    }

    // The screen build of both boards: the base's layout, fresh points, the
    // opponent's turn set up (and `alEmpezarRival` run) when it starts the
    // round, then the turn timer. A panel that opened with every tile showing
    // has already ended the round: its closing alert must still lead back to
    // the lobby, so then no turn starts.
    void ponerDatosRonda(const std::function<void()>& alEmpezarRival = {});
    // Shared by both boards' init: the base's set-up up to the screen build.
    bool iniciar(PartidaLive* record, eng::physics::PhysicsWorld* world, bool live, const char* nombre);
    PartidaLive* partidaDeLaPantalla() const override { return datosPartidaLive.get(); }
    // The turn reset every hand-over and the screen build do.
    void reiniciarTurno();
    // The label of the side whose turn it is.
    eng::Label* etiquetaDelTurno() const;
    // The alert that ends the round; close code 1 follows after `espera`.
    // The opponent says a letter: tiles, points, mines and the next step.
    void letraDelRival(char letra);
    // The opponent solves the panel and wins the round.
    void ganaElRival();
    // Runs `paso` on this board after `segundos` (dropped if the board goes).
    void despues(float segundos, std::function<void()> paso);
    void alertaFinRonda(const std::string& mensaje, const char* imagen, const char* titulo, float espera);
    // The other side's spin: the wheel shown and turning at `velocidad`.
    // With `sondear` the stop poll starts at once.
    void girarRival(float velocidad, bool sondear);
    void empezarSondeo();

private:
    void teclaAtras();
    eng::Label* ponerEtiqueta(const std::string& texto, float tamano, eng::Vec2 posicion, const char* nombre);
    void ponerMarcador();
    void ponerTiempo();
    void ponerMarcas();
    void ponerGavorna();
    // The value the wheel rests on, and its sounds and marks.
    void pararGavorna();
};
