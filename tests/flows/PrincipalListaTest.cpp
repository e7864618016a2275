// The main screen's list: the request, the reply, the sections and rows, the
// pages, the reminder, a tapped row and the refresh pushed by the Java side.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/BDLocal.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/media/Texture.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "screens/PantallaPrincipal.h"
#include "tests/flows/PrincipalPrueba.h"

namespace {

using Nombres = std::vector<std::string>;

// The label at that path of the scene; a test fails (by exception) without it.
const eng::Label& etiqueta(EscenaPrincipal& e, const std::string& ruta) {
    // dynamic_cast gives null both for a missing node and for one of another type, so either case
    // throws. An exception is used because ASSERT macros do not work in a function that returns a
    // value.
    const auto* label = dynamic_cast<const eng::Label*>(e.h.find(ruta));
    if (!label) throw std::runtime_error("no label " + ruta);
    return *label;
}

// A button gives its normal image and a sprite the path of its texture. A null node, another type
// or a sprite without texture gives an empty string, so a comparison fails instead of crashing.
std::string imagenDe(eng::Node* nodo) {
    if (auto* boton = dynamic_cast<eng::ui::Button*>(nodo)) return boton->getNormalImage();
    auto* sprite = dynamic_cast<eng::Sprite*>(nodo);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

bool termina(const std::string& texto, const std::string& final) {
    // The size test has to come first: with a shorter text the unsigned subtraction would wrap
    // round and compare() would throw out_of_range.
    return texto.size() >= final.size() &&
           texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

// The list shown and the reply answered.
struct ConLista : EscenaPrincipal {
    // Opens and answers in one go, so nothing can be stored between construction and opening.
    // Tests that need a BDLocal value beforehand use EscenaPrincipal directly.
    explicit ConLista(const ListaJson& lista) {
        abrir();
        responderLista(lista);
    }
};

TEST(PrincipalLista, AlAbrirPideLaListaDeLaCuentaGuardada) {
    EscenaPrincipal e;
    e.abrir();
    const auto* registro = e.h.javaSide().last("registrarGCM");
    ASSERT_NE(registro, nullptr);
    // The Java side gets the user id as a string, while the request body further down carries it
    // as the bare number 7.
    EXPECT_EQ(registro->value.asValueMap().at("idUsuario"), eng::Value("7"));
    for (const char* m : {"ponerPublicidad", "bajarPublicidad", "quitarNotificaciones"})
        EXPECT_EQ(e.mensajes(m), 1u) << m;
    EXPECT_TRUE(e.pantalla().hayCargando());

    const std::string cuerpo = e.cuerpo("datos_principal");
    // This compares the order of the members as well as their names, so adding, dropping or moving
    // a field of the request breaks it.
    EXPECT_EQ(miembros(cuerpo),
              (Nombres{"nombre", "idUsuario", "accion", "listaJugadasMias", "listaJugadasOtro",
                       "listaJugadasPendientes", "listaJugadasTerminadas", "version", "deviceID", "token"}));
    EXPECT_NE(cuerpo.find("\"nombre\":\"Yo\",\"idUsuario\":7,"), std::string::npos) << cuerpo;
    // The arrows wait for a list long enough to page.
    EXPECT_FALSE(e.visible(e.pantalla().flechaDerecha));
    EXPECT_FALSE(e.visible(e.pantalla().flechaIzquierda));
}

TEST(PrincipalLista, SinCuentaNoPideNadaYAtrasTerminaLaApp) {
    // User id 0 stands for no account: no request goes out, the device is not registered, and Back
    // ends the app.
    EscenaPrincipal e(0);
    e.abrir();
    EXPECT_EQ(e.h.http().count(), 0u);
    EXPECT_EQ(e.mensajes("registrarGCM"), 0u);
    e.h.pressBack();
    EXPECT_TRUE(e.h.device().isEndRequested());
}

TEST(PrincipalLista, LasSeccionesConPartidasSalenEnOrdenConSuCabecera) {
    ListaJson l;
    l.mias = partidas(2, "m");
    l.otros = partidas(1, "o");
    l.terminadas = partidas(1, "t");
    ConLista e(l);
    EXPECT_FALSE(e.pantalla().hayCargando());
    EXPECT_EQ(e.mensajes("askNotificationPermission"), 1u);
    EXPECT_EQ(e.mensajes("ponerVisibleBanner"), 1u);

    Nombres imagenes;
    for (eng::Node* item : e.items()) imagenes.push_back(imagenDe(item));
    // Nine items in order: a transparent opener, the green header with two rows, the red header
    // with one, the blue header with one, and the strip of other games. The empty pending section
    // adds neither rows nor a header.
    EXPECT_EQ(imagenes, (Nombres{"sec_listado_trans.png", "cabecera_verde.png", "sec_listado.png",
                                 "sec_listado.png", "cabecera_rojo.png", "sec_listado.png",
                                 "cabecera_azul.png", "sec_listado.png", "ventana_otros_juegos.png"}));
    EXPECT_EQ(e.filas(), (Nombres{"m0", "m1", "o0", "t0"}));
    for (const char* clave : {"te_toca_jugar", "le_toca_jugar", "terminadas", "nueva_partida"})
        EXPECT_TRUE(e.muestra(e.texto(clave))) << clave;
    EXPECT_FALSE(e.muestra(e.texto("pentientes_confirmar")));
    // The footer closes each section: only its last row has one.
    EXPECT_EQ(e.h.find("fila_m0/pie"), nullptr);
    for (const char* id : {"m1", "o0", "t0"})
        EXPECT_NE(e.h.find(std::string("fila_") + id + "/pie"), nullptr) << id;
    EXPECT_NE(e.pantalla().botonEliminarTodas.get(), nullptr);
}

TEST(PrincipalLista, LaFilaDiceEnQueEstadoEstaLaPartida) {
    // tipoPendiente picks the line of text and its font size. A value of -1 means a game under
    // way, the one case here that shows the rival's name alone together with round and score.
    const struct {
        int tipoPendiente;
        bool pendiente; // in the waiting-for-confirmation list
        const char* clave;
        float tamano;
        bool conRonda;
    } casos[] = {
        {2, true, "confirma_partida", 22, false},
        {1, true, "esperando_confirmacion", 20, false},
        {0, false, "esperando_contrincante", 22, false},
        {-1, false, nullptr, 26, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipoPendiente);
        // Keeps the default id, which is where the path fila_101 used below comes from.
        FilaJson f;
        f.tipoPendiente = caso.tipoPendiente;
        f.mios = {1, 2, 3};
        f.suyos = {0, 5, 0};
        ListaJson l;
        (caso.pendiente ? l.pendientes : l.mias).push_back(f);
        ConLista e(l);
        const eng::Label& nombre = etiqueta(e, "fila_101/nombre");
        // Three shapes of text: the name alone without a key, the text alone for type 0, where
        // there is no rival to name yet, and otherwise the text followed by the name.
        const std::string esperado = !caso.clave               ? "Rival"
                                     : caso.tipoPendiente == 0 ? e.texto(caso.clave)
                                                               : e.texto(caso.clave) + " Rival";
        EXPECT_EQ(nombre.getString(), esperado);
        EXPECT_EQ(nombre.getFontSize(), caso.tamano);
        EXPECT_EQ(e.h.find("fila_101/marcador") != nullptr, caso.conRonda);
        if (caso.conRonda) {
            // The score is the sum of the rounds for each side: 1 + 2 + 3 = 6 against 0 + 5 + 0 =
            // 5.
            EXPECT_EQ(etiqueta(e, "fila_101/marcador").getString(), "6 - 5");
            EXPECT_TRUE(e.muestra("R: 1"));
        }
    }
}

TEST(PrincipalLista, LaRondaPasadaDeLaTerceraSeMuestraComoTercera) {
    ListaJson l;
    l.mias = partidas(1, "m");
    // The shown round is capped at 3, so a stored 4 reads "R: 3".
    l.mias[0].ronda = 4;
    ConLista e(l);
    EXPECT_TRUE(e.muestra("R: 3"));
}

TEST(PrincipalLista, ElMarcadorDeUnaTerminadaEsRojoSoloSiGanoOtro) {
    const eng::Color4B rojo(255, 0, 0, 255), verde(94, 180, 0, 255);
    const struct {
        int ganador;
        bool terminada;
        eng::Color4B color;
    } casos[] = {{8, true, rojo}, {0, true, verde}, {7, true, verde}, {8, false, verde}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ganador);
        ListaJson l;
        FilaJson f;
        f.ganador = caso.ganador;
        (caso.terminada ? l.terminadas : l.otros).push_back(f);
        ConLista e(l);
        ASSERT_NE(e.h.find("fila_101/marcador"), nullptr);
        EXPECT_EQ(etiqueta(e, "fila_101/marcador").getTextColor(), caso.color);
    }
}

TEST(PrincipalLista, CadaSeccionLlevaSusBotones) {
    ListaJson l;
    l.mias = partidas(1, "m");
    l.mias[0].chat = 1;
    l.pendientes = partidas(1, "p");
    l.pendientes[0].tipoPendiente = 1;
    l.otros = partidas(1, "o");
    l.terminadas = partidas(2, "t");
    // Type 0 marks a game that never got a rival, which is why t1 must offer no rematch while t0
    // does.
    l.terminadas[1].tipoPendiente = 0;
    ConLista e(l);
    for (const char* id : {"m0", "p0", "o0", "t0", "t1"})
        EXPECT_NE(e.h.find(std::string("fila_") + id + "/cancelar"), nullptr) << id;
    // Only the end of the path is compared, so the folder the picture is taken from does not
    // matter. A chat value of 1 gives the lit button, and the default gives the other one.
    EXPECT_TRUE(termina(imagenDe(e.h.find("fila_m0/chat")), "bt_chat_on.png"));
    EXPECT_TRUE(termina(imagenDe(e.h.find("fila_o0/chat")), "bt_chat_off.png"));
    EXPECT_EQ(e.h.find("fila_p0/chat"), nullptr);
    EXPECT_EQ(e.h.find("fila_t0/chat"), nullptr);
    // A rematch only for a finished game that had a rival.
    EXPECT_NE(e.h.find("fila_t0/revancha"), nullptr);
    EXPECT_EQ(e.h.find("fila_t1/revancha"), nullptr);
    EXPECT_EQ(e.h.find("fila_m0/revancha"), nullptr);
    // Both carry the rival's id.
    for (const char* ruta : {"fila_t0/revancha", "fila_o0/chat"}) {
        eng::Node* boton = e.h.find(ruta);
        ASSERT_NE(boton, nullptr) << ruta;
        // The default idContrincante is 8. The tag is how the button knows which rival it is for,
        // so it must not be reused for a row index.
        EXPECT_EQ(boton->getTag(), 8) << ruta;
    }
}

TEST(PrincipalLista, ConElChatOcultoLasFilasNoLoOfrecen) {
    // EscenaPrincipal and not ConLista, because the setting has to be stored after the constructor
    // writes the launch values and before the screen opens.
    EscenaPrincipal e;
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
    e.abrir();
    ListaJson l;
    l.mias = partidas(1, "m");
    l.otros = partidas(1, "o");
    e.responderLista(l);
    EXPECT_EQ(e.h.find("fila_m0/chat"), nullptr);
    EXPECT_EQ(e.h.find("fila_o0/chat"), nullptr);
}

TEST(PrincipalLista, UnRivalConRedSocialMuestraSuFoto) {
    ListaJson l;
    l.otros = partidas(1, "o");
    l.otros[0].fb = "55501";
    ConLista e(l);
    // The photo is asked for as an 85 by 85 square under the rival's social id. The test stops at
    // the request and does not answer it.
    const auto* foto = e.h.http().findByUrl("/55501/picture?type=square&width=85&height=85");
    ASSERT_NE(foto, nullptr);
}

// --- pages

std::vector<std::string> idsDe(const std::vector<FilaJson>& filas, std::size_t desde, std::size_t hasta) {
    // The range is half open: desde is included and hasta is not. It also stops at the end of
    // filas, so a page longer than the section is fine.
    std::vector<std::string> ids;
    for (std::size_t i = desde; i < hasta && i < filas.size(); ++i) ids.push_back(filas[i].id);
    return ids;
}

TEST(PrincipalLista, TreintaPartidasCabenEnUnaPagina) {
    ListaJson l;
    l.mias = partidas(30, "m");
    ConLista e(l);
    EXPECT_EQ(e.filas().size(), 30u);
    // With a single page the list keeps its full height of 620. The next test shows it 55 lower
    // once there is a second page and an arrow.
    EXPECT_EQ(e.tamanoLista(), eng::Size(480, 620));
    EXPECT_FALSE(e.visible(e.pantalla().flechaDerecha));
    EXPECT_FALSE(e.visible(e.pantalla().flechaIzquierda));
}

TEST(PrincipalLista, LaPartidaTreintaYUnoVaALaSegundaPagina) {
    ListaJson l;
    l.mias = partidas(31, "m");
    ConLista e(l);
    // Thirty rows is the limit of a page, so the first holds m0 to m29 and m30 is left alone on
    // the second.
    EXPECT_EQ(e.filas(), idsDe(l.mias, 0, 30));
    EXPECT_EQ(e.tamanoLista(), eng::Size(480, 565));
    EXPECT_TRUE(e.visible(e.pantalla().flechaDerecha));
    EXPECT_FALSE(e.visible(e.pantalla().flechaIzquierda));

    ASSERT_TRUE(e.h.tap(e.pantalla().flechaDerecha.get()));
    EXPECT_EQ(e.filas(), (Nombres{"m30"}));
    EXPECT_FALSE(e.visible(e.pantalla().flechaDerecha));
    EXPECT_TRUE(e.visible(e.pantalla().flechaIzquierda));
    // A hidden arrow does nothing.
    e.h.tapAt(e.h.centreOf(e.pantalla().flechaDerecha.get()));
    EXPECT_EQ(e.filas(), (Nombres{"m30"}));
}

TEST(PrincipalLista, UnaPaginaSeLlenaConLaSeccionSiguiente) {
    ListaJson l;
    l.mias = partidas(25, "m");
    l.otros = partidas(10, "o");
    ConLista e(l);
    // The limit of 30 counts rows across sections: 25 of the user's turn plus o0 to o4 fill the
    // first page, and o5 to o9 go to the second.
    std::vector<std::string> primera = idsDe(l.mias, 0, 25);
    for (const auto& id : idsDe(l.otros, 0, 5)) primera.push_back(id);
    EXPECT_EQ(e.filas(), primera);
    ASSERT_TRUE(e.h.tap(e.pantalla().flechaDerecha.get()));
    EXPECT_EQ(e.filas(), idsDe(l.otros, 5, 10));
    // The second page has no my-turn games, so no such header.
    EXPECT_FALSE(e.muestra(e.texto("te_toca_jugar")));
}

TEST(PrincipalLista, IrYVolverEntrePaginasLasMuestraIgual) {
    // 75 games make three pages: m0 to m29, then m30 to m39 with o0 to o19, then o20 to o34. The
    // second page is entered from both sides, since its start falls inside one section and has to
    // come out the same either way.
    ListaJson l;
    l.mias = partidas(40, "m");
    l.otros = partidas(35, "o");
    ConLista e(l);
    auto derecha = [&] { return e.h.tap(e.pantalla().flechaDerecha.get()); };
    auto izquierda = [&] { return e.h.tap(e.pantalla().flechaIzquierda.get()); };

    const auto p0 = e.filas();
    ASSERT_TRUE(derecha());
    const auto p1 = e.filas();
    ASSERT_TRUE(izquierda());
    EXPECT_EQ(e.filas(), p0);
    EXPECT_FALSE(e.visible(e.pantalla().flechaIzquierda));
    ASSERT_TRUE(derecha());
    EXPECT_EQ(e.filas(), p1);
    ASSERT_TRUE(derecha());
    const auto p2 = e.filas();
    ASSERT_TRUE(izquierda());
    EXPECT_EQ(e.filas(), p1);

    std::vector<std::string> esperado1 = idsDe(l.mias, 30, 40);
    for (const auto& id : idsDe(l.otros, 0, 20)) esperado1.push_back(id);
    EXPECT_EQ(p0, idsDe(l.mias, 0, 30));
    EXPECT_EQ(p1, esperado1);
    EXPECT_EQ(p2, idsDe(l.otros, 20, 35));
    // One start per page, even after going back and forth: visiting a page again must not add
    // another entry.
    EXPECT_EQ(e.pantalla().inicioPaginas.size(), 3u);
}

// --- the reminder

TEST(PrincipalLista, ElAvisoLocalSaleDeLaUltimaPartidaMiaDeLaPagina) {
    const struct {
        // tiempo is 162000 seconds (45 hours) minus the game's own time. One day, 2 hours and 30
        // minutes are 95400 s, leaving 66600. Three days are 259200 s, giving -97200, which is
        // sent as it is.
        int dias, horas, minutos, tiempo;
    } casos[] = {{1, 2, 30, 66600}, {0, 0, 0, 162000}, {3, 0, 0, -97200}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tiempo);
        ListaJson l;
        l.mias = partidas(2, "m");
        // Only the second game gets the times of the case, so a reminder taken from the first
        // would give another number. The game in the rival's turn must not count either.
        l.mias[1].dias = caso.dias;
        l.mias[1].horas = caso.horas;
        l.mias[1].minutos = caso.minutos;
        l.otros = partidas(1, "o");
        ConLista e(l);
        ASSERT_EQ(e.mensajes("notificacionLocal"), 1u);
        EXPECT_EQ(e.h.javaSide().last("notificacionLocal")->value.asValueMap().at("tiempo"),
                  eng::Value(caso.tiempo));
    }
}

TEST(PrincipalLista, SinPartidasMiasNoHayAviso) {
    ListaJson l;
    l.otros = partidas(3, "o");
    ConLista e(l);
    EXPECT_EQ(e.mensajes("notificacionLocal"), 0u);
}

TEST(PrincipalLista, UnAvisoConDiasEnormesNoDesborda) {
    ListaJson l;
    l.mias = partidas(1, "m");
    // Two thousand million days in seconds are far beyond 32 bits. The result has to stop at the
    // lowest int and not wrap round to a positive time.
    l.mias[0].dias = 2000000000;
    ConLista e(l);
    ASSERT_EQ(e.mensajes("notificacionLocal"), 1u);
    EXPECT_EQ(e.h.javaSide().last("notificacionLocal")->value.asValueMap().at("tiempo").asInt(), INT32_MIN);
}

// --- failures of the list request

TEST(PrincipalLista, VeinteReenviosCallaosYDespuesUnaAlerta) {
    EscenaPrincipal e;
    e.abrir();
    // Each failure sends the request again without telling the user: the cover stays up and no
    // dialog appears.
    for (int fallo = 0; fallo < PantallaPrincipal::MAX_REINTENTOS; ++fallo) {
        SCOPED_TRACE(fallo);
        e.fallar("datos_principal");
        EXPECT_TRUE(e.pantalla().hayCargando());
        EXPECT_FALSE(e.hayDialogo());
        // Opening sends this message once and each resend once more, so after the first failure
        // (fallo 0) the total is already 2.
        EXPECT_EQ(e.mensajes("quitarNotificaciones"), static_cast<std::size_t>(fallo + 2));
    }
    // A reply with "correcto":"false" counts as a failure too. With the twenty resends used up it
    // raises the alert, making 21 requests in all: the first one and its resends.
    e.responder("datos_principal", R"({"correcto":"false","mensaje":"servidor_cerrado"})");
    EXPECT_EQ(e.enviadas("datos_principal"), 21u);
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.muestra("servidor_cerrado"));
    EXPECT_EQ(e.mensajes("askNotificationPermission"), 0u);
    EXPECT_EQ(e.mensajes("ponerVisibleBanner"), 0u);
}

