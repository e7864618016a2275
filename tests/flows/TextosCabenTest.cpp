// Every screen and dialog in both languages: each label's text fits its box,
// the screen and the parents that clip it (see TextosCaben.h). A new screen
// or dialog gets its state here: bring it up, then `mirar`.
//
// ZV_TEXTOS_CAPTURAS names a folder where each state checked is also written
// as a picture, "<language>_<state>.png", for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/RegistroPantallas.h"
#include "board/Gavorna.h"
#include "board/PruebaPaneles.h"
#include "core/BDLocal.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "eng/ui/EditBox.h"
#include "tests/flows/CapturaPrueba.h"
#include "tests/flows/DialogosJuegoPrueba.h"
#include "tests/flows/LiveLobbyPrueba.h"
#include "tests/flows/LiveTableroPrueba.h"
#include "tests/flows/PrincipalPrueba.h"
#include "tests/flows/PruebaComun.h"
#include "tests/flows/TableroPrueba.h"
#include "tests/flows/TextosCaben.h"

namespace {

// A language table and the name of the other player: a usual one, and the
// longest a player can choose (13 characters) in the widest letter.
struct Caso {
    const char* lengua;
    const char* rival;
};
constexpr const char* kNombreLargo = "WWWWWWWWWWWWW";
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// without it a failing case would be printed as raw bytes instead of language and name.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.lengua << " / " << c.rival; }

// Each test brings a screen or dialog to a state and hands it to mirar under a name. The parameter
// supplies the language and the rival's name, so one test body covers all the cases listed at the
// end of the file.
class Textos : public ::testing::TestWithParam<Caso> {
protected:
    // Static, as is rival, so that lambdas without a capture, such as abrir in the Tablero test,
    // can call them.
    static const char* lengua() { return GetParam().lengua; }
    static std::string rival() { return GetParam().rival; }
    // Lets the opening animations end, then checks what is on screen.
    void mirar(eng::testing::Harness& h, const std::string& estado) const {
        // Texts are measured where they stand at this moment, so a label still sliding or scaling
        // would be judged at a passing position.
        h.advance(0.5);
        // An EXPECT, not an ASSERT: a text that does not fit is reported, yet the picture is still
        // written and the test goes on to its next state.
        EXPECT_TRUE(textos::caben(h, estado));
        if (const char* carpeta = std::getenv("ZV_TEXTOS_CAPTURAS")) {
            // Both names run in the same language, so without the suffix the long-name run would
            // write over the pictures of the usual one. The state must be unique across all the
            // tests for the same reason.
            const std::string largo = rival() == kNombreLargo ? "_largo" : "";
            prueba::guardarCaptura(h, std::string(carpeta) + "/" + lengua() + largo + "_" + estado + ".png");
        }
    }
};

// The game with its real screens, a language and an account (none for 0).
struct Juego {
    // Declared as a member so that it is built before the constructor body runs, which needs its
    // device and the engine.
    eng::testing::Harness h;

    // The language is set before the store, the session and the screens, so nothing is built under
    // another one.
    explicit Juego(const char* lengua, int idUsuario = 7) {
        h.device().setLanguageCode(lengua);
        prueba::ponerCarpetas(h);
        BDLocal::instalar();
        BDLocal::guardarValoresIniciales();
        if (idUsuario > 0) prueba::iniciarSesion(idUsuario);
        BDLocal::setTrueForKey("MSJ_TRAMPAS");
        // The context takes ownership of the table and install returns a reference to it, which is
        // then filled. It has to be in place before abrir, which fetches it through
        // TablaPantallas::actual().
        auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
        registrarPantallasDelJuego(tabla);
    }
    // Builds the screen through the same table as the game, and runs one frame so that the scene
    // is on before a test answers a request or taps a button.
    void abrir(const DestinoPantalla& destino) {
        h.runScene(TablaPantallas::actual().crear(destino));
        h.frame();
    }
    void abrir(Pantalla pantalla) { abrir(DestinoPantalla{pantalla, {}, nullptr}); }
    // The action is passed on with both its quotes. The closing one keeps "listar_amigos" from
    // also matching the start of "listar_amigos_quenbrix". The result has to be asserted, or a
    // reply that found no request would leave an empty screen to be checked.
    bool responder(std::string_view accion, const std::string& cuerpo) {
        return prueba::responderA(h, "\"accion\":\"" + std::string(accion) + "\"", cuerpo);
    }
};

// A game under way on my turn in round 1, against `rival`.
eng::RefPtr<DatosPartida> partida(const std::string& rival) {
    // The first argument is the round. Callers get a counted reference and pass d.get() on, so
    // they must keep the RefPtr while they open the screen.
    auto d = TableroPrueba::partida(1, "0#la#3#casa#10#grande");
    // User 7 is the session's player and 8 the rival; the tests that set a winner rely on these
    // two numbers.
    d->idContrincante = 8;
    d->nombreContrincante = rival;
    d->puntosPartida1 = {1250, 2400, 5000};
    d->puntosPartida2 = {800, 0, 15000};
    return d;
}

class PantallaTextos : public PantallaGrabadora {
public:
    // The texts are read off the category dialog; the choice leads nowhere.
    void onEscogidoCatPanel(const char*, const char*) override {}
};

// A recording screen with the real dialogs, for user 7 "Yo".
struct EscenaDialogos {
    eng::testing::Harness h;
    // A plain pointer that owns nothing. The screen is created autoreleased and handed to correr
    // at once, before any time is advanced.
    PantallaTextos* pantalla = nullptr;

