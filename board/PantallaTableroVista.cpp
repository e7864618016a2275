// Layout of the board: the score bar, the buttons, the three keyboards and
// the touch listeners of buttons and keys.
#include "board/PantallaTablero.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/ImagenFB.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/scene/Director.h"

namespace {

// Sheet frame of the keys and tiles of a letter.
std::string marcoLetra(char c) { return std::string("letra_grande_") + c + ".png"; }

// The social network's host, where profile pictures are served.
std::string hostFotos() {
    const std::string pagina = Constantes::URL_FACEBOOK;
    const std::string::size_type inicio = pagina.find("://");
    // The search starts three characters past the scheme mark, so its own slashes aren't taken for
    // the end of the host. If no slash follows, substr keeps the whole text.
    const std::string::size_type finHost = pagina.find('/', inicio == std::string::npos ? 0 : inicio + 3);
    return pagina.substr(0, finHost);
}

} // namespace

// Creates a white label and hangs it on padre, whose coordinates posicion uses. With a null padre
// the label is returned without a parent.
eng::Label* PantallaTablero::ponerEtiqueta(eng::Node* padre, const std::string& texto, float tamano,
                                           eng::Vec2 posicion, eng::Size caja, eng::TextHAlignment alineacion,
                                           const char* fuente) {
    eng::Label* etiqueta =
        eng::Label::createWithTTF(texto, fuente, tamano, caja, alineacion, eng::TextVAlignment::Center);
    if (!etiqueta) {
        eng::log("sin fuente %s", fuente);
        // When the font can't be loaded a plain label takes its place, so callers can use the
        // result without a test. It keeps the text but not the size, box or alignment.
        etiqueta = eng::Label::create();
        etiqueta->setString(texto);
    }
    etiqueta->setTextColor(eng::Color4B::WHITE);
    etiqueta->setPosition(posicion);
    if (padre) padre->addChild(etiqueta);
    return etiqueta;
}

// deFichero selects the source: true loads a picture file of its own, false takes a frame from a
// sprite sheet. The position is relative to padre.
eng::Sprite* PantallaTablero::ponerSprite(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion,
                                          bool deFichero) {
    eng::Sprite* sprite = deFichero ? eng::Sprite::create(nombre) : Utilidades::createImgDePlist(nombre);
    // A missing picture still leaves a node in its place, so the board never
    // holds a null button.
    if (!sprite) sprite = eng::Sprite::create();
    sprite->setPosition(posicion);
    if (padre) padre->addChild(sprite);
    return sprite;
}

// Shows a player in one of two ways. With a profile id, the picture is requested from the network
// and a frame is added after it, so that the frame lies on top. Without one, a letter image
// obtained from the name is used, with no frame.
void PantallaTablero::ponerFoto(const std::string& idFB, const std::string& nombre, const char* marco,
                                eng::Vec2 posicion, eng::Vec2 posMarco) {
    if (!idFB.empty()) {
        const std::string host = hostFotos();
        eng::log("pone imagen %s", (host + "/" + idFB + "/picture?type=square").c_str());
        // Should the photo node fail to be created, the frame is still placed below.
        if (ImagenFB* foto = ImagenFB::crear("letra_grande_esperar")) {
            foto->setPosition(posicion);
            foto->setScale(0.8f);
            addChild(foto);
            foto->cargar(host + "/" + idFB + "/picture?type=square&width=85&height=85", true, "");
        }
        ponerSprite(this, marco, posMarco, true);
        return;
    }
    if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(nombre)) {
        letra->setPosition(posicion);
        letra->setScale(0.9f);
        addChild(letra);
    }
}

// Rows 1 and 2: background and the share button.
void PantallaTablero::ponerCabecera() {
    // The background goes in first so that what is added later is drawn over it.
    ponerSprite(this, "fondo_tablero.jpg", {240, 400}, true)->setName("fondoTablero");
    eng::Sprite* compartir = ponerSprite(this, "bt_compartir.png", {440, 440}, false);
    compartir->setName("btCompartir");
    // The share button starts hidden, though ponerListeners registers it along with the others.
    compartir->setVisible(false);
    btCompartir = compartir;
}