TEST(PrincipalLista, ElRefrescoVuelveAContarLosReenvios) {
    EscenaPrincipal e;
    e.abrir();
    // Runs one time more than the limit (note the <=), so the last failure is the one that raises
    // the alert.
    for (int fallo = 0; fallo <= PantallaPrincipal::MAX_REINTENTOS; ++fallo) e.fallar("datos_principal");
    ASSERT_TRUE(e.hayDialogo());
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    ASSERT_TRUE(e.h.tap(e.pantalla().botonRefrescar.get()));
    // Had the count not started again with the refresh, this failure would bring the alert back at
    // once. Instead the request is quietly sent again and is left pending.
    e.fallar("datos_principal");
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.h.http().pendingCount(), 1u);
}

TEST(PrincipalLista, LaPaginaNoEscribeElTokenEnElRegistro) {
    EscenaPrincipal e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "tk-9f3a7c");
    e.abrir();
    ListaJson l;
    l.mias = partidas(2, "m");
    e.responderLista(l);
    ASSERT_EQ(e.filas().size(), 2u);
    // Makes sure the page was logged at all; without this, the missing token below would prove
    // nothing.
    EXPECT_TRUE(e.h.logs().contains("mostrarPagina partidas"));
    EXPECT_FALSE(e.h.logs().contains("tk-9f3a7c"));
}