    // Lighter than Juego: no screen table is registered, because the dialogs are opened directly
    // on one recording screen and never lead to another.
    explicit EscenaDialogos(const char* lengua) {
        h.device().setLanguageCode(lengua);
        prueba::ponerCarpetas(h);
        BDLocal::guardarValoresIniciales();
        prueba::iniciarSesion(7);
        pantalla = eng::createAutoreleased<PantallaTextos>();
        prueba::correr(h, pantalla);
    }
    bool responder(std::string_view accion, const std::string& cuerpo) {
        return prueba::responderA(h, "\"accion\":\"" + std::string(accion) + "\"", cuerpo);
    }
    // Advances 0.3, a little more than the 0.2 given to cerrarAlerta, so that the old dialog is
    // gone before the next one opens. Otherwise its labels would still be in the scene and be
    // reported as running into the new ones.
    void cerrar() {
        pantalla->cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false);
        h.advance(0.3);
    }
};

} // namespace

// Every alert text of the tables, in the dialog that shows it (with the
// picture and title that go with it where the game gives them).
TEST_P(Textos, Avisos) {
    EscenaDialogos e(lengua());
    const struct {
        const char* clave;
        const char* imagen;
        const char* titulo;
    } avisos[] = {
        {"trampas", "", ""},
        {"no_hay_consonantes", "", ""},
        {"comodin_no_consonantes", "", ""},
        {"comodin_no_vocales", "", ""},
        {"ERROR_CONEXION", "alerta_sin_conexion.png", ""},
        {"error_fb", "", ""},
        {"error_campos", "", ""},
        {"error_usuario_corto_largo", "", ""},
        {"pass_distintas", "", ""},
        {"texto_recuperar_pass", "", ""},
        {"amigo_añadido_correctamente", "alerta_nuevo_amigo.png", ""},
        {"nos_han_robado_puntos", "robo_puntos.png", ""},
        {"ganado", "alerta_ganar_partida.png", "enhorabuena"},
        {"RIVAL_RENDIDO_ERROR", "", ""},
        {"mensaje_panel_resuelto", "panel_resuelto_si.png", "enhorabuena"},
        {"error_obtener_estadis_totales", "", ""},
        {"error_buscar_usuario", "", ""},
        {"error_buscar_amigos", "", ""},
        {"avisado_amigo", "", ""},
        {"contrario_salido", "alerta_borrar_partida.png", ""},
        {"usuario_desconexion", "alerta_sin_conexion.png", ""},
        {"old_token", "", ""},
        {"COMPARTIR_JUEGO_CORRECTO", "", ""},
    };
    // One screen serves the whole list, so each dialog must be closed before the next is shown.
    // The key becomes part of the state name and tells the pictures apart.
    for (const auto& a : avisos) {
        e.pantalla->mostrarAlerta(a.clave, a.imagen, a.titulo);
        mirar(e.h, std::string("aviso_") + a.clave);
        e.cerrar();
    }
    // This message has a place for the solution, so the finished text is passed instead of a key.
    // The temporary string lives until the call returns, which is as long as its c_str() may be
    // used here.
    e.pantalla->mostrarAlerta(
        Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", "LA CASA DE PAPEL").c_str(),
        "panel_resuelto_no.png", "OUCH!");
    mirar(e.h, "aviso_mensaje_panel_fallido");
    e.cerrar();

    const struct {
        const char* clave;
        const char* imagen;
    } preguntas[] = {
        {"desea_eliminar_la_partida", "alerta_borrar_partida.png"},
        {"desea_eliminar_partida", "alerta_borrar_partida.png"},
        {"desea_eliminar_todas_partidas_terminadas", "alerta_borrar_partida.png"},
        {"desea_terminar_la_partida", "alerta_borrar_partida.png"},
        {"descarga_dorvik", "dorvik.jpg"},
        {"quieres_usar_comodin_vocal", "comodin_3.png"},
        {"quieres_usar_comodin_consonante", "comodin_1.png"},
        {"quieres_usar_comodin_bomba", "comodin_2.png"},
        {"quieres_usar_comodin_robo", "comodin_4.png"},
        {"salir_partida", "alerta_borrar_partida.png"},
    };
    for (const auto& p : preguntas) {
        e.pantalla->mostrarAlertaConfirmacion(p.clave, p.imagen, "");
        mirar(e.h, std::string("pregunta_") + p.clave);
        e.cerrar();
    }
    // The questions built around the rival's name.
    const std::string nombre = rival();
    // Built once and joined below to each way a game can end.
    const std::string otraVez = Utilidades::obtenerCadenaIdioma("volver_jugar", nombre);
    // The texts are composed at run time, so the rows own them as std::string; a const char* would
    // dangle. Rows that put ". " after another text also exercise the punctuation check: a first
    // part ending in "!" would give "!." and be reported.
    const struct {
        std::string texto;
        const char* estado;
    } conNombre[] = {
        {Utilidades::obtenerCadenaIdioma("desea_jugar_con", nombre), "desea_jugar_con"},
        {Utilidades::obtenerCadenaIdioma("ganado_jugar_con", nombre), "ganado_jugar_con"},
        {Utilidades::obtenerCadenaIdioma("perdido_jugar_con", nombre), "perdido_jugar_con"},
        {Utilidades::obtenerCadenaIdioma("empatado_jugar_con", nombre), "empatado_jugar_con"},
        {otraVez, "volver_jugar"},
        {prueba::texto("ganado") + ". " + otraVez, "ganado_volver_jugar"},
        {prueba::texto("perdido") + ". " + otraVez, "perdido_volver_jugar"},
        {prueba::texto("partida_cancelada") + ". " + otraVez, "cancelada_volver_jugar"},
        {prueba::texto("partida_caducada") + ". " + otraVez, "caducada_volver_jugar"},
        {"1250 - 800. " + Utilidades::obtenerCadenaIdioma("ganado_jugar_con", nombre),
         "marcador_ganado_jugar_con"},
    };
    for (const auto& p : conNombre) {
        e.pantalla->mostrarAlertaConfirmacion(p.texto.c_str(), "alerta_nueva_partida.png", "");
        mirar(e.h, std::string("pregunta_") + p.estado);
        e.cerrar();
    }

    // These go through avisos() and its own joker dialog, not through the general alert above, so
    // their texts are measured against a different layout.
    for (const char* clave : {"vocal_regalo", "consonante_regalo", "bomba_contrario", "robamos_puntos"}) {
        e.pantalla->avisos().mostrarAlertaComodin(clave, "comodin_1.png");
        mirar(e.h, std::string("comodin_") + clave);
        e.cerrar();
    }
    for (const char* clave :
         {"ERROR_LOCAL_CAMBIAR_AJUSTES_USU", "ERROR_LOCAL_CLAVES_DISTINTAS", "ERROR_LOCAL_MAIL",
          "MAIL_CAMBIADO", "CLAVE_CAMBIADA", "error_campos", "error_usuario_corto_largo"}) {
        e.pantalla->avisos().mostrarAlertaAjustesError(clave);
        mirar(e.h, std::string("ajustes_") + clave);
        // This dialog is left through its own button instead of cerrar. If the button cannot be
        // tapped the test stops, since the following dialogs would pile up on this one. No time is
        // advanced here; the half second in the next mirar is the only pause.
        ASSERT_TRUE(e.h.tap("btAceptarAjustesError"));
    }
    e.pantalla->avisos().mostrarAlertaConexion("ERROR_CONEXION");
    mirar(e.h, "conexion");
    e.cerrar();

    e.pantalla->avisos().mostrarAlertaPuntuar();
    mirar(e.h, "puntuar");
    e.cerrar();
    BDLocal::setIntForKey("ACTUALIZAR_APP", 1);
    e.pantalla->avisos().mostrarAlertaActualizar(2);
    mirar(e.h, "actualizar");
    e.cerrar();
    e.pantalla->mostrarCargando();
    mirar(e.h, "cargando");
    // The loading notice has its own way out and does not go through cerrar.
    e.pantalla->ocultarCargando();
    // Last on purpose of order: it is left open, and the scene ends with the test. The temporary
    // from rival() lives until the call returns.
    e.pantalla->avisos().mostrarAlertaLobby(rival().c_str(), "");
    mirar(e.h, "lobby");
}

