// Accounts, tokens and refusals, through the game's own records.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "core/Partidas.h"
#include "core/ReglasLectura.h"
#include "core/Usuario.h"
#include "server/BaseDatos.h"
#include "server/Cripto.h"
#include "server/Mensajes.h"
#include "server/Sesiones.h"
#include "server/Texto.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/Retenido.h"

namespace {

// The new id stays in `r`: `c.idUsuario` is not touched, so a test that goes on acting as this
// account has to copy it over first.
bool crearCuenta(ClienteDePrueba& c, const char* nombre, const char* clave, Usuario& r) {
    Usuario q;
    q.setNombre(nombre);
    q.setPass(clave);
    q.setMail("");
    q.setOs("android");
    q.setAccion("crear_usuario_sin_correo");
    return c.enviar(q, r);
}

bool entrar(ClienteDePrueba& c, const char* nombre, const char* clave, Usuario& r) {
    Usuario q;
    q.setNombre(nombre);
    q.setPass(clave);
    q.setOs("android");
    q.setAccion("login");
    return c.enviar(q, r);
}

// A password change asked with the account's current password.
bool cambiarClave(ClienteDePrueba& c, const char* nombre, const char* vieja, const char* nueva, Usuario& r) {
    Usuario q;
    q.setAccion("modificar_clave_con_clave");
    q.setIdUsuario(c.idUsuario);
    q.setNombre(nombre);
    q.setPass(vieja);
    q.agregarTexto("passNuevo", nueva);
    return c.enviar(q, r);
}

// A table that cannot be opened gives an empty text and so an empty set, not an error; callers
// have to tell that case apart themselves.
std::set<std::string> clavesDeTabla(const std::string& idioma) {
    std::ifstream f(std::string(ZV_SOURCE_DIR) + "/resources/idiomas/string_" + idioma + ".plist");
    std::stringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    std::set<std::string> claves;
    const std::regex re("<key>([^<]*)</key>");
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), re); it != std::sregex_iterator(); ++it)
        claves.insert((*it)[1]);
    return claves;
}

TEST(CuentaServidor, EveryMessageTheServerSendsIsAKeyOfBothLanguageTables) {
    const auto es = clavesDeTabla("es"), en = clavesDeTabla("en");
    // Stops at once when the table was not read, instead of reporting every message as missing
    // from it.
    ASSERT_FALSE(es.empty());
    for (const char* clave : servidor::Mensajes::todos()) {
        EXPECT_TRUE(es.count(clave)) << clave << " is not in string_es.plist";
        EXPECT_TRUE(en.count(clave)) << clave << " is not in string_en.plist";
    }
}

TEST(CuentaServidor, AnAccountLogsInWithItsPasswordOnlyAndTheDatabaseHoldsNoPasswordNorToken) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    Usuario r;
    ASSERT_TRUE(crearCuenta(a, "Marta", "s3creto", r)) << r.getMensaje();
    EXPECT_GT(r.getIdUsuario(), 0);
    const std::string token = r.getToken();
    EXPECT_GE(token.size(), 32u); // 128 bits at least, as hex

    // "marta" collides with the stored "Marta", so names are told apart without regard to case.
    // The next request fails on its two-letter name.
    Usuario otra;
    EXPECT_FALSE(crearCuenta(a, "marta", "x", otra));
    EXPECT_STREQ(otra.getMensaje(), "error_usuario_existe");
    Usuario corta;
    EXPECT_FALSE(crearCuenta(a, "ab", "x", corta));
    EXPECT_STREQ(corta.getMensaje(), "error_usuario_corto_largo");

    Usuario mal, bien;
    EXPECT_FALSE(entrar(a, "Marta", "otra", mal));
    EXPECT_STREQ(mal.getMensaje(), "error_login");
    // The spaces around the name are dropped before the look-up, and the same account answers with
    // a token unlike the one its creation gave.
    EXPECT_TRUE(entrar(a, " Marta ", "s3creto", bien)) << bien.getMensaje();
    EXPECT_EQ(bien.getIdUsuario(), r.getIdUsuario());
    EXPECT_NE(std::string(bien.getToken()), token);

    // The dispatcher is closed first, so the rows read below are what it left on disk.
    servidor.despachador.reset();
    servidor::BaseDatos db(ServidorDePrueba::configuracion(servidor.carpeta, 0).baseDatos);
    auto& s = db.sql("SELECT IFNULL(clave_hash, ''), IFNULL(clave_sal, ''), clave_vueltas FROM usuarios "
                     "WHERE nombre = 'Marta'");
    ASSERT_TRUE(s.paso());
    // A 32-byte hash written in hex takes 64 characters.
    EXPECT_EQ(s.texto(0).size(), 64u);
    EXPECT_EQ(s.texto(0).find("s3creto"), std::string::npos);
    EXPECT_FALSE(s.texto(1).empty());
    // The floor is the `vueltasClave` of the test configuration, so the count stored with the
    // account is the configured one or higher.
    EXPECT_GE(s.entero(2), 1000);
    // Looks for the token just issued as the client holds it. Neither the current nor the previous
    // token column may contain it in that form.
    auto& t = db.sql("SELECT COUNT(*) FROM sesiones WHERE token = ?1 OR anterior = ?1");
    t.enlazar(1, bien.getToken());
    ASSERT_TRUE(t.paso());
    EXPECT_EQ(t.entero(0), 0);
}

