/*
 * Follows a request from HacerPeticion through a fake transport to a reply method, and on to
 * Utilidades::recibirDatos, the gate that accepts or refuses the reply. A test sends, then answers
 * or fails the exchange by its id, then calls h.frame(); the reply method does not run before that
 * frame. The reply method stores what the gate returned or threw in a Visto, which the test
 * inspects afterwards. The stored token and the captured log are further results, so tests set or
 * clear them at a chosen point in that sequence.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BDLocal.h"
#include "core/BaseBean.h"
#include "core/Constantes.h"
#include "core/ContextoRegistros.h"
#include "core/HacerPeticion.h"
#include "core/Mascara.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/device/RecordingDevice.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/net/HttpClient.h"
#include "eng/testing/Harness.h"

namespace {

using eng::FakeHttpTransport;
using eng::HttpResponse;

// What a reply method saw, and what the gate made of it.
struct Visto {
    std::string cuerpo;
    eng::HttpClient* cliente = nullptr;
    // Exactly one of this and lanzado is filled for a reply: a return sets this one, a thrown text
    // the other.
    std::optional<bool> devuelto;
    std::optional<std::string> lanzado;
};

// Stands for a screen: its reply methods run only while it lives.
class PantallaBase : public eng::Ref {
public:
    void recibirPrimera(eng::HttpClient* c, const HttpResponse* r) { anotar(c, r); }
    std::vector<Visto> vistos;
    // Replaced on each reply, so it shows the record of the latest one only.
    eng::RefPtr<BaseBean> registro;
    // Handed to the gate when the reply arrives. With false, a refusal comes back as a returned
    // false instead of a thrown text.
    bool lanzarAlRechazar = true;

protected:
    void anotar(eng::HttpClient* c, const HttpResponse* r) {
        Visto v;
        v.cliente = c;
        v.cuerpo = r ? r->body : "<sin respuesta>";
        registro = eng::RefPtr<BaseBean>::adopt(new BaseBean());
        registro->agregarTexto("previo", "si"); // shows whether a reply replaced the content
        try {
            // If the gate throws, the assignment never happens and devuelto stays empty, which is
            // how the tests tell a throw from a returned false.
            v.devuelto = Utilidades::recibirDatos(r, registro.get(), lanzarAlRechazar);
        } catch (const char* texto) {
            v.lanzado = texto; // read while the record still lives
        }
        vistos.push_back(v);
    }
};

// Has one inherited and one own reply method. &Pantalla::recibirPrimera is a pointer to a member
// of PantallaBase, so sending with it also covers a method whose class differs from the target's.
class Pantalla : public PantallaBase {
public:
    void recibirSegunda(eng::HttpClient* c, const HttpResponse* r) {
        anotar(c, r);
        // The prefix shows which method ran. It has to come after anotar, which adds the entry
        // being changed.
        vistos.back().cuerpo = "2:" + vistos.back().cuerpo;
    }
};

class TransporteTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the harness already exists when the local store
    // is installed.
    TransporteTest() { BDLocal::instalar(); }
    ~TransporteTest() override {
        ContextoRegistros::restablecer();
        // Gives up the reference held since creation. Members are destroyed after this body, so
        // the harness is still there at this point.
        pantalla->release();
    }

    FakeHttpTransport& http() { return h.http(); }
    // Names the newest request, so it is meant to be used right after sending, and it needs at
    // least one request to have been made.
    const FakeHttpTransport::Exchange& ultima() { return http().requests().back(); }

    eng::testing::Harness h;
    Pantalla* pantalla = new Pantalla;
};

TEST_F(TransporteTest, PostsTheExactTextWithEachEndpointsOwnTimeouts) {
    struct Caso {
        const char* nombre;
        // Lambdas without captures convert to plain function pointers, so each row can call its
        // own endpoint function.
        void (*enviar)(const std::string&, Pantalla*);
        const char* url;
        const char* ruta;
        double conexion, total;
    };
    const Caso casos[] = {
        {"game server",
         [](const std::string& t, Pantalla* p) { HacerPeticion::peticion(t, p, &Pantalla::recibirSegunda); },
         Constantes::SERVER, "/peticion.php", 5.0, 20.0},
        {"notice endpoint",
         [](const std::string& t, Pantalla* p) {
             HacerPeticion::peticionQuenbrix(t, p, &Pantalla::recibirSegunda);
         },
         Constantes::SERVER_QUENBRIX, "/aviso_tuvalos.php", 20.0, 30.0},
    };
    // The non-ASCII letters check that the body is sent byte for byte, without being escaped or
    // encoded again.
    const std::string texto = R"({"nombre":"ñandú","accion":"login","version":"1"})";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.enviar(texto, pantalla);
        const auto& e = ultima();
        EXPECT_EQ(e.request.method, eng::HttpMethod::Post);
        EXPECT_EQ(e.request.url, c.url);
        // A match at position 0 means the URL starts with the scheme.
        EXPECT_EQ(e.request.url.rfind("https://", 0), 0u) << "the body carries the login token";
        // Compares only the tail of the URL, as long as the expected path.
        EXPECT_EQ(e.request.url.substr(e.request.url.size() - std::strlen(c.ruta)), c.ruta);
        EXPECT_EQ(e.bodyText(), texto);
        EXPECT_TRUE(e.request.headers.empty());
        EXPECT_TRUE(e.request.tag.empty());
        EXPECT_EQ(e.request.connectTimeoutSeconds, c.conexion);
        EXPECT_EQ(e.request.readTimeoutSeconds, c.total);
        EXPECT_EQ(e.request.caBundlePath, HacerPeticion::AUTORIDADES);
    }
}

TEST_F(TransporteTest, SecretsNeverReachTheLogButAreSent) {
    // Stored before the record is serialized, so it is in place when the request text is built.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T-secreto");
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setNombre("ana");
    usuario->setPass("hunter2");
    usuario->setAccion(Constantes::ACCION_LOGIN);
    const std::string texto = usuario->serialize();
    HacerPeticion::peticion(texto, pantalla, &Pantalla::recibirPrimera);
    // Masking applies to the log alone; the body leaves with the real password.
    EXPECT_EQ(ultima().bodyText(), texto);
    EXPECT_NE(texto.find("hunter2"), std::string::npos);

    // Both token members are present with different values, so the check below shows that
    // "newToken" is the one stored.
    http().answer(ultima().id, 200, R"({"correcto":"true","token":"T-otro","newToken":"T-rotado"})");
    h.frame();
    ASSERT_EQ(pantalla->vistos.size(), 1u);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T-rotado");

    // The expected text stops after "accion", leaving the members the base appends unpinned.
    EXPECT_TRUE(h.logs().contains(R"(enviamos al servidor {"nombre":"ana","pass":"***","accion":"login")"));
    EXPECT_TRUE(h.logs().contains(R"(JSON {"correcto":"true","token":"***","newToken":"***"})"));
    // Goes through every captured line, including those of the HTTP client, not just the two
    // matched above.
    for (const auto& line : h.logs().lines()) {
        for (const char* secreto : {"hunter2", "T-secreto", "T-otro", "T-rotado"})
            EXPECT_EQ(line.find(secreto), std::string::npos) << line;
    }
}

TEST_F(TransporteTest, EachReplyReachesItsOwnMethodOnTheMainThread) {
    HacerPeticion::peticion(R"({"n":1})", pantalla, &Pantalla::recibirPrimera);
    HacerPeticion::peticion(R"({"n":2})", pantalla, &Pantalla::recibirSegunda);
    ASSERT_EQ(http().count(), 2u);
    // Answered in reverse order of sending, so matching replies to methods by position would fail.
    // Delivery follows the order of the answers, which is why the second request's reply is seen
    // first.
    http().answer(http().findByBody(R"("n":2)")->id, 200, R"({"correcto":"true","r":2})");
    http().answer(http().findByBody(R"("n":1)")->id, 200, R"({"correcto":"true","r":1})");
    EXPECT_TRUE(pantalla->vistos.empty()) << "replies wait for the frame's queue drain";
    h.frame();
    ASSERT_EQ(pantalla->vistos.size(), 2u);
    EXPECT_EQ(pantalla->vistos[0].cuerpo, R"(2:{"correcto":"true","r":2})");
    EXPECT_EQ(pantalla->vistos[1].cuerpo, R"({"correcto":"true","r":1})");
    auto& cliente = h.engine().context().get<eng::HttpClient>();
    for (const auto& v : pantalla->vistos) {
        EXPECT_EQ(v.cliente, &cliente);
        EXPECT_EQ(v.devuelto, true);
    }
}

TEST_F(TransporteTest, AReplyForAScreenThatIsGoneIsDropped) {
    // A screen apart from the fixture's, so that it can be released while its request is still
    // open.
    auto* otra = new Pantalla;
    HacerPeticion::peticion("{}", otra, &Pantalla::recibirPrimera);
    int sinDestino = 0;
    // An empty target means there is no lifetime to follow, so this callback still runs, unlike
    // the one whose screen has gone.
    HacerPeticion::peticion("{}", {}, [&](eng::HttpClient*, const HttpResponse*) { ++sinDestino; });
    HacerPeticion::peticion("{}"); // nobody wants this reply
    // Has to fall between sending and h.frame(): the request must have had a living target, and
    // the reply must find none.
    otra->release();
    for (const auto* e : http().pending()) http().answer(e->id, 200, R"({"correcto":"true"})");
    h.frame();
    EXPECT_EQ(sinDestino, 1);
    EXPECT_TRUE(h.logs().contains("dropped"));
}

// A reply as the fake transport delivers it, through a reply method to the gate.
struct CasoPuerta {
    const char* nombre;
    long estado; // 0: transport failure with `cuerpo` as its error text
    std::string cuerpo;
    bool lanzarAlRechazar;
    // Empty when the gate is expected to throw; lanzado then holds the text.
    std::optional<bool> devuelto;
    std::optional<std::string> lanzado;
    bool reemplazado;                // the body was read into the record
    std::vector<std::string> lineas; // whole log lines, in order
};

// The expected text for "old_token" in Spanish, the language the test below sets on the device.
const std::string kCaducado = "Tu sesión ha caducado. Vuelve a entrar.";
// The explicit length keeps the leading NUL: one byte plus the 19 of the JSON text make 20.
const std::string kConNul("\0{\"correcto\":\"true\"}", 20);

TEST_F(TransporteTest, TheGateReturnsOrThrowsTheTextToShow) {
    h.device().setLanguageCode("es");
    const std::string ok = R"({"correcto":"true","x":1})";
    const std::string rechazo = R"({"correcto":"false","mensaje":"error_campos"})";
    const std::string sinMensaje = R"({"correcto":"false"})";
    const std::string roto = R"({"correcto":"true",)";
    const std::string viejo = R"({"correcto":"false","mensaje":"old_token"})";
    const std::string largo =
        R"({"correcto":"true","x":")" + std::string(Mascara::kLargoRegistro, 'a') + "\"}";
    // The opening is 24 bytes and the closing 2, so the body is kLargoRegistro + 26 bytes long.
    // The log shows the first kLargoRegistro of them and then both sizes.
    const std::string largoVisto = largo.substr(0, Mascara::kLargoRegistro) +
                                   " [cortado: " + std::to_string(Mascara::kLargoRegistro) + " de " +
                                   std::to_string(largo.size()) + " bytes]";
    // Trailing spaces are valid JSON whitespace, so the text would still parse; its size alone
    // causes the refusal.
    const std::string enorme = largo + std::string(eng::kMaxReplyBytes, ' ');
    // clang-format off
    const CasoPuerta casos[] = {
        {"accepted",           200, ok,         true,  true,  {},               true,
         {"JSON " + ok, "retorna true"}},
        {"refused",            200, rechazo,    true,  {},    "error_campos",   true,
         {"JSON " + rechazo, "false", "excepcion error_campos"}},
        {"refused, no text",   200, sinMensaje, true,  {},    "ERROR_CONEXION", true,
         {"JSON " + sinMensaje, "false", "excepcion ERROR_CONEXION"}},
        {"does not parse",     200, roto,       true,  {},    "ERROR_CONEXION", false,
         {"JSON " + roto, "false", "excepcion ERROR_CONEXION"}},
        {"expired login",      200, viejo,      true,  {},    kCaducado,        true,
         {"JSON " + viejo, "false"}},
        {"empty body",         200, "",         true,  {},    "ERROR_CONEXION", false,
         {"JSON "}},
        {"NUL first",          200, kConNul,    true,  {},    "ERROR_CONEXION", false,
         {"JSON "}},
        {"server error",       500, ok,         true,  {},    "ERROR_CONEXION", false,
         {"response failed", "error buffer: HTTP status 500"}},
        {"no connection",      0,   "Timeout",  true,  {},    "ERROR_CONEXION", false,
         {"response failed", "error buffer: Timeout"}},
        {"long, logged cut",   200, largo,      true,  true,  {},               true,
         {"JSON " + largoVisto, "retorna true"}},
        {"past the size cap",  200, enorme,     true,  {},    "ERROR_CONEXION", false,
         {"response failed", "error buffer: reply larger than 4194304 bytes"}},
        {"refused, kept",      200, rechazo,    false, false, {},               true,
         {"JSON " + rechazo, "false", "retorna false"}},
        {"expired, kept",      200, viejo,      false, false, {},               true,
         {"JSON " + viejo, "false", "retorna false"}},
    };
    // clang-format on
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied for each row so that entry 0 is this row's reply.
        pantalla->vistos.clear();
        pantalla->lanzarAlRechazar = c.lanzarAlRechazar;
        HacerPeticion::peticion(R"({"accion":"login"})", pantalla, &Pantalla::recibirPrimera);
        if (c.estado == 0)
            http().fail(ultima().id, c.cuerpo);
        else
            http().answer(ultima().id, c.estado, c.cuerpo);
        // Done after sending and answering but before delivery, so the lines compared below come
        // only from handling the reply and not from the request.
        h.logs().clear();
        h.frame();

        ASSERT_EQ(pantalla->vistos.size(), 1u);
        const Visto& v = pantalla->vistos[0];
        EXPECT_EQ(v.devuelto, c.devuelto);
        EXPECT_EQ(v.lanzado, c.lanzado);
        // "previo" was put in before the gate ran, so its absence means the body replaced the
        // record's content.
        EXPECT_EQ(!pantalla->registro->getDocument().HasMember("previo"), c.reemplazado);
        std::vector<std::string> lineas;
        // The remaining lines are compared whole and in order, so one extra, missing or reworded
        // line fails the row.
        for (const auto& l : h.logs().lines())
            if (l.rfind("http: ", 0) != 0) lineas.push_back(l); // the client's own lines
        EXPECT_EQ(lineas, c.lineas);
    }
}

TEST_F(TransporteTest, ARefusedReplyStillRotatesTheToken) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T0");
    HacerPeticion::peticion("{}", pantalla, &Pantalla::recibirPrimera);
    // The refusal makes the gate throw, yet T1 is stored, so the token has to be saved before the
    // refusal is raised.
    http().answer(ultima().id, 200, R"({"correcto":"false","mensaje":"old_token","newToken":"T1"})");
    h.frame();
    ASSERT_EQ(pantalla->vistos.size(), 1u);
    EXPECT_TRUE(pantalla->vistos[0].lanzado.has_value());
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T1");

    // Neither an empty body nor a failed exchange touches the stored token.
    HacerPeticion::peticion("{}", pantalla, &Pantalla::recibirPrimera);
    // The body is well formed and offers T2, but the 503 status keeps it from being used, so T1
    // remains.
    http().answer(ultima().id, 503, R"({"correcto":"true","newToken":"T2"})");
    h.frame();
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T1");
}

TEST_F(TransporteTest, NoReplyAtAll) {
    BaseBean registro;
    // The inner catch checks the text and rethrows; without the rethrow EXPECT_THROW would see no
    // exception.
    EXPECT_THROW(
        {
            try {
                Utilidades::recibirDatos(nullptr, &registro, true);
            } catch (const char* texto) {
                EXPECT_STREQ(texto, "ERROR_CONEXION");
                throw;
            }
        },
        const char*);
    EXPECT_TRUE(h.logs().contains("Error de conexión"));
    // With no reply there is no body to log, unlike an empty body, which still writes a "JSON "
    // line.
    EXPECT_FALSE(h.logs().contains("JSON"));
}

// Returns the thrown pointer itself, not a copy, or null if nothing was thrown, so callers can
// test how long the text lives and whether its address repeats.
const char* lanzadoPor(const HttpResponse& r, BaseBean& registro) {
    try {
        Utilidades::recibirDatos(&r, &registro, true);
    } catch (const char* texto) { return texto; }
    return nullptr;
}

TEST_F(TransporteTest, TheTranslatedExpiryTextOutlivesItsCatch) {
    const HttpResponse caducado =
        HttpResponse::fromStatus(200, R"({"correcto":"false","mensaje":"old_token"})");
    const char* espanol = nullptr;
    {
        // The inner scope destroys this record before the text is read, so the pointer cannot
        // depend on it.
        auto registro = eng::RefPtr<BaseBean>::adopt(new BaseBean());
        espanol = lanzadoPor(caducado, *registro);
    }
    ASSERT_NE(espanol, nullptr);
    std::string ingles;
    {
        // A second engine with its own language, destroyed at the end of this scope while the
        // fixture's engine goes on.
        eng::testing::Harness otro;
        otro.device().setLanguageCode("en");
        BaseBean registro;
        const char* t = lanzadoPor(caducado, registro);
        ASSERT_NE(t, nullptr);
        ingles = t;
    }
    // Both texts are still readable after their records and the other engine are gone.
    EXPECT_STREQ(espanol, "Tu sesión ha caducado. Vuelve a entrar.");
    EXPECT_EQ(ingles, "Your session has expired. Please log in again.");
    BaseBean otraVez;
    // For two char pointers EXPECT_EQ compares addresses, not characters, so equal text in a new
    // copy would fail here.
    EXPECT_EQ(lanzadoPor(caducado, otraVez), espanol) << "one copy per text, not one per reply";
}

TEST_F(TransporteTest, AFailureWhileReadingBecomesAConnectionError) {
    // Overrides the virtual read, so the gate reaches this throw through a plain BaseBean pointer.
    struct RegistroRoto : BaseBean {
        void deserialize(const char*) override { throw std::runtime_error("sin memoria"); }
    };
    RegistroRoto registro;
    const HttpResponse r = HttpResponse::fromStatus(200, R"({"correcto":"true"})");
    // lanzadoPor catches only const char*, so a runtime_error that got past the gate would escape
    // it and fail the test.
    EXPECT_STREQ(lanzadoPor(r, registro), "ERROR_CONEXION");
}

} // namespace