// The menus, settings, lists, statistics, rankings, chat, new-game and
// invitation dialogs, filled as their replies fill them.
TEST_P(Textos, Dialogos) {
    EscenaDialogos e(lengua());
    // The dialogs are reached through the Alertas base of the screen, which groups them by
    // subject: menus, account, friends, statistics, new game.
    Alertas& p = *e.pantalla;
    p.menus().mostrarAlertaMenuPrincipal();
    mirar(e.h, "menu");
    e.cerrar();
    p.menus().mostrarAlertaMenuPrincipalAjustes();
    mirar(e.h, "ajustes");
    e.cerrar();
    p.menus().mostrarAlertaMenuPrincipalAjustesJuego();
    mirar(e.h, "ajustes_juego");
    e.cerrar();
    // The flag is stored before the dialog is opened, so each pass shows its own variant. With
    // false last, the remaining dialogs are checked as a registered user.
    for (bool invitado : {true, false}) {
        if (invitado)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
        p.cuenta().mostrarAlertaMenuPrincipalAjustesUsuario();
        mirar(e.h, invitado ? "cuenta_invitado" : "cuenta_usuario");
        e.cerrar();
    }

    p.amigos().mostrarAlertaAmigosEnemigos();
    mirar(e.h, "amigos_enemigos");
    e.cerrar();
    // Two rows, the rival's name and a short one. The same reply later fills the new-game lists,
    // so all of them meet the longest name.
    const std::string amigos = R"("listaAmigosEncontrados":[{"idUsuario":"5","nombre":")" + rival() +
                               R"("},)"
                               R"({"idUsuario":"8","nombre":"luis"}])";
    p.amigos().mostrarAlertaAmigos();
    // The dialog has to be opened first: opening it sends the request that this reply answers. The
    // same order holds for every list below.
    ASSERT_TRUE(e.responder("listar_amigos", correcto(amigos)));
    mirar(e.h, "amigos");
    e.cerrar();
    p.amigos().mostrarAlertaEnemigos();
    ASSERT_TRUE(e.responder("listar_enemigos",
                            correcto(R"("listaEnemigosEncontrados":[{"idUsuario":"9","nombre":"malo"}])")));
    mirar(e.h, "enemigos");
    e.cerrar();
    p.amigos().mostrarAlertaAmigos();
    ASSERT_TRUE(e.responder("listar_amigos", correcto(R"("listaAmigosEncontrados":[])")));
    mirar(e.h, "amigos_vacia");
    e.cerrar();
    p.amigos().elegirModoLista(0);
    p.amigos().mostrarAlertaBuscarUsuariosAmigosEnemigos();
    // Checked before anything is typed, because the fit check measures a placeholder but skips
    // typed text.
    mirar(e.h, "buscar");
    dynamic_cast<eng::ui::EditBox*>(e.h.find("campoBuscar"))->setText("max");
    ASSERT_TRUE(e.h.tap("btBuscar"));
    ASSERT_TRUE(e.responder("buscar_posibles_amigos",
                            correcto(R"("listaUsuariosEncontrados":[{"idUsuario":"31","nombre":")" + rival() +
                                     R"("},{"idUsuario":"32","nombre":"mar"}])")));
    mirar(e.h, "buscar_encontrados");
    e.cerrar();

    // Statistics have no call of their own here: closing with this code is what sends the request
    // answered next.
    p.ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
    ASSERT_TRUE(e.responder(
        "obtener_estadis_totales",
        correcto(R"("partidasGanadas":1234,"partidasPerdidas":987,"paneles":4321,"puntos":1234567)")));
    mirar(e.h, "estadisticas");
    e.cerrar();
    p.estadis().mostrarPantallaRankings();
    mirar(e.h, "rankings");
    e.cerrar();
    // Each ranking with values of its kind: games won, points, panels, a percentage.
    const struct {
        const char* accion;
        const char* primero;
    } rankings[] = {{"obtener_estadis_top_ganadas", "2345"},
                    {"obtener_estadis_top_puntos", "1234567"},
                    {"obtener_estadis_top_paneles", "6789"},
                    {"obtener_estadis_top_porcentaje", "100"}};
    // The type counts from 1 and the table from 0, so type 3 takes rankings[2], the panels with
    // "6789".
    for (int tipo = 1; tipo <= 4; ++tipo) {
        // The type must be chosen before the close code, since it decides which of the four
        // actions is requested; the wrong order would leave the reply below without its request.
        p.estadis().elegirRanking(tipo);
        p.ocultarAlerta(nullptr, CodigoCierre::Ranking);
        const auto& r = rankings[tipo - 1];
        // All four kinds are answered with the same field names. The two lists run in parallel:
        // the first name goes with r.primero, "bea" with "57".
        ASSERT_TRUE(e.responder(r.accion, correcto(R"("posicionUsuario":12345,"totalUsu":123456,)"
                                                   R"("listaNombres":[")" +
                                                   rival() +
                                                   R"(","bea"],)"
                                                   R"("listaNumPartidasGanadas":[")" +
                                                   std::string(r.primero) + R"(","57"])")));
        mirar(e.h, "ranking_" + std::to_string(tipo));
        e.cerrar();
    }

    p.nuevaPartida().mostrarAlertaNuevaPartida();
    mirar(e.h, "nueva_partida");
    e.cerrar();
    p.nuevaPartida().mostrarAlertaAmigosNuevaPartida();
    ASSERT_TRUE(e.responder("listar_amigos", correcto(amigos)));
    mirar(e.h, "nueva_amigos");
    e.cerrar();
    // Set only after the new-game dialog was checked without it, so both variants are covered;
    // from here on the flag stays set.
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
    p.nuevaPartida().mostrarAlertaNuevaPartida();
    mirar(e.h, "nueva_partida_velandos");
    e.cerrar();
    p.nuevaPartida().mostrarAlertaAmigosVelandosNuevaPartida();
    ASSERT_TRUE(e.responder("listar_amigos_quenbrix", correcto(amigos)));
    mirar(e.h, "nueva_velandos");
    e.cerrar();
    p.nuevaPartida().mostrarAlertaAmigosFBNuevaPartida();
    // This list comes from the Java side, not over HTTP, so it is answered by method name. The
    // frame after it lets the reply reach the dialog before it is measured.
    e.h.javaSide().reply("getAmigosFB", amigosFB({"100", "200"}));
    e.h.frame();
    mirar(e.h, "nueva_amigos_fb");
    e.cerrar();
    p.nuevaPartida().mostrarAlertaBuscarUsuariosNuevaPartida();
    mirar(e.h, "nueva_buscar");
    e.cerrar();
    p.fb().mostrarAlertaInvitarAmigos();
    e.h.javaSide().reply("invitablesFB", amigosFB({"a1", "b2", "c3"}));
    e.h.frame();
    mirar(e.h, "invitar");
    e.cerrar();
    p.fb().mostrarAlertaInvitarAmigos();
    // The invitation dialog is opened a second time for an empty list, which is a state with its
    // own layout to check.
    e.h.javaSide().reply("invitablesFB", amigosFB({}));
    e.h.frame();
    mirar(e.h, "invitar_vacia");
    e.cerrar();
    // The categories are stored as one string with "#_#" between them, three in this case, and
    // must be there before the dialog is opened.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_CATEGORIAS, "Cine y televisión#_#Deporte#_#Historia");
    p.categoria().escogerCategoriaPanel(2);
    mirar(e.h, "categoria");
    e.cerrar();
}