TEST(PrincipalLista, LaRespuestaDeLaListaSeRegistraUnaVezYLaPaginaPorSusPartidas) {
    EscenaPrincipal e;
    e.abrir();
    ListaJson l;
    l.mias = partidas(2, "m");
    l.mias[1].nombre = "Zacarias";
    l.terminadas = partidas(1, "t");
    // Drops what opening the screen logged, so the counts below cover just the reply and the page
    // drawn from it.
    e.h.logs().clear();
    e.responderLista(l);
    ASSERT_EQ(e.filas().size(), 3u);
    std::vector<std::string> conLaPartida, pagina;
    for (const std::string& linea : e.h.logs().lines()) {
        // The name appears in the full reply and not in the page line, so it tells the two apart.
        if (linea.find(R"("nombreContrincante":"Zacarias")") != std::string::npos)
            conLaPartida.push_back(linea);
        if (linea.rfind("mostrarPagina partidas ", 0) == 0) pagina.push_back(linea);
    }
    ASSERT_EQ(conLaPartida.size(), 1u) << ::testing::PrintToString(conLaPartida);
    EXPECT_EQ(conLaPartida[0].rfind("JSON ", 0), 0u);
    // The page line names games by id alone and lists all four sections, with empty brackets for
    // those without games.
    EXPECT_EQ(pagina,
              std::vector<std::string>{"mostrarPagina partidas "
                                       R"({"listaJugadasMias":["m0","m1"],"listaJugadasPendientes":[],)"
                                       R"("listaJugadasOtro":[],"listaJugadasTerminadas":["t0"]})"});
}

