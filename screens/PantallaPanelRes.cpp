/*
 * Shows the solved panel of a finished round as a grid of tiles and leads on to the next round, a
 * rematch or the end of the game. init keeps the game record and ponerDatosPartida lays out the
 * screen, picks the panel text by round and has ponerPanel turn it into tiles through
 * casillasDelPanel and damePos. Touches arrive in tocar; after the last round the play button
 * opens a question whose answer comes back through onConfirmar or onCancel. Both send their
 * request with enviarRespuesta, and the flag preguntaRevancha ties them to that one question.
 */
#include "screens/PantallaPanelRes.h"

#include <new>

#include "board/Casilla.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Partidas.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "screens/ComunPartidas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {

constexpr const char* kFuente = "Arial Rounded MT Bold.ttf";
// Centres of the ten columns and, below, of the four rows from top to bottom. Slots are numbered
// along the rows, so slot 13 is the second row's fourth column: (170, 638).
constexpr float kColumnas[10] = {30, 76, 123, 170, 216, 263, 310, 357, 404, 451};
constexpr float kFilas[4] = {686, 638, 590, 542};

std::string texto(const char* clave) { return Utilidades::obtenerCadenaIdioma(clave); }

// The slot of an even item: its leading decimal digits, 0 without any. Kept
// small, so that adding a word's length never overflows.
int leerCasilla(const std::string& elemento) {
    int valor = 0;
    for (char c : elemento) {
        if (c < '0' || c > '9') break;
        valor = valor * 10 + (c - '0');
        // Tested after each digit: valor is at most 100000 before the next step and so at most
        // 1000009 after it, which fits an int. A capped value lies far outside the grid, and
        // damePos gives it (0, 0).
        if (valor > 100000) return 100000;
    }
    return valor;
}

// The face of a solved tile; a byte that no tile shows gets the closed face.
const char* caraPunto(char c) {
    // A null result tells casillasDelPanel that the character is no punctuation tile and has to be
    // tried as a letter.
    switch (c) {
    case '&':
        return "letra_grande_amper.png";
    case ',':
        return "letra_grande_coma.png";
    case '-':
        return "letra_grande_-.png";
    case '.':
        return "letra_grande_punto.png";
    default:
        return nullptr;
    }
}

} // namespace

eng::Scene* PantallaPanelRes::createScene(DatosPartida* partida) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    // If the screen cannot be made, the caller still gets a scene, just without this layer; a null
    // result means that the scene itself failed.
    if (PantallaPanelRes* pantalla = create(partida)) escena->addChild(pantalla);
    return escena;
}

PantallaPanelRes* PantallaPanelRes::create(DatosPartida* partida) {
    auto* pantalla = new (std::nothrow) PantallaPanelRes();
    if (!pantalla) return nullptr;
    PublicidadAdmob::subirPublicidadBanner();
    // Until autorelease() below, this method owns the screen, so a failed init has to delete it
    // here. A null record is such a failure.
    if (!pantalla->init(partida)) {
        delete pantalla;
        return nullptr;
    }
    pantalla->autorelease();
    return pantalla;
}

PantallaPanelRes::~PantallaPanelRes() = default;

bool PantallaPanelRes::init(DatosPartida* datos) {
    if (!datos) return false;
    Utilidades::trackGoogleAnalytics("PantallaPanelRes");
    medirTamanoVisible();
    // Held for as long as the screen lives: the key handler, the buttons and the requests use the
    // record long after this method has returned.
    partida = eng::RefPtr<DatosPartida>(datos);
    auto* teclas = eng::EventListenerKeyboard::create();
    // Back to the game screen, whatever is shown.
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) piezas::irA(DestinoPantalla{Pantalla::Partida, {}, partida.get()});
    };
    piezas::eventos().addEventListenerWithSceneGraphPriority(teclas, this);
    // Emptied before ponerDatosPartida loads this screen's pictures; done afterwards, it would
    // drop them from the cache again.
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
    ponerDatosPartida(datos);
    return true;
}

