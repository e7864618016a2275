#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/Casilla.h"
#include "board/RuedaTablero.h"
#include "core/DatosPartida.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/storage/Value.h"
#include "screens/base/Alertas.h"

namespace eng {
class Event;
class Scene;
class Touch;
namespace physics {
class PhysicsBody;
class PhysicsWorld;
} // namespace physics
} // namespace eng
class Partidas;

// The board on which the player takes one turn of a turn-based game: the
// round's panel of tiles, both players' points, the category, the buttons
// spin, buy a vowel and solve, and, until needed, the wheel and the
// consonant, vowel and solve panels. The screen's parts live in files of
// their own: layout (PantallaTableroVista), tiles and marks
// (PantallaTableroPanel), the wheel (PantallaTableroGavorna) and the letters
// (PantallaTableroLetras).
class PantallaTablero : public Alertas {
public:
    static constexpr int TAG_GAVORNA = 128;
    // Where hidden panels, buttons and the wheel's parts wait off screen.
    static constexpr float Y_PANEL_OCULTO = -300;
    static constexpr float Y_PANEL_VISIBLE = 235;
    static constexpr float Y_BOTONES = 250;
    static constexpr float Y_BOTONES_OCULTOS = -250;
    static constexpr float INTERVALO_GIRO = 0.3f;
    static constexpr const char* CLAVE_GIRO = "comprobarGiro";
    static constexpr const char* GRUPO_PERMISO = "tienePermisoFB";

    static eng::Scene* createScene(DatosPartida* record);
    static PantallaTablero* create(DatosPartida* record, eng::physics::PhysicsWorld* world);
    ~PantallaTablero() override;

    using Alertas::init;
    bool init(DatosPartida* record, eng::physics::PhysicsWorld* world);
    void ponerDatosPartida();

    const char* getTypeName() const override { return "PantallaTablero"; }

    // --- dialog callbacks
    void onCancel() override;
    void onConfirmar() override;
    void onSalir() override {}
    void onNuevaPartida(Partidas*) override {}
    void onAceptarComodin() override;
    void onEscogidoCatPanel(const char* category, const char* panel) override;

    // --- share
    void tienePermisoFB(eng::Ref* node, const eng::Value& value);

    // --- tiles and marks
    eng::Vec2 damePos(int slot) const;
    void ponerPanel();
    void marcarLetrasYaAbiertas();
    void marcarBombasMias();
    void ponerLetraPeque(char letter, bool found);
    bool letraYaAbierta(char letter) const;
    bool esPanelCompleto() const;
    void transparentSprite(eng::Node* sprite);
    void graySprite(eng::Node* sprite);

    // --- wheel
    void mostrarGavorna();
    void comprobarGiro(float dt);
    void obtenerPuntosRonda(int code);
    void animarSeleccionadoValorGavorna(eng::Node* node);
    void mostrarResultadoGavorna(eng::Node* node);

    // --- letters
    void abrirPanelVocales();
    void ponerLetraNueva(char letter);
    void ponerLetraAnimando(eng::Node* node, Casilla* tile);
    void ocultarPaneles(eng::Node* node);
    bool getHayMasConsonantes() const;
    bool getHayMasVocales() const;
    int getHayMasConsonantesSinBomba() const;
    bool esBombaSuya(char letter) const;
    void mostrarAnimacionBomba(eng::Node* node);
    void mostrarAnimacionFallo(eng::Node* node);
    void dejamosPulsarPartidaSI(eng::Node* node);
    void hayPopupNO(eng::Node* node);
    // Round points a vowel costs; 0 for anything else.
    static int precioVocal(char vowel);

    // --- jokers (PantallaTableroComodines.cpp)
    void ponerComodines();
    void comprobarComodines();
    void mostramosAnimComodin(eng::Node* node);
    void mostramosComodin(eng::Node* node);

    // --- solving (PantallaTableroResolver.cpp)
    bool animarImgLetraTocaResolver();
    void retrocederLetra();
    void quitarTodasLetrasResolver();
    void quitarAnimarImgLetraTocaResolver();
    void ganadoTodasRellenas();

