#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ComodinesTablero.h"
#include "board/PanelTablero.h"
#include "board/ResolverTablero.h"
#include "board/RuedaTablero.h"
#include "board/TeclasTablero.h"
#include "board/TurnoTablero.h"
#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"
#include "eng/storage/Value.h"

namespace eng {
class Event;
class Ref;
class Touch;
namespace physics {
class PhysicsBody;
class PhysicsWorld;
} // namespace physics
} // namespace eng
class Alertas;

// What the player does on a board, whichever board it is: the layout of the
// score bar, the buttons, the keyboards and the wheel; spinning, picking and
// buying letters, the jokers and the prize joker, and typing a solution; the
// end of a try. The turn-based board and the match boards are built on it and
// differ only in what the hooks at the end say: where the letters said, the
// mines and the joker counts are kept, how fast a push spins the wheel, and
// what sending the turn, solving and a full panel lead to.
//
// The pieces are bases rather than members, so that every board reads and
// names its state the same way (numTirada, casillas, teclasVocales...).
class TableroJugador : public TurnoTablero,
                       public PanelTablero,
                       public TeclasTablero,
                       public ResolverTablero,
                       public ComodinesTablero {
public:
    static constexpr int TAG_GAVORNA = 128;
    // Where hidden panels, buttons and the wheel's parts wait off screen.
    static constexpr float Y_PANEL_OCULTO = -300;
    static constexpr float Y_BOTONES = 250;
    static constexpr float Y_BOTONES_OCULTOS = -250;
    static constexpr float INTERVALO_GIRO = 0.3f;
    static constexpr const char* CLAVE_GIRO = "comprobarGiro";
    static constexpr const char* GRUPO_PERMISO = "tienePermisoFB";

    // Log lines that differ from board to board.
    struct Registro {
        // Before the buttons handler's line.
        const char* prefijoBotones = "";
        // Names the round the wheel's value is looked up for.
        const char* nombreRonda = "datosPartida->ronda";
        // Logs each letter and mine that the keys are marked for.
        bool letrasMarcadas = false;
    };

    // `pantalla` is the board's own screen and `accionPendiente` the text in
    // which it keeps the joker the open confirmation names.
    TableroJugador(Alertas& pantalla, std::string& accionPendiente, Registro registro);
    virtual ~TableroJugador();
    TableroJugador(const TableroJugador&) = delete;
    TableroJugador& operator=(const TableroJugador&) = delete;

    // The start every board's init shares: the screen's base (its tag), the
    // analytics event `nombre`, the visible size and the scene's physics
    // world, the back key, and an emptied texture cache.
    void iniciarTablero(const char* nombre, eng::physics::PhysicsWorld* world);

    // The notice of "trampas", once per installation.
    void avisarTrampasUnaVez();

    // --- share
    // Asks the Java side whether sharing is allowed.
    void pedirPermisoCompartir();
    void tienePermisoFB(eng::Ref* node, const eng::Value& value);

    // --- tiles and marks
    void ponerPanel();
    void marcarLetrasYaAbiertas();
    void marcarBombasMias();
    void ponerLetraPeque(char letter, bool found);
    bool letraYaAbierta(char letter) const;
    void transparentSprite(eng::Node* sprite);
    void graySprite(eng::Node* sprite);

    // --- wheel
    void mostrarGavorna();
    virtual void comprobarGiro(float dt);
    void obtenerPuntosRonda(int code);
    void animarSeleccionadoValorGavorna(eng::Node* node);
    virtual void mostrarResultadoGavorna(eng::Node* node);

    // --- letters
    void abrirPanelVocales();
    void ponerLetraNueva(char letter);
    // What the tiles of a letter score and for whom, taken when the letter
    // is said: a tile that turns after the turn has passed still scores for
    // the side that said it.
    struct Apertura {
        bool delJugador = true;
        // Adds `valor` per tile (not for a mine, a vowel, a joker letter or
        // a pending double or divide).
        bool puntua = false;
        int valor = 0;
        bool mina = false;
        // Where a found letter's flower flies.
        eng::Vec2 destino;
    };
    Apertura aperturaDe(char letra, bool delJugador, bool mina, eng::Vec2 destino) const;
    void ponerLetraAnimando(eng::Node* node, Casilla* tile, const Apertura& apertura);
    void ocultarPaneles(eng::Node* node);
    bool getHayMasConsonantes() const;
    bool getHayMasVocales() const;
    int getHayMasConsonantesSinBomba() const;
    virtual bool esBombaSuya(char letter) const = 0;
    void mostrarAnimacionBomba(eng::Node* node);
    void mostrarAnimacionFallo(eng::Node* node);
    void dejamosPulsarPartidaSI(eng::Node* node);
    void hayPopupNO(eng::Node* node);

    // --- jokers
    void ponerComodines();
    void comprobarComodines();
    // The joker the confirmation named is used (its close code, Confirmar).
    void usarComodin();
    void mostramosAnimComodin(eng::Node* node);
    void mostramosComodin(eng::Node* node);

    // --- solving
    bool animarImgLetraTocaResolver();
    void retrocederLetra();
    void quitarTodasLetrasResolver();
    void quitarAnimarImgLetraTocaResolver();
    virtual void ganadoTodasRellenas() = 0;

    // --- nodes (the screen's children, held weakly)
    eng::WeakNode<eng::Label> txtMisPuntos;
    eng::WeakNode<eng::Label> txtPuntosRival;
    eng::WeakNode<eng::Label> txtCategoria;
    eng::WeakNode<eng::Sprite> btGirar;
    eng::WeakNode<eng::Sprite> btVocales;
    eng::WeakNode<eng::Sprite> btResolver;
    // The share button, shown once the Java side allows sharing.
    eng::WeakNode<eng::Sprite> btCompartir;

    // --- the wheel
    eng::physics::PhysicsWorld* mundoFisico = nullptr;
    eng::WeakNode<eng::Sprite> spriteGavorna;
    eng::physics::PhysicsBody* cuerpoGavorna = nullptr;
    eng::WeakNode<eng::Sprite> marcoGavorna;
    eng::WeakNode<eng::Sprite> btEmpujar;
    bool giroConBoton = false;
    // The wheel's bodies, finger anchors and slowing poll.
    RuedaTablero rueda;

protected:
    // --- what each board keeps in its own way
    // The letters said on this panel, and saying one more.
    virtual const std::string& letrasVistas() const = 0;
    virtual void anotarLetra(char letra) = 0;
    // The consonants the player has mined, and mining one more.
    virtual const std::string& bombasMias() const = 0;
    virtual void anotarBomba(char letra) = 0;
    // The player's jokers of a type.
    virtual int numComodin(int tipo) const = 0;
    virtual void ponerNumComodin(int tipo, int n) = 0;
    // The record's side of a theft of `robados` points from the rival.
    virtual void anotarRobo(int robados) = 0;
    virtual int rondaDelTablero() const = 0;
    // The angular velocity a push on the wheel starts it with.
    virtual float velocidadEmpuje() = 0;
    // `btGirar` tapped with no panel shown.
    virtual void pulsarGirar() = 0;
    // The solve panel's accept, once every closed tile is typed.
    virtual void aceptarResolver() = 0;
    // Keeps the turn as it stands with these pieces; nothing by default.
    virtual void guardarJugada(int paso, const std::vector<int>& lista, const std::string& letras);
    // After a theft the icons show again; not on every board.
    virtual bool comodinesTrasRobo() const { return true; }
    // Just before the value of a stopped wheel is looked up; nothing by
    // default (the match boards log whose turn the spin was).
    virtual void alPararGavorna() {}
    // Whose round points `puntosRonda` holds: the player's, unless a board
    // lets the rival play on it.
    virtual bool puntosDelJugador() const { return true; }
    // The player's try ends after its turn has passed (a time-out while its
    // tiles turned); `completo` when the try had opened the last closed
    // tiles. Nothing by default.
    virtual void tiradaAcabadaFueraDeTurno(bool completo) { (void)completo; }
    // The turn has gone to the server as it stood: nothing won after that,
    // such as a prize joker, can still be played.
    virtual bool jugadaEnviada() const { return false; }
    // The joker icons take taps; on a board the rival also plays on, only on
    // the player's own turn.
    virtual bool comodinesEnJuego() const { return true; }

    // --- layout, in the order the board builds it
    // Background and share button.
    void ponerCabecera();
    // Both players' names, pictures and points; a rival without a social id
    // gets the letter avatar.
    void ponerMarcador(int misPuntos, const std::string& nombreRival, int puntosRival,
                       const std::string& fbRival);
    void ponerBotones();
    void ponerTeclados();
    void ponerGavorna();
    // The buttons handler on the buttons, the joker icons and, with
    // `conGirarYAceptar`, also on `btGirar` and `btAceptarResolver`; the
    // letter-keys handler on every key.
    void ponerListeners(bool conGirarYAceptar);
    // A buttons handler whose log starts with `prefijo`, on `nodos`.
    void ponerListenerBotones(const char* prefijo, std::initializer_list<eng::Node*> nodos);
    void ponerListenerGavorna();

    // --- input
    bool tocarBoton(eng::Touch* toque, eng::Event* evento, const char* prefijo);
    bool tocarTecla(eng::Touch* toque, eng::Event* evento);
    void teclaAtras();
    // Runs `paso` on the screen after `segundos` (dropped if the screen goes).
    void despues(float segundos, std::function<void()> paso);
    // The wheel and its frame go once the spin's result shows; taps are taken
    // again.
    void ocultarGavorna();
    // The player's branch of a spin's result.
    void resultadoJugador();
    // The steps a letter said by either side shares. A mine of the rival's
    // costs up to 500 of `puntosRonda`, shown in `etiqueta`.
    void pagarMina(eng::Label* etiqueta);
    // Marks open every tile of `letra` and opens them one by one, 0.7 s
    // apart, through `abrir`. Returns how many; `espera` gets the last delay.
    int abrirCasillas(char letra, float& espera, const std::function<void(Casilla*)>& abrir);
    // The end of the player's try after `segundos`; when the turn has
    // passed meanwhile, only tiradaAcabadaFueraDeTurno().
    void acabarTiradaDespues(float segundos);
    // The turn's ledger and points for a letter found `n` times; true when a
    // joker segment's letter was found (a prize is won).
    bool puntuarLetra(int n);
    // A tile turns, scoring as `apertura` says, and a found letter flies.
    void abrirCasilla(Casilla* casilla, const Apertura& apertura);
    // Points won by one side: into `puntosRonda` when they are that side's,
    // else straight into that side's label.
    void sumarPuntos(bool delJugador, int puntos);
    eng::Label* etiquetaDe(bool delJugador) const { return delJugador ? txtMisPuntos : txtPuntosRival; }
    // The typing of an open solve panel is given up and the panel closed.
    void cancelarResolver();

    Alertas& pantalla;
    std::string& accion;
    Registro registro;
    // A prize joker is about to show: taps wait for it.
    bool premioPendiente = false;
    // Counts the hand-overs of the turn on this board: a delayed step of a
    // try knows by it whether the turn it belongs to is still being played.
    int numeroDeTurno = 0;

private:
    void ponerFoto(const std::string& idFB, const std::string& nombre, const char* marco, eng::Vec2 posicion,
                   eng::Vec2 posMarco, const char* nombreNodo);

    bool tocarGavorna(eng::Touch* toque, eng::Event* evento);
    void moverGavorna(eng::Touch* toque, eng::Event* evento);
    void soltarGavorna(eng::Touch* toque, eng::Event* evento);
    void empezarGiro();
    void pararGavorna();

    void tocarVocal(char vocal, eng::Node* tecla);
    void tocarConsonante(char consonante, eng::Node* tecla);
    void finTecla(char letra, eng::Node* tecla);
    void ponerEnviar();

    void tocarIconoComodin(int tipo);
    void ponerBomba(char letra);
    bool tocarCuadroComodin(eng::Touch* toque, eng::Event* evento);
};