bool entrarConFb(ClienteDePrueba& c, const char* idFb, const char* nombre, Usuario& r) {
    Usuario q;
    q.setIdFb(idFb);
    q.setNombre(nombre);
    q.setMail("");
    q.setAccion("login_fb");
    return c.enviar(q, r);
}

std::string nombreDe(const Usuario& r) {
    return ReglasLectura::texto(ReglasLectura::miembro(r.getDocument(), "nombre"));
}

TEST(CuentaServidor, ASocialIdOpensItsAccountOnlyFromTheDeviceThatLinkedIt) {
    ServidorDePrueba servidor;
    // With no device id the log-in is refused even for a social id that no account has yet.
    ClienteDePrueba sinDispositivo = servidor.cliente("");
    Usuario r0;
    EXPECT_FALSE(entrarConFb(sinDispositivo, "fb-1", "Nora", r0));
    EXPECT_STREQ(r0.getMensaje(), "error_fb");

    ClienteDePrueba a = servidor.cliente("d1");
    ASSERT_TRUE(a.entrarComoInvitado());
    // Linking the social id needs a device id to bind it to.
    auto vincular = [&](const char* dispositivo, Usuario& r) {
        // The same user and session ask each time, so the device id is the one thing that differs
        // between the refused and the accepted link.
        a.deviceID = dispositivo;
        Usuario q;
        q.setIdFb("fb-2");
        q.setIdUsuario(a.idUsuario);
        q.setNombre("Nora");
        q.setMail("");
        q.setAccion("guardar_id_fb");
        return a.enviar(q, r);
    };
    Usuario r1, r2;
    EXPECT_FALSE(vincular("", r1));
    EXPECT_STREQ(r1.getMensaje(), "error_fb");
    ASSERT_TRUE(vincular("d1", r2)) << r2.getMensaje();

    struct Caso {
        const char* dispositivo;
        bool entra;
    };
    // Each client here is new and carries no token, so only the device id can decide: "d1" made
    // the link and gets in, while an empty id and "d2" get the same refusal.
    for (const Caso& caso : {Caso{"d1", true}, Caso{"", false}, Caso{"d2", false}}) {
        ClienteDePrueba otro = servidor.cliente(caso.dispositivo);
        Usuario r;
        EXPECT_EQ(entrarConFb(otro, "fb-2", "Nora", r), caso.entra) << caso.dispositivo;
        if (caso.entra)
            EXPECT_EQ(r.getIdUsuario(), a.idUsuario);
        else
            EXPECT_STREQ(r.getMensaje(), "error_fb") << caso.dispositivo;
    }
}

