/*
 * Checks the ReglasLectura functions that find a JSON member and turn it into a number, a text or
 * a list entry. miembro runs first and gives a null pointer for an absent member, which the
 * readers accept, so the two can be chained without a test in between. One table feeds the same
 * value to four readers to show where they differ; the other tests cover number limits, embedded
 * NULs and list bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <rapidjson/document.h>

#include "core/ReglasLectura.h"

namespace {

using R = ReglasLectura;

// Reads member "v" of a one-member object (or an object without it).
struct Caso {
    const char* json;
    int numero;        // rule A, default -9
    int textoNumerico; // rule B, default -9
    int numeroOTexto;  // rule C, default -9
    const char* texto; // rule T
};

TEST(ReglasLectura, EachRuleOverEveryKindOfValue) {
    // The default -9 tells "not readable" apart from a real 0: the text "abc" is read and gives 0,
    // while null gives -9. The number 4294967296 does not fit an int and falls back to -9, but the
    // text "99999999999" is clamped to INT_MAX. 1e2 equals 100, yet RapidJSON stores it as a
    // double, so it is refused like 2.5.
    const Caso casos[] = {
        {R"({"v":12})", 12, -9, 12, ""},
        {R"({"v":-7})", -7, -9, -7, ""},
        {R"({"v":"12"})", -9, 12, 12, "12"},
        {R"({"v":"12abc"})", -9, 12, 12, "12abc"},
        {R"({"v":" 3x"})", -9, 3, 3, " 3x"},
        {R"({"v":"\t-42"})", -9, -42, -42, "\t-42"},
        {R"({"v":"+5"})", -9, 5, 5, "+5"},
        {R"({"v":"abc"})", -9, 0, 0, "abc"},
        {R"({"v":""})", -9, 0, 0, ""},
        {R"({"v":"- 4"})", -9, 0, 0, "- 4"},
        {R"({})", -9, -9, -9, ""},
        {R"({"v":null})", -9, -9, -9, ""},
        {R"({"v":true})", -9, -9, -9, ""},
        {R"({"v":[1]})", -9, -9, -9, ""},
        {R"({"v":{"a":1}})", -9, -9, -9, ""},
        {R"({"v":2.5})", -9, -9, -9, ""},
        {R"({"v":1e2})", -9, -9, -9, ""},
        {R"({"v":4294967296})", -9, -9, -9, ""},
        {R"({"v":"99999999999"})", -9, INT_MAX, INT_MAX, "99999999999"},
        {R"({"v":"-99999999999"})", -9, INT_MIN, INT_MIN, "-99999999999"},
        {R"({"w":5,"v":"1","v":"2"})", -9, 1, 1, "1"}, // the first member of a name counts
    };
    for (const auto& c : casos) {
        rapidjson::Document d;
        d.Parse(c.json);
        ASSERT_FALSE(d.HasParseError()) << c.json;
        // The pointer leads into d, so the document has to stay alive and unchanged while the
        // readers use it.
        const rapidjson::Value* v = R::miembro(d, "v");
        EXPECT_EQ(R::numero(v, -9), c.numero) << c.json;
        EXPECT_EQ(R::textoNumerico(v, -9), c.textoNumerico) << c.json;
        EXPECT_EQ(R::numeroOTexto(v, -9), c.numeroOTexto) << c.json;
        EXPECT_EQ(R::texto(v), c.texto) << c.json;
    }
}

TEST(ReglasLectura, NumericTextSaturatesAndStopsAtTheGivenLength) {
    // Both limits must come through exactly; the longer digit strings below are clamped to them by
    // sign instead of wrapping.
    EXPECT_EQ(R::enteroDeTexto64("9223372036854775807", 19), INT64_MAX);
    EXPECT_EQ(R::enteroDeTexto64("-9223372036854775808", 20), INT64_MIN);
    EXPECT_EQ(R::enteroDeTexto64("123456789012345678901234", 24), INT64_MAX);
    EXPECT_EQ(R::enteroDeTexto64("-123456789012345678901234", 25), INT64_MIN);
    EXPECT_EQ(R::enteroDeTexto64("4102444800123", 13), 4102444800123LL);
    // The length bounds the read, not a terminator: two characters of "1234" give 12. Null text
    // gives 0 whatever length is passed.
    EXPECT_EQ(R::enteroDeTexto("1234", 2), 12);
    EXPECT_EQ(R::enteroDeTexto(nullptr, 5), 0);
    EXPECT_EQ(R::enteroDeTexto("   ", 3), 0);
}

TEST(ReglasLectura, TextKeepsEmbeddedNul) {
    rapidjson::Document d;
    d.Parse(R"({"v":"a\u0000b"})");
    // The expected text needs its explicit length of 3, because building it from the bare literal
    // would stop after "a".
    EXPECT_EQ(R::texto(R::miembro(d, "v")), std::string("a\0b", 3));
}

TEST(ReglasLectura, MembersAndListsOfNonObjectsAreAbsent) {
    rapidjson::Document d;
    // RapidJSON allows member lookup on objects only, so an array at the root has to be recognised
    // before any search.
    d.Parse(R"([1,2,3])");
    EXPECT_EQ(R::miembro(d, "v"), nullptr);
    EXPECT_EQ(R::cuentaLista(d, "v"), 0);
    EXPECT_TRUE(R::elementoLista(d, "v", 0).IsNull());
    EXPECT_EQ(R::miembro(d, nullptr), nullptr);
}

TEST(ReglasLectura, ListEntriesOutsideTheListAreNull) {
    rapidjson::Document d;
    d.Parse(R"({"l":[10,20],"s":"x","n":null})");
    EXPECT_EQ(R::cuentaLista(d, "l"), 2);
    EXPECT_EQ(R::elementoLista(d, "l", 1).GetInt(), 20);
    // Index 2 is the first one past a list of two. The extremes check that bounds are tested on
    // the signed value, before any conversion.
    for (int i : {-1, 2, INT_MAX, INT_MIN}) EXPECT_TRUE(R::elementoLista(d, "l", i).IsNull()) << i;
    EXPECT_EQ(R::cuentaLista(d, "s"), 0);
    EXPECT_EQ(R::cuentaLista(d, "n"), 0);
    EXPECT_EQ(R::cuentaLista(d, "falta"), 0);
    EXPECT_TRUE(R::elementoLista(d, "s", 0).IsNull());
}

} // namespace