void PantallaPanelRes::ponerDatosPartida(DatosPartida* datos) {
    // The sheets come first, because the imagenDePlist calls below ask for pictures by their name
    // within a sheet.
    for (const char* hoja : {"botones_tablero.plist", "img_tablero.plist", "letras_tablero.plist"})
        Utilidades::crearFicheroPlist(hoja);
    // Cleared so that a further call still leaves 40 entries. The loops must run rows outside and
    // columns inside, since damePos uses the slot number directly as the index.
    posiciones.clear();
    for (float y : kFilas)
        for (float x : kColumnas) posiciones.emplace_back(x, y);

    piezas::imagen(this, "fondo_tablero.jpg", {240, 400});
    piezas::imagen(this, "fondo.jpg", {240, 75});
    eng::Sprite* barra = piezas::imagenDePlist(this, "barra_tablero.jpg", {240, 26}, 1);
    // Without the bar the three buttons hang on the screen itself. Their positions are relative to
    // whichever parent is used.
    eng::Node* base = barra ? static_cast<eng::Node*>(barra) : this;
    btAtras = piezas::imagenDePlist(base, "ico_volver_tab.png", {50, 25}, 1);
    botonCompartir = piezas::imagenDePlist(base, "ico_fb_tab.png", {240, 25}, 1);
    btChat = piezas::imagenDePlist(base, "bt_juego_chat_off.png", {430, 25}, 1);
    if (eng::Sprite* atras = btAtras.get()) atras->setName("btAtras");
    if (eng::Sprite* compartir = botonCompartir.get()) compartir->setName("btCompartir");
    if (eng::Sprite* chat = btChat.get()) {
        chat->setName("btChat");
        // The hidden button still gets its touch listener below, which is why tocar tests its
        // visibility before opening the chat.
        if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT)) chat->setVisible(false);
    }

    comun::etiqueta(this, texto("tu"), kFuente, 26, {120, 775}, {100, 50});
    comun::etiqueta(this, "0", kFuente, 30, {130, 740}, {150, 50});
    comun::ponerAvatar(this, BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB),
                       BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "letra_grande_esperar",
                       "fondo_avatar_fb_tab_mio.png", {40, 760}, {40, 763}, 0.8f, 1.f, 0.9f);
    // Right-aligned up to the rival's picture, clear of "You" on the left.
    piezas::encajar(comun::etiqueta(this, datos->nombreContrincante, kFuente, 26, {240, 770}, {300, 50},
                                    eng::TextHAlignment::Right),
                    piezas::ANCHO_NOMBRE_CABECERA);
    comun::etiqueta(this, "0", kFuente, 30, {350, 740}, {150, 50});
    comun::ponerAvatar(this, datos->fbContrincante, datos->nombreContrincante, "letra_grande_esperar",
                       "fondo_avatar_fb_tab_suyo.png", {440, 760}, {440, 763}, 0.8f, 1.f, 0.9f);
    // Made empty here and filled after the switch, when the round has decided which category
    // belongs to the panel.
    eng::Label* categoria = comun::etiqueta(this, "", kFuente, 26, {240, 500});
    comun::etiqueta(this, texto("perdido_panel"), kFuente, 44, {240, 350}, {420, 200});
    botonJugar = piezas::imagenDePlist(this, "bt_perdido_panel.png", {240, 220});
    if (eng::Sprite* jugar = botonJugar.get()) {
        jugar->setName("botonJugar");
        // The caption keeps inside its button.
        piezas::encajar(comun::etiqueta(jugar, texto("jugar"), "Authentic Ratatouille.ttf", 60, {81, 100}),
                        jugar->getContentSize().width - 8.f);
    }

    std::string textoCategoria = datos->categoria1;
    panelResuelto.clear();
    // ronda is already one ahead of the panel to show: 2 shows panel1, 3 shows panel2 and 4 shows
    // panel3. With another value panelResuelto stays empty, so no tiles appear, and the category
    // stays the first one.
    switch (datos->ronda) {
    case 2:
        panelResuelto = datos->panel1;
        Sonidos::sonarPanelPerdido();
        break;
    case 3:
        panelResuelto = datos->panel2;
        textoCategoria = datos->categoria2;
        Sonidos::sonarPanelPerdido();
        break;
    case 4: {
        panelResuelto = datos->panel3;
        textoCategoria = datos->categoria3;
        // After the third panel the whole game is decided, so the sound follows the two point
        // totals. A draw plays neither sound.
        const int mios = comun::sumaPuntos(datos->puntosPartida1);
        const int suyos = comun::sumaPuntos(datos->puntosPartida2);
        if (mios > suyos)
            Sonidos::sonarPanelGanado();
        else if (mios < suyos)
            Sonidos::sonarPanelPerdido();
        break;
    }
    default:
        break;
    }
    if (categoria) categoria->setString(textoCategoria);
    ponerPanel();

    // One listener serves the four buttons, and tocar finds out from the event which of them is
    // being asked. The action runs when the touch begins, not when it ends.
    listenerPanel = eng::RefPtr<eng::EventListenerTouchOneByOne>(eng::EventListenerTouchOneByOne::create());
    listenerPanel->setSwallowTouches(true);
    listenerPanel->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocar(t, e); };
    for (eng::Node* boton :
         {static_cast<eng::Node*>(botonJugar.get()), static_cast<eng::Node*>(btAtras.get()),
          static_cast<eng::Node*>(btChat.get()), static_cast<eng::Node*>(botonCompartir.get())})
        ponerListener(boton, listenerPanel.get());
}