TEST(CuentaServidor, NamesCutToFitAreCutBetweenCharacters) {
    ServidorDePrueba servidor;
    // A social log-in keeps 13 bytes of the name; a taken name keeps 10 and
    // adds a number. Both cuts fall inside a two-byte letter here.
    const std::string largo = "aaaaaaaaaaaa\xc3\xb1"
                              "bc"; // 12 + "n tilde" + 2
    // Both literals are written in two pieces because a hex escape takes in every hex digit after
    // it: joined up, the "bc" would become part of the `\xb1` escape.
    const std::string repetido = "aaaaaaaaa\xc3\xb1"
                                 "bc"; // 9 + "n tilde" + 2
    struct Caso {
        std::string nombre;
        const char* idFb;
        std::string esperado;
    };
    // The order matters, since the third case needs the second one's name to be taken. The first
    // name has 16 bytes, and a cut at 13 would split its letter, so 12 remain. The second has
    // exactly 13 and is kept whole. The third is cut at 10, again inside the letter, so 9 bytes
    // remain and the "2" is added.
    const std::vector<Caso> casos = {
        {largo, "fb-a", "aaaaaaaaaaaa"},
        {repetido, "fb-b", repetido},
        {repetido, "fb-c", "aaaaaaaaa2"},
    };
    for (const auto& caso : casos) {
        // Every social id gets a device of its own, so the cases differ in nothing but the name
        // and what was stored before them.
        ClienteDePrueba c = servidor.cliente(std::string("dispositivo-") + caso.idFb);
        Usuario r;
        ASSERT_TRUE(entrarConFb(c, caso.idFb, caso.nombre.c_str(), r)) << r.getMensaje();
        const std::string nombre = nombreDe(r);
        EXPECT_TRUE(servidor::Texto::imprimible(nombre)) << caso.idFb;
        EXPECT_EQ(nombre, caso.esperado) << caso.idFb;
    }
}

TEST(CuentaServidor, AGuestBecomesAnAccountAndChangesItsPassword) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    ASSERT_TRUE(a.entrarComoInvitado());
    EXPECT_EQ(a.nombre.rfind("Invitado", 0), 0u);

    // The guest's present name identifies the account, and the new name and password travel as
    // extra members. No current password is sent.
    Usuario q;
    q.setAccion("modificar_nombreusuario_con_clave");
    q.setIdUsuario(a.idUsuario);
    q.setNombre(a.nombre.c_str());
    q.agregarTexto("nombreNuevo", "Lola");
    q.agregarTexto("passNuevo", "primera");
    q.agregarEntero("invitado", 1);
    Usuario r;
    ASSERT_TRUE(a.enviar(q, r)) << r.getMensaje();

    Usuario rc;
    // The account already answers to its new name here, and the password set by the previous
    // request now counts as the current one.
    ASSERT_TRUE(cambiarClave(a, "Lola", "primera", "segunda", rc)) << rc.getMensaje();

    ClienteDePrueba b = servidor.cliente("d2");
    Usuario vieja, nueva;
    // The old password is tried as well, because a change that merely added the new one would pass
    // the second check alone.
    EXPECT_FALSE(entrar(b, "Lola", "primera", vieja));
    EXPECT_TRUE(entrar(b, "Lola", "segunda", nueva)) << nueva.getMensaje();
}

TEST(CuentaServidor, RecoveryAnswersForANameWithItsMailAndRefusesOtherwise) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    Usuario q;
    q.setNombre("Pilar");
    q.setPass("clave");
    q.setMail("pilar@example.org");
    q.setOs("android");
    q.setAccion("crear_usuario_sin_correo");
    Usuario r;
    ASSERT_TRUE(a.enviar(q, r)) << r.getMensaje();
    // The second address differs from the stored one only in capitals and must still match; the
    // third is another address and must be refused.
    for (const auto& [mail, correcto] : std::vector<std::pair<const char*, bool>>{
             {"pilar@example.org", true}, {"PILAR@example.org", true}, {"otra@example.org", false}}) {
        Usuario p;
        p.setNombre("Pilar");
        p.setMail(mail);
        p.setAccion("recuperar_contrasena_con_correo");
        Usuario rp;
        EXPECT_EQ(a.enviar(p, rp), correcto) << mail;
        if (!correcto) { EXPECT_STREQ(rp.getMensaje(), "error_recuperar"); }
    }
}

