/*
 * Tests how Partidas turns a list reply into game records and how it builds the matching request.
 * getPartidaDeLista picks a JSON value out of the reply, and the static getDatosListas copies it
 * into a DatosPartida, applying a reading rule per field and a default where the value is absent
 * or of the wrong type. getOtrosJuegos does the same for sibling game entries. Reading also writes
 * log lines, which LogCapture collects, so several tests fix the exact lines as well as the
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextoDePrueba.h"
#include "core/Partidas.h"
#include "eng/base/Log.h"

namespace {

// A list reply as the server sends it: numbers where the server writes
// numbers, numeric texts where it writes texts.
constexpr const char* kRespuestaLista = R"({
 "correcto":"true","mensaje":"","ordenPublicidad":"admob,otro",
 "listaJugadasMias":[
  {"idPartida":"101","estado":"1","ganador":"0","tuturno":1,"ronda":2,"mostrarPanelRes":0,
   "puntosPartida1":[120,0,350],"puntosPartida2":[80,45,0],
   "idContrincante":"8","nombreContrincante":"Rival","jugador2":"8",
   "fecha":"2024-03-01 10:00:00","dias":1,"horas":2,"minutos":3,"tipoPendiente":"-1",
   "fechaUltimoChat":"4102444800123","chat":"1",
   "categoria1":"Cosa","categoria2":"Lugar","categoria3":"Refr\u00e1n",
   "panel1":"0#la#3#casa","panel2":"1#el#2#mar","panel3":"0#m\u00e1s#vale",
   "fbContrincante":"1000123","letrasAbiertas":["a","e","r"],"letrasBombasMias":["t"],"letrasBombasSuyas":["s","n"],
   "hayRoboPuntos":1,"numComodin0":1,"numComodin1":"2","numComodin2":0,"numComodin3":3,
   "ordenPublicidad":"propia","extra":{"ignorado":true}}
 ],
 "listaJugadasPendientes":[
  {"idPartida":"102","estado":"0","tuturno":0,"ronda":1,"mostrarPanelRes":0,
   "puntosPartida1":[0,0,0],"puntosPartida2":[0,0,0],"idContrincante":"0",
   "nombreContrincante":"Nadie","jugador2":null,"dias":0,"horas":0,"minutos":5,"tipoPendiente":"0",
   "chat":0,"letrasAbiertas":[],"letrasBombasMias":[],"letrasBombasSuyas":[],"fbContrincante":null}
 ],
 "listaJugadasOtro":[],
 "listaJugadasTerminadas":null,
 "otrosJuegos":[
  {"icono":"http://x/i.png","nombre":"Dorvik","imagen":"http://x/p.jpg","urlAndroid":"market://a",
   "urliOS":"https://ios/a","texto_es":"Hola","texto_en":"Hi","texto_de":"Hallo","texto_fr":"Salut",
   "popUP":1,"key":4},
  {"nombre":"Sin icono","popUP":"1","key":2.5},
  "no es un objeto"
 ],
 "dorvik":"1","actualAnd":"37"
})";

struct Reply {
    // adopt takes over the reference the new object starts with, so no extra retain is left to
    // balance.
    eng::RefPtr<Partidas> p = eng::RefPtr<Partidas>::adopt(new Partidas());
    explicit Reply(const char* json) { p->deserialize(json); }
};

TEST(Partidas, ReadsARealisticListReply) {
    eng::LogCapture log;
    Reply r(kRespuestaLista);
    ASSERT_TRUE(r.p->getCorrecto());
    EXPECT_EQ(r.p->countListaJugadasMias(), 1);
    EXPECT_EQ(r.p->countListaJugadasPendientes(), 1);
    EXPECT_EQ(r.p->countListaJugadasOtro(), 0);
    // This list is null in the reply and counts as empty, like the empty array before it.
    EXPECT_EQ(r.p->countListaJugadasTerminadas(), 0);
    EXPECT_EQ(r.p->getDorvik(), 1);
    EXPECT_EQ(r.p->getActualAnd(), 37);
    EXPECT_STREQ(r.p->getOrdenPublicidad(), "admob,otro");

    // The picked value belongs to the reply's document, so r has to live at least until the record
    // has been built.
    const auto d = Partidas::getDatosListas(r.p->getPartidaDeLista("listaJugadasMias", 0));
    EXPECT_EQ(d->getReferenceCount(), 1u);
    EXPECT_EQ(d->idPartida, "101");
    EXPECT_EQ(d->estado, 1);
    EXPECT_EQ(d->ganador, 0);
    EXPECT_EQ(d->tuturno, 1);
    EXPECT_EQ(d->ronda, 2);
    EXPECT_EQ(d->mostrarPanelRes, 0);
    EXPECT_EQ(d->puntosPartida1, (std::vector<int>{120, 0, 350}));
    EXPECT_EQ(d->puntosPartida2, (std::vector<int>{80, 45, 0}));
    EXPECT_EQ(d->idContrincante, 8);
    EXPECT_EQ(d->nombreContrincante, "Rival");
    EXPECT_EQ(d->fecha, "2024-03-01 10:00:00");
    EXPECT_EQ(d->dias, 1);
    EXPECT_EQ(d->horas, 2);
    EXPECT_EQ(d->minutos, 3);
    EXPECT_EQ(d->tipoPendiente, -1);
    // Sent as text and larger than 32 bits can hold.
    EXPECT_EQ(d->fechaUltimoChat, 4102444800123LL);
    EXPECT_EQ(d->chat, 1);
    // The JSON escape for the accented letter arrives as its two UTF-8 bytes.
    EXPECT_EQ(d->categoria3, "Refr\xc3\xa1n");
    EXPECT_EQ(d->panel1, "0#la#3#casa");
    EXPECT_EQ(d->panel3, "0#m\xc3\xa1s#vale");
    EXPECT_EQ(d->fbContrincante, "1000123");
    // The array's letters are joined without a separator.
    EXPECT_EQ(d->letrasAbiertas, "aer");
    EXPECT_EQ(d->letrasBombasMias, "t");
    EXPECT_EQ(d->letrasBombasSuyas, "sn");
    EXPECT_EQ(d->hayRoboPuntos, 1);
    EXPECT_EQ(d->numComodin0, 1);
    EXPECT_EQ(d->numComodin1, 2);
    EXPECT_EQ(d->numComodin3, 3);
    // The game's own value, independent of the "admob,otro" at the top level of the reply.
    EXPECT_EQ(d->ordenPublicidad, "propia");
    // The reply has no such member, so the field keeps its initial value.
    EXPECT_FALSE(d->volverTerminadas);
    // Capture covers the whole test, so this also shows that counting games and the unknown member
    // "extra" log nothing.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"tiene puntosPartida1"});

    const auto pendiente = Partidas::getDatosListas(r.p->getPartidaDeLista("listaJugadasPendientes", 0));
    EXPECT_EQ(pendiente->tipoPendiente, 0);
    EXPECT_EQ(pendiente->nombreContrincante, ""); // no second player yet
    EXPECT_EQ(pendiente->fbContrincante, "");
    EXPECT_EQ(pendiente->letrasAbiertas, "");
    // This game sends no ganador, so the default shows, distinct from the 0 that the first game
    // sends.
    EXPECT_EQ(pendiente->ganador, -1);
}

TEST(Partidas, GameRecordOutlivesTheReply) {
    eng::LogCapture log;
    // Declared outside the block so that it survives the reply, whose document is freed at the
    // closing brace. The texts must therefore be copies.
    eng::RefPtr<DatosPartida> d;
    {
        Reply r(kRespuestaLista);
        d = Partidas::getDatosListas(r.p->getPartidaDeLista("listaJugadasMias", 0));
    }
    EXPECT_EQ(d->panel2, "1#el#2#mar");
    EXPECT_EQ(d->getReferenceCount(), 1u);
}

TEST(Partidas, EmptyObjectGivesTheDefaultsAndThreeLogLines) {
    eng::LogCapture log;
    rapidjson::Document vacio;
    vacio.Parse("{}");
    const auto d = Partidas::getDatosListas(vacio);
    EXPECT_EQ(d->idPartida, "");
    // These three default to -1 because 0 is a value the server does send, as in "estado":"0"; the
    // other numbers default to 0.
    EXPECT_EQ(d->estado, -1);
    EXPECT_EQ(d->ganador, -1);
    EXPECT_EQ(d->tipoPendiente, -1);
    EXPECT_EQ(d->tuturno + d->ronda + d->idContrincante + d->chat + d->dias + d->horas + d->minutos, 0);
    EXPECT_EQ(d->mostrarPanelRes + d->hayRoboPuntos + d->numComodin0 + d->numComodin1 + d->numComodin2 +
                  d->numComodin3,
              0);
    EXPECT_EQ(d->fechaUltimoChat, 0);
    // An empty list means the scores were not sent; a sent array gives three entries, even when it
    // has none itself.
    EXPECT_TRUE(d->puntosPartida1.empty());
    EXPECT_TRUE(d->puntosPartida2.empty());
    EXPECT_EQ(d->nombreContrincante + d->fecha + d->fbContrincante + d->letrasAbiertas + d->letrasBombasMias +
                  d->letrasBombasSuyas + d->ordenPublicidad + d->categoria1 + d->categoria2 + d->categoria3 +
                  d->panel1 + d->panel2 + d->panel3,
              "");
    // Absent letter lists are each reported, in reading order, while absent scores are not.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"NO HAY LETRAS ABIERTAS", "NO HAY LETRAS BOMBAS MIAS",
                                                     "NO HAY LETRAS BOMBAS SUYAS"}));
}

TEST(Partidas, NonObjectGameReadsAsDefaults) {
    eng::LogCapture log;
    // Looking up a member on a value that is not an object breaks a RapidJSON precondition, so the
    // reader has to check the type first.
    for (const char* json : {"null", "[1,2,3]", "\"101\"", "7", "true"}) {
        rapidjson::Document d;
        d.Parse(json);
        const auto g = Partidas::getDatosListas(d);
        EXPECT_EQ(g->estado, -1) << json;
        EXPECT_EQ(g->idPartida, "") << json;
        EXPECT_TRUE(g->puntosPartida1.empty()) << json;
    }
}

rapidjson::Document parse(const std::string& json) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    // Reports a typo in a test's own JSON, which would otherwise pass unnoticed where defaults are
    // expected.
    EXPECT_FALSE(d.HasParseError()) << json;
    return d;
}

// Swallows the log lines of the read. The parsed document is a temporary that is gone once the
// call returns, so the record handed back must not refer to it.
eng::RefPtr<DatosPartida> leer(const std::string& json) {
    eng::LogCapture log;
    return Partidas::getDatosListas(parse(json));
}

TEST(Partidas, FieldsFollowTheirReadingRule) {
    EXPECT_EQ(leer(R"({"ganador":7})")->ganador, 7);
    EXPECT_EQ(leer(R"({"ganador":"7"})")->ganador, 7);
    // A fraction is not cut to 7; it counts as unusable and gives the default.
    EXPECT_EQ(leer(R"({"ganador":7.5})")->ganador, -1);
    EXPECT_EQ(leer(R"({"estado":"2"})")->estado, 2);
    // Numeric text is read as atoi does: leading spaces are skipped and reading stops at the first
    // other character.
    EXPECT_EQ(leer(R"({"estado":" 3a"})")->estado, 3);
    EXPECT_EQ(leer(R"({"estado":2})")->estado, -1); // text expected
    EXPECT_EQ(leer(R"({"estado":null})")->estado, -1);
    // Empty text is present and reads as 0, whereas an absent member would give -1.
    EXPECT_EQ(leer(R"({"tipoPendiente":""})")->tipoPendiente, 0);
    EXPECT_EQ(leer(R"({"chat":"1"})")->chat, 1);
    EXPECT_EQ(leer(R"({"chat":1})")->chat, 1);
    EXPECT_EQ(leer(R"({"tuturno":"1"})")->tuturno, 0); // number expected
    EXPECT_EQ(leer(R"({"ronda":3})")->ronda, 3);
    EXPECT_EQ(leer(R"({"idContrincante":"12abc"})")->idContrincante, 12);
    EXPECT_EQ(leer(R"({"idContrincante":"abc"})")->idContrincante, 0);
    EXPECT_EQ(leer(R"({"idPartida":101})")->idPartida, ""); // text expected
    EXPECT_EQ(leer(R"({"panel1":["0#a"]})")->panel1, "");
    // ganador, chat and the numComodin fields accept a number or a text.
    EXPECT_EQ(leer(R"({"numComodin2":"2x"})")->numComodin2, 2);
    EXPECT_EQ(leer(R"({"numComodin2":false})")->numComodin2, 0);
}

TEST(Partidas, FirstMemberOfANameCountsAndSimilarNamesDoNotMatch) {
    // Two raw literals joined into one object. It mixes a repeated name, names with a character
    // too few or too many, a lower-case variant and an empty name.
    const auto d =
        leer(R"({"estado":"1","estado":"2","numComodin":5,"numComodin4":6,"numcomodin1":7,"panel":"x",)"
             R"("panel12":"y","":"z","numComodin1":1})");
    EXPECT_EQ(d->estado, 1);
    EXPECT_EQ(d->numComodin0, 0);
    // Takes 1 from the exact name, not the 7 under "numcomodin1", so names are compared with their
    // case.
    EXPECT_EQ(d->numComodin1, 1);
    EXPECT_EQ(d->panel1, "");
}

// 9000000000 exceeds the 32-bit maximum of 4294967295, so a narrower read would change it, whether
// it arrives as text or as a number.
TEST(Partidas, LastChatTimeReadsSixtyFourBits) {
    EXPECT_EQ(leer(R"({"fechaUltimoChat":"9000000000"})")->fechaUltimoChat, 9000000000LL);
    EXPECT_EQ(leer(R"({"fechaUltimoChat":1700000000})")->fechaUltimoChat, 1700000000LL);
    EXPECT_EQ(leer(R"({"fechaUltimoChat":9000000000})")->fechaUltimoChat, 9000000000LL);
    EXPECT_EQ(leer(R"({"fechaUltimoChat":1.5})")->fechaUltimoChat, 0);
    EXPECT_EQ(leer(R"({"fechaUltimoChat":null})")->fechaUltimoChat, 0);
}

TEST(Partidas, RivalNameNeedsASecondPlayer) {
    EXPECT_EQ(leer(R"({"nombreContrincante":"Ana","jugador2":"8"})")->nombreContrincante, "Ana");
    // Any value but null counts as a second player, even 0; the test is for presence, not for a
    // valid id.
    EXPECT_EQ(leer(R"({"nombreContrincante":"Ana","jugador2":0})")->nombreContrincante, "Ana");
    EXPECT_EQ(leer(R"({"nombreContrincante":"Ana"})")->nombreContrincante, "");
    EXPECT_EQ(leer(R"({"nombreContrincante":"Ana","jugador2":null})")->nombreContrincante, "");
    EXPECT_EQ(leer(R"({"nombreContrincante":null,"jugador2":"8"})")->nombreContrincante, "");
    EXPECT_EQ(leer(R"({"nombreContrincante":5,"jugador2":"8"})")->nombreContrincante, "");
}

TEST(Partidas, ScoreListsAlwaysHoldThreeRoundsWhenSent) {
    // An array always yields three entries: extras are dropped, missing ones filled with 0, and
    // items that are not whole numbers, even the text "10", become 0. Anything but an array leaves
    // the list empty.
    const std::pair<const char*, std::vector<int>> casos[] = {
        {R"({"puntosPartida1":[120,0,350]})", {120, 0, 350}},
        {R"({"puntosPartida1":[120,0,350,999]})", {120, 0, 350}},
        {R"({"puntosPartida1":[5]})", {5, 0, 0}},
        {R"({"puntosPartida1":[]})", {0, 0, 0}},
        {R"({"puntosPartida1":["10",null,2.5]})", {0, 0, 0}},
        {R"({"puntosPartida1":null})", {}},
        {R"({"puntosPartida1":"120,0,350"})", {}},
        {R"({"puntosPartida1":{"0":1}})", {}},
    };
    for (const auto& [json, esperado] : casos) EXPECT_EQ(leer(json)->puntosPartida1, esperado) << json;
    EXPECT_EQ(leer(R"({"puntosPartida2":[1,2]})")->puntosPartida2, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(leer(R"({"puntosPartida2":null})")->puntosPartida2.empty());
}

TEST(Partidas, ScoreLogLineOnlyForTheFirstList) {
    eng::LogCapture log;
    // The empty letter arrays are sent on purpose: without them three "NO HAY" lines would appear
    // and hide what is tested.
    Partidas::getDatosListas(parse(R"({"puntosPartida2":[1,2,3],"letrasAbiertas":[],"letrasBombasMias":[],
                                       "letrasBombasSuyas":[]})"));
    EXPECT_TRUE(log.lines().empty());
    Partidas::getDatosListas(parse(R"({"puntosPartida1":[1,2,3],"letrasAbiertas":[],"letrasBombasMias":[],
                                       "letrasBombasSuyas":[]})"));
    // The capture accumulates over both reads, so exactly one line proves that the second score
    // list logged nothing.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"tiene puntosPartida1"});
}

TEST(Partidas, LetterListsComeOnlyFromArraysOfTexts) {
    eng::LogCapture log;
    const auto d =
        Partidas::getDatosListas(parse(R"({"letrasAbiertas":"aer","letrasBombasMias":["t",5,null,"rr"],
                                                     "letrasBombasSuyas":null})"));
    EXPECT_EQ(d->letrasAbiertas, "");
    // The number and the null are skipped, and "rr" is added whole, not cut to one letter.
    EXPECT_EQ(d->letrasBombasMias, "trr");
    EXPECT_EQ(d->letrasBombasSuyas, "");
    // A list that is not an array is logged as missing; the mixed array is not, even though some
    // of its items were dropped.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"NO HAY LETRAS ABIERTAS", "NO HAY LETRAS BOMBAS SUYAS"}));
}

TEST(Partidas, DamagedListsCountAsEmpty) {
    // Each list has a wrong type, except listaJugadasTerminadas, which is absent altogether.
    Reply r(R"({"listaJugadasMias":{"0":{}},"listaJugadasOtro":"x","listaJugadasPendientes":null,
               "otrosJuegos":{},"dorvik":true,"actualAnd":37})");
    EXPECT_EQ(r.p->countListaJugadasMias(), 0);
    EXPECT_EQ(r.p->countListaJugadasOtro(), 0);
    EXPECT_EQ(r.p->countListaJugadasPendientes(), 0);
    EXPECT_EQ(r.p->countListaJugadasTerminadas(), 0);
    EXPECT_EQ(r.p->getDorvik(), 0);
    EXPECT_EQ(r.p->getActualAnd(), 0); // text expected
    // Starts here because the line checked below is written by getCountOtrosJuegos itself.
    eng::LogCapture log;
    EXPECT_EQ(r.p->getCountOtrosJuegos(), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"num otros 0"});
    // Asking for a game in a list that is not an array must still return a value that
    // getDatosListas can read.
    const auto fuera = Partidas::getDatosListas(r.p->getPartidaDeLista("listaJugadasMias", 0));
    EXPECT_EQ(fuera->estado, -1);
}

TEST(Partidas, GamesOutsideTheListReadAsDefaults) {
    Reply r(kRespuestaLista);
    eng::LogCapture log;
    // One below the start, one just past the single game, and one far beyond.
    for (int i : {-1, 1, 1000}) {
        const auto d = Partidas::getDatosListas(r.p->getPartidaDeLista("listaJugadasMias", i));
        EXPECT_EQ(d->idPartida, "") << i;
    }
    EXPECT_EQ(Partidas::getDatosListas(r.p->getPartidaDeLista("noExiste", 0))->estado, -1);
}

TEST(Partidas, OneGameReplyIsReadFromTheWholeDocument) {
    Reply r(R"({"correcto":"true","idPartida":"55","estado":"2","ganador":9,"puntosPartida1":[1,2,3]})");
    eng::LogCapture log;
    // In a one-game reply the fields sit at the root beside correcto, so the whole document is
    // passed as the game.
    const auto d = Partidas::getDatosListas(r.p->getDocument());
    EXPECT_EQ(d->idPartida, "55");
    EXPECT_EQ(d->estado, 2);
    EXPECT_EQ(d->ganador, 9);
}

TEST(Partidas, SiblingGameEntries) {
    Reply r(kRespuestaLista);
    eng::LogCapture log;
    // The count is the raw array size, so the text entry at index 2 is included and reads as an
    // empty record.
    ASSERT_EQ(r.p->getCountOtrosJuegos(), 3);
    const auto o = r.p->getOtrosJuegos(0);
    EXPECT_EQ(o->icono, "http://x/i.png");
    EXPECT_EQ(o->nombre, "Dorvik");
    EXPECT_EQ(o->imagen, "http://x/p.jpg");
    EXPECT_EQ(o->urlAndroid, "market://a");
    EXPECT_EQ(o->urliOS, "https://ios/a");
    EXPECT_EQ(o->texto_es + o->texto_en + o->texto_de + o->texto_fr, "HolaHiHalloSalut");
    EXPECT_EQ(o->popUP, 1);
    EXPECT_EQ(o->key, 4);
    const auto sinIcono = r.p->getOtrosJuegos(1);
    EXPECT_EQ(sinIcono->icono, "");
    EXPECT_EQ(sinIcono->popUP, 0); // number expected
    // 2.5 is not a whole number and gives 0, not 2.
    EXPECT_EQ(sinIcono->key, 0);
    EXPECT_EQ(r.p->getOtrosJuegos(2)->nombre, "");
    EXPECT_EQ(r.p->getOtrosJuegos(3)->nombre, "");
    EXPECT_EQ(r.p->getOtrosJuegos(-1)->nombre, "");
    // The icon line comes only from entry 0; the entries without an icon and the indexes out of
    // range log nothing.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"num otros 3", "tiene icono"}));
}

TEST(Partidas, RequestCarriesTheFourListsBeforeVersion) {
    ContextoDePrueba ctx;
    Partidas p;
    p.agregarTexto("nombre", "Invitado7");
    p.setIdUsuario(7);
    p.setAccion("datos_principal");
    // The lists follow the sender's own members and go out as [] even when empty, ahead of the
    // three members that the base class adds.
    EXPECT_EQ(p.serialize(),
              R"({"nombre":"Invitado7","idUsuario":7,"accion":"datos_principal","listaJugadasMias":[],)"
              R"("listaJugadasOtro":[],"listaJugadasPendientes":[],"listaJugadasTerminadas":[],)"
              R"("version":"1","deviceID":"dev-1","token":"T1"})");
    EXPECT_EQ(p.countListaJugadasMias(), 0);
}

TEST(Partidas, FilledRequestListsAreSentAndCountedOnce) {
    ContextoDePrueba ctx;
    Reply r(kRespuestaLista);
    Partidas pagina;
    // A RapidJSON value is tied to the allocator that holds its memory. This makes a deep copy in
    // the page's allocator, so the page does not depend on the reply.
    rapidjson::Value copia(r.p->getPartidaDeLista("listaJugadasMias", 0), pagina.getAllocator());
    // PushBack moves the value, leaving copia null afterwards.
    pagina.listaJugadasMias.PushBack(copia, pagina.getAllocator());
    const std::string primera = pagina.serialize();
    // Counting is done after serialize, which is what adds the filled list to the document.
    EXPECT_EQ(pagina.countListaJugadasMias(), 1);
    EXPECT_EQ(pagina.serialize(), primera); // the lists are not added twice
    // Reads the request back as if it were a reply, so the copied game is checked through the same
    // path.
    Reply releida(primera.c_str());
    eng::LogCapture log;
    EXPECT_EQ(Partidas::getDatosListas(releida.p->getPartidaDeLista("listaJugadasMias", 0))->letrasAbiertas,
              "aer");
}

TEST(Partidas, IdPartidaIsAddedNotReplaced) {
    ContextoDePrueba ctx;
    Partidas p;
    p.setIdPartida("1");
    p.setIdPartida("2");
    const std::string s = p.serialize();
    // rfind from position 0 matches only at the start, which makes this a prefix test: both ids
    // are kept in order, and what serialize appends is left unchecked.
    EXPECT_EQ(s.rfind(R"({"idPartida":"1","idPartida":"2",)", 0), 0u) << s;
}

} // namespace