eng::Vec2 PantallaPanelRes::damePos(int casilla) {
    eng::log("damoPos %d", casilla);
    // The test comes before the cast to size_t, which would turn a negative slot into a huge
    // index.
    if (casilla < 0 || casilla >= static_cast<int>(posiciones.size())) return {0, 0};
    return posiciones[static_cast<size_t>(casilla)];
}

// Reads panelResuelto as slot and word in turn, parted by "#". "2#la#15#casa" puts l and a in
// slots 2 and 3, and c, a, s, a in slots 15 to 18. Even items set the start, odd items are laid
// out from it, one tile per byte.
std::vector<PantallaPanelRes::CasillaResuelta> PantallaPanelRes::casillasDelPanel() {
    std::vector<CasillaResuelta> resultado;
    const std::vector<std::string> items = Utilidades::split(panelResuelto, "#", true);
    int inicio = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 2 == 0) {
            inicio = leerCasilla(items[i]);
            eng::log("pos ini %d", inicio);
            continue;
        }
        const std::string& palabra = items[i];
        eng::log("palabra %s", palabra.c_str());
        for (size_t j = 0; j < palabra.size(); ++j) {
            char c = palabra[j];
            eng::log("mira %c", c);
            // Lower case is needed before the face is chosen, because the picture name is put
            // together from the letter: 'C' becomes 'c' and gives "letra_grande_c.png".
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            CasillaResuelta casilla;
            casilla.letra = c;
            if (const char* punto = caraPunto(c)) {
                casilla.cara = punto;
            } else if (c >= 'a' && c <= 'z') {
                casilla.cara = std::string("letra_grande_") + c + ".png";
            } else {
                // Digits, quotes and the bytes of accented letters have no face.
                casilla.cara = "letra_nisu.png";
                casilla.abierta = false;
            }
            // A word does not wrap or stop at the end of the grid by itself: three letters from
            // slot 38 ask for 38, 39 and 40, and damePos answers (0, 0) for the last.
            casilla.posicion = damePos(inicio + static_cast<int>(j));
            resultado.push_back(std::move(casilla));
        }
    }
    return resultado;
}

// Turns the computed tiles into nodes. Choosing faces and slots is left to casillasDelPanel, which
// touches no node, so the two steps can be changed separately.
void PantallaPanelRes::ponerPanel() {
    for (const CasillaResuelta& resuelta : casillasDelPanel()) {
        Casilla* casilla = Casilla::create(resuelta.cara.c_str());
        // A tile that cannot be made leaves a gap; the others keep their places, as each position
        // was worked out beforehand.
        if (!casilla) continue;
        casilla->abierta = resuelta.abierta;
        casilla->letra = resuelta.letra;
        casilla->letraEscrita = resuelta.letra;
        casilla->escrita = false;
        casilla->setPosition(resuelta.posicion);
        addChild(casilla);
        casillas.emplace_back(casilla);
    }
}

// --- buttons

