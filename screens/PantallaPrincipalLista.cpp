// The main screen's pages: assembling a page from the list reply, the list
// view with its sections and rows, the arrows, a tapped row and the refresh
// pushed by the Java side.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/BDLocal.h"
#include "core/ImagenFB.h"
#include "core/Sonidos.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/ui/Button.h"
#include "screens/PantallaPrincipal.h"
#include "screens/PrincipalPiezas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

using piezas::imagen;
using piezas::imagenDePlist;
using piezas::puente;
using piezas::texto;

namespace {

// Cuts the list reply into pages and builds the view of one page. mostrarPartidas copies up to 30
// games from the cursors on, moving the cursors as it goes, and mostrarPagina turns that copy into
// headers and rows. The arrows move between pages by advancing or restoring the cursors, and a
// pushed game rebuilds the lists and starts again from the first page. The four arrays below and
// contar share one order: index 0 my turn, 1 waiting, 2 rival's turn, 3 finished. Row methods take
// the section number, which is that index plus one.
constexpr const char* kListas[4] = {"listaJugadasMias", "listaJugadasPendientes", "listaJugadasOtro",
                                    "listaJugadasTerminadas"};
constexpr const char* kCabeceras[4] = {"cabecera_verde.png", "cabecera_gris.png", "cabecera_rojo.png",
                                       "cabecera_azul.png"};
constexpr const char* kTitulos[4] = {"te_toca_jugar", "pentientes_confirmar", "le_toca_jugar", "terminadas"};

const eng::Color4B kColorRonda(181, 117, 75, 255);
const eng::Color4B kColorGanada(94, 180, 0, 255);
const eng::Color4B kColorPerdida(255, 0, 0, 255);

// The page as the ids of its games, list by list. The games themselves are
// in the log already, in the list reply's own line.
std::string idsDePagina(const rapidjson::Value& pagina) {
    // The four names are written even when a list is absent, which then shows as an empty array.
    // An id is copied in whatever JSON type it has, and a game without one becomes null, so the
    // count of entries still matches the page.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const char* nombre : kListas) {
        writer.Key(nombre);
        writer.StartArray();
        const auto lista = pagina.FindMember(nombre);
        if (lista != pagina.MemberEnd() && lista->value.IsArray()) {
            for (const rapidjson::Value& partida : lista->value.GetArray()) {
                const rapidjson::Value* id = nullptr;
                if (partida.IsObject()) {
                    const auto m = partida.FindMember("idPartida");
                    if (m != partida.MemberEnd()) id = &m->value;
                }
                if (id)
                    id->Accept(writer);
                else
                    writer.Null();
            }
        }
        writer.EndArray();
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Maps a list index to its counter. Anything other than 0, 1 or 2 counts the finished games, so
// callers must stay within 0 to 3.
int contar(const Partidas& partidas, int lista) {
    switch (lista) {
    case 0:
        return partidas.countListaJugadasMias();
    case 1:
        return partidas.countListaJugadasPendientes();
    case 2:
        return partidas.countListaJugadasOtro();
    default:
        return partidas.countListaJugadasTerminadas();
    }
}

// Gives empty text when the value is no object, has no idPartida or holds one that is not a
// string: "12" is read, a bare number 12 is not. The type check comes first because RapidJSON
// asserts on GetString for other types.
std::string idDe(const rapidjson::Value& partida) {
    if (!partida.IsObject()) return {};
    const auto it = partida.FindMember("idPartida");
    return (it != partida.MemberEnd() && it->value.IsString()) ? it->value.GetString() : std::string();
}

// A game object nests two levels; a text nested far deeper is no game, and
// copying it would recurse as deep as it goes.
bool profundidadAceptable(const rapidjson::Value& raiz) {
    // Walks the tree with its own stack instead of recursion, so the check can't exhaust the call
    // stack itself. The root counts as level 1: in {"a":[5]} the object is 1, the array 2 and the
    // number 3. A value at level 17 ends the walk with false.
    constexpr int kMaxima = 16;
    std::vector<std::pair<const rapidjson::Value*, int>> pendientes{{&raiz, 1}};
    while (!pendientes.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the element right after.
        const auto [valor, profundidad] = pendientes.back();
        pendientes.pop_back();
        if (profundidad > kMaxima) return false;
        // By index: the member iterators' comparison is ambiguous in C++20.
        if (valor->IsObject()) {
            const auto primero = valor->MemberBegin();
            for (rapidjson::SizeType i = 0; i < valor->MemberCount(); ++i)
                pendientes.emplace_back(&primero[static_cast<std::ptrdiff_t>(i)].value, profundidad + 1);
        } else if (valor->IsArray()) {
            for (rapidjson::SizeType i = 0; i < valor->Size(); ++i)
                pendientes.emplace_back(&(*valor)[i], profundidad + 1);
        }
    }
    return true;
}

} // namespace

// Counts the whole reply, not the page on screen. The arrows and the height of the list depend on
// this number.
int PantallaPrincipal::totalPartidas() const {
    if (!listaPartidas) return 0;
    int total = 0;
    for (int l = 0; l < 4; ++l) total += contar(*listaPartidas, l);
    return total;
}

// Builds the page that starts at the cursors and leaves them at the start of the next one. With
// 12, 5, 20 and 10 games, the first page takes 12, 5 and 13 and leaves the cursors at 12, 5, 13,
// 0; the second takes the remaining 7 and 10, 17 rows in all.
void PantallaPrincipal::mostrarPartidas() {
    eng::log("desdeMias %d", desdeMias);
    eng::log("desdePendientes %d", desdePendientes);
    eng::log("desdeOtros %d", desdeOtros);
    eng::log("desdeTerminadas %d", desdeTerminadas);
    // The start of a page is stored on the first visit, before the cursors move. Coming back to it
    // finds the vector already longer than paginaActual, so no second entry is added.
    if (static_cast<int>(inicioPaginas.size()) == paginaActual)
        inicioPaginas.emplace_back(desdeMias, desdePendientes, desdeOtros, desdeTerminadas);
    if (!listaPartidas) listaPartidas = eng::RefPtr<Partidas>::adopt(new Partidas());

    // The page holds copies of its games, list by list, at most 30 in all.
    auto pagina = eng::RefPtr<Partidas>::adopt(new Partidas());
    auto& a = pagina->getAllocator();
    // Pointers to the members themselves, so the loop below moves the real cursors.
    int* cursores[4] = {&desdeMias, &desdePendientes, &desdeOtros, &desdeTerminadas};
    int cuantosPagina = 0;
    for (int l = 0; l < 4; ++l) {
        rapidjson::Value lista(rapidjson::kArrayType);
        const int total = contar(*listaPartidas, l);
        // The limit is for the page, not for each list. Once 30 games are in, the later lists add
        // none and their cursors stay put, ready for the next page.
        for (int i = *cursores[l]; i < total && cuantosPagina < MAX_PARTIDAS_PAGINA; ++i) {
            // A deep copy made with the page's allocator. RapidJSON's plain PushBack would move
            // the value and leave a null in the reply, which is needed again when the player turns
            // back.
            lista.PushBack(rapidjson::Value(listaPartidas->getPartidaDeLista(kListas[l], i), a), a);
            ++*cursores[l];
            ++cuantosPagina;
        }
        if (l == 2)
            eng::log("desdeOtros %d partidas->countListaJugadasOtro() %d cuantosPagina %d", desdeOtros, total,
                     cuantosPagina);
        // Added even when empty, so the page has the same four lists as the reply. StringRef
        // stores the pointer without copying the name, which is fine for literals that live as
        // long as the program.
        pagina->getDocument().AddMember(rapidjson::StringRef(kListas[l]), lista, a);
    }
    mostrarPagina(pagina.get());
    ofrecerDorvik();
}

// Replaces the list view with one for the given page. Order matters: the old view goes first, then
// the new view and its listener are made, and only then the rows, which use both.
void PantallaPrincipal::mostrarPagina(Partidas* pagina) {
    avisos().mostrarAlertaActualizar(listaPartidas ? listaPartidas->getActualAnd() : 0);
    eng::log("mostrarPagina partidas %s", idsDePagina(pagina->getDocument()).c_str());
    eng::log("mias %d", pagina->countListaJugadasMias());
    eng::log("pendientes %d", pagina->countListaJugadasPendientes());
    eng::log("otro %d", pagina->countListaJugadasOtro());
    eng::log("terminadas %d", pagina->countListaJugadasTerminadas());

    // The selection belonged to a row of the old page, so no pending question may carry over to
    // the new one.
    partidaSeleccionada.clear();
    accion.clear();
    if (eng::ui::ListView* anterior = vistaLista.get()) {
        anterior->removeAllItems();
        anterior->removeFromParentAndCleanup(true);
    }
    vistaLista.reset();
    // Runs after the old view is removed, when the weak references to its buttons can already be
    // empty.
    quitarFilasMuertas();

    auto* lista = eng::ui::ListView::create();
    // Judged by the whole reply: 30 games fit one page and get the full height without arrows,
    // while 31 need a second page and a shorter list that leaves room for them.
    if (totalPartidas() < MAX_PARTIDAS_PAGINA + 1) {
        lista->setContentSize({480, 620});
        if (flechaDerecha) flechaDerecha->setVisible(false);
        if (flechaIzquierda) flechaIzquierda->setVisible(false);
    } else {
        lista->setContentSize({480, 565});
        if (flechaDerecha) flechaDerecha->setVisible(true);
        // Only hidden on the first page, never shown here; pulsarFlechaDerecha shows it once the
        // player moves on.
        if (paginaActual == 0 && flechaIzquierda) flechaIzquierda->setVisible(false);
    }
    lista->setName("vistaLista");
    lista->setPosition(0, 90);
    lista->setEventHandler(
        [this](eng::ui::ListView* l, eng::ui::ListView::EventType t) { selectedPartida(l, t); });
    addChild(lista);
    // Set after addChild, since the weak reference does not keep the view alive; its parent does.
    // The row methods below push into it.
    vistaLista = lista;
    // Must come before the rows: their buttons are attached to listenerPrincipal as they are
    // built.
    listenerTocarBt();

    ponerFilaNuevaPartida();
    for (int s = 0; s < 4; ++s) {
        const int n = contar(*pagina, s);
        // A section with no games on this page gets no header. One that is split between pages
        // gets its header on both.
        if (n == 0) continue;
        ponerCabecera(s + 1);
        eng::RefPtr<DatosPartida> ultimaMia;
        for (int i = 0; i < n; ++i) {
            eng::RefPtr<DatosPartida> partida =
                Partidas::getDatosListas(pagina->getPartidaDeLista(kListas[s], i));
            if (s == 2) eng::log("coge id otro %d de %d", i, n);
            ponerDatosPartida(s + 1, partida.get(), i == n - 1);
            ultimaMia = partida;
        }
        // One reminder per page at most, timed by the last my-turn game on it. A page without such
        // games sends none.
        if (s == 0 && ultimaMia) programarAviso(*ultimaMia);
    }
    ponerOtrosJuegos();
    if (!BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).empty()) pedirInvitacion();

