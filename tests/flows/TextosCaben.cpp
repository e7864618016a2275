#include "tests/flows/TextosCaben.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "eng/base/AffineTransform.h"
#include "eng/base/Types.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Node.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/Button.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"

namespace textos {
namespace {

// Glyph edges are measured in whole pixels; a sub-pixel overhang is no cut.
constexpr float kHolgura = 1.f;
// Line boxes hold the font's whole ascent and descent: two texts whose boxes
// meet by less than this do not touch in ink.
constexpr float kEntreLineas = 4.f;
// The frame of an input box's picture, inside its content box.
constexpr float kMarcoCaja = 4.f;
// A picture or colour layer this opaque hides what it covers.
constexpr int kOpaco = 200;
const eng::Rect kPantalla(0, 0, 480, 800);

eng::Rect enMundo(const eng::Node* nodo, const eng::Rect& r) {
    const eng::AffineTransform t = nodo->getNodeToWorldTransform();
    const eng::Vec2 esquinas[4] = {t.apply({r.getMinX(), r.getMinY()}), t.apply({r.getMaxX(), r.getMinY()}),
                                   t.apply({r.getMinX(), r.getMaxY()}), t.apply({r.getMaxX(), r.getMaxY()})};
    float x0 = esquinas[0].x, x1 = x0, y0 = esquinas[0].y, y1 = y0;
    for (const eng::Vec2& p : esquinas) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect cajaEnMundo(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return enMundo(n, eng::Rect(0, 0, s.width, s.height));
}

bool dentro(const eng::Rect& r, const eng::Rect& marco) {
    return r.getMinX() >= marco.getMinX() - kHolgura && r.getMaxX() <= marco.getMaxX() + kHolgura &&
           r.getMinY() >= marco.getMinY() - kHolgura && r.getMaxY() <= marco.getMaxY() + kHolgura;
}

bool dentroDeLado(const eng::Rect& r, const eng::Rect& marco) {
    return r.getMinX() >= marco.getMinX() - kHolgura && r.getMaxX() <= marco.getMaxX() + kHolgura;
}

// Overlapping by more than `holgura`.
bool seTocan(const eng::Rect& a, const eng::Rect& b, float holgura = kHolgura) {
    return a.getMinX() + holgura < b.getMaxX() && b.getMinX() + holgura < a.getMaxX() &&
           a.getMinY() + holgura < b.getMaxY() && b.getMinY() + holgura < a.getMaxY();
}

eng::Rect cruce(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::string rect(const eng::Rect& r) {
    char s[96];
    std::snprintf(s, sizeof s, "(%.0f, %.0f)-(%.0f, %.0f)", static_cast<double>(r.getMinX()),
                  static_cast<double>(r.getMinY()), static_cast<double>(r.getMaxX()),
                  static_cast<double>(r.getMaxY()));
    return s;
}

std::string nombreDe(const eng::Node* n) {
    return n->getName().empty() ? std::string(n->getTypeName()) : n->getName();
}

// Shown: itself and every parent visible, and not faded out to nothing.
bool visible(const eng::Node* nodo) {
    for (const eng::Node* n = nodo; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n->getOpacity() == 0 && (n == nodo || n->isCascadeOpacityEnabled())) return false;
    }
    return true;
}

// The ink of all lines, in the label's own space.
std::optional<eng::Rect> tinta(const eng::Label& l) {
    std::optional<eng::Rect> r;
    for (const eng::LabelLine& linea : l.getLines()) {
        if (linea.text.empty()) continue;
        const eng::Rect una(linea.x, linea.y, linea.width, linea.height);
        if (!r) {
            r = una;
            continue;
        }
        const float x0 = std::min(r->getMinX(), una.getMinX()), x1 = std::max(r->getMaxX(), una.getMaxX());
        const float y0 = std::min(r->getMinY(), una.getMinY()), y1 = std::max(r->getMaxY(), una.getMaxY());
        r = eng::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return r;
}

// A word too wide for its box is broken between letters: a line then ends
// where the text goes on with no blank or line break.
bool palabraPartida(const eng::Label& l) {
    const std::string& t = l.getString();
    std::size_t pos = 0;
    const auto& lineas = l.getLines();
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
        const std::string& linea = lineas[i].text;
        if (t.compare(pos, linea.size(), linea) != 0) return false; // not laid out from this text
        pos += linea.size();
        if (pos >= t.size()) return false;
        if (t[pos] != ' ' && t[pos] != '\n') return true;
        ++pos;
    }
    return false;
}

// "!." and "?." come from a text that ends its own sentence put before ". ".
bool puntuacionDoble(const std::string& t) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i + 1] != '.') continue;
        if (t[i] == '!' || t[i] == '?') return true;
        const bool puntos = t[i] == '.' && i + 2 < t.size() && t[i + 2] == '.';
        const bool trasPuntos = i > 0 && t[i - 1] == '.';
        if (t[i] == '.' && !puntos && !trasPuntos) return true; // ".." that is no "..."
    }
    return false;
}