    // --- sending the turn and the pending move (PantallaTableroEnvio.cpp)
    void mandarDatosTrampas();
    void recibirMandarRespuesta(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarRespuestaTrampas(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarPanelResuelto(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirMandarPanelFallido(eng::HttpClient* client, const eng::HttpResponse* response);
    // Writes the pending move of the game as the turn stands with these
    // pieces, unless the turn was already sent.
    void guardarJugada(int paso, const std::vector<int>& lista, const std::string& letras);
    static constexpr const char* CLAVE_PETICION = "HAY_PETICION";

    // --- the turn's state
    eng::RefPtr<DatosPartida> datosPartida;
    eng::physics::PhysicsWorld* mundoFisico = nullptr;
    bool dejamosPulsarPartida = true;
    int numTirada = 1;
    int valorTirada = 0;
    int puntosRonda = 0;
    std::string letrasTirada;
    std::vector<int> tiradas;
    std::string accionPendiente;
    bool salirAlCerrar = false;
    bool avisarSinConsonantes = true;
    bool quedanPorEscribir = true;
    bool esDoblar = false;
    bool esDividir = false;
    bool esSegmentoComodin = false;
    int comodinSorteado = -1;
    bool poniendoBomba = false;
    int bombasPuestas = 0;
    bool panelMal = false;
    Casilla* casillaActual = nullptr;
    std::string textoPanel;
    std::vector<eng::RefPtr<Casilla>> casillas;
    std::vector<eng::RefPtr<Casilla>> casillasEscritas;
    std::vector<eng::Vec2> posiciones;

    // --- nodes (the screen's children; the pointers hold no reference)
    eng::Label* txtMisPuntos = nullptr;
    eng::Label* txtPuntosRival = nullptr;
    eng::Label* txtCategoria = nullptr;
    eng::Sprite* btGirar = nullptr;
    eng::Sprite* btVocales = nullptr;
    eng::Sprite* btResolver = nullptr;
    eng::Sprite* marcasTirada[3] = {nullptr, nullptr, nullptr};
    eng::Sprite* panelConsonantes = nullptr;
    eng::Label* txtValor = nullptr;
    std::map<char, eng::Sprite*> teclasConsonantes;
    eng::Sprite* panelVocales = nullptr;
    eng::Sprite* btCancelarVocales = nullptr;
    eng::Label* txtPuntosVocales = nullptr;
    std::map<char, eng::Sprite*> teclasVocales;
    eng::Sprite* panelResolver = nullptr;
    eng::Sprite* btCancelarResolver = nullptr;
    eng::Label* txtCancelarResolver = nullptr;
    eng::Sprite* btAceptarResolver = nullptr;
    eng::Label* txtAceptarResolver = nullptr;
    eng::Sprite* checkPanelMal = nullptr;
    std::map<char, eng::Sprite*> teclasResolver;
    eng::Sprite* teclaBorrar = nullptr;
    // The joker icons of types 0 to 3 and their counts (made by the jokers' part).
    eng::Sprite* iconosComodin[4] = {nullptr, nullptr, nullptr, nullptr};
    eng::Label* txtComodines[4] = {nullptr, nullptr, nullptr, nullptr};

    // --- the wheel
    eng::Sprite* spriteGavorna = nullptr;
    eng::physics::PhysicsBody* cuerpoGavorna = nullptr;
    eng::Sprite* marcoGavorna = nullptr;
    eng::Sprite* btEmpujar = nullptr;
    bool giroConBoton = false;
    bool gavornaEmpujada = false;
    // The wheel's bodies, finger anchors and slowing poll.
    RuedaTablero rueda;

private:
    // Layout (PantallaTableroVista.cpp).
    void ponerCabecera();
    void ponerMarcador();
    void ponerBotones();
    void ponerPanelConsonantes();
    void ponerPanelVocales();
    void ponerPanelResolver();
    void ponerGavorna();
    void ponerListeners();
    void ponerListenerGavorna();
    eng::Label* ponerEtiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                              eng::Size caja = eng::Size(0, 0),
                              eng::TextHAlignment alineacion = eng::TextHAlignment::Center,
                              const char* fuente = Alertas::FUENTE);
    eng::Sprite* ponerSprite(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, bool deFichero);
    void ponerFoto(const std::string& idFB, const std::string& nombre, const char* marco, eng::Vec2 posicion,
                   eng::Vec2 posMarco);

    // Screen rules (PantallaTablero.cpp).
    bool tocarBoton(eng::Touch* touch, eng::Event* event);
    void teclaAtras();
    // The record can be played: a round 1 to 3 with its points on both sides.
    bool partidaJugable() const;
    void irPantallaPartida();

    // Wheel (PantallaTableroGavorna.cpp).
    bool tocarGavorna(eng::Touch* touch, eng::Event* event);
    void moverGavorna(eng::Touch* touch, eng::Event* event);
    void soltarGavorna(eng::Touch* touch, eng::Event* event);
    void empezarGiro();
    void pararGavorna();
    void mostrarOverlayValor();
    void ocultarIconosComodin();

    // Letter keys (PantallaTableroLetras.cpp).
    bool tocarTecla(eng::Touch* touch, eng::Event* event);
    void tocarVocal(char vocal, eng::Node* tecla);
    void tocarConsonante(char consonante, eng::Node* tecla);
    void finTecla(char letra, eng::Node* tecla);
    // The letter of a key of `teclas`, or 0 when the node is none of them.
    static char letraDeTecla(const std::map<char, eng::Sprite*>& teclas, const eng::Node* tecla);
    // Runs `paso` on this screen after `segundos`.
    void despues(float segundos, std::function<void()> paso);

    // Jokers (PantallaTableroComodines.cpp).
    void tocarIconoComodin(int tipo);
    void ponerBomba(char letra);
    bool tocarCuadroComodin(eng::Touch* touch, eng::Event* event);

    // Solving (PantallaTableroResolver.cpp).
    void abrirPanelResolver();
    void cancelarResolver();
    void pulsarCheckPanelMal();
    void aceptarResolver();
    void tocarTeclaResolver(eng::Node* tecla);
    // Every tile's typed letter in panel order.
    std::string textoEscrito() const;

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

    std::vector<eng::Node*> tocables;
    bool tableroValido = true;
    // A turn request is on its way or was accepted: nothing more is saved
    // or sent for this turn, so that one turn never reaches the server twice
    // nor leaves a pending move behind once taken.
    bool turnoEnviado = false;
    // The request in flight started as the replay of a pending move.
    bool envioDeTrampas = false;
    // A prize joker is about to show: taps wait for it.
    bool premioPendiente = false;
    // The replay's variant members, kept for the send.
    int roboTrampas = 0;
    int comodinesTrampas[4] = {0, 0, 0, 0};
};