// The list as asked for with `token`, which is kept for the next request.
bool listaCon(ClienteDePrueba& a, const std::string& token, Partidas& res) {
    a.token = token;
    Partidas p;
    p.agregarTexto("nombre", a.nombre.c_str());
    p.setIdUsuario(a.idUsuario);
    p.setAccion("datos_principal");
    return a.enviar(p, res);
}

TEST(CuentaServidor, ATurnRotatesTheTokenAndTheOldOneLastsUntilTheNewOneIsUsed) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    ASSERT_TRUE(a.entrarComoInvitado());
    const auto d = a.nuevaAleatoria();
    ASSERT_TRUE(d);

    // Copied before the turn, because reading the turn's reply overwrites `a.token`.
    const std::string viejo = a.token;
    Partidas rj;
    ASSERT_TRUE(a.pasarTurno(*d, rj)) << rj.getMensaje();
    const std::string nuevo = a.token; // stored from "newToken" by the record
    ASSERT_NE(nuevo, viejo);

    // The order of these four requests is what is being tested. The old token works while the new
    // one is unused, the new one is then used, and from that moment the old one is refused. The
    // last token belongs to no session and gets the same key as an expired one.
    Partidas r1, r2, r3, r4;
    EXPECT_TRUE(listaCon(a, viejo, r1)) << "a request sent before the reply arrived";
    EXPECT_TRUE(listaCon(a, nuevo, r2));
    EXPECT_FALSE(listaCon(a, viejo, r3));
    EXPECT_STREQ(r3.getMensaje(), "old_token");
    EXPECT_FALSE(listaCon(a, "0123456789abcdef0123456789abcdef", r4));
    EXPECT_STREQ(r4.getMensaje(), "old_token");
}

// The token from the reply is stored in `a.token` as the record is read, so callers pick up the
// new one there and not from `res`.
bool rotarCon(ClienteDePrueba& a, const std::string& token, Usuario& res) {
    a.token = token;
    Usuario q;
    q.setIdUsuario(a.idUsuario);
    q.setAccion("accion_token");
    return a.enviar(q, res);
}

// A session of a database made before tokens named their session: its token
// is the bare secret, stored as its hash in the indexed column.
TEST(CuentaServidor, ATokenOfTheEarlierFormIsAcceptedAndRotatedToTheCurrentForm) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    ASSERT_TRUE(a.entrarComoInvitado());
    const std::string antiguo = servidor::Cripto::tokenNuevo();
    // The dispatcher is closed while the row is rewritten and reopened afterwards, so the session
    // it sees can only come from the database.
    servidor.despachador.reset();
    {
        // Puts the guest's session into the earlier form: the hash of the bare secret goes into
        // `token`, and both `clave` columns are emptied. The inner block closes this connection
        // before the server starts again.
        servidor::BaseDatos db(ServidorDePrueba::configuracion(servidor.carpeta, 0).baseDatos);
        db.sql("UPDATE sesiones SET token = ?1, anterior = NULL, usado = 1, clave = NULL, clave_anterior = "
               "NULL "
               "WHERE usuario = ?2")
            .enlazar(1, servidor::Cripto::sha256Hex(antiguo))
            .enlazar(2, a.idUsuario)
            .ejecutar();
    }
    servidor.reiniciar();

    // The requests between here and the last refusal must keep their order: the earlier token is
    // accepted before the rotation and once more after it, then the new token is used, and only
    // then is the earlier one refused.
    Partidas r1, r2, r3, r4;
    EXPECT_TRUE(listaCon(a, antiguo, r1)) << r1.getMensaje();
    Usuario rot;
    ASSERT_TRUE(rotarCon(a, antiguo, rot)) << rot.getMensaje();
    const std::string nuevo = a.token;
    ASSERT_NE(nuevo, antiguo);
    const servidor::Sesiones::Visto visto = servidor::Sesiones::partir(nuevo);
    EXPECT_GT(visto.sesion, 0) << "the new token names its session";
    EXPECT_TRUE(listaCon(a, antiguo, r2)) << "the earlier token lasts until the new one is used";
    EXPECT_TRUE(listaCon(a, nuevo, r3)) << r3.getMensaje();
    EXPECT_FALSE(listaCon(a, antiguo, r4));
    EXPECT_STREQ(r4.getMensaje(), "old_token");

    // The session's row keeps neither token in the clear, and the earlier
    // one's hash no longer opens it.
    servidor.despachador.reset();
    servidor::BaseDatos db(ServidorDePrueba::configuracion(servidor.carpeta, 0).baseDatos);
    // Both tokens as the client holds them are looked for in all four columns. The earlier token's
    // hash is looked for in `token` and `anterior`, the columns where the earlier form kept it.
    // The count covers every session, so zero also rules out a copy in another row.
    auto& q = db.sql("SELECT COUNT(*) FROM sesiones WHERE token IN (?1, ?2, ?3) OR anterior IN (?1, ?2, ?3) "
                     "OR clave IN (?1, ?2) OR clave_anterior IN (?1, ?2)");
    q.enlazar(1, nuevo).enlazar(2, antiguo).enlazar(3, servidor::Cripto::sha256Hex(antiguo));
    ASSERT_TRUE(q.paso());
    EXPECT_EQ(q.entero(0), 0);
}