// --- a tapped row

TEST(PrincipalLista, TocarUnaPartidaEnCursoAbreSuPantalla) {
    ListaJson l;
    l.mias = partidas(1, "m");
    l.mias[0].nombre = "Ana";
    ConLista e(l);
    ASSERT_TRUE(e.tocarFila("m0"));
    e.h.frame();
    ASSERT_TRUE(e.en(Pantalla::Partida));
    ASSERT_EQ(e.destinos.size(), 1u);
    ASSERT_NE(e.destinos[0].partida, nullptr);
    EXPECT_EQ(e.registros[0]->idPartida, "m0");
    EXPECT_EQ(e.registros[0]->nombreContrincante, "Ana");
    // Two messages here against one in the next test, where the tap opens nothing. Both must name
    // the tapped game.
    EXPECT_EQ(e.mensajes("quitarNotificacionesPartida"), 2u);
    EXPECT_EQ(e.h.javaSide().last("quitarNotificacionesPartida")->value.asValueMap().at("idPartida"),
              eng::Value("m0"));
    // The handler for pushed refreshes has to go when the screen is left, or a later push would
    // reach a screen that is no longer there.
    EXPECT_FALSE(e.h.engine().context().get<eng::Bridge>().hasHandler(PantallaPrincipal::GRUPO_REFRESCAR));
}