// The chat with bubbles of every size, the player's and the other's.
TEST_P(Textos, Chat) {
    EscenaDialogos e(lengua());
    e.pantalla->mostrarChat(12);
    // The text goes into the JSON as it is, without escaping, so a new sample must not contain a
    // quote or a backslash.
    const auto comentario = [](int id, int usuario, const std::string& texto) {
        return R"({"idChat":")" + std::to_string(id) + R"(","idUsuario":")" + std::to_string(usuario) +
               R"(","idAmigo":"12","texto":")" + texto + R"(","fecha":"hoy"})";
    };
    const std::string textos[] = {
        "Hola!",
        "WWWWWWWWWWWWWW",
        "¿Qué tal va la partida de hoy?",
        "Muy bien, aunque esa ruleta me ha dejado en bancarrota",
        "Esta ronda la gano yo, ya verás: me quedan las vocales y tengo puntos de sobra para comprarlas",
        "Palabras y más palabras hasta que el panel se llene de letras y alguien lo resuelva antes que el "
        "otro",
    };
    std::string lista;
    int id = 0;
    // Each text appears twice, once from player 7 and once from 12, so both bubble styles meet all
    // lengths. Six texts give ids 1 to 12, the short ones first.
    for (const std::string& t : textos)
        for (int usuario : {7, 12}) lista += (lista.empty() ? "" : ",") + comentario(++id, usuario, t);
    ASSERT_TRUE(e.responder("mostrar_chat_nuevo", correcto(R"("listaComentarios":[)" + lista + "]")));
    mirar(e.h, "chat");
    // The list opens on the last comments of the reply; a finger pushing it up
    // brings the first, short ones into view at its foot.
    e.h.drag({240, 200}, {240, 600});
    // Together with the drag before it the finger travels 400 + 300 = 700, more than one drag
    // could cover on this list.
    e.h.drag({240, 200}, {240, 500});
    mirar(e.h, "chat_abajo");
    // Opened over the chat, which stays in the scene beneath it. Chat labels wholly behind an
    // opaque picture or layer are passed over by the check.
    e.pantalla->chat().mostrarAlertaMeMolesta();
    mirar(e.h, "chat_molesta");
}