// Rows 3 to 9: both players and the category.
void PantallaTablero::ponerMarcador() {
    const DatosPartida& d = *datosPartida;
    // Rounds count from 1 and the score lists from 0, so round 2 reads entry 1. A ronda of 0 would
    // wrap to a huge index, so it must be at least 1.
    const std::size_t ronda = static_cast<std::size_t>(d.ronda - 1);
    ponerEtiqueta(this, Utilidades::obtenerCadenaIdioma("tu"), 26, {120, 772}, {100, 50});
    txtMisPuntos = ponerEtiqueta(this, std::to_string(d.puntosPartida1[ronda]), 30, {130, 740}, {150, 50});
    txtMisPuntos->setName("txtMisPuntos");
    ponerFoto(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB),
              BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "fondo_avatar_fb_tab_mio.png",
              {40, 760}, {40, 763});
    ponerEtiqueta(this, d.nombreContrincante, 26, {240, 772}, {300, 50}, eng::TextHAlignment::Right)
        ->setName("nombreRival");
    txtPuntosRival = ponerEtiqueta(this, std::to_string(d.puntosPartida2[ronda]), 30, {350, 740}, {150, 50});
    txtPuntosRival->setName("txtPuntosRival");
    ponerFoto(d.fbContrincante, d.nombreContrincante, "fondo_avatar_fb_tab_suyo.png", {440, 760}, {440, 763});
    txtCategoria = ponerEtiqueta(this, d.categoria1, 26, {240, 500});
    txtCategoria->setName("txtCategoria");
}

// Rows 10 to 13: spin, vowels, solve and the try marks.
void PantallaTablero::ponerBotones() {
    btGirar = ponerSprite(this, "bt_gavorna.png", {240, Y_BOTONES}, false);
    btGirar->setName("btGirar");
    ponerEtiqueta(btGirar, Utilidades::obtenerCadenaIdioma("girar"), 60, {81, 90}, {},
                  eng::TextHAlignment::Center, "Authentic Ratatouille.ttf");
    btVocales = ponerSprite(this, "bt_vocales.png", {80, Y_BOTONES}, false);
    btVocales->setName("btVocales");
    ponerEtiqueta(btVocales, Utilidades::obtenerCadenaIdioma("vocales"), 20, {50, 25});
    btResolver = ponerSprite(this, "bt_resolver.png", {405, Y_BOTONES}, false);
    btResolver->setName("btResolver");
    ponerEtiqueta(btResolver, Utilidades::obtenerCadenaIdioma("resuelve"), 18, {50, 25});
    const float xs[3] = {200, 240, 280};
    for (int i = 0; i < 3; ++i) {
        // The letter frame is only a starting picture: ponerLetraPeque sets the real letter before
        // making the mark visible. Index 0 belongs to the first try.
        marcasTirada[i] = ponerSprite(this, "letra_grande_a.png", {xs[i], 393}, false);
        marcasTirada[i]->setScale(0.7f);
        marcasTirada[i]->setVisible(false);
        marcasTirada[i]->setName("marcaTirada" + std::to_string(i + 1));
    }
}

// Rows 14a to 14c.
void PantallaTablero::ponerPanelConsonantes() {
    panelConsonantes = ponerSprite(this, "panel_consonantes.jpg", {240, Y_PANEL_OCULTO}, true);
    panelConsonantes->setName("panelConsonantes");
    panelConsonantes->setVisible(false);
    txtValor = ponerEtiqueta(panelConsonantes, "", 36, {400, 180});
    txtValor->setName("txtValor");
    const char* filas[3] = {"bcdfgh", "jklmnp", "qrstvw"};
    const float ys[3] = {406, 333, 255};
    const float xs[6] = {63, 134, 205, 276, 347, 418};
    // Storing the sprite in teclasConsonantes is what makes a key work: ponerListeners walks the
    // map to register it, and letraDeTecla searches it to learn the letter.
    auto tecla = [this](char c, eng::Vec2 pos) {
        eng::Sprite* t = ponerSprite(panelConsonantes, marcoLetra(c), pos, false);
        t->setScale(1.3f);
        t->setName(std::string("consonante_") + c);
        teclasConsonantes[c] = t;
    };
    // Three rows of six give 18 keys: f = 1, i = 2 places 'l' at (205, 333).
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 6; ++i) tecla(filas[f][i], {xs[i], ys[f]});
    // The last three consonants take the second to fourth columns of a fourth row, which leaves
    // the right side at that height free for txtValor.
    tecla('x', {134, 180});
    tecla('y', {205, 180});
    tecla('z', {276, 180});
}

