/*
 * Shows a series of sample panels one at a time, with their letters already open, so the layout of
 * each phrase can be seen. The sample text is cut at SEPARADOR_PANELES into a list, and ponerPanel
 * turns one entry into tiles. The first entry appears during init, and a tap on the single button
 * moves on to the next. The slot positions and the letter sheet must be ready before the first
 * panel is placed.
 */
#include "board/PruebaPaneles.h"

#include <new>

#include "board/TextoPanel.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "screens/base/Encaje.h"
#include "screens/base/PantallaBase.h"

// If the layer can't be created the scene is still returned, only empty; null means that the scene
// itself failed.
eng::Scene* PruebaPaneles::createScene(const std::string& muestra) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    escena->setTag(PantallaBase::TAG_ESCENA_TABLERO);
    if (PruebaPaneles* capa = create(muestra)) escena->addChild(capa);
    return escena;
}

// Two-step creation: the object is built first, then init does the work that can fail. On success
// the layer is autoreleased, so the caller has to give it a parent to keep it.
PruebaPaneles* PruebaPaneles::create(const std::string& muestra) {
    auto* capa = new (std::nothrow) PruebaPaneles();
    if (!capa) return nullptr;
    // Must be set before init, which splits this text into panels.
    capa->textoMuestra = muestra;
    PublicidadAdmob::subirPublicidadBanner();
    if (!capa->init()) {
        delete capa;
        return nullptr;
    }
    capa->autorelease();
    return capa;
}

// The tiles go with their list.
PruebaPaneles::~PruebaPaneles() = default;

bool PruebaPaneles::init() {
    Utilidades::trackGoogleAnalytics("PruebaPaneles");
    eng::Director* director = eng::Director::getInstance();
    // Without a director a size of 480 by 800 is assumed.
    tamanoVisible = director ? director->getVisibleSize() : eng::Size(480, 800);
    // The cache is emptied before ponerDatosPartida loads this screen's pictures, so they aren't
    // dropped right after loading.
    if (eng::TextureCache* cache = eng::TextureCache::getInstance()) cache->removeAllTextures();
    ponerDatosPartida();
    return true;
}

// Sets up the whole screen in dependency order: backgrounds, slot positions and letter sheet, then
// the first panel, and at the end the button with its listener.
void PruebaPaneles::ponerDatosPartida() {
    for (const auto& [fichero, y] : {std::pair{"fondo_tablero.jpg", 400.f}, std::pair{"fondo.jpg", 75.f}}) {
        if (eng::Sprite* fondo = eng::Sprite::create(fichero)) {
            fondo->setPosition(240, y);
            addChild(fondo);
        }
    }
    for (int i = 0; i < TextoPanel::CASILLAS; ++i) posiciones[i] = TextoPanel::centroCasilla(i);
    Utilidades::crearFicheroPlist("letras_tablero.plist");

    panelActual = 0;
    paneles = Utilidades::split(textoMuestra, SEPARADOR_PANELES, true);
    // An empty list is allowed: no tiles are placed, but the button still appears.
    if (!paneles.empty()) ponerPanel(paneles[static_cast<std::size_t>(panelActual)]);

    botonJugar = Utilidades::createImgDePlist("bt_perdido_panel.png");
    // An empty sprite takes the place of a missing picture, so the calls below and the listener
    // have a node to work on.
    if (!botonJugar) botonJugar = eng::Sprite::create();
    botonJugar->setName("botonJugar");
    botonJugar->setPosition(240, 220);
    addChild(botonJugar);
    if (eng::Label* jugar = eng::Label::createWithTTF(Utilidades::obtenerCadenaIdioma("jugar"),
                                                      "Authentic Ratatouille.ttf", 60)) {
        jugar->setTextColor(eng::Color4B::WHITE);
        jugar->setPosition(81, 100);
        botonJugar->addChild(jugar);
        // The caption keeps inside its button.
        piezas::encajar(jugar, botonJugar->getContentSize().width - 8.f);
    }

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarBoton(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                              botonJugar);
}

void PruebaPaneles::ponerPanel(std::string panel) {
    for (const auto& casilla : casillas) casilla->removeFromParentAndCleanup(true);
    for (const TextoPanel::Palabra& palabra : TextoPanel::palabras(panel)) {
        eng::log("pos ini %d", palabra.casilla);
        eng::log("palabra %s", palabra.texto.c_str());
        for (std::size_t j = 0; j < palabra.texto.size(); ++j) {
            const char c = TextoPanel::minuscula(palabra.texto[j]);
            eng::log("mira %c", c);
            // Passing true opens the tile from the start, whatever the letter.
            Casilla* casilla = Casilla::createDePanel(c, true);
            if (!casilla) continue;
            // The word's first slot plus j gives the tile's slot: the letter with j = 3 in a word
            // starting at slot 20 goes to slot 23.
            casilla->setPosition(damePos(palabra.casilla + static_cast<int>(j)));
            addChild(casilla);
            casillas.emplace_back(casilla);
        }
    }
}

eng::Vec2 PruebaPaneles::damePos(int slot) {
    eng::log("damoPos %d", slot);
    // Text too long for the board leads to slots past the last one; those tiles go to the origin
    // instead of reading outside the array.
    if (slot < 0 || slot >= TextoPanel::CASILLAS) return {0, 0};
    return posiciones[slot];
}

bool PruebaPaneles::tocarBoton(eng::Touch* toque, eng::Event* evento) {
    eng::Node* nodo = evento->getCurrentTarget();
    // Returning false leaves a touch outside the button to other listeners.
    if (!nodo || !nodo->hitTest(toque->getLocation())) return false;
    Sonidos::sonarPulsarBoton();
    if (nodo == botonJugar) {
        ++panelActual;
        // The index goes on rising after the last panel, which simply stays on screen. With three
        // panels, two taps show entries 1 and 2, and a third sets the index to 3 and changes
        // nothing.
        if (panelActual < static_cast<int>(paneles.size()))
            ponerPanel(paneles[static_cast<std::size_t>(panelActual)]);
    }
    return true;
}