bool PantallaPanelRes::tocar(eng::Touch* toque, eng::Event* evento) {
    eng::Node* nodo = evento->getCurrentTarget();
    // False leaves the touch unclaimed by this button, so the sound and the action below are for a
    // real hit.
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    // While a rematch or an end is on its way, a second tap would send it twice.
    if (hayCargando()) return false;
    Sonidos::sonarPulsarBoton();
    if (nodo == botonJugar) {
        // Rounds 2 and 3 still have a panel to play, so the board opens with the same record. From
        // 4 on the game is over and the rematch question takes its place.
        if (partida->ronda > 3)
            preguntarRevancha();
        else
            piezas::irA(DestinoPantalla{Pantalla::Tablero, {}, partida.get()});
    } else if (nodo == btAtras) {
        // The arrow on the bar goes to the main screen, whereas the back key goes to the game
        // screen.
        piezas::irA(Pantalla::Principal);
    } else if (nodo == btChat) {
        if (nodo->isVisible()) mostrarChat(partida->idContrincante);
    } else if (nodo == botonCompartir) {
        comun::compartir(*this);
    }
    return true;
}

// Words the question by the result: with 900 points against 700 it takes the "ganado" text and the
// winner's picture, with equal totals the "empatado" text and the new-game picture. An open dialog
// is left alone.
void PantallaPanelRes::preguntarRevancha() {
    if (hayPopup()) return;
    const int mios = comun::sumaPuntos(partida->puntosPartida1);
    const int suyos = comun::sumaPuntos(partida->puntosPartida2);
    const char* clave =
        mios > suyos ? "ganado_jugar_con" : (mios < suyos ? "perdido_jugar_con" : "empatado_jugar_con");
    const char* imagen = mios > suyos   ? "alerta_ganar_partida.png"
                         : mios < suyos ? "alerta_perder_partida.png"
                                        : "alerta_nueva_partida.png";
    const std::string pregunta = Utilidades::obtenerCadenaIdioma(clave, partida->nombreContrincante);
    mostrarAlertaConfirmacion(pregunta.c_str(), imagen, "");
    // From here on a confirm or cancel counts as the answer; both handlers clear the flag before
    // they send.
    preguntaRevancha = true;
}

// Sends the answer to the rematch question. The action and the flag must agree: revancha picks the
// method that takes the reply, one opening a new board and the other the main screen. The loading
// overlay shown here is what makes tocar refuse further taps.
void PantallaPanelRes::enviarRespuesta(const char* accion, bool revancha) {
    PublicidadAdmob::ponerVisibleBanner();
    mostrarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    partidas->agregarEntero("idJugador2", partida->idContrincante);
    partidas->setIdPartida(partida->idPartida.c_str());
    partidas->setAccion(accion);
    if (revancha)
        HacerPeticion::peticion(partidas->serialize(), this, &PantallaPanelRes::recibirNuevaPartida);
    else
        HacerPeticion::peticion(partidas->serialize(), this, &PantallaPanelRes::recibirFinPartida);
}

void PantallaPanelRes::onConfirmar() {
    if (!preguntaRevancha) return;
    // Cleared before sending, so one question yields one request, and a later alert confirmed on
    // this screen sends nothing.
    preguntaRevancha = false;
    enviarRespuesta(Constantes::ACCION_PARTIDA_REVANCHA, true);
}

void PantallaPanelRes::onCancel() {
    // Closing a failure alert is no answer to the question.
    if (!preguntaRevancha) return;
    preguntaRevancha = false;
    enviarRespuesta(Constantes::ACCION_PARTIDA_FIN, false);
}

void PantallaPanelRes::recibirNuevaPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (!Utilidades::recibirDatos(response, respuesta.get(), true)) return;
        // The reply carries the record of the new game. nueva holds it while irA is given the bare
        // pointer, so it has to outlive that call.
        eng::RefPtr<DatosPartida> nueva = Partidas::getDatosListas(respuesta->getDocument());
        piezas::irA(DestinoPantalla{Pantalla::Tablero, {}, nueva.get()});
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}

// Leaves for the main screen once the end of the game is accepted. On failure the screen stays
// with an alert; as preguntaRevancha is already false, closing that alert does not send the end
// again, but the play button can bring the question back.
void PantallaPanelRes::recibirFinPartida(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (Utilidades::recibirDatos(response, respuesta.get(), true)) piezas::irA(Pantalla::Principal);
    } catch (const char* mensaje) { mostrarAlerta(mensaje, "", ""); }
}