TEST(PrincipalLista, TocarUnaPartidaQueEsperaRivalSoloQuitaSusAvisos) {
    ListaJson l;
    l.mias = partidas(1, "m");
    // Without a rival there is nothing to play or confirm, so the tap clears the game's
    // notifications and stops there.
    l.mias[0].tipoPendiente = 0;
    ConLista e(l);
    ASSERT_TRUE(e.tocarFila("m0"));
    e.h.advance(0.3);
    EXPECT_EQ(e.mensajes("quitarNotificacionesPartida"), 1u);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(e.destinos.empty());
}

TEST(PrincipalLista, UnaPartidaOfrecidaPideConfirmacionYAceptarlaRefrescaLaLista) {
    ListaJson l;
    l.pendientes = partidas(1, "p");
    l.pendientes[0].tipoPendiente = 2;
    l.pendientes[0].nombre = "Ana";
    ConLista e(l);
    ASSERT_TRUE(e.tocarFila("p0"));
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_TRUE(
        e.muestra(e.texto("desea_jugar_con").replace(e.texto("desea_jugar_con").find("%s"), 2, "Ana")));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    const std::string cuerpo = e.cuerpo("aceptar_partida");
    EXPECT_EQ(miembros(cuerpo).front(), "idUsuario");
    // As in the list request, the user id is a bare number, while the game id is a string.
    EXPECT_NE(cuerpo.find("\"idUsuario\":7,\"idPartida\":\"p0\",\"accion\":\"aceptar_partida\""),
              std::string::npos)
        << cuerpo;
    EXPECT_TRUE(e.pantalla().hayCargando());
    // The reply is not read: any answer fetches the list again.
    e.responder("aceptar_partida", R"({"correcto":"false","mensaje":"no"})");
    EXPECT_EQ(e.enviadas("datos_principal"), 2u);
    EXPECT_FALSE(e.hayDialogo());
}