// The account screens, as a new player meets them.
TEST_P(Textos, Cuenta) {
    // An id of 0 starts no session, so the screens open as they do without an account.
    Juego j(lengua(), 0);
    for (Pantalla p :
         {Pantalla::Entrada, Pantalla::Login, Pantalla::NuevoUsuario, Pantalla::RecuperarClave}) {
        j.abrir(p);
        mirar(j.h, nombrePantalla(p));
    }
}

// The main screen with a row of every kind, on a long and a short time, and
// the sibling-game strip.
TEST_P(Textos, Principal) {
    Juego j(lengua());
    j.abrir(Pantalla::Principal);
    ListaJson l;
    // Only the id, name and time vary; the scores are the same everywhere and include five-digit
    // ones, the wide case for the score column.
    const auto fila = [](const std::string& id, const std::string& nombre, int dias, int horas, int minutos) {
        FilaJson f;
        f.id = id;
        f.nombre = nombre;
        f.dias = dias, f.horas = horas, f.minutos = minutos;
        f.mios = {1250, 2400, 5000};
        f.suyos = {800, 0, 15000};
        return f;
    };
    // 23 hours 59 minutes and a time of zero are the two ends of what a row without days can show.
    l.mias = {fila("1", rival(), 0, 23, 59), fila("2", "Ana", 0, 0, 0)};
    l.mias[1].chat = 1;
    l.pendientes = {fila("3", rival(), 2, 23, 0), fila("4", rival(), 0, 0, 7), fila("5", rival(), 0, 3, 12)};
    // One pending row for each of the three types, each with a different form of time: days,
    // minutes alone, and hours with minutes.
    l.pendientes[0].tipoPendiente = 0;
    l.pendientes[1].tipoPendiente = 1;
    l.pendientes[2].tipoPendiente = 2;
    l.otros = {fila("6", rival(), 12, 23, 59)};
    l.terminadas = {fila("7", rival(), 5, 0, 30), fila("8", "Bea", 0, 3, 12)};
    l.terminadas[0].estado = 2;
    // The winner is 8, the rival, in the first finished row and 7, the player, in the second, so
    // both a lost and a won game are shown.
    l.terminadas[0].ganador = 8;
    l.terminadas[1].estado = 2;
    l.terminadas[1].ganador = 7;
    // Added to the reply as raw JSON. It carries a text for each language because the strip's
    // wording comes from the server data, not from the language tables.
    l.extra = R"("otrosJuegos":[{"icono":"","nombre":"Quenbrix","imagen":"","urlAndroid":"",)"
              R"("texto_es":"Prueba Quenbrix","texto_en":"Try Quenbrix","popUP":0,"key":1}])";
    ASSERT_TRUE(j.responder("datos_principal", l.json()));
    mirar(j.h, "principal");
    // Rows scrolled out of the list are not checked, so the first look covers only the top. Three
    // drags of 500 bring the lower rows into view for the second.
    for (int i = 0; i < 3; ++i) j.h.drag({20, 150}, {20, 650});
    mirar(j.h, "principal_abajo");
}