    puente().addHandler(GRUPO_REFRESCAR, GRUPO_REFRESCAR, this,
                        [this](eng::Ref* n, const eng::Value& v) { refrescarListaPartidas(n, v); });
}

// Drops the references to buttons that no longer exist from the six action lists. Each page adds
// new ones, so without this the lists would grow with every page turned or refreshed.
void PantallaPrincipal::quitarFilasMuertas() {
    for (auto* filas : {&filasTerminar, &filasEliminar, &filasEliminarAleatoria, &filasRechazar,
                        &filasRevancha, &filasChat})
        filas->erase(std::remove_if(filas->begin(), filas->end(), [](const auto& f) { return !f.get(); }),
                     filas->end());
}

void PantallaPrincipal::ponerFilaNuevaPartida() {
    eng::ui::Button* fila = principal::itemLista("sec_listado_trans.png");
    if (!fila) return;
    botonNuevaPartida = imagen(fila, "bt_empezar_partida.png", {240, 50});
    if (botonNuevaPartida) botonNuevaPartida->setName("botonNuevaPartida");
    if (eng::Label* rotulo = texto(fila, Utilidades::obtenerCadenaIdioma("nueva_partida"), 36, {240, 48}))
        rotulo->enableShadow(eng::Color4B::BLACK, {2, -2});
    ponerListener(botonNuevaPartida.get(), listenerPrincipal.get());
    vistaLista->pushBackItem(fila);
}