TEST(PrincipalLista, UnaFilaNoSeAbreConUnDialogoDelante) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    ASSERT_TRUE(e.h.tap("fila_m0/cancelar"));
    ASSERT_TRUE(e.hayDialogo());
    // Taps by position, since the row lies behind the dialog. It is not enough that no screen
    // opens; the game's notifications must not be cleared either.
    e.h.tapAt(e.h.centreOf(e.fila("m0")));
    e.h.frame();
    EXPECT_TRUE(e.destinos.empty());
    EXPECT_EQ(e.mensajes("quitarNotificacionesPartida"), 0u);
}

// --- the refresh pushed by the Java side

TEST(PrincipalLista, UnaPartidaEmpujadaPasaALaCabezaDeMiTurno) {
    ListaJson l;
    l.mias = partidas(1, "m");
    l.otros = partidas(2, "o");
    l.terminadas = partidas(1, "t");
    l.extra =
        R"("otrosJuegos":[{"icono":"https://juegos.example/a/b/icono1","nombre":"Uno","urlAndroid":"https://x.example/1"}])";
    ConLista e(l);
    ASSERT_NE(e.h.find("iconoJuego"), nullptr);
    // A copy keeps the id o1, which is what ties the pushed game to the row already listed. The
    // new name shows that the pushed data replaces the old.
    FilaJson empujada = l.otros[1];
    empujada.nombre = "Cambiada";
    e.h.javaSide().push("RefrescarSelector", eng::ValueMap{{"datosPartida", empujada.json()}});
    e.h.frame();
    // o1 has left the rival's section and heads the user's own, so it shows once and o0 stays
    // where it was.
    EXPECT_EQ(e.filas(), (Nombres{"o1", "m0", "o0"}));
    EXPECT_EQ(etiqueta(e, "fila_o1/nombre").getString(), "Cambiada");
    // The finished games and the strip's entries wait for the next list reply.
    EXPECT_FALSE(e.muestra(e.texto("terminadas")));
    EXPECT_EQ(e.h.find("iconoJuego"), nullptr);
    EXPECT_EQ(e.pantalla().paginaActual, 0);
}

