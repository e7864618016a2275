// The finished-games list: sections, rows and row taps.
#include <string>

#include "core/BDLocal.h"
#include "core/Partidas.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/media/Label.h"
#include "eng/ui/Button.h"
#include "screens/ComunPartidas.h"
#include "screens/PantallaTerminadas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

namespace {

constexpr const char* kFuente = "Arial Rounded MT Bold.ttf";
constexpr const char* kLista = "listaJugadasTerminadas";

// Headers, rows and footers are all buttons, so a tap on any of them can reach selectedPartida.
// The result may be null, and callers then leave that item out of the list.
eng::ui::Button* elemento(const char* imagen) {
    eng::ui::Button* boton = eng::ui::Button::create(imagen);
    if (boton) boton->setZoomScale(0.f);
    return boton;
}

} // namespace

// Needs vistaLista to be assigned already. clave serves twice, as the node's name and as the key
// of the title text.
void PantallaTerminadas::ponerSeccion(const char* imagen, const char* clave) {
    eng::ui::Button* cabecera = elemento(imagen);
    if (!cabecera) return;
    cabecera->setName(clave);
    comun::etiqueta(cabecera, Utilidades::obtenerCadenaIdioma(clave), kFuente, 30, {240, 25});
    vistaLista->pushBackItem(cabecera);
}

void PantallaTerminadas::ponerPie() {
    if (eng::ui::Button* pie = elemento("pie.png")) vistaLista->pushBackItem(pie);
}

// Replaces the old list view with one built from the reply. The records are read once and then
// walked twice, first for the won section and then for the lost one; the first walk also sets the
// cancelled games aside. The won and lost sections get their header and footer even without rows,
// the cancelled section appears only if it has some.
void PantallaTerminadas::mostrarPartidas(Partidas* lista) {
    // The choice belonged to the old rows; left in place, a later onConfirmar could still act on
    // it.
    partidaSeleccionada.clear();
    accion.clear();
    if (eng::ui::ListView* anterior = vistaLista.get()) {
        anterior->removeAllItems();
        anterior->removeFromParentAndCleanup(true);
    }
    // Must precede the rows, which register their buttons with listenerTerminadas as they are
    // made.
    listenerTocarBt();

    eng::ui::ListView* vista = eng::ui::ListView::create();
    vista->setName("vistaLista");
    vista->setContentSize(eng::Size(480, 610));
    vista->setPosition(0, 90);
    vista->setEventHandler(
        [this](eng::ui::ListView* l, eng::ui::ListView::EventType t) { selectedPartida(l, t); });
    addChild(vista);
    vistaLista = vista;

    const int total = lista->countListaJugadasTerminadas();
    // With no games the view stays empty and the bin is hidden, which also makes tocar refuse it.
    if (total == 0) {
        if (botonPapelera.get()) botonPapelera->setVisible(false);
        return;
    }
    const int yo = BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO);
    // Keeps the records alive until this method returns; canceladas holds only bare pointers to
    // the same objects.
    std::vector<eng::RefPtr<DatosPartida>> partidas;
    for (int i = 0; i < total; ++i)
        partidas.push_back(Partidas::getDatosListas(lista->getPartidaDeLista(kLista, i)));

    std::vector<DatosPartida*> canceladas;
    ponerSeccion("cabecera_verde.png", "partidas_ganadas");
    for (const auto& p : partidas) {
        // With yo = 7, a ganador of 7 gets a row here, 0 or -1 is kept for the cancelled section,
        // and 12 is passed over and picked up by the second loop.
        if (p->ganador == yo)
            ponerDatosListaJugadas(p.get());
        else if (p->ganador < 1)
            canceladas.push_back(p.get());
    }
    ponerPie();
    ponerSeccion("cabecera_rojo.png", "partidas_perdidas");
    for (const auto& p : partidas)
        if (p->ganador >= 1 && p->ganador != yo) ponerDatosListaJugadas(p.get());
    if (botonPapelera.get()) botonPapelera->setVisible(true);
    ponerPie();

    if (!canceladas.empty()) {
        ponerSeccion("cabecera_gris.png", "canceladas");
        for (DatosPartida* p : canceladas) ponerDatosListaJugadas(p);
        ponerPie();
    }
}

