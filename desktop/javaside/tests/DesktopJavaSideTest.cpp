/*
 * Checks the desktop Java side through a real bridge, the way the game reaches it. Every test
 * makes a temporary folder and a Session on it, sends messages with exchange and looks at the
 * answers, the log and the id file. Sessions live one at a time, because the Java side finds its
 * files through the current context. Opening a second one on the same folder stands for a restart
 * of the game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "desktop/javaside/DesktopJavaSide.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/storage/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using desktop::DesktopJavaSide;
using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// The tag and the process id keep tests and parallel runs apart. Declare it before the Session
// that uses it, so the folder is removed after the session has gone.
struct TempFolder {
    fs::path path;
    explicit TempFolder(const std::string& tag) {
        path = fs::temp_directory_path() / ("zv_javaside_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        // The error_code form does not throw on a file system error, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One desktop session: a context with files in `folder`, a bridge and the
// desktop Java side behind it.
struct Session {
    // Has to stay the first member: the references below are set up from it in declaration order,
    // and the objects they name live no longer than it does.
    eng::Context ctx;
    eng::Bridge& bridge;
    DesktopJavaSide& java;
    explicit Session(const fs::path& folder)
        : bridge(ctx.install<eng::Bridge>(std::make_unique<eng::Bridge>())),
          java(bridge.setJavaSide(std::make_unique<DesktopJavaSide>())) {
        // Installing the files after the Java side is early enough, since it asks for them only
        // when the device id is needed.
        ctx.install<eng::FileUtils>(
            std::make_unique<eng::FileUtils>(folder.string(), (folder / "writable").string()));
    }
    // Sends `message` and returns every answer, checking that none comes
    // inside the frame that sent it.
    std::vector<std::pair<std::string, Value>> exchange(const std::string& message, const Value& value,
                                                        const std::vector<std::string>& selectors) {
        std::vector<std::pair<std::string, Value>> got;
        // One handler per selector, all in the group "test"; an answer to a selector that is not
        // in the list goes unseen.
        for (const auto& s : selectors)
            bridge.addHandler("test", s, nullptr,
                              [&got, s](eng::Ref*, const Value& v) { got.emplace_back(s, v); });
        bridge.send(message, value);
        // This first drain stands for the frame that sent the message, and an answer posted for
        // later must not show up in it. The three drains further down are the frames in which it
        // may.
        ctx.mainQueue().drain();
        EXPECT_TRUE(got.empty()) << message << " was answered in the frame that sent it";
        for (int frame = 0; frame < 3; ++frame) ctx.mainQueue().drain();
        // The handlers hold a reference to the local list, so they must be gone before this
        // returns; otherwise the next exchange would write into a dead object.
        bridge.removeGroup("test");
        return got;
    }
};

// Also lists selectors that the desktop side never sends, such as "loginFBCompleto" and
// "resetearPubliCompleta", so that a wrong answer to one of them is noticed.
const std::vector<std::string> kSelectors = {
    "getUID",
    "recibirNotificacion",
    "loginFBCompleto",
    "loginFBError",
    "loginFBComprobarSesionOKCompartir",
    "getAmigosFB",
    "invitablesFB",
    "peticionMandada",
    "compartidoCorrecto",
    "tienePermisoFB",
    "resetearPubliCompleta",
    "publicidadNoCargada",
    "RefrescarSelector",
};

// One session serves all the cases, so the preferences pile up and can be checked at the end.
// getUID is left to its own test, because its answer depends on the environment and the id file.
TEST(DesktopJavaSide, AnswersEveryMessageAsAPhoneWithoutSocialNetworkOrAds) {
    TempFolder folder("table");
    Session s(folder.path);
    const Value none;
    const Value noFriends(ValueMap{{"amigos", Value(ValueVector{})}});
    struct Case {
        std::string message;
        Value value;
        std::optional<std::string> selector; // nullopt: no answer
        // Compared only when a selector is given.
        Value expected;
    };
    const std::vector<Case> cases = {
        {"trackGoogleAnalytics", Value(ValueMap{{"myId", Value("PantallaSplash")}}), std::nullopt, none},
        {"ponerPublicidad", none, std::nullopt, none},
        {"subirPublicidad", none, std::nullopt, none},
        {"bajarPublicidad", none, std::nullopt, none},
        {"quitarPublicidad", none, std::nullopt, none},
        {"ponerVisibleBanner", none, std::nullopt, none},
        {"mirarNotificacion", none, "recibirNotificacion", none},
        {"loginFB", none, "loginFBError", none},
        {"loginFBComprobarSesion", none, "loginFBComprobarSesionOKCompartir", none},
        {"logoutFB", Value(ValueMap{{"idUsuario", Value(7)}}), std::nullopt, none},
        {"grabarPrefsNotis", Value(ValueMap{{"notis", Value("1")}}), std::nullopt, none},
        {"grabarPrefsSonido", Value(ValueMap{{"sonido", Value("0")}}), std::nullopt, none},
        {"grabarPrefsVibracion", Value(ValueMap{{"vibracion", Value("1")}}), std::nullopt, none},
        {"grabarPrefsLuminoso", Value(ValueMap{{"luminoso", Value("0")}}), std::nullopt, none},
        {"grabarPrefsAgrupar", Value(ValueMap{{"agrupar", Value("1")}}), std::nullopt, none},
        {"grabarPrefsCampana", Value(ValueMap{{"campana", Value("0")}}), std::nullopt, none},
        {"seleccionarTono", none, std::nullopt, none},
        {"amigosFB", none, "getAmigosFB", noFriends},
        {"invitablesFB", none, "invitablesFB", noFriends},
        {"sendRequestDialog",
         Value(ValueMap{{"mensaje", Value("Zorvel")}, {"data", Value("5")}, {"ids", Value(ValueVector{})}}),
         "peticionMandada", none},
        {"compartirFBcaptura", Value(ValueMap{{"texto", Value("t")}}), "compartidoCorrecto", none},
        {"tienePermisoFB", none, "tienePermisoFB", Value(ValueMap{{"permiso", Value(0)}})},
        {"registrarGCM", Value(ValueMap{{"idUsuario", Value("7")}}), std::nullopt, none},
        {"quitarNotificaciones", none, std::nullopt, none},
        {"askNotificationPermission", none, std::nullopt, none},
        {"quitarNotificacionesPartida", Value(ValueMap{{"idPartida", Value("101")}}), std::nullopt, none},
        {"notificacionLocal", Value(ValueMap{{"tiempo", Value(158100)}}), std::nullopt, none},
        {"cargarPublicidadCompleta", Value(ValueMap{{"ordenPublicidad", Value("")}}), std::nullopt, none},
        {"mostrarPublicidadCompleta", Value(ValueMap{{"ordenPublicidad", Value("")}}), "publicidadNoCargada",
         none},
    };
    for (const Case& c : cases) {
        eng::LogCapture logs;
        const auto got = s.exchange(c.message, c.value, kSelectors);
        if (!c.selector) {
            EXPECT_TRUE(got.empty()) << c.message;
        } else {
            // ASSERT rather than EXPECT: with no answer, got[0] below would read past the end.
            ASSERT_EQ(got.size(), 1u) << c.message;
            EXPECT_EQ(got[0].first, *c.selector) << c.message;
            EXPECT_EQ(got[0].second, c.expected) << c.message;
        }
        // A silent message and an unknown one both go unanswered; only the log tells them apart,
        // so this proves that each name in the table is handled.
        EXPECT_FALSE(logs.contains("unknown message")) << c.message;
    }
    EXPECT_EQ(s.java.preference("notis"), "1");
    EXPECT_EQ(s.java.preference("sonido"), "0");
    EXPECT_EQ(s.java.preference("campana"), "0");
}

// Covers a preference and an analytics message whose value is no map, and a name that is in none
// of the lists.
TEST(DesktopJavaSide, MalformedAndUnknownMessagesAreLoggedAndUnanswered) {
    TempFolder folder("bad");
    Session s(folder.path);
    eng::LogCapture logs;
    // The value is the bare text "1" instead of a map holding "notis", so nothing may be stored.
    EXPECT_TRUE(s.exchange("grabarPrefsNotis", Value("1"), kSelectors).empty());
    EXPECT_TRUE(logs.contains("grabarPrefsNotis without \"notis\" ignored"));
    EXPECT_EQ(s.java.preference("notis"), "");
    EXPECT_TRUE(s.exchange("trackGoogleAnalytics", Value(3), kSelectors).empty());
    EXPECT_TRUE(s.exchange("modificar_mail", Value(), kSelectors).empty());
    EXPECT_TRUE(logs.contains("unknown message 'modificar_mail' ignored"));
}

// Sets the locale variables for one test and puts them back after.
struct ScopedLocale {
    // nullopt records a variable that was not set, which differs from one set to empty; the
    // destructor unsets the first and restores the second.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    ScopedLocale(const char* lcAll, const char* lang) {
        for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(n);
            // Copied into a string because the pointer from getenv may not survive the changes
            // made next.
            saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(n);
        }
        // All three variables are cleared by now, so the test sees only what it passes in;
        // LC_MESSAGES stays unset throughout.
        if (lcAll) ::setenv("LC_ALL", lcAll, 1);
        if (lang) ::setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        for (const auto& [n, v] : saved) {
            if (v)
                ::setenv(n, v->c_str(), 1);
            else
                ::unsetenv(n);
        }
    }
};

// Uses EXPECT and an explicit return, since gtest's ASSERT macros cannot be used in a function
// that returns a value.
std::string uidOf(Session& s) {
    const auto got = s.exchange("getUID", Value(), {"getUID"});
    EXPECT_EQ(got.size(), 1u);
    if (got.empty()) return {};
    return got[0].second.asValueMap().at("UID").asString();
}

TEST(DesktopJavaSide, GetUidGivesTheLocaleAndAPersistentDeviceId) {
    TempFolder folder("uid");
    std::string first;
    {
        // With LC_ALL unset the locale comes from LANG, and "es_ES.UTF-8" is expected without its
        // character set.
        ScopedLocale env(nullptr, "es_ES.UTF-8");
        Session s(folder.path);
        const auto got = s.exchange("getUID", Value(), {"getUID"});
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].second.asValueMap().at("locale").asString(), "es_ES");
        first = got[0].second.asValueMap().at("UID").asString();
        // Four words of eight hex digits.
        EXPECT_EQ(first.size(), 32u);
        // A second request in the same session gets the id held in memory.
        EXPECT_EQ(uidOf(s), first);
    }
    {
        // LC_ALL wins over LANG, and "C" names no language, so the answer is the fallback en_US
        // and not es_ES. The id must still be the one from the first session, now read from the
        // file.
        ScopedLocale env("C", "es_ES");
        Session s(folder.path);
        const auto got = s.exchange("getUID", Value(), {"getUID"});
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].second.asValueMap().at("locale").asString(), "en_US");
        EXPECT_EQ(got[0].second.asValueMap().at("UID").asString(), first) << "kept across sessions";
    }
    // A different folder has no id file, so it must lead to a different id.
    TempFolder elsewhere("uid2");
    Session other(elsewhere.path);
    EXPECT_NE(uidOf(other), first);
}

TEST(DesktopJavaSide, DamagedOrUnwritableIdFileStillGivesAnId) {
    TempFolder folder("damaged");
    {
        // The id is not read until the first getUID, so the file can still be damaged after the
        // session is built. The stream creates no folders, so "writable" must exist by then.
        Session s(folder.path);
        const fs::path file = folder.path / "writable" / DesktopJavaSide::kDeviceIdFile;
        {
            // The inner scope closes the stream, so the bytes are on file before the session reads
            // them.
            std::ofstream out(file, std::ios::binary);
            // Eleven bytes, the length given outright. Trimming removes the newline, but 0x01 is
            // not among the blanks it strips, so the id is refused at its first character.
            out << std::string("\x01\xff garbage\n", 11);
        }
        eng::LogCapture logs;
        const std::string id = uidOf(s);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(logs.contains("damaged"));
        std::ifstream in(file);
        std::string stored;
        in >> stored;
        EXPECT_EQ(stored, id) << "the new id replaces the damaged one";
    }
    // A folder where the file should be: nothing can be read or written there.
    TempFolder blocked("blocked");
    Session s(blocked.path);
    // A folder of that name makes the write fail whatever the user's permissions are.
    fs::create_directories(blocked.path / "writable" / DesktopJavaSide::kDeviceIdFile);
    eng::LogCapture logs;
    const std::string id = uidOf(s);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(logs.contains("cannot store the device id"));
    // Nothing reached the disk, so the second answer can only come from memory.
    EXPECT_EQ(uidOf(s), id) << "the same id for the whole session";
}

} // namespace