TEST(PrincipalLista, UnEmpujeQueNoEsUnaPartidaSeIgnora) {
    // Payloads that must leave the list alone: a bare string, text that is not JSON, an array
    // instead of an object, a map without datosPartida, brackets nested 5000 deep, and an object
    // that does have an idPartida but nests arrays 100 deep.
    const eng::Value valores[] = {
        eng::Value("texto"),
        eng::Value(eng::ValueMap{{"datosPartida", "no es json"}}),
        eng::Value(eng::ValueMap{{"datosPartida", "[1,2]"}}),
        eng::Value(eng::ValueMap{{"otra", "{}"}}),
        eng::Value(eng::ValueMap{{"datosPartida", std::string(5000, '[') + std::string(5000, ']')}}),
        eng::Value(eng::ValueMap{{"datosPartida", "{\"idPartida\":\"x\",\"a\":" + std::string(100, '[') +
                                                      std::string(100, ']') + "}"}}),
    };
    for (const auto& valor : valores) {
        SCOPED_TRACE(valor.asString());
        ListaJson l;
        l.otros = partidas(2, "o");
        ConLista e(l);
        e.h.javaSide().push("RefrescarSelector", valor);
        e.h.frame();
        EXPECT_EQ(e.filas(), (Nombres{"o0", "o1"}));
    }
}

} // namespace