// Rows 14d to 14g.
void PantallaTablero::ponerPanelVocales() {
    panelVocales = ponerSprite(this, "panel_vocales.jpg", {240, Y_PANEL_OCULTO}, true);
    panelVocales->setName("panelVocales");
    panelVocales->setVisible(false);
    btCancelarVocales = ponerSprite(panelVocales, "bt_rojo.png", {240, 175}, true);
    btCancelarVocales->setName("btCancelarVocales");
    ponerEtiqueta(btCancelarVocales, Utilidades::obtenerCadenaIdioma("cancelar"), 30, {105, 45});
    txtPuntosVocales =
        ponerEtiqueta(panelVocales, Utilidades::obtenerCadenaIdioma("vocales_puntos"), 30, {240, 400});
    const char vocales[5] = {'a', 'e', 'i', 'o', 'u'};
    const float xs[5] = {65, 153, 243, 333, 424};
    // The two arrays run in parallel, so a vowel and its column share an index.
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* t = ponerSprite(panelVocales, marcoLetra(vocales[i]), {xs[i], 316}, false);
        t->setScale(1.4f);
        t->setName(std::string("vocal_") + vocales[i]);
        teclasVocales[vocales[i]] = t;
    }
}

// Rows 14h to 14p.
void PantallaTablero::ponerPanelResolver() {
    panelResolver = ponerSprite(this, "panel_resolver.jpg", {240, Y_PANEL_OCULTO}, true);
    panelResolver->setName("panelResolver");
    panelResolver->setVisible(false);
    btCancelarResolver = ponerSprite(panelResolver, "bt_rojo.png", {240, 140}, true);
    btCancelarResolver->setName("btCancelarResolver");
    txtCancelarResolver =
        ponerEtiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("cancelar"), 34, {240, 145});
    // The accept button waits at the hidden height. tocarTeclaResolver brings it up once the
    // phrase is full and moves cancel from x 240 to 350, clear of this button at x 130.
    btAceptarResolver = ponerSprite(panelResolver, "bt_verde.png", {130, Y_PANEL_OCULTO}, true);
    btAceptarResolver->setName("btAceptarResolver");
    txtAceptarResolver =
        ponerEtiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("aceptar"), 34, {130, 145});
    checkPanelMal = ponerSprite(panelResolver, "bt_check_off.png", {56, 57}, true);
    checkPanelMal->setName("checkPanelMal");
    ponerEtiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("txt_panel_mal"), 34, {270, 50}, {340, 60});
    const float xs[7] = {45, 110, 175, 240, 305, 370, 435};
    const float ys[4] = {424, 361, 295, 230};
    // Seven keys to a row: the remainder gives the column and the quotient the row. For 'j', i is
    // 9, so column 2 and row 1 place it at (175, 361).
    for (char c = 'a'; c <= 'z'; ++c) {
        const int i = c - 'a';
        eng::Sprite* t = ponerSprite(panelResolver, marcoLetra(c), {xs[i % 7], ys[i / 7]}, false);
        t->setScale(1.2f);
        t->setName(std::string("resolver_") + c);
        teclasResolver[c] = t;
    }
    // The delete key sits after 'z' in the last row. It is kept in its own member and out of
    // teclasResolver, so looking it up as a letter gives 0 and tocarTeclaResolver recognises it by
    // pointer.
    teclaBorrar = ponerSprite(panelResolver, "letra_grande_borrar.png", {403, 230}, false);
    teclaBorrar->setScale(1.2f);
    teclaBorrar->setName("teclaBorrar");
}

// Has to run after the buttons, panels and keys exist, since it registers the nodes found in the
// members and maps at that moment. Buttons and wildcard icons go to tocarBoton, keys to
// tocarTecla.
void PantallaTablero::ponerListeners() {
    auto* botones = eng::EventListenerTouchOneByOne::create();
    // A swallowed touch stops at the node that accepted it, so one tap doesn't also reach
    // something underneath.
    botones->setSwallowTouches(true);
    botones->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarBoton(t, e); };
    for (eng::Node* n : {static_cast<eng::Node*>(btCompartir.get()), static_cast<eng::Node*>(btGirar),
                         static_cast<eng::Node*>(btVocales), static_cast<eng::Node*>(btCancelarVocales),
                         static_cast<eng::Node*>(btResolver), static_cast<eng::Node*>(btCancelarResolver),
                         static_cast<eng::Node*>(btAceptarResolver), static_cast<eng::Node*>(checkPanelMal)})
        ponerListener(n, botones);
    for (eng::Sprite* icono : iconosComodin) ponerListener(icono, botones);

    auto* teclas = eng::EventListenerTouchOneByOne::create();
    teclas->setSwallowTouches(true);
    // The keys share this callback; tocarTecla learns which one was hit from the event's current
    // target.
    teclas->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarTecla(t, e); };
    for (const auto& [letra, tecla] : teclasVocales) ponerListener(tecla, teclas);
    for (const auto& [letra, tecla] : teclasConsonantes) ponerListener(tecla, teclas);
    for (const auto& [letra, tecla] : teclasResolver) ponerListener(tecla, teclas);
    // The delete key isn't in the maps walked above, so it needs its own registration.
    ponerListener(teclaBorrar, teclas);
}