TEST(CuentaServidor, ATokenWithAnotherSessionsNumberOrAWrongSecretIsRefused) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    ClienteDePrueba b = servidor.cliente("d2");
    ASSERT_TRUE(a.entrarComoInvitado());
    ASSERT_TRUE(b.entrarComoInvitado());
    // Kept aside because `listaCon` overwrites `a.token` with each false token, and the true one
    // is needed again at the end.
    const std::string propio = a.token;
    // A token is the session's number, a dot and the secret; the false ones below are put together
    // from these parts.
    const std::size_t punto = propio.find('.');
    ASSERT_NE(punto, std::string::npos);
    const std::string numero = propio.substr(0, punto);
    const std::string secreto = propio.substr(punto + 1);
    const std::string otroNumero = b.token.substr(0, b.token.find('.'));
    std::string otroSecreto = secreto;
    // Changes one character and is sure to change it: a '0' becomes '1' and anything else becomes
    // '0'.
    otroSecreto[0] = otroSecreto[0] == '0' ? '1' : '0';
    std::string mayusculas = secreto;
    // `std::toupper` is undefined for negative values, hence the cast to unsigned char first.
    for (char& ch : mayusculas) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The cases without a note are a session number far above those in use, a secret one character
    // short, a missing number, a missing secret, the secret with no number or dot, and the secret
    // in capitals. All must give the same key, so a reply does not tell which part was wrong.
    const std::string casos[] = {
        otroNumero + "." + secreto, // another session with this one's secret
        numero + "." + otroSecreto, // this session with a forged secret
        numero + "." + b.token.substr(b.token.find('.') + 1),
        "999999." + secreto,
        numero + "." + secreto.substr(1),
        "." + secreto,
        numero + ".",
        secreto,
        numero + "." + mayusculas,
    };
    for (const std::string& falso : casos) {
        SCOPED_TRACE(falso);
        Partidas r;
        EXPECT_FALSE(listaCon(a, falso, r));
        EXPECT_STREQ(r.getMensaje(), "old_token");
    }
    // The true token still works after all those refusals, so failed attempts do not end the
    // session they name.
    Partidas bien;
    EXPECT_TRUE(listaCon(a, propio, bien)) << bien.getMensaje();
}

