/*
 * Checks the BDLocal settings through a harness of its own for each test: values go in through
 * BDLocal's typed setters and come out both through its typed readers and as the raw enciphered
 * text of the harness's store. Looking at both sides pins the stored form as well as the values,
 * so a change of cipher, key name or text form shows up here. Later tests set the harness clock to
 * walk the invitation prompt through calendar days, and connect the records to the stored login.
 * Steps inside a test build on each other's stored values, so their order matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BDLocal.h"
#include "core/BaseBean.h"
#include "core/ContextoRegistros.h"
#include "core/Utilidades.h"
#include "eng/storage/FileUtils.h"
#include "eng/storage/UserDefault.h"
#include "eng/testing/Harness.h"

namespace {

// Base of the tests below, which reach the same store by two ways: BDLocal, and the raw helpers
// here. The helpers encipher the key name themselves, since the store knows entries only under
// enciphered names.
class BDLocalTest : public ::testing::Test {
protected:
    // What the store holds under a key name, still enciphered.
    std::string guardado(const std::string& clave) {
        // The fallback is clear text, so a missing entry can be told from an entry that holds the
        // empty text.
        return h.settings().getStringForKey(Utilidades::encriptar(clave), "<ausente>");
    }
    // Puts a raw store value under a key name, as a damaged file would.
    void guardarCrudo(const std::string& clave, const std::string& valor) {
        // Only the key is enciphered. The value goes in as given, so that the readers meet text
        // the cipher did not produce.
        h.settings().setStringForKey(Utilidades::encriptar(clave), valor);
    }
    std::string ficheroAjustes() { return h.files().readText(h.settings().getFilePath()).value_or(""); }

    eng::testing::Harness h;
};

TEST_F(BDLocalTest, MissingKeysReadAsTheTypesDefault) {
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);
    EXPECT_EQ(BDLocal::getLongForKey("HORA_B"), -1L);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "");
    // Asked of the store itself, because the typed reader gives false for a missing entry and for
    // a stored false alike.
    EXPECT_FALSE(h.settings().hasKey(Utilidades::encriptar(BDLocal::BD_LOCAL_SONIDO)))
        << "reads store nothing";
}

TEST_F(BDLocalTest, ValuesRoundTripInTheirStoredTextForm) {
    struct Caso {
        const char* clave;
        std::function<void()> escribir;
        std::function<void()> comprobar;
        const char* texto; // the deciphered store value
    };
    // Each row has a key of its own, since all the rows are read again after the reload and a
    // shared key would leave only the last value. Rows l1 and l2 need a long of 64 bits.
    const Caso casos[] = {
        {"b1", [] { BDLocal::setTrueForKey("b1"); }, [] { EXPECT_TRUE(BDLocal::getBoolForKey("b1")); },
         "true"},
        {"b2", [] { BDLocal::setFalseForKey("b2"); }, [] { EXPECT_FALSE(BDLocal::getBoolForKey("b2")); },
         "false"},
        {"i1", [] { BDLocal::setIntForKey("i1", 0); }, [] { EXPECT_EQ(BDLocal::getIntForKey("i1"), 0); },
         "0"},
        {"i2", [] { BDLocal::setIntForKey("i2", INT_MIN); },
         [] { EXPECT_EQ(BDLocal::getIntForKey("i2"), INT_MIN); }, "-2147483648"},
        {"i3", [] { BDLocal::setIntForKey("i3", INT_MAX); },
         [] { EXPECT_EQ(BDLocal::getIntForKey("i3"), INT_MAX); }, "2147483647"},
        {"l1", [] { BDLocal::setLongForKey("l1", LONG_MIN); },
         [] { EXPECT_EQ(BDLocal::getLongForKey("l1"), LONG_MIN); }, "-9223372036854775808"},
        {"l2", [] { BDLocal::setLongForKey("l2", 1'800'000'000'123L); },
         [] { EXPECT_EQ(BDLocal::getLongForKey("l2"), 1'800'000'000'123L); }, "1800000000123"},
        {"s1", [] { BDLocal::setStringForKey("s1", "ñandú \"x\" <y> & 😀"); },
         [] { EXPECT_EQ(BDLocal::getStringForKey("s1"), "ñandú \"x\" <y> & 😀"); }, "ñandú \"x\" <y> & 😀"},
        {"s2", [] { BDLocal::setStringForKey("s2", std::string(3000, 'z')); },
         [] { EXPECT_EQ(BDLocal::getStringForKey("s2"), std::string(3000, 'z')); }, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        c.escribir();
        c.comprobar();
        // Key and value enciphered with the settings cipher.
        if (c.texto) { EXPECT_EQ(guardado(c.clave), Utilidades::encriptar(c.texto)); }
    }

    // The next launch (a new store on the same file) reads the same values.
    const std::string fichero = h.settings().getFilePath();
    // The checks below write nothing, so the values they find must have come from the file and not
    // from the first store's memory. The path is taken beforehand from the store being replaced.
    h.engine().context().install<eng::UserDefault>(std::make_unique<eng::UserDefault>(fichero));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        c.comprobar();
    }
    const std::string enDisco = ficheroAjustes();
    EXPECT_EQ(enDisco.find("ñandú"), std::string::npos) << "no clear text on disk";
    // The number is the text of row i3, INT_MAX.
    EXPECT_EQ(enDisco.find("2147483647"), std::string::npos);
}

// The empty text is stored as it is, without the cipher, and the entry stays: the raw read gives
// "" and not the missing mark. Writing "ana" first shows that the empty text replaces an older
// value.
TEST_F(BDLocalTest, AnEmptyTextIsAnEmptyStoreValue) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "ana");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "");
    EXPECT_EQ(guardado(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "");
}

TEST_F(BDLocalTest, StoreValueLengthFollowsTheTextLength) {
    // One data word per 4 bytes plus the length word, then Base64.
    const std::pair<const char*, std::size_t> casos[] = {{"a", 12}, {"abcd", 12}, {"abcde", 16}};
    // "a" and "abcd" both fill one data word: with the length word that is 8 bytes, or 12 Base64
    // characters. "abcde" needs two data words, so 12 bytes and 16 characters.
    for (const auto& [texto, largo] : casos) {
        BDLocal::setStringForKey("k", texto);
        EXPECT_EQ(guardado("k").size(), largo) << texto;
    }
}

TEST_F(BDLocalTest, StoredTextsConvertByTheReadersType) {
    struct Caso {
        const char* texto;
        bool comoBool;
        int comoInt;
        long comoLong;
    };
    // Numbers are read from the leading digits, after spaces and a sign, and are held at the
    // limits of the type: 99999999999 fits a long but becomes INT_MAX as an int. A text with no
    // digits gives 0, unlike a missing entry, which gives -1. As a bool, of these texts just
    // "false" and "0" are false.
    const Caso casos[] = {
        {"false", false, 0, 0},
        {"0", false, 0, 0},
        {"true", true, 0, 0},
        {"1", true, 1, 1},
        {"12abc", true, 12, 12},
        {"  -5", true, -5, -5},
        {"abc", true, 0, 0},
        {"99999999999", true, INT_MAX, 99999999999L},
        {"-99999999999999999999999", true, INT_MIN, LONG_MIN},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        BDLocal::setStringForKey("x", c.texto);
        EXPECT_EQ(BDLocal::getBoolForKey("x"), c.comoBool);
        EXPECT_EQ(BDLocal::getIntForKey("x"), c.comoInt);
        EXPECT_EQ(BDLocal::getLongForKey("x"), c.comoLong);
    }
}

TEST_F(BDLocalTest, ValuesThatDoNotDecipherReadAsDefaults) {
    // The last text starts as two data words and the length word, 12 bytes in 16 characters. Its
    // first 12 characters are still proper Base64 for 8 bytes, so it has the least size and fails
    // on the length word instead.
    const std::string damaged[] = {
        "no es base64!",
        "QUJD",                                          // 3 bytes: shorter than two words
        Utilidades::encriptar("abcdefgh").substr(0, 12), // cut short: the length word is wrong
    };
    for (const auto& valor : damaged) {
        SCOPED_TRACE(valor);
        guardarCrudo("d", valor);
        EXPECT_FALSE(BDLocal::getBoolForKey("d"));
        EXPECT_EQ(BDLocal::getIntForKey("d"), -1);
        EXPECT_EQ(BDLocal::getLongForKey("d"), -1L);
        EXPECT_EQ(BDLocal::getStringForKey("d"), "");
    }
}

// A missing entry counts as true here although getBoolForKey reads it as false, so the caller must
// have stored a false before the first call can answer true. That call also stores "true", which
// is why the next one answers false.
TEST_F(BDLocalTest, MostrarYGuardarAnswersTrueOnlyForAStoredFalse) {
    EXPECT_FALSE(BDLocal::mostrarYGuardar("m")) << "missing reads as the empty text, which counts as true";
    EXPECT_EQ(guardado("m"), "<ausente>");

    for (const char* falso : {"false", "0"}) {
        BDLocal::setStringForKey("m", falso);
        EXPECT_TRUE(BDLocal::mostrarYGuardar("m")) << falso;
        EXPECT_EQ(BDLocal::getStringForKey("m"), "true");
        EXPECT_FALSE(BDLocal::mostrarYGuardar("m"));
    }
}

TEST_F(BDLocalTest, FullScreenAdvertisementCounter) {
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), -1);
    BDLocal::actualizarPubliCompleta();
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 0) << "unset counts from -1";
    // The reset puts the counter at 1, not back at the unset -1, so the two updates that follow
    // bring it to 3.
    BDLocal::resetearPubliCompleta();
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);
    BDLocal::actualizarPubliCompleta();
    BDLocal::actualizarPubliCompleta();
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_MOSTRAR_PUBLICIDAD), 3);

    BDLocal::setIntForKey(BDLocal::BD_LOCAL_MOSTRAR_PUBLICIDAD, INT_MAX);
    BDLocal::actualizarPubliCompleta();
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), INT_MAX) << "a counter at its top stays there";
}

// Noon of a local calendar day, so that the day of the year does not depend
// on the machine's time zone.
std::time_t mediodia(int anio, int mes, int dia) {
    std::tm t{};
    t.tm_year = anio - 1900;
    t.tm_mon = mes - 1;
    t.tm_mday = dia;
    t.tm_hour = 12;
    // Lets mktime work out whether summer time applies on that day. A fixed value could shift the
    // hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The store keeps a day of the year counted from 0, with no year. The prompt is due once today
// reaches the stored day plus 2: 10 March 2027 is day 68, the first check stores 67, and day 69 is
// due. Past the end of a year the sum wraps by that year's length: 364 + 2 - 365 = 1, which is 2
// January.
TEST_F(BDLocalTest, InvitePromptIsDueFromTheSecondDayAfterItWasShown) {
    constexpr const char* kClave = "BD_LOCAL_PEDIDO_INVITAR";
    struct Paso {
        int anio, mes, dia;
        bool reciente;
    };
    struct Caso {
        const char* nombre;
        int guardadoAlEmpezar; // -1: never checked
        std::vector<Paso> pasos;
        int guardadoAlFinal;
    };
    const Caso casos[] = {
        {"first check ever stores yesterday",
         -1,
         {{2027, 3, 10, true},
          {2027, 3, 10, true},
          {2027, 3, 11, false},
          {2027, 3, 11, true},
          {2027, 3, 12, true},
          {2027, 3, 13, false}},
         31 + 28 + 12},
        {"shown on the last day of the year", 364, {{2028, 1, 1, true}, {2028, 1, 2, false}}, 1},
        {"shown on the last day of a leap year", 365, {{2029, 1, 1, true}, {2029, 1, 2, false}}, 1},
        {"first check on 1 January", -1, {{2028, 1, 1, true}, {2028, 1, 1, true}}, 364},
        {"first check on 1 January after a leap year", -1, {{2029, 1, 1, true}}, 365},
        {"shown last December, checked in February", 353, {{2028, 2, 1, false}}, 31},
        {"shown months ago this year", 10, {{2027, 7, 19, false}}, 199},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rows starting at -1 need the entry to be missing, not left over from the row before.
        h.settings().removeAll();
        if (c.guardadoAlEmpezar != -1) BDLocal::setIntForKey(kClave, c.guardadoAlEmpezar);
        // The steps share one stored day: each prompt shown moves it, and the next step is
        // measured from there.
        for (const auto& p : c.pasos) {
            h.clock().set(mediodia(p.anio, p.mes, p.dia));
            const bool reciente = BDLocal::isPedidoInvitacion();
            EXPECT_EQ(reciente, p.reciente) << p.anio << "-" << p.mes << "-" << p.dia;
            if (!reciente) BDLocal::guardarPedirInvitacion(); // as the main screen does after showing it
        }
        EXPECT_EQ(BDLocal::getIntForKey(kClave), c.guardadoAlFinal);
    }

    h.clock().set(mediodia(2027, 6, 1));
    BDLocal::setIntForKey(kClave, 1000); // damaged
    EXPECT_FALSE(BDLocal::isPedidoInvitacion()) << "a damaged day lets the prompt show and be stored again";
    // 1 June is day 151 counted from 0 (31 + 28 + 31 + 30 + 31), and 1002 is the damaged 1000 plus
    // the two days.
    EXPECT_TRUE(h.logs().contains("isPedidoInvitacion  151 1002"));
}

TEST_F(BDLocalTest, FirstRunValuesAndLogoutReset) {
    BDLocal::guardarValoresIniciales();
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES));
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);
    for (const char* clave :
         {BDLocal::BD_LOCAL_SONIDO, BDLocal::BD_LOCAL_RECIBIR_NOTIS, BDLocal::BD_LOCAL_NOTIS_SONIDO,
          BDLocal::BD_LOCAL_NOTIS_AGRUPAR, BDLocal::BD_LOCAL_NOTIS_CAMPANA, BDLocal::BD_LOCAL_NOTIS_LUMINOSO,
          BDLocal::BD_LOCAL_NOTIS_VIBRACION})
        EXPECT_TRUE(BDLocal::getBoolForKey(clave)) << clave;
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT)) << "not a first-run value";
    EXPECT_EQ(BDLocal::getIntForKey("ACTUALIZAR_APP"), 0);
    EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), 50);

    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "tok");
    BDLocal::setStringForKey("HAY_PETICION", "{}");
    BDLocal::borrarAlCerrarSesion();
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES));
    // Read raw, because getBoolForKey would give false for a removed entry and for a stored false
    // alike.
    EXPECT_EQ(guardado(BDLocal::BD_LOCAL_SONIDO), "<ausente>");
    EXPECT_EQ(guardado(BDLocal::BD_LOCAL_TOKEN), "<ausente>");
    EXPECT_EQ(guardado("HAY_PETICION"), "<ausente>");
    EXPECT_EQ(guardado("PUNTUAR_APP"), "<ausente>");
    EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), -1);
    // Only the two entries of the reset are left, on disk too.
    auto releido = std::make_unique<eng::UserDefault>(h.settings().getFilePath());
    // The user id read as -1 above, which a missing entry gives too. This shows that the reset
    // really stores it.
    EXPECT_TRUE(releido->hasKey(Utilidades::encriptar(BDLocal::BD_LOCAL_ID_USUARIO)));
    EXPECT_FALSE(releido->hasKey(Utilidades::encriptar(BDLocal::BD_LOCAL_TOKEN)));
}

TEST_F(BDLocalTest, RecordsCarryAndRotateTheStoredLogin) {
    // Connects the records to this store. The request then takes its device id and token from here
    // without the test setting them on it.
    BDLocal::instalar();
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, "dispositivo-9");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T-viejo");
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 314);

    BaseBean peticion;
    peticion.setAccion("login");
    EXPECT_EQ(peticion.serialize(),
              R"({"accion":"login","version":"1","deviceID":"dispositivo-9","token":"T-viejo"})");

    BaseBean respuesta;
    // The new token is stored even though the reply says "correcto" is false. The reply carries no
    // user id, so the 314 comes from the store.
    respuesta.deserialize(R"({"correcto":"false","newToken":"T-nuevo"})");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T-nuevo");
    EXPECT_EQ(respuesta.getIdUsuario(), 314);
    // Undoes instalar, so that records in later tests of the same run do not keep using these
    // settings. The checks above are EXPECTs, which do not leave the test on failure, so this line
    // is still reached.
    ContextoRegistros::restablecer();
}

} // namespace
