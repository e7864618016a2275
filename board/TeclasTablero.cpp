/*
 * Builds the consonant and vowel panels, each a picture with one sprite per letter, and keeps
 * those sprites by letter for later calls. The two building methods have to run first, because
 * showing, hiding and dimming work on the nodes they create. A key's opacity doubles as its state:
 * dimming lowers it, opening the vowel panel raises it again, and placing a bomb reads it to
 * decide whether the key can take one.
 */
#include "board/TeclasTablero.h"

#include "board/TextoPanel.h"
#include "board/VistaTablero.h"
#include "core/Utilidades.h"
#include "screens/base/Encaje.h"

namespace {

constexpr float Y_OCULTO = -300;
constexpr float Y_VISIBLE = 235;

// Changes visibility and height together: 235 when shown, -300 when hidden.
void mostrar(const eng::WeakNode<eng::Sprite>& panel, bool visible) {
    panel->setVisible(visible);
    panel->setPositionY(visible ? Y_VISIBLE : Y_OCULTO);
}

} // namespace

// Matches lower case only: 'A' falls to the default and costs 0.
int TeclasTablero::precioVocal(char vocal) {
    switch (vocal) {
    case 'a':
    case 'e':
        return 300;
    case 'i':
    case 'o':
        return 200;
    case 'u':
        return 100;
    default:
        return 0;
    }
}

char TeclasTablero::letraDeTecla(const std::map<char, eng::WeakNode<eng::Sprite>>& teclas,
                                 const eng::Node* tecla) {
    // Compares node identity, not names; 0 can mean no match because no key is stored under it.
    for (const auto& [letra, sprite] : teclas)
        if (sprite == tecla) return letra;
    return 0;
}

void TeclasTablero::ponerPanelConsonantes(eng::Node* pantalla) {
    panelConsonantes = VistaTablero::sprite(pantalla, "panel_consonantes.jpg", {240, Y_OCULTO}, true);
    panelConsonantes->setName("panelConsonantes");
    panelConsonantes->setVisible(false);
    txtValor = VistaTablero::etiqueta(panelConsonantes, "", 36, {400, 180});
    txtValor->setName("txtValor");
    const char* filas[3] = {"bcdfgh", "jklmnp", "qrstvw"};
    const float ys[3] = {406, 333, 255};
    const float xs[6] = {63, 134, 205, 276, 347, 418};
    auto tecla = [this](char c, eng::Vec2 pos) {
        eng::Sprite* t = VistaTablero::sprite(panelConsonantes, VistaTablero::marcoLetra(c), pos, false);
        t->setScale(1.3f);
        t->setName(std::string("consonante_") + c);
        teclasConsonantes[c] = t;
    };
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 6; ++i) tecla(filas[f][i], {xs[i], ys[f]});
    // The fourth row reuses the second to fourth columns and leaves its right side to the value
    // label at x 400.
    tecla('x', {134, 180});
    tecla('y', {205, 180});
    tecla('z', {276, 180});
}

void TeclasTablero::ponerPanelVocales(eng::Node* pantalla) {
    panelVocales = VistaTablero::sprite(pantalla, "panel_vocales.jpg", {240, Y_OCULTO}, true);
    panelVocales->setName("panelVocales");
    panelVocales->setVisible(false);
    btCancelarVocales = VistaTablero::sprite(panelVocales, "bt_rojo.png", {240, 175}, true);
    btCancelarVocales->setName("btCancelarVocales");
    VistaTablero::etiqueta(btCancelarVocales, Utilidades::obtenerCadenaIdioma("cancelar"), 30, {105, 45});
    // One line inside the price frame of the panel's picture.
    txtPuntosVocales = VistaTablero::etiqueta(panelVocales, Utilidades::obtenerCadenaIdioma("vocales_puntos"),
                                              30, {240, 400}, {390, 50});
    piezas::encajar(txtPuntosVocales);
    const char vocales[5] = {'a', 'e', 'i', 'o', 'u'};
    const float xs[5] = {65, 153, 243, 333, 424};
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* t =
            VistaTablero::sprite(panelVocales, VistaTablero::marcoLetra(vocales[i]), {xs[i], 316}, false);
        t->setScale(1.4f);
        t->setName(std::string("vocal_") + vocales[i]);
        teclasVocales[vocales[i]] = t;
    }
}

void TeclasTablero::abrirVocales(int puntos, const std::string& abiertas) {
    mostrar(panelVocales, true);
    btCancelarVocales->setVisible(true);
    txtPuntosVocales->setVisible(true);
    // Relighting comes before dimming; the other way round, vowels the points cannot pay for would
    // end up lit. With 200 points the closed vowels go to 255, then 'a' and 'e' (300) drop to 100
    // while 'i' and 'o' stay, as 200 is not below 200. Vowels in `abiertas` are not relit, so they
    // keep the dimming atenuar gave them.
    for (const auto& [vocal, tecla] : teclasVocales)
        if (abiertas.find(vocal) == std::string::npos) tecla->setOpacity(255);
    for (const auto& [vocal, tecla] : teclasVocales)
        if (puntos < precioVocal(vocal)) tecla->setOpacity(OPACIDAD_NO_DISPONIBLE);
}

void TeclasTablero::abrirVocalesGratis(const std::string& abiertas) {
    mostrar(panelVocales, true);
    btCancelarVocales->setVisible(false);
    txtPuntosVocales->setVisible(false);
    // Also relights vowels that an earlier abrirVocales dimmed for lack of points, since price
    // plays no part here.
    for (const auto& [vocal, tecla] : teclasVocales)
        if (abiertas.find(vocal) == std::string::npos) tecla->setOpacity(255);
}

void TeclasTablero::mostrarConsonantes() { mostrar(panelConsonantes, true); }

void TeclasTablero::ocultarVocales() { mostrar(panelVocales, false); }

void TeclasTablero::ocultarPaneles() {
    mostrar(panelConsonantes, false);
    mostrar(panelVocales, false);
}

void TeclasTablero::atenuar(char c) {
    auto& teclas = TextoPanel::esVocal(c) ? teclasVocales : teclasConsonantes;
    if (auto it = teclas.find(c); it != teclas.end()) it->second->setOpacity(OPACIDAD_NO_DISPONIBLE);
}

eng::Sprite* TeclasTablero::ponerBomba(char c) {
    eng::Sprite* badge = eng::Sprite::create("bomba_consonantes.png");
    if (!badge) return nullptr;
    badge->setPosition(26, 24);
    auto it = teclasConsonantes.find(c);
    // Vowels are not in this map, and dimmed keys sit exactly at the limit, hence `<=`; both give
    // null.
    if (it == teclasConsonantes.end() || it->second->getOpacity() <= OPACIDAD_NO_DISPONIBLE) return nullptr;
    badge->setName("bombaMia");
    it->second->addChild(badge);
    return it->second;
}