// Takes a section from 1 to 4 and reads the arrays at one less; 0 or 5 would read outside them.
// Only the finished section carries the button that deletes its games together.
void PantallaPrincipal::ponerCabecera(int seccion) {
    eng::ui::Button* cabecera = principal::itemLista(kCabeceras[seccion - 1]);
    if (!cabecera) return;
    if (eng::Label* rotulo =
            texto(cabecera, Utilidades::obtenerCadenaIdioma(kTitulos[seccion - 1]), 30, {240, 30}))
        rotulo->enableShadow(eng::Color4B::BLACK, {2, -2});
    if (seccion == 4) {
        botonEliminarTodas = imagenDePlist(cabecera, "ico_eliminar_todas_partidas.png", {435, 25});
        if (botonEliminarTodas) botonEliminarTodas->setName("botonEliminarTodas");
        ponerListener(botonEliminarTodas.get(), listenerPrincipal.get());
    }
    vistaLista->pushBackItem(cabecera);
}

// Turns the age of the turn into the seconds left until the reminder. For 1 day, 2 hours and 30
// minutes: 162000 - 86400 - 7200 - 1800 = 66600. Past 45 hours the result is negative, as with 2
// days, which give -10800, and it is sent that way.
void PantallaPrincipal::programarAviso(const DatosPartida& partida) {
    eng::log("CALCULO DE TIEMPO: dias %d horas %d minutos %d", partida.dias, partida.horas, partida.minutos);
    // 45 hours after the turn came; computed wide so that no reply overflows it.
    std::int64_t tiempo = 162000 - 86400LL * partida.dias - 3600LL * partida.horas - 60LL * partida.minutos;
    // Clamped before the narrowing to int. An age of 30000 days gives -2591838000, below what a
    // 32-bit int holds, and is sent as the lowest int instead of wrapping round.
    tiempo =
        std::clamp<std::int64_t>(tiempo, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    eng::log("tiempo restante aviso: %d", static_cast<int>(tiempo));
    puente().send("notificacionLocal", eng::ValueMap{{"tiempo", static_cast<int>(tiempo)}});
}

// Builds one row; seccion chooses its buttons and picture, tipoPendiente its text. The record is
// attached to the row, and selectedPartida reads it back from there when the row is tapped.
void PantallaPrincipal::ponerDatosPartida(int seccion, DatosPartida* partida, bool ultima) {
    eng::ui::Button* fila = principal::itemLista("sec_listado.png");
    if (!fila || !partida) return;
    // The row keeps its record alive for as long as it is shown.
    fila->setUserObject(partida);
    fila->setName("fila_" + partida->idPartida);
    eng::log("pone user data %s - %s", partida->idPartida.c_str(), partida->nombreContrincante.c_str());

    if (ultima)
        if (eng::Sprite* pie = imagen(fila, "pie.png", {240, -6})) pie->setName("pie");

    if (eng::Sprite* cancelar = imagen(fila, "bt_cancel.png", {440, 75})) {
        cancelar->setName("cancelar");
        cancelar->setUserData(partida->idPartida);
        // The list that receives the button decides what a tap on it means, so the order of the
        // tests counts. A tipoPendiente of 0 wins over the section: such a game in section 4 goes
        // to filasEliminarAleatoria, not to filasEliminar.
        auto& destino = partida->tipoPendiente == 0 ? filasEliminarAleatoria
                        : seccion == 2              ? filasRechazar
                        : seccion == 4              ? filasEliminar
                                                    : filasTerminar;
        destino.emplace_back(cancelar);
        ponerListener(cancelar, listenerPrincipal.get());
    }
    // A game that never got past tipoPendiente 0 offers no rematch. The tag carries the rival's
    // id, so the tap needs no look-up in the list.
    if (seccion == 4 && partida->tipoPendiente != 0) {
        if (eng::Sprite* revancha = imagenDePlist(fila, "bt_rejugar.png", {440, 28})) {
            revancha->setName("revancha");
            revancha->setTag(partida->idContrincante);
            filasRevancha.emplace_back(revancha);
            ponerListener(revancha, listenerPrincipal.get());
        }
    }
    // Chat belongs to the two sections in play, 1 and 3. It uses the same spot as the rematch
    // button, which appears only in section 4, so they never meet in one row.
    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT) && (seccion == 1 || seccion == 3)) {
        if (eng::Sprite* chat =
                imagen(fila, partida->chat == 1 ? "bt_chat_on.png" : "bt_chat_off.png", {440, 28})) {
            chat->setName("chat");
            chat->setTag(partida->idContrincante);
            filasChat.emplace_back(chat);
            ponerListener(chat, listenerPrincipal.get());
        }
    }

    // The waiting section shows a fixed picture whoever the rival is. In the others, a rival
    // without a social network id gets the letter picture made from the name, and one with an id
    // gets the photo.
    if (seccion == 2) {
        imagen(fila, "letra_grande_esperar.png", {60, 55});
    } else if (partida->fbContrincante.empty()) {
        if (eng::Sprite* letra = Utilidades::obtenerImagenLetra(partida->nombreContrincante)) {
            letra->setPosition(60, 55);
            fila->addChild(letra);
        }
    } else {
        const std::string direccion = piezas::fotoRedSocial(partida->fbContrincante);
        if (ImagenFB* foto = ImagenFB::crear("fondo_avatar_fb_listado")) {
            foto->setPosition(60, 55);
            fila->addChild(foto);
            foto->cargar(direccion, true, "");
        }
        imagen(fila, "fondo_avatar_fb_listado.png", {60, 55});
        eng::log("pone imagen %s", direccion.c_str());
    }

    eng::Label* nombre =
        texto(fila, partida->nombreContrincante, 26, {260, 65}, piezas::izquierdaNegro({300, 50}));
    if (nombre) nombre->setName("nombre");
    // Replaces the name with a prompt, with the rival's name after it if asked. The fit comes last
    // because it has to see the final font size and text.
    const auto conTexto = [&](const char* clave, float tamano, bool conNombre) {
        if (!nombre) return;
        nombre->setFontSize(tamano);
        const std::string texto = Utilidades::obtenerCadenaIdioma(clave);
        nombre->setString(conNombre ? texto + " " + partida->nombreContrincante : texto);
        piezas::encajar(nombre);
    };
    switch (partida->tipoPendiente) {
    case 2:
        conTexto("confirma_partida", 22, true);
        break;
    case 1:
        conTexto("esperando_confirmacion", 20, true);
        break;
    case 0:
        conTexto("esperando_contrincante", 22, false);
        break;
    // Games under way or finished land here, among them those with -1, the value selectedPartida
    // accepts for opening the board.
    default: {
        piezas::encajar(nombre, piezas::ANCHO_NOMBRE_FILA);
        // Shown as 3 at most: a stored 2 stays 2, while 3, 4 or more read "R: 3".
        const int ronda = partida->ronda > 2 ? 3 : partida->ronda;
        texto(fila, "R: " + std::to_string(ronda), 26, {340, 65},
              piezas::Estilo{{100, 50}, eng::TextHAlignment::Right, eng::TextVAlignment::Top, kColorRonda});
        // Red needs a finished game with a winner id of 1 or more that is not the saved user. A
        // game in play, or a finished one whose ganador is 0, keeps the green.
        const bool perdida =
            seccion == 4 && partida->ganador >= 1 && partida->ganador != piezas::idUsuarioGuardado();
        const std::string marcador = std::to_string(principal::sumaRondas(partida->puntosPartida1)) + " - " +
                                     std::to_string(principal::sumaRondas(partida->puntosPartida2));
        const piezas::Estilo estilo{{300, 60},
                                    eng::TextHAlignment::Left,
                                    eng::TextVAlignment::Top,
                                    perdida ? kColorPerdida : kColorGanada};
        if (eng::Label* puntos = texto(fila, marcador, 22, {260, 12}, estilo)) puntos->setName("marcador");
        break;
    }
    }
    piezas::fechaFila(fila, Utilidades::ponerFecha(partida->dias, partida->horas, partida->minutos));
    vistaLista->pushBackItem(fila);
}

