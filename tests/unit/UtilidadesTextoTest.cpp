/*
 * Checks the text side of Utilidades: language tables and their formatting, elapsed-time wording,
 * number grouping, e-mail and character checks, trimming and splitting. The language tests need a
 * Harness, because the table is picked by the device language and read through its files; the rest
 * are calls on plain values. A table stays loaded once found, so a test sets its language and
 * files before the first successful lookup, or takes a new Harness to start over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Utilidades.h"
#include "eng/device/RecordingDevice.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"

namespace {

using Piezas = std::vector<std::string>;

// A fresh engine whose language tables can be the shipped ones or a table the
// test writes into a folder searched before the resources.
class TextosTest : public ::testing::Test {
protected:
    // Has to run before the first lookup of a test, since a table already loaded is not read
    // again. Keys and texts go into the XML unescaped, so a text with '<' or '&' would spoil the
    // file. A failed ASSERT_TRUE leaves this helper, not the calling test.
    void escribirTabla(const std::string& lengua,
                       const std::vector<std::pair<std::string, std::string>>& textos) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [clave, texto] : textos)
            xml += "<key>" + clave + "</key><string>" + texto + "</string>\n";
        xml += "</dict>\n</plist>\n";
        const std::string carpeta = h.writablePath() + "tablas/";
        std::filesystem::create_directories(carpeta + "idiomas");
        ASSERT_TRUE(h.files().writeText(carpeta + "idiomas/string_" + lengua + ".plist", xml));
        h.files().addSearchPath(carpeta, true);
    }

    eng::testing::Harness h;
};

TEST(Textos, TheDeviceLanguageChoosesTheShippedTable) {
    struct Caso {
        const char* lengua;
        const char* dias;
        const char* pregunta;
    };
    const Caso casos[] = {{"es", "días", "¿Quieres jugar con Ana?"},
                          {"en", "days", "Do you want to play with Ana?"},
                          {"fr", "days", "Do you want to play with Ana?"}};
    for (const Caso& c : casos) {
        // A new Harness for each row starts with no table loaded, as the first lookup fixes the
        // table for that engine. French gets the English texts.
        eng::testing::Harness h;
        h.device().setLanguageCode(c.lengua);
        EXPECT_EQ(Utilidades::obtenerCadenaIdioma("dias"), c.dias) << c.lengua;
        EXPECT_EQ(Utilidades::obtenerCadenaIdioma("desea_jugar_con", "Ana"), c.pregunta) << c.lengua;
    }
}

// A missing or empty text yields its key, which keeps the gap visible to whoever reads the result.
// The key never goes through formatting, so the %s in "no_%s_existe" survives even when an
// argument is given.
TEST_F(TextosTest, MissingKeysAndEmptyTextsGiveTheKeyUnformatted) {
    escribirTabla("es", {{"vacio", ""}, {"saludo", "Hola %s"}});
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("no_existe"), "no_existe");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("no_%s_existe", "Ana"), "no_%s_existe");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("no_existe", "Ana", "Luis"), "no_existe");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("vacio"), "vacio");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("vacio", "Ana"), "vacio");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("vacio", "Ana", "Luis"), "vacio");
    // Without arguments the text is not a format.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("saludo"), "Hola %s");
}

// In these rows %s, with or without a width or precision, and %% are carried out. Specifiers such
// as %d, %ls, %n and %*s are copied as they stand, use up no argument and leave a "no encaja" line
// in the log. Thus "%d puntos para %s" with Ana gives "%d puntos para Ana". A %s with no argument
// left is copied and logged too, while a surplus argument is dropped without a log line.
TEST_F(TextosTest, FormatsTakeTextArgumentsAndNeverReadMissingOnes) {
    escribirTabla("es", {{"saludo", "Hola %s"},
                         {"dos", "%s y %s"},
                         {"entero", "%d puntos para %s"},
                         {"largo", "%ls"},
                         {"escribe", "%n%s"},
                         {"porcentaje", "100%% de %s"},
                         {"suelto", "al 50% con %s"},
                         {"final", "fin %"},
                         {"ancho", "[%-4s|%4s]"},
                         {"precision", "[%.2s]"},
                         {"estrella", "%*s"},
                         {"enorme", "%99999999999s"}});
    struct Caso {
        const char* clave;
        const char* a;
        const char* b; // nullptr: the one-argument form
        const char* esperado;
        bool avisa;
    };
    // In "al 50% con %s" the "% c" reads, in printf terms, as a space flag plus the conversion c,
    // so it is copied and logged, unlike the written-out %%. The width row pads ab on the right
    // and cd on the left to four characters each, and the precision .2 cuts efgh to ef.
    const Caso casos[] = {
        {"saludo", "Ana", nullptr, "Hola Ana", false},
        {"saludo", "%s%s%n", nullptr, "Hola %s%s%n", false}, // arguments are never formats
        {"saludo", "Ana", "Luis", "Hola Ana", false},
        {"dos", "Ana", "Luis", "Ana y Luis", false},
        {"dos", "Ana", nullptr, "Ana y %s", true},
        {"entero", "Ana", nullptr, "%d puntos para Ana", true},
        {"largo", "Ana", nullptr, "%ls", true},
        {"escribe", "Ana", nullptr, "%nAna", true},
        {"porcentaje", "Ana", nullptr, "100% de Ana", false},
        {"suelto", "Ana", nullptr, "al 50% con Ana", true},
        {"final", "Ana", nullptr, "fin %", true},
        {"ancho", "ab", "cd", "[ab  |  cd]", false},
        {"precision", "efgh", nullptr, "[ef]", false},
        {"estrella", "Ana", nullptr, "%*s", true},
    };
    for (const Caso& c : casos) {
        // Each row looks for its own warning, so the messages of earlier rows have to go first.
        h.logs().clear();
        const std::string got = c.b ? Utilidades::obtenerCadenaIdioma(c.clave, c.a, c.b)
                                    : Utilidades::obtenerCadenaIdioma(c.clave, c.a);
        EXPECT_EQ(got, c.esperado) << c.clave;
        EXPECT_EQ(h.logs().contains("no encaja"), c.avisa) << c.clave;
    }
    // A width from a damaged text is capped instead of filling memory.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("enorme", "x").size(), 1000u);
}

TEST_F(TextosTest, TheTableLoadsOnceAndAMissingOneIsTriedAgain) {
    const std::string raiz = h.writablePath() + "recursos/";
    // With the search paths cleared and the root set to a folder not yet made, no table can be
    // found. The lookup answers with the key and the dictionary stays empty, which does not count
    // as loaded.
    h.files().setSearchPaths({});
    h.files().setResourceRoot(raiz);
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("dias"), "dias");
    EXPECT_TRUE(Utilidades::diccionario().empty());

    const std::string tabla = raiz + "idiomas/string_es.plist";
    std::filesystem::create_directories(raiz + "idiomas");
    ASSERT_TRUE(h.files().writeText(tabla, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                           "<key>dias</key><string>jornadas</string></dict></plist>"));
    // The same lookup now succeeds without any reset, so a failed load is tried anew by a later
    // call.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("dias"), "jornadas") << "the harness device is Spanish";
    EXPECT_EQ(Utilidades::diccionario().size(), 1u);

    // Once loaded, neither a new file nor a new device language changes it.
    ASSERT_TRUE(h.files().writeText(tabla, "<plist version=\"1.0\"><dict/></plist>"));
    // File and language have both changed by now, yet "jornadas" still comes back. Switching
    // language while running therefore has no effect on a table already loaded.
    h.device().setLanguageCode("en");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("dias"), "jornadas");
}

// The text joins days with hours, or hours with minutes when there are no days, and leaves out a
// second part of zero. Minutes are dropped once there are days, so 2/0/30 is "2 días". A negative
// day count gives "Hace un momento" even with 5 hours and 5 minutes beside it. The minutes-only
// text ends in a space, which the expected value keeps.
TEST(Textos, TimeSinceText) {
    struct Caso {
        int dias, horas, minutos;
        const char* es;
        const char* en;
    };
    const Caso casos[] = {
        {0, 0, 0, "Hace un momento", "Just now"},
        {-1, 5, 5, "Hace un momento", "Just now"},
        {2, 0, 30, "2 días", "2 days"},
        {2, 3, 30, "2 días y 3 horas", "2 days and 3 hours"},
        {0, 3, 15, "3 horas y 15 minutos", "3 hours and 15 minutes"},
        {0, 3, 0, "3 horas", "3 hours"},
        {0, 0, 7, "7 minutos ", "7 minutes "},
        {0, -2, -1, "Hace un momento", "Just now"},
    };
    for (const char* lengua : {"es", "en"}) {
        eng::testing::Harness h;
        h.device().setLanguageCode(lengua);
        // Compared as std::string because == on two const char* would compare addresses.
        const bool es = std::string(lengua) == "es";
        for (const Caso& c : casos)
            EXPECT_EQ(Utilidades::ponerFecha(c.dias, c.horas, c.minutos), es ? c.es : c.en)
                << lengua << " " << c.dias << "/" << c.horas << "/" << c.minutos;
    }
}

// Dots go in after each three digits from the right, and the sign is not counted as a digit, so
// -123 stays whole instead of becoming "-.123". INT_MIN has no positive counterpart in int, and
// negating it would overflow, so the grouping must not rely on that.
TEST(FormatearNumero, ThousandsSeparators) {
    const std::pair<int, const char*> casos[] = {
        {0, "0"},
        {7, "7"},
        {123, "123"},
        {1234, "1.234"},
        {999999, "999.999"},
        {1234567, "1.234.567"},
        {1000000000, "1.000.000.000"},
        {-123, "-123"},
        {-1234, "-1.234"},
        {INT_MIN, "-2.147.483.648"},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(Utilidades::formatearNumero(n), texto) << n;
}

TEST(IsValidEmailAddress, Cases) {
    const std::pair<const char*, bool> casos[] = {
        {"a@b.c", true},           {"ana.gil@correo.es", true}, {"Z@x.yz", true},
        {"1ana@correo.es", false}, {"ana@correo.", false},      {"ana.gil@correo", false},
        {"ana@", false},           {"ana.es", false},           {"", false},
        {"@correo.es", false},     {".a@b.c", false},           {"a@b@c.d", true},
    };
    for (const auto& [texto, valido] : casos) {
        EXPECT_EQ(Utilidades::isValidEmailAddress(texto), valido) << texto;
        EXPECT_EQ(Utilidades::isValidEmailAddress(std::string(texto)), valido) << texto;
    }
    // A null pointer counts as an invalid address and must not be read or turned into a
    // std::string.
    EXPECT_FALSE(Utilidades::isValidEmailAddress(static_cast<const char*>(nullptr)));
}

// '\xD1' and '\xB2' lie outside ASCII and are negative where char is signed, a case the checks
// have to handle. The Latin-1 N with tilde is no letter here, although obtenerImagenLetra folds it
// to n.
TEST(CharacterClasses, AsciiOnly) {
    EXPECT_TRUE(Utilidades::isCharacter('a') && Utilidades::isCharacter('Z'));
    EXPECT_FALSE(Utilidades::isCharacter('1') || Utilidades::isCharacter('@') ||
                 Utilidades::isCharacter('\xD1'));
    EXPECT_TRUE(Utilidades::isNumber('0') && Utilidades::isNumber('9'));
    EXPECT_FALSE(Utilidades::isNumber('a') || Utilidades::isNumber('\xB2'));
}

// Just ' ' is removed, and a tab or newline stops the trimming: in " \thola\n " the outer spaces
// go and the rest stays. A text of spaces alone becomes empty.
TEST(Trim, OnlySpacesAtBothEnds) {
    const std::pair<std::string, std::string> casos[] = {
        {"  hola  ", "hola"},     {"hola", "hola"},           {"   ", ""}, {"", ""}, {" a b ", "a b"},
        {"\thola\t", "\thola\t"}, {" \thola\n ", "\thola\n"},
    };
    for (const auto& [entrada, salida] : casos) {
        // trim changes the text it is given, so it works on a copy of the row. The returned text
        // and the changed variable must agree.
        std::string texto = entrada;
        EXPECT_EQ(Utilidades::trim(texto), salida) << "[" << entrada << "]";
        EXPECT_EQ(texto, salida) << "changed in place";
    }
}

// conVacios decides whether empty pieces are kept, so an empty text gives one empty piece or none.
// An empty delimiter never cuts: the whole text comes back as a single piece, even an empty one
// with conVacios false. The search goes on behind each match, so "aaa" on "aa" gives "" and "a",
// without overlap.
TEST(Split, OnADelimiterOfAnyLength) {
    struct Caso {
        std::string texto, delimitador;
        bool conVacios;
        Piezas piezas;
    };
    const Caso casos[] = {
        {"", ",", true, {""}},
        {"", ",", false, {}},
        {"a,b", "", true, {"a,b"}},
        {"", "", false, {""}},
        {"a,b,,c,", ",", true, {"a", "b", "", "c", ""}},
        {"a,b,,c,", ",", false, {"a", "b", "c"}},
        {"1#_#2#_##_#3", "#_#", true, {"1", "2", "", "3"}},
        {"#_#1", "#_#", false, {"1"}},
        {"abc", "abcd", true, {"abc"}},
        {"aaa", "aa", true, {"", "a"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Utilidades::split(c.texto, c.delimitador, c.conVacios), c.piezas)
            << "[" << c.texto << "] on [" << c.delimitador << "]";
}

// Unlike Utilidades::split, this free function yields no empty piece after a trailing delimiter:
// "a," gives just "a", and "," gives one empty piece, the one before the comma. Empty pieces at
// the start and in the middle are kept.
TEST(Split, OnOneCharacterPieceByPiece) {
    const std::pair<std::string, Piezas> casos[] = {
        {"", {}},      {"a", {"a"}},      {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}}, {",a", {"", "a"}}, {",", {""}},
    };
    for (const auto& [texto, piezas] : casos) EXPECT_EQ(split(texto, ','), piezas) << "[" << texto << "]";

    // The three-argument form appends to the list it is given, leaving "antes" in place, and
    // returns that same list by reference. A caller wanting just the new pieces must pass an empty
    // list.
    Piezas lista{"antes"};
    Piezas& devuelta = split("x;y", ';', lista);
    EXPECT_EQ(&devuelta, &lista);
    EXPECT_EQ(lista, (Piezas{"antes", "x", "y"}));
}

} // namespace