// The game screen in each state, its tutorial, the panel result screen and
// the finished-games list.
TEST_P(Textos, Partida) {
    // States 1 and 2 need a second field to be told apart: tuturno says whose turn it is in 1, and
    // ganador who won in 2. States 4 and 3 are the cancelled and the expired game, with no winner.
    const struct {
        const char* estado;
        int codigo, ganador, tuturno;
    } estados[] = {{"jugando_mi_turno", 1, -1, 1}, {"jugando_su_turno", 1, -1, 0}, {"ganada", 2, 7, 0},
                   {"perdida", 2, 8, 0},           {"cancelada", 4, 0, 0},         {"caducada", 3, 0, 0}};
    for (const auto& e : estados) {
        // A new game for each row, so neither the store nor the screen carries anything over from
        // the state before.
        Juego j(lengua());
        auto d = partida(rival());
        d->estado = e.codigo;
        d->ganador = e.ganador;
        d->tuturno = e.tuturno;
        j.abrir(DestinoPantalla{Pantalla::Partida, {}, d.get()});
        mirar(j.h, std::string("partida_") + e.estado);
    }
    {
        Juego j(lengua());
        auto d = partida(rival());
        j.abrir(DestinoPantalla{Pantalla::Partida, {}, d.get()});
        // The tutorial comes up on the first press of play, which a freshly filled store
        // guarantees; that is why this does not reuse a game from the loop above.
        ASSERT_TRUE(j.h.tap("btJugar"));
        mirar(j.h, "tutorial");
    }
    for (int ganador : {7, 8}) {
        Juego j(lengua());
        auto d = partida(rival());
        d->ronda = 2;
        // Here the winner is that of the panel, and round 2 means that an earlier panel has
        // already been played.
        d->ganador = ganador;
        d->mostrarPanelRes = 1;
        j.abrir(DestinoPantalla{Pantalla::PanelRes, {}, d.get()});
        mirar(j.h, ganador == 7 ? "panel_ganado" : "panel_perdido");
    }
    {
        Juego j(lengua());
        j.abrir(Pantalla::Terminadas);
        std::string lista;
        int id = 0;
        for (int ganador : {7, 8, 0}) {
            FilaJson f;
            f.id = std::to_string(++id);
            // Follows the states used above: no winner goes with 4, cancelled, and a winner with
            // 2, finished.
            f.estado = ganador == 0 ? 4 : 2;
            f.ganador = ganador;
            f.nombre = rival();
            f.dias = 2, f.horas = 23, f.minutos = 59;
            f.mios = {1250, 2400, 5000};
            f.suyos = {800, 0, 15000};
            lista += (lista.empty() ? "" : ",") + f.json();
        }
        ASSERT_TRUE(j.responder("listado_partidas_terminadas_unico",
                                correcto(R"("listaJugadasTerminadas":[)" + lista + "]")));
        mirar(j.h, "terminadas");
    }
}