// --- the arrows

void PantallaPrincipal::pulsarFlechaDerecha() {
    eng::log("desdeMias %d desdePendientes %d desdeOtros %d desdeTerminadas %d", desdeMias, desdePendientes,
             desdeOtros, desdeTerminadas);
    const int total = totalPartidas();
    if (desdeMias + desdePendientes + desdeOtros + desdeTerminadas < total) {
        ++paginaActual;
        mostrarPartidas();
    }
    // Checked after mostrarPartidas, because mostrarPagina makes this arrow visible whenever there
    // are more than 30 games. The other way round, the last page would keep it.
    if (desdeMias + desdePendientes + desdeOtros + desdeTerminadas == total && flechaDerecha)
        flechaDerecha->setVisible(false);
    if (flechaIzquierda) flechaIzquierda->setVisible(true);
}

void PantallaPrincipal::pulsarFlechaIzquierda() {
    eng::log("paginas %d", paginaActual);
    // On the first page there is nothing to go back to, and the index is checked against the
    // stored starts before it is used.
    if (paginaActual > 0 && paginaActual - 1 < static_cast<int>(inicioPaginas.size())) {
        --paginaActual;
        const Pagina& inicio = inicioPaginas[static_cast<std::size_t>(paginaActual)];
        // The cursors stand at the end of the current page, so they are put back to the stored
        // start and mostrarPartidas moves them on again. From the second page of the 47-game
        // example they go from 12, 5, 20, 10 to zeros, and end at 12, 5, 13, 0.
        desdeMias = inicio.desdeMias;
        desdePendientes = inicio.desdePendientes;
        desdeOtros = inicio.desdeOtros;
        desdeTerminadas = inicio.desdeTerminadas;
        mostrarPartidas();
    }
    if (flechaDerecha) flechaDerecha->setVisible(true);
}