std::string quien(const eng::Label& l) {
    std::string s = "\"" + l.getString() + "\"";
    if (!l.getName().empty()) s += " (" + l.getName() + ")";
    for (const eng::Node* n = l.getParent(); n; n = n->getParent())
        if (!n->getName().empty()) {
            s += " in " + n->getName();
            break;
        }
    char tam[32];
    std::snprintf(tam, sizeof tam, ", size %.0f", static_cast<double>(l.getFontSize()));
    return s + tam;
}

// The scene as the renderer draws it: children below zero, the node, the rest.
class Escena {
public:
    Escena(const eng::Node* raiz, const eng::EventDispatcher& eventos) {
        ordenar(raiz);
        for (const eng::EventListener* l :
             eventos.orderedListeners(eng::EventListener::Kind::TouchOneByOne)) {
            const eng::Node* n = l->getAttachedNode();
            if (!n || !l->isEnabled() || !m_orden.count(n) || !visible(n)) continue;
            // A list scrolls; it is no button.
            if (dynamic_cast<const eng::ui::ListView*>(n)) continue;
            if (n->getContentSize().width <= 0 || n->getContentSize().height <= 0) continue;
            const eng::Rect r = cajaEnMundo(n);
            if (!tapado(n, r)) m_botones.push_back({n, r});
        }
    }

    const std::vector<const eng::Label*>& etiquetas() const { return m_etiquetas; }

    // Covered by an opaque picture or layer drawn after it.
    bool tapado(const eng::Node* n, const eng::Rect& r) const {
        const std::size_t orden = m_orden.at(n);
        for (const auto& [tapa, rTapa] : m_tapas)
            if (m_orden.at(tapa) > orden && !esAncestro(n, tapa) && dentro(r, rTapa)) return true;
        return false;
    }

    struct Boton {
        const eng::Node* nodo;
        eng::Rect rect;
    };
    const std::vector<Boton>& botones() const { return m_botones; }

private:
    static bool esAncestro(const eng::Node* hijo, const eng::Node* padre) {
        for (const eng::Node* n = hijo->getParent(); n; n = n->getParent())
            if (n == padre) return true;
        return false;
    }

    void ordenar(const eng::Node* n) {
        const auto& hijos = n->getChildren();
        std::size_t i = 0;
        for (; i < hijos.size() && hijos[i]->getLocalZOrder() < 0; ++i) ordenar(hijos[i]);
        m_orden[n] = m_orden.size();
        if (const auto* l = dynamic_cast<const eng::Label*>(n)) m_etiquetas.push_back(l);
        const bool cubre = dynamic_cast<const eng::Sprite*>(n) || dynamic_cast<const eng::ui::Button*>(n) ||
                           dynamic_cast<const eng::LayerColor*>(n);
        if (cubre && visible(n) && n->getOpacity() >= kOpaco) m_tapas.emplace_back(n, cajaEnMundo(n));
        for (; i < hijos.size(); ++i) ordenar(hijos[i]);
    }

    std::unordered_map<const eng::Node*, std::size_t> m_orden;
    std::vector<const eng::Label*> m_etiquetas;
    std::vector<std::pair<const eng::Node*, eng::Rect>> m_tapas;
    std::vector<Boton> m_botones;
};

// The ink that shows, in the scene; nothing when the label is not seen.
struct Mostrada {
    const eng::Label* etiqueta;
    eng::Rect rect;
};