void PantallaTerminadas::ponerDatosListaJugadas(DatosPartida* partida) {
    // The mark travels with the record, which selectedPartida later hands to the game screen.
    partida->volverTerminadas = true;
    eng::ui::Button* fila = elemento("sec_listado.png");
    if (!fila) return;
    // The row owns its record: it lives as long as the row can be tapped.
    fila->setUserObject(partida);
    fila->setName("fila_" + partida->idPartida);
    eng::log("pone user data %s - %s", partida->idPartida.c_str(), partida->nombreContrincante.c_str());

    if (eng::Sprite* eliminar = piezas::imagen(fila, "bt_cancel.png", {440, 75})) {
        eliminar->setName("eliminar");
        // The id is stored on the button itself, because tocar receives the button and not the
        // row. The entry in filasEliminar is how tocar tells it from a rematch button.
        eliminar->setUserData(partida->idPartida);
        filasEliminar.emplace_back(eliminar);
        ponerListener(eliminar, listenerTerminadas.get());
    }
    if (eng::Sprite* revancha = piezas::imagenDePlist(fila, "bt_rejugar.png", {440, 28})) {
        revancha->setName("revancha");
        revancha->setTag(partida->idContrincante);
        filasRevancha.emplace_back(revancha);
        ponerListener(revancha, listenerTerminadas.get());
    }
    comun::ponerAvatar(fila, partida->fbContrincante, partida->nombreContrincante, "fondo_avatar_fb_listado",
                       "fondo_avatar_fb_listado.png", {60, 55}, {60, 55}, 1.f, 1.f, 1.f);
    piezas::encajar(comun::etiqueta(fila, partida->nombreContrincante, kFuente, 26, {260, 65}, {300, 50},
                                    eng::TextHAlignment::Left, eng::Color4B::BLACK),
                    piezas::ANCHO_NOMBRE_FILA);
    // The round shown stops at 3: 1 gives "R: 1", 2 gives "R: 2", and both 3 and 5 give "R: 3".
    const int ronda = partida->ronda > 2 ? 3 : partida->ronda;
    comun::etiqueta(fila, "R: " + std::to_string(ronda), kFuente, 26, {340, 65}, {100, 50},
                    eng::TextHAlignment::Right, eng::Color4B(181, 117, 75, 255));
    // The order is fixed, with the sum of puntosPartida1 on the left. Sums of 12 and 9 read "12 -
    // 9" whether the row stands under won or lost.
    const std::string marcador = std::to_string(comun::sumaPuntos(partida->puntosPartida1)) + " - " +
                                 std::to_string(comun::sumaPuntos(partida->puntosPartida2));
    comun::etiqueta(fila, marcador, kFuente, 22, {260, 12}, {300, 60}, eng::TextHAlignment::Left,
                    eng::Color4B(94, 180, 0, 255));
    piezas::fechaFila(fila, Utilidades::ponerFecha(partida->dias, partida->horas, partida->minutos));
    vistaLista->pushBackItem(fila);
}

// Acts only on the end of a selection. For a game row tipoPendiente decides: 2 asks first and
// leaves the sending to onConfirmar, -1 opens the game, and another value does nothing beyond the
// sound and the bridge message.
void PantallaTerminadas::selectedPartida(eng::ui::ListView* sender, eng::ui::ListView::EventType eventType) {
    if (hayPopup() || hayCargando() || eventType != eng::ui::ListView::EventType::SelectionEnd || !sender)
        return;
    eng::Node* item = sender->getSelectedItem();
    // A missing item, a missing user object and an object of another type all end as the same
    // null.
    auto* partida = dynamic_cast<DatosPartida*>(item ? item->getUserObject() : nullptr);
    if (!partida) {
        // A header or footer.
        nuevaPartida().mostrarAlertaNuevaPartida();
        return;
    }
    eng::log("id partida %s", partida->idPartida.c_str());
    if (partida->idPartida.empty() || saliendo) return;
    Sonidos::sonarItemListaTocado();
    eng::Context::current().get<eng::Bridge>().send("quitarNotificacionesPartida",
                                                    eng::ValueMap{{"idPartida", partida->idPartida}});
    if (partida->tipoPendiente == 2) {
        partidaSeleccionada = partida->idPartida;
        accion = ACEPTAR_PARTIDA;
        const std::string pregunta =
            Utilidades::obtenerCadenaIdioma("desea_jugar_con", partida->nombreContrincante);
        mostrarAlertaConfirmacion(pregunta.c_str(), "alerta_nueva_partida.png", "");
    } else if (partida->tipoPendiente == -1) {
        // Set before irA, so that further taps are refused while the change of screen is under
        // way.
        saliendo = true;
        eng::log("datos->volverTerminadas %d", partida->volverTerminadas ? 1 : 0);
        // Without the game screen the list stays usable.
        saliendo = piezas::irA(DestinoPantalla{Pantalla::Partida, {}, partida});
    }
}