// --- a tapped row

void PantallaPrincipal::selectedPartida(eng::ui::ListView* lista, eng::ui::ListView::EventType tipo) {
    if (hayPopup() || hayCargando() || !lista) return;
    eng::log("dejamospulsarpartida %s", puedePulsar ? "SI" : "NO");
    // Acts when the touch ends, not when it begins, and not while puedePulsar is false, as it is
    // around a full-screen advertisement.
    if (tipo != eng::ui::ListView::EventType::SelectionEnd || !puedePulsar) return;
    eng::Node* item = lista->getSelectedItem();
    // Headers, the new-game row and the strip of other games are items of this list too, but have
    // no DatosPartida attached; the cast gives null for them and the tap is ignored.
    auto* partida = item ? dynamic_cast<DatosPartida*>(item->getUserObject()) : nullptr;
    if (!partida) return;
    eng::log("id partida %s", partida->idPartida.c_str());
    if (partida->idPartida.empty() || saliendo) return;

    Sonidos::sonarItemListaTocado();
    const eng::ValueMap idPartida{{"idPartida", partida->idPartida}};
    puente().send("quitarNotificacionesPartida", idPartida);
    // Only two values lead anywhere: 2 asks whether to accept the game, and -1 opens the board.
    // Rows with 0 or 1 just play the sound and clear their notifications.
    if (partida->tipoPendiente == 2) {
        // Both are stored before the question opens, so that the answer finds which game and which
        // action it is about.
        partidaSeleccionada = partida->idPartida;
        accion = "ACEPTAR_PARTIDA";
        const std::string pregunta =
            Utilidades::obtenerCadenaIdioma("desea_jugar_con", partida->nombreContrincante);
        mostrarAlertaConfirmacion(pregunta.c_str(), "alerta_nueva_partida.png", "");
    } else if (partida->tipoPendiente == -1) {
        // Set before the scene is made, so a second tap can't open the game twice. If no scene
        // comes back it is cleared again, or the list would ignore taps from then on.
        saliendo = true;
        puente().send("quitarNotificacionesPartida", idPartida);
        // Holds the record while the scene is built, independently of the row that owns it.
        eng::RefPtr<DatosPartida> guarda(partida);
        eng::Scene* escena = TablaPantallas::actual().crear(DestinoPantalla{Pantalla::Partida, {}, partida});
        // Without the game screen the list stays usable.
        if (!escena) {
            saliendo = false;
            return;
        }
        // The refresh handler captures this screen, so it is removed before the screen is
        // replaced; a later push would otherwise reach a screen that has gone.
        puente().removeGroup(GRUPO_REFRESCAR, this);
        eng::Director::getInstance()->replaceScene(escena);
    }
}