// A log-in sent on a thread of its own (as the HTTPS front does), its hash
// held by `retenido` until the test lets it go.
class LoginRetenido {
public:
    // `m_cliente` never reaches the server: its transport keeps the body it is given and returns
    // whatever reply is stored. The game's record can thus build the request here and read the
    // answer later, while the sending happens on another thread in between.
    LoginRetenido(ServidorDePrueba& servidor, Retenido& retenido, const char* nombre, const char* clave)
        : m_retenido(retenido), m_nombre(nombre), m_clave(clave), m_cliente(
                                                                      [this](const std::string& cuerpo) {
                                                                          m_cuerpo = cuerpo;
                                                                          return m_respuesta;
                                                                      },
                                                                      "d9") {
        Usuario ignorada;
        entrar(m_cliente, nombre, clave, ignorada); // only records the body
        // Armed before the thread starts, so the log-in cannot run past the hook while the gate is
        // still open.
        m_retenido.armar();
        // The thread uses the server by reference and writes `m_respuesta`, so the server has to
        // outlive this object and nobody may read the reply before the join.
        m_hilo = std::thread([this, &servidor] { m_respuesta = servidor.despachador->atender(m_cuerpo); });
    }
    // A failed `ASSERT_` leaves the test early, and destroying a thread that is still joinable
    // would end the whole program.
    ~LoginRetenido() { terminar(); }
    // The log-in's reply, read by the game's own record.
    bool responder(Usuario& r) {
        // Joining first makes sure the reply is complete. The log-in is then built a second time
        // only so that the transport hands that stored reply to the record `r`.
        terminar();
        return entrar(m_cliente, m_nombre, m_clave, r);
    }

private:
    void terminar() {
        // Released before the join, which would otherwise wait for a hash that is still held. A
        // second call, from the destructor after `responder`, finds no thread left to join.
        m_retenido.soltar();
        if (m_hilo.joinable()) m_hilo.join();
    }
    Retenido& m_retenido;
    // Only the pointers are kept, so the strings passed in must last as long as this object.
    const char* m_nombre;
    const char* m_clave;
    std::string m_cuerpo, m_respuesta;
    ClienteDePrueba m_cliente;
    std::thread m_hilo;
};

TEST(CuentaServidor, APlayersTurnIsAnsweredWhileALogInsPasswordIsBeingHashed) {
    // Declared before the server, and so destroyed after it, because the dispatcher's settings
    // hold this object's hook.
    Retenido retenido;
    ServidorDePrueba servidor;
    servidor.antesDeHashear = retenido.gancho();
    // The hook is copied into the settings when a dispatcher is built, so setting the field has no
    // effect until this restart.
    servidor.reiniciar();
    ClienteDePrueba a = servidor.cliente("d1");
    Usuario r;
    ASSERT_TRUE(crearCuenta(a, "Marta", "s3creto", r)) << r.getMensaje();

    ClienteDePrueba b = servidor.cliente("d2");
    ASSERT_TRUE(b.entrarComoInvitado());
    std::string mensaje;
    const auto d = b.nuevaAleatoria("listaJugadasMias", &mensaje);
    ASSERT_TRUE(d) << mensaje;

    for (const auto& [clave, correcta] :
         std::vector<std::pair<const char*, bool>>{{"mala", false}, {"s3creto", true}}) {
        LoginRetenido login(servidor, retenido, "Marta", clave);
        // Without this wait the turn below could be answered before the hash had begun, and the
        // test would pass without showing anything.
        ASSERT_TRUE(retenido.esperarDentro()) << "the log-in's password was never hashed beside the writer";
        // The hash is held: the writer still takes the other players' actions.
        Partidas rj;
        EXPECT_TRUE(b.pasarTurno(*d, rj)) << clave << ": " << rj.getMensaje();
        ClienteDePrueba otro = servidor.cliente("d3");
        EXPECT_TRUE(otro.entrarComoInvitado()) << clave;

        Usuario rl;
        // Being held must not alter the verdict: the wrong password is still refused, and the
        // right one still opens the account made above.
        EXPECT_EQ(login.responder(rl), correcta) << clave;
        if (correcta) {
            EXPECT_EQ(rl.getIdUsuario(), r.getIdUsuario());
        } else {
            EXPECT_STREQ(rl.getMensaje(), "error_login");
        }
    }
}