// The board: the header, the wheel, the value and its consonants, the
// vowels, solving, the jokers and the send button after the third try.
TEST_P(Textos, Tablero) {
    // Opens a round 2 board with the long texts in place. The language is set first, and the
    // result must be asserted because the steps after it tap on the board.
    const auto abrir = [](TableroPrueba& p, int comodines = 2) {
        p.h.device().setLanguageCode(lengua());
        auto d = TableroPrueba::partida(2, "0#el#3#gato#8#con#12#botas", "ae");
        d->nombreContrincante = rival();
        d->categoria2 = "Títulos de cine";
        d->puntosPartida1 = {1250, 24500, 0};
        d->puntosPartida2 = {800, 15000, 0};
        d->numComodin0 = d->numComodin1 = d->numComodin2 = d->numComodin3 = comodines;
        return p.abrir(d.get());
    };
    {
        TableroPrueba p;
        ASSERT_TRUE(abrir(p));
        mirar(p.h, "tablero");
        ASSERT_TRUE(p.h.tap("btVocales"));
        mirar(p.h, "tablero_vocales");
        ASSERT_TRUE(p.h.tap("btCancelarVocales"));
        // Lets the vowel panel go away before the wheel is brought in.
        p.h.advance(0.3);
        ASSERT_TRUE(p.mostrarGavorna());
        mirar(p.h, "tablero_gavorna");
        // 326.25 is the middle of segment 2, worth 500 in round 2: a plain value, so the
        // consonants are offered next. A joker or a losing segment would lead elsewhere.
        ASSERT_TRUE(p.empujarYDejarEn(326.25f));
        // The wheel is awaited by its own state, with a limit, and the extra second after it
        // leaves time for the consonants to appear.
        ASSERT_TRUE(p.h.advanceUntil([&] { return !p.girando(); }, 1.0, "the wheel stops"));
        p.h.advance(1.0);
        mirar(p.h, "tablero_consonantes");
        // The panel reads "el gato con botas" and only a and e are given, so t is a hit with two
        // places to fill.
        ASSERT_TRUE(p.h.tap("consonante_t"));
        p.h.advance(2.0);
        mirar(p.h, "tablero_letra");
        // Needs at least one joker of this kind; abrir gives two unless told otherwise.
        ASSERT_TRUE(p.h.tap("comodin0"));
        mirar(p.h, "tablero_comodin");
    }
    {
        // Solving, with and without jokers (their icons step aside while a solution is typed).
        for (int comodines : {2, 0}) {
            // A new board each time, as the number of jokers is fixed when the board is opened.
            TableroPrueba p;
            ASSERT_TRUE(abrir(p, comodines));
            ASSERT_TRUE(p.h.tap("btResolver"));
            mirar(p.h, comodines ? "tablero_resolver" : "tablero_resolver_sin_comodines");
        }
    }
}