void revisarEtiqueta(const eng::Label& l, const Escena& escena, std::vector<Fallo>& fallos,
                     std::vector<Mostrada>& mostradas) {
    if (l.getString().empty() || !visible(&l)) return;
    const auto* caja = dynamic_cast<const eng::ui::EditBox*>(l.getParent());
    if (caja && l.getString() != caja->getPlaceholder()) return; // typed text: cut on purpose
    const std::optional<eng::Rect> propia = tinta(l);
    if (!propia) return;
    eng::Rect mundo = enMundo(&l, *propia);
    if (caja) {
        // A placeholder keeps clear of its box's frame on both sides.
        const eng::Rect dentroDelMarco = cajaEnMundo(caja);
        const eng::Rect interior(dentroDelMarco.getMinX() + kMarcoCaja, dentroDelMarco.getMinY(),
                                 dentroDelMarco.size.width - 2 * kMarcoCaja, dentroDelMarco.size.height);
        if (!dentroDeLado(mundo, interior))
            fallos.push_back({&l, quien(l) + ": placeholder " + rect(mundo) +
                                      " touches the frame of its box " + rect(dentroDelMarco)});
    }
    if (!seTocan(mundo, kPantalla)) return; // parked off the screen

    const auto fallo = [&](const std::string& que) { fallos.push_back({&l, quien(l) + ": " + que}); };
    const eng::Size box = l.getContentSize();
    const eng::Rect suCaja(0, 0, box.width, box.height);
    if (!dentro(*propia, suCaja))
        fallo("text " + rect(*propia) + " runs past its box " + rect(suCaja));
    else if (palabraPartida(l))
        fallo("a word is broken to fit the box width " + std::to_string(static_cast<int>(box.width)));
    if (puntuacionDoble(l.getString())) fallo("doubled punctuation");

    bool enLista = false;
    for (const eng::Node* n = l.getParent(); n; n = n->getParent()) {
        if (!n->isClippingToBounds()) continue;
        const eng::Rect recorte = cajaEnMundo(n);
        if (dynamic_cast<const eng::ui::ListView*>(n)) {
            if (!seTocan(mundo, recorte)) return; // scrolled out of its list
            enLista = true;
            if (!dentroDeLado(mundo, recorte))
                fallo("text " + rect(mundo) + " is cut by its list " + rect(recorte));
            mundo = cruce(mundo, recorte); // what the list lets show
        } else if (!dentro(mundo, recorte)) {
            fallo("text " + rect(mundo) + " is cut by " + nombreDe(n) + " " + rect(recorte));
        }
    }
    if (escena.tapado(&l, mundo)) return; // under a dialog or a panel
    const bool fuera = enLista ? !dentroDeLado(mundo, kPantalla) : !dentro(mundo, kPantalla);
    if (fuera) fallo("text " + rect(mundo) + " runs off the 480 x 800 screen");

    // A caption sits inside its button; any other text keeps clear of it.
    for (const Escena::Boton& b : escena.botones())
        if (seTocan(mundo, b.rect) && !dentro(mundo, b.rect))
            fallo("text " + rect(mundo) + " runs under the button " + nombreDe(b.nodo) + " " + rect(b.rect));
    for (const Mostrada& otra : mostradas)
        if (seTocan(mundo, otra.rect, kEntreLineas))
            fallo("text " + rect(mundo) + " runs into " + quien(*otra.etiqueta));
    mostradas.push_back({&l, mundo});
}

} // namespace

std::vector<Fallo> revisar(const eng::Node* raiz, const eng::EventDispatcher& eventos) {
    std::vector<Fallo> fallos;
    if (!raiz) return fallos;
    const Escena escena(raiz, eventos);
    std::vector<Mostrada> mostradas;
    for (const eng::Label* l : escena.etiquetas()) revisarEtiqueta(*l, escena, fallos, mostradas);
    return fallos;
}

::testing::AssertionResult caben(eng::testing::Harness& h, std::string_view estado) {
    const std::vector<Fallo> fallos = revisar(h.scene(), h.engine().eventDispatcher());
    if (fallos.empty()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    r << estado << ": " << fallos.size() << " text(s) do not fit";
    for (const Fallo& f : fallos) r << "\n  " << f.descripcion;
    return r;
}

} // namespace textos
