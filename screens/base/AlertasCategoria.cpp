// Choosing the category of a round's panel from the stored category names.
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Partidas.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/ui/Button.h"
#include "screens/base/Alertas.h"
#include "screens/base/Piezas.h"

// Builds the dialog top to bottom and hands `rondaElegida` to the list's handler by value, so the
// round travels with the tap and no member has to remember it between opening and choosing.
void AlertasCategoria::escogerCategoriaPanel(int rondaElegida) {
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(220);
    eng::Layer* panel = pantalla.panelAlerta();
    piezas::imagen(panel, "cabecera.jpg", {240, 762});
    piezas::texto(panel, Utilidades::obtenerCadenaIdioma("elige_cat"), 40, {240, 765});
    if (eng::Sprite* pie = piezas::imagen(panel, "pie.png", {240, 705})) pie->setRotation(180.f);

    eng::ui::ListView* lista = piezas::lista(panel, {480, 610}, {0, 90}, "listaCategorias");
    lista->setEventHandler([this, rondaElegida](eng::ui::ListView* l, eng::ui::ListView::EventType t) {
        selectedCatPanel(l, t, rondaElegida);
    });
    // The position of a name in this stored list is what the server gets as `idCatPanel`.
    // Filtering or sorting the names here would make a row send another category's number.
    const std::vector<std::string> categorias =
        Utilidades::split(BDLocal::getStringForKey(BDLocal::BD_LOCAL_CATEGORIAS), "#_#", true);
    for (std::size_t i = 0; i < categorias.size(); ++i)
        piezas::fila(lista, categorias[i], i + 1 == categorias.size());
    pantalla.ponerFondoAlerta();
}

// Runs for each event of the list, turns the finished tap into one request and closes the dialog
// without waiting for the reply.
void AlertasCategoria::selectedCatPanel(eng::ui::ListView* lista, eng::ui::ListView::EventType evento,
                                        int rondaElegida) {
    // Without this test the other events of the same tap would get past this point too.
    if (evento != eng::ui::ListView::EventType::SelectionEnd) return;
    // One choice per dialog: a second tap before the close sends nothing more.
    if (pantalla.hayCargando() || pantalla.alertaCerrandose()) return;
    pantalla.marcarPopup(false);
    const long indice = lista->getSelectedIndex();
    eng::log("select child end index = %ld", indice);

    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    partidas->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    partidas->agregarEntero("idCatPanel", static_cast<int>(indice));
    partidas->agregarEntero("rondaCatPanel", rondaElegida);
    partidas->setAccion(Constantes::ACCION_PONER_CATEGORIA_RONDA);
    pedir(partidas->serialize(), &AlertasCategoria::repuestaEscogerCategoriaPanel);

    // Closed with a code that calls nothing: the choice goes on when the reply comes.
    pantalla.cerrarAlerta(CodigoCierre::Ninguno, 0.f);
    pantalla.mostrarCargando();
}

// The loading notice goes first, so it is gone on each way out. A refusal and a thrown `const
// char*` both fall through to the alert at the end; success returns before it.
void AlertasCategoria::repuestaEscogerCategoriaPanel(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    auto partidas = eng::RefPtr<Partidas>::adopt(new Partidas());
    try {
        if (Utilidades::recibirDatos(response, partidas.get(), true)) {
            // Both texts are temporaries that live until this call ends: the receiver has to copy
            // what it wants to keep.
            pantalla.onEscogidoCatPanel(piezas::textoDe(*partidas, "catPanel").c_str(),
                                        piezas::textoDe(*partidas, "panel").c_str());
            return;
        }
        eng::log("ERROR controlado %s", partidas->getMensaje());
    } catch (const char*) { eng::log("ERROR no controlado"); }
    pantalla.avisos().mostrarAlertaAjustesError(partidas->getMensaje());
}