TEST(CuentaServidor, ALogInCheckedAgainstAPasswordChangedMeanwhileIsCheckedAgain) {
    for (const auto& [clave, correcta] :
         std::vector<std::pair<const char*, bool>>{{"vieja", false}, {"nueva", true}}) {
        // Each round needs a server of its own, since the password change of the first would leave
        // "nueva" stored for the second.
        Retenido retenido;
        ServidorDePrueba servidor;
        servidor.antesDeHashear = retenido.gancho();
        servidor.reiniciar();
        ClienteDePrueba a = servidor.cliente("d1");
        Usuario r;
        ASSERT_TRUE(crearCuenta(a, "Lola", "vieja", r)) << r.getMensaje();
        // The password change below is sent as this account, so the id and token are taken over
        // from the creation's reply.
        a.idUsuario = r.getIdUsuario();
        a.token = r.getToken();

        // The log-in has read the stored password and waits to hash against it.
        LoginRetenido login(servidor, retenido, "Lola", clave);
        ASSERT_TRUE(retenido.esperarDentro()) << clave;
        Usuario rc;
        // The change completes while the log-in is held, so the stored password that the log-in
        // read is out of date by the time it hashes.
        ASSERT_TRUE(cambiarClave(a, "Lola", "vieja", "nueva", rc)) << rc.getMensaje();

        Usuario rl;
        // Judged by the password read first, both rounds would come out wrong: "vieja" would match
        // it and get in, and "nueva" would be refused. Only a second check against the changed
        // password gives the expected results.
        EXPECT_EQ(login.responder(rl), correcta) << clave;
        if (!correcta) { EXPECT_STREQ(rl.getMensaje(), "error_login"); }
    }
}

TEST(CuentaServidor, BadBodiesAndMembersAreRefusedWithAKey) {
    ServidorDePrueba servidor;
    ClienteDePrueba a = servidor.cliente("d1");
    ASSERT_TRUE(a.entrarComoInvitado());
    // The bodies are written by hand because the records would not produce most of these shapes. A
    // real token and id are put in, so that such a case fails for its own fault and not for want
    // of a session.
    const std::string t = a.token;
    const std::string id = std::to_string(a.idUsuario);
    struct Caso {
        std::string cuerpo;
        const char* mensaje;
    };
    // Form is judged before meaning. An `idUsuario` sent as text is a bad request even though its
    // digits are right, while a numeric one that is not the token's owner gives "old_token". For
    // `idPartida` it is the other way round: the number 5 is a bad request, and the text "424242"
    // is well formed but names no game.
    const std::vector<Caso> casos = {
        {"", "error_peticion"},
        {"not json", "error_peticion"},
        {"[1,2]", "error_peticion"},
        {"{\"accion\":7}", "error_peticion"},
        {"{\"nombre\":\"x\"}", "error_peticion"},
        {"{\"accion\":\"borrar_todo\",\"token\":\"" + t + "\"}", "error_peticion"},
        {"{\"accion\":\"datos_principal\"}", "old_token"},
        {"{\"accion\":\"datos_principal\",\"token\":\"" + t + "\",\"idUsuario\":\"" + id + "\"}",
         "error_peticion"},
        {"{\"accion\":\"datos_principal\",\"token\":\"" + t + "\",\"idUsuario\":99999}", "old_token"},
        {"{\"accion\":\"info_partida\",\"token\":\"" + t + "\",\"idPartida\":5}", "error_peticion"},
        {"{\"accion\":\"info_partida\",\"token\":\"" + t + "\",\"idPartida\":\"1 OR 1=1\"}",
         "error_peticion"},
        {"{\"accion\":\"info_partida\",\"token\":\"" + t + "\",\"idPartida\":\"424242\"}",
         "error_info_partida"},
        {"{\"accion\":\"toma_jugada\",\"token\":\"" + t +
             "\",\"idPartida\":\"1\",\"ronda\":1,\"listaTiradas\":\"x\"}",
         "error_info_partida"},
        {"{\"accion\":\"login\",\"nombre\":\"x' OR '1'='1\",\"pass\":\"x' OR '1'='1\"}", "error_login"},
        {"{\"accion\":\"buscar_posibles_amigos\",\"token\":\"" + t + "\",\"nombre\":\"%%%\"}",
         "error_buscar_usuario"},
    };
    for (const auto& caso : casos) {
        Partidas r;
        // Goes straight to the dispatcher, past `enviar`, so the hooks in force while the reply is
        // read are those `a` installed when it entered as a guest.
        r.deserialize(servidor.despachador->atender(caso.cuerpo).c_str());
        EXPECT_FALSE(r.getCorrecto()) << caso.cuerpo;
        EXPECT_STREQ(r.getMensaje(), caso.mensaje) << caso.cuerpo;
    }
}

} // namespace