// --- the refresh pushed by the Java side

void PantallaPrincipal::refrescarListaPartidas(eng::Ref*, const eng::Value& valor) {
    // Takes one pushed game, puts it at the head of my turn and rebuilds the three open lists
    // around it. If game "7" was in the rival's list, it leaves that list and becomes the first
    // row. A value that is no map, or a text that is no valid game object, leaves the current list
    // untouched.
    if (valor.getType() != eng::Value::Type::Map) return;
    const std::string texto = piezas::textoDe(valor.asValueMap(), "datosPartida");
    eng::log("refrescarListaPartidas datos de la partida %s", texto.c_str());

    auto nueva = eng::RefPtr<Partidas>::adopt(new Partidas());
    auto& a = nueva->getAllocator();
    // Shares the allocator of the new list, so the parsed game and the copies live in one place
    // and are freed with it.
    rapidjson::Document empujada(&a);
    // The iterative parser keeps its state off the call stack, so a deeply nested text can't
    // overflow it before profundidadAceptable has looked at the result.
    empujada.Parse<rapidjson::kParseIterativeFlag>(texto.c_str());
    // Only one game object can change the list; anything else is ignored.
    if (empujada.HasParseError() || !empujada.IsObject() || !profundidadAceptable(empujada)) {
        eng::log("refrescarListaPartidas sin partida");
        return;
    }
    const std::string idEmpujada = idDe(empujada);
    if (!listaPartidas) listaPartidas = eng::RefPtr<Partidas>::adopt(new Partidas());

    rapidjson::Value mias(rapidjson::kArrayType), pendientes(rapidjson::kArrayType),
        otro(rapidjson::kArrayType);
    // Copied rather than moved, since PushBack would otherwise empty the parsed game. It goes in
    // before the old games so that it heads the list.
    mias.PushBack(rapidjson::Value(empujada, a), a);
    struct {
        int lista;
        rapidjson::Value* destino;
    } copias[] = {{0, &mias}, {1, &pendientes}, {2, &otro}};
    for (auto& copia : copias) {
        const int n = contar(*listaPartidas, copia.lista);
        for (int i = 0; i < n; ++i) {
            const rapidjson::Value& partida = listaPartidas->getPartidaDeLista(kListas[copia.lista], i);
            const std::string id = idDe(partida);
            if (copia.lista == 2) eng::log("id1 %s id2 %s", id.c_str(), idEmpujada.c_str());
            // Leaving out the old entry with the same id keeps a game from appearing twice,
            // whichever of the three lists it was in. The others keep their order.
            if (id != idEmpujada) copia.destino->PushBack(rapidjson::Value(partida, a), a);
        }
    }
    auto& doc = nueva->getDocument();
    doc.AddMember("listaJugadasMias", mias, a);
    doc.AddMember("listaJugadasPendientes", pendientes, a);
    doc.AddMember("listaJugadasOtro", otro, a);

    // Swapped only now because the loop above still read from the old list.
    listaPartidas = nueva;
    // The cursors and stored page starts count positions in the old lists, so they have to be
    // reset before the first page is built from the new ones.
    reiniciarPaginas();
    mostrarPartidas();
}