// The stand-alone wheel and the panel viewer.
TEST_P(Textos, Escenas) {
    {
        eng::testing::Harness h;
        h.device().setLanguageCode(lengua());
        prueba::ponerCarpetas(h);
        // Runs without store, session or screen table; only the language and the folders are set.
        h.runScene(Gavorna::scene());
        h.frame();
        mirar(h, "gavorna");
    }
    {
        eng::testing::Harness h;
        h.device().setLanguageCode(lengua());
        prueba::ponerCarpetas(h);
        h.runScene(PruebaPaneles::createScene(PruebaPaneles::MUESTRA));
        h.frame();
        mirar(h, "prueba_paneles");
    }
}

// The match lobbies and boards, as far as they are built.
TEST_P(Textos, PartidasEnVivo) {
    for (Pantalla lobby : {Pantalla::PartidaLive, Pantalla::PartidaAuto}) {
        EscenaLobby e;
        e.h.device().setLanguageCode(lengua());
        // The name is fixed here, so the long-name cases repeat the usual ones and only the
        // language makes a difference.
        auto r = EscenaLobby::registro(1, {1250}, {800}, "Maximiliano");
        e.abrir(lobby, r.get());
        mirar(e.h, nombrePantalla(lobby));
    }
    for (Pantalla tablero : {Pantalla::TableroLive, Pantalla::TableroAuto}) {
        TableroLivePrueba t;
        t.h.device().setLanguageCode(lengua());
        auto r = TableroLivePrueba::registro(1);
        ASSERT_TRUE(t.abrir(tablero, r.get()));
        mirar(t.h, nombrePantalla(tablero));
    }
}

// Two languages by two names make four runs of every test above. A further language needs only its
// two rows here.
INSTANTIATE_TEST_SUITE_P(Idiomas, Textos,
                         ::testing::Values(Caso{"es", "Maximiliano"}, Caso{"en", "Maximiliano"},
                                           Caso{"es", kNombreLargo}, Caso{"en", kNombreLargo}),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // GoogleTest wants these suffixes unique and made of letters, digits
                             // and underscores: "es", "en", "es_nombre_largo", "en_nombre_largo".
                             // The name is compared as a std::string, by content and not by
                             // pointer.
                             return std::string(i.param.lengua) +
                                    (std::string(i.param.rival) == kNombreLargo ? "_nombre_largo" : "");
                         });
