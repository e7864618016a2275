/*
 * Checks how the record classes read a JSON reply and what text they write back. Reply tests go
 * through respuesta, which deserializes into a fresh record whose getters are then queried; write
 * tests go through cuerpo, which serializes a record and cuts off the members the base appends.
 * Comment tests chain both: an entry taken from a parsed reply is serialized again to show what
 * was kept. The records belong to their own test, but cuerpo swaps the global ContextoRegistros
 * callbacks, so it should not be mixed with a test that depends on a context of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContextoDePrueba.h"
#include "core/Amigo.h"
#include "core/ComentarioChat.h"
#include "core/DatosRanking.h"
#include "core/Estadis.h"
#include "core/GrupoPaneles.h"
#include "core/Jugada.h"
#include "core/Panel.h"
#include "core/PanelError.h"
#include "core/TresValores.h"
#include "core/Usuario.h"

namespace {

// The record lives only as long as a returned pointer holds it, so a call chained on the result is
// fine within one expression, but a raw pointer taken from it must not outlast that.
template <class T> eng::RefPtr<T> respuesta(const char* json) {
    auto r = eng::RefPtr<T>::adopt(new T());
    r->deserialize(json);
    return r;
}

std::string cuerpo(BaseBean& b) {
    // The members a record carries, without the three the base completes.
    ContextoRegistros::instalar({[] { return std::string("d"); }, [] { return std::string("t"); }, {}, {}});
    // Has to run between instalar and restablecer: the fixed "d" and "t" from the callbacks are
    // what the ending below is matched against.
    std::string s = b.serialize();
    ContextoRegistros::restablecer();
    // A record without members of its own has no comma before "version", so the ending below would
    // not match; it is answered first.
    if (s == R"({"version":"1","deviceID":"d","token":"t"})") return "{}";
    // The ending starts with the comma and includes the closing brace.
    // {"accion":"x","version":"1","deviceID":"d","token":"t"} loses it and gets a brace back,
    // giving {"accion":"x"}.
    const std::string cola = R"(,"version":"1","deviceID":"d","token":"t"})";
    // ASSERT_ macros need a function returning void, so these checks record a failure and carry
    // on.
    EXPECT_GE(s.size(), cola.size());
    EXPECT_EQ(s.substr(s.size() - cola.size()), cola);
    return s.substr(0, s.size() - cola.size()) + "}";
}

TEST(Usuario, AddingSettersKeepCallOrder) {
    Usuario u;
    u.setNombre("ana");
    // A repeated setter appends a second "nombre" instead of replacing the first, and both appear
    // in the text.
    u.setNombre("eva");
    u.setPass("p");
    u.setMail("a@b.c");
    u.setOs("android");
    u.setAccion("crear_usuario_sin_correo");
    EXPECT_EQ(
        cuerpo(u),
        R"({"nombre":"ana","nombre":"eva","pass":"p","mail":"a@b.c","os":"android","accion":"crear_usuario_sin_correo"})");
}

TEST(Usuario, UserListEntries) {
    const auto u = respuesta<Usuario>(R"({"correcto":"true",
        "listaAmigosEncontrados":[{"idUsuario":"42","nombre":"Ana"},{"idUsuario":42},{"idUsuario":"7x","nombre":5},
                                  "texto",null],
        "listaEnemigosEncontrados":[{"idUsuario":"9","nombre":"Malo"}],
        "listaUsuariosEncontrados":null})");
    // Entries that are not objects still count, so the text and the null bring the total to five.
    ASSERT_EQ(u->countListaAmigosEncontrados(), 5);
    EXPECT_EQ(u->countListaEnemigosEncontrados(), 1);
    EXPECT_EQ(u->countListaUsuariosEncontrados(), 0);

    struct Esperado {
        int id;
        const char* nombre;
    };
    // The id is read from text only: "42" gives 42, the number 42 gives 0, and "7x" gives its
    // leading 7. A numeric name becomes empty. Index 5 is one past the end and yields a default
    // entry, just like the text and the null.
    const Esperado esperados[] = {{42, "Ana"}, {0, ""}, {7, ""}, {0, ""}, {0, ""}, {0, ""}};
    for (int i = 0; i < 6; ++i) {
        const auto a = u->getListaAmigosEncontrados(i);
        // A count of one means the caller holds the only reference; the list keeps none to the
        // entry it hands out.
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(a->idUsuario, esperados[i].id) << i;
        EXPECT_EQ(a->nombre, esperados[i].nombre) << i;
        EXPECT_EQ(a->idFB, "");
        EXPECT_FALSE(a->invitar);
    }
    EXPECT_EQ(u->getListaEnemigosEncontrados(0)->nombre, "Malo");
    EXPECT_EQ(u->getListaUsuariosEncontrados(0)->idUsuario, 0);
    EXPECT_EQ(u->getListaEnemigosEncontrados(-3)->idUsuario, 0);
}

TEST(Amigo, ConstructorsAndFields) {
    Amigo a(5, "Ana");
    EXPECT_EQ(a.idUsuario, 5);
    EXPECT_EQ(a.nombre, "Ana");
    EXPECT_EQ(a.idFB, "");
    EXPECT_FALSE(a.invitar);
    Amigo fb;
    EXPECT_EQ(fb.idUsuario, 0);
}

TEST(Jugada, ListsFollowTheBoardsMembers) {
    Jugada j;
    j.agregarTexto("idPartida", "101");
    j.setIdUsuario(7);
    j.setAccion("toma_jugada");
    // RapidJSON arrays grow through an allocator, and these lists have to use the one of the
    // record that owns them.
    auto& a = j.getAllocator();
    j.listaLetras.PushBack(3, a).PushBack(5, a);
    j.listaBombasMias.PushBack(7, a);
    // The lists follow the added members in a fixed order, and listaTiradas is written as an empty
    // array although nothing was put in it.
    EXPECT_EQ(
        cuerpo(j),
        R"({"idPartida":"101","idUsuario":7,"accion":"toma_jugada","listaLetras":[3,5],"listaTiradas":[],"listaBombasMias":[7]})");
}

TEST(ComentarioChat, CountPrefersTheSingleList) {
    // Only a null or absent "listaComentarios" lets the multi list be counted. Any other value
    // blocks it, so the text "x" gives 0 even though the multi list has one entry.
    const std::pair<const char*, int> casos[] = {
        {R"({"listaComentarios":[{},{}],"listaComentariosMulti":[{},{},{}]})", 2},
        {R"({"listaComentarios":null,"listaComentariosMulti":[{},{},{}]})", 3},
        {R"({"listaComentariosMulti":[{}]})", 1},
        {R"({"listaComentarios":"x","listaComentariosMulti":[{}]})", 0},
        {R"({"listaComentarios":null,"listaComentariosMulti":null})", 0},
        {R"({})", 0},
    };
    for (const auto& [json, n] : casos)
        EXPECT_EQ(respuesta<ComentarioChat>(json)->countListaComentarios(), n) << json;
}

TEST(ComentarioChat, SingleListCommentsCarryTheirMembersInOrder) {
    const auto r = respuesta<ComentarioChat>(R"({"idChat":"r1","listaComentarios":[
        {"fecha":"hoy","texto":"hola","idAmigo":"8","idUsuario":"7","idChat":"c1","otro":1},
        {"idChat":"c2","texto":null},
        {"idUsuario":7,"idChat":5,"idAmigo":null},
        3]})");
    EXPECT_STREQ(r->getIdChat(), "r1");
    // The order is the record's own, not the reply's: "fecha" arrives first and leaves last. The
    // unknown "otro" is dropped, and the text ids "8" and "7" come out as numbers.
    EXPECT_EQ(cuerpo(*r->getListaComentarios(0)),
              R"({"idChat":"c1","idUsuario":7,"idAmigo":8,"texto":"hola","fecha":"hoy"})");
    // A null "texto" is carried as empty text, while the ids and the date, absent from the entry,
    // are left out.
    EXPECT_EQ(cuerpo(*r->getListaComentarios(1)), R"({"idChat":"c2","texto":""})");
    // Values of another type than expected: the member is carried with its default.
    EXPECT_EQ(cuerpo(*r->getListaComentarios(2)), R"({"idChat":"","idUsuario":0,"idAmigo":0,"texto":""})");
    // The bare number 3 is not an object and index 4 is past the end; both give an empty record
    // instead of a null pointer.
    EXPECT_EQ(cuerpo(*r->getListaComentarios(3)), "{}");
    EXPECT_EQ(cuerpo(*r->getListaComentarios(4)), "{}");
    EXPECT_STREQ(r->getListaComentarios(0)->getIdChat(), "c1");
    EXPECT_STREQ(r->getListaComentarios(4)->getIdChat(), "");
}

TEST(ComentarioChat, CommentOwnerIdFallsBackToStoredIdOnlyWhenAbsent) {
    ContextoDePrueba ctx;
    const auto r = respuesta<ComentarioChat>(R"({"listaComentarios":[{"idUsuario":"3"},{"texto":"x"}]})");
    EXPECT_EQ(r->getListaComentarios(0)->getIdUsuario(), 3);
    // The reply holds no 77, so the value comes from the context that ctx sets up, which therefore
    // has to exist before the getter is called.
    EXPECT_EQ(r->getListaComentarios(1)->getIdUsuario(), 77);
}

TEST(ComentarioChat, MultiListComments) {
    const auto r = respuesta<ComentarioChat>(R"({"listaComentarios":null,"listaComentariosMulti":[
        {"esMensajeOtro":true,"fecha":"f","texto":"t","jugador":"Ana","idChat":"m1"},
        {"esMensajeOtro":false},{"esMensajeOtro":0},{"esMensajeOtro":"1"},{"esMensajeOtro":null},
        {"idChat":"m6"}]})");
    // The flag is turned around on the way in: a message from someone else, true, becomes "esMio"
    // 0.
    EXPECT_EQ(cuerpo(*r->getListaComentarios(0)),
              R"({"idChat":"m1","jugador":"Ana","texto":"t","fecha":"f","esMio":0})");
    // Only a JSON true marks a message as someone else's. False, 0, "1" and null all give "esMio"
    // 1, whereas an absent flag, as in the next entry, writes no "esMio" at all.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(cuerpo(*r->getListaComentarios(i)), R"({"esMio":1})") << i;
    EXPECT_EQ(cuerpo(*r->getListaComentarios(5)), R"({"idChat":"m6"})"); // no "texto" here
    EXPECT_EQ(cuerpo(*r->getListaComentarios(6)), "{}");
}

TEST(DatosRanking, PositionAndTotal) {
    // A fraction is refused, not truncated: 12.5 gives 0, not 12.
    const std::pair<const char*, int> casos[] = {
        {R"({"totalUsu":"1200"})", 1200}, {R"({"totalUsu":1200})", 1200}, {R"({})", 0},
        {R"({"totalUsu":12.5})", 0},      {R"({"totalUsu":null})", 0},    {R"({"totalUsu":"x"})", 0},
    };
    for (const auto& [json, n] : casos) EXPECT_EQ(respuesta<DatosRanking>(json)->getTotalUsu(), n) << json;
    const auto r = respuesta<DatosRanking>(R"({"posicionUsuario":"3","listaNombres":["a","b"]})");
    EXPECT_EQ(r->getPosicionUsuario(), 3);
    EXPECT_EQ(r->countListaNombres(), 2);
    EXPECT_EQ(respuesta<DatosRanking>(R"({"listaNombres":null})")->countListaNombres(), 0);
}

TEST(Estadis, GetIntReadsNumberOrText) {
    // An integer and its text read alike, but a list or a fraction gives 0, so 1.5 does not become
    // 1. A missing or null name also gives 0.
    const auto e =
        respuesta<Estadis>(R"({"puntos":"35","paneles":35,"partidasGanadas":[1],"partidasPerdidas":1.5})");
    EXPECT_EQ(e->getInt("puntos"), 35);
    EXPECT_EQ(e->getInt("paneles"), 35);
    EXPECT_EQ(e->getInt("partidasGanadas"), 0);
    EXPECT_EQ(e->getInt("partidasPerdidas"), 0);
    EXPECT_EQ(e->getInt("falta"), 0);
    EXPECT_EQ(e->getInt(nullptr), 0);
}

TEST(RegistrosSinUso, BuildWithTheirStatedValues) {
    Panel p(1, 2, "a", "b");
    EXPECT_EQ(p.entero3 + p.entero4, 0);
    EXPECT_EQ(p.texto1 + p.texto2, "ab");
    Panel completo(1, 2, "a", "b", 3, 4);
    EXPECT_EQ(completo.entero4, 4);
    Panel vacio;
    EXPECT_EQ(vacio.texto1, "");
    TresValores t;
    // The three values are texts, so + joins them: "0", "0" and "0" make "000", not a sum.
    EXPECT_EQ(t.valor1 + t.valor2 + t.valor3, "000");
    PanelError e;
    e.setAccion("x");
    EXPECT_EQ(cuerpo(e), R"({"accion":"x"})");
    GrupoPaneles g;
    // With no members of its own, this record takes the early return in cuerpo.
    EXPECT_EQ(cuerpo(g), "{}");
}

} // namespace
