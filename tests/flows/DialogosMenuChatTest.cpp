// The chat dialog: polls, comments, resends from the stored copy, and the
// nuisance report.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/input/KeyCode.h"
#include "eng/ui/Button.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "tests/flows/DialogosMenuPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;
// Requests are told apart by the action inside their JSON body, so this name both finds the polls
// and appears in the body they are expected to have.
constexpr const char* kPoll = "mostrar_chat_nuevo";
constexpr const char* kEnvio = "guardar_chat_nuevo";
// The same partner is written as a literal "12" in comentario and in the expected request bodies;
// change them together.
constexpr int kAmigo = 12;

// Builds one entry of listaComentarios with its numbers as strings. idUsuario is the author, so 77
// marks the player's own comment. The text goes in unescaped: a quote or backslash in it would
// break the JSON.
std::string comentario(const char* idChat, int idUsuario, const char* texto) {
    return std::string(R"({"idChat":")") + idChat + R"(","idUsuario":")" + std::to_string(idUsuario) +
           R"(","idAmigo":"12","texto":")" + texto + R"(","fecha":"hoy"})";
}

// Joins the entries with commas in the order given, which the chat takes as newest first. With no
// entries it yields an accepted reply with an empty list, used to settle a request without adding
// rows.
std::string respuesta(const std::vector<std::string>& comentarios) {
    std::string lista;
    for (const auto& c : comentarios) lista += (lista.empty() ? "" : ",") + c;
    return R"({"correcto":"true","mensaje":"","listaComentarios":[)" + lista + "]}";
}

// Opens the chat on top of the base scene, whose constructor has already set pantalla. The frame
// lets the first poll go out, so a test starts with one poll pending and usually answers it first.
struct EscenaChat : EscenaDialogos {
    EscenaChat() {
        pantalla->mostrarChat(kAmigo);
        h.frame();
    }
    eng::ui::ListView* lista() const { return dynamic_cast<eng::ui::ListView*>(nodo("listaChat")); }
    // Gives the rows from top to bottom. A missing list also gives an empty result, so an empty
    // vector alone does not prove that the list is there.
    std::vector<std::string> filas() const {
        std::vector<std::string> textos;
        if (auto* l = lista())
            for (eng::Node* fila : l->getItems()) textos.push_back(textoDe(fila));
        return textos;
    }
    // Types as a player would: focus the box, write, press Enter, then run a frame so that the
    // request goes out. A failed ASSERT leaves only this helper, and the calling test goes on.
    void escribir(const std::string& texto) {
        ASSERT_TRUE(h.tap("campoChat"));
        h.typeText(texto);
        h.pressKey(eng::KeyCode::Enter);
        h.frame();
    }
};

TEST(DialogosMenuChat, AbrirPideLaConversacionYSigueCadaCincoSegundos) {
    EscenaChat e;
    EXPECT_TRUE(e.pantalla->chat().chatAbierto());
    EXPECT_TRUE(e.pantalla->hayCargando());
    EXPECT_EQ(e.h.javaSide().count("quitarPublicidad"), 1u);
    ASSERT_EQ(e.cuerpos(kPoll).size(), 1u);
    // rfind with position 0 compares only the start of the body, so 0 means "begins with this".
    // Fields after the action are left unchecked.
    EXPECT_EQ(e.cuerpos(kPoll)[0].rfind(R"({"idUsuario":77,"idAmigo":12,"accion":"mostrar_chat_nuevo")", 0),
              0u);

    ASSERT_TRUE(
        e.responder(kPoll, respuesta({comentario("2", 12, "hola que tal"), comentario("1", 77, "hola")})));
    EXPECT_FALSE(e.pantalla->hayCargando());
    // Listed newest first by the server; shown oldest first.
    EXPECT_EQ(e.filas(), (std::vector<std::string>{"hola", "hola que tal"}));
    // The author decides the bubble: comment 1 comes from 77, the stored account, and comment 2
    // from partner 12.
    EXPECT_EQ(e.lista()->getItem(0)->getName(), "burbujaMia");
    EXPECT_EQ(e.lista()->getItem(1)->getName(), "burbujaOtro");

    // 4.9 s is just short of the interval and the next 0.1 s completes it. cuerpos counts requests
    // already answered too, so the total goes from 1 to 2.
    e.h.advance(4.9);
    EXPECT_EQ(e.cuerpos(kPoll).size(), 1u);
    e.h.advance(0.1);
    EXPECT_EQ(e.cuerpos(kPoll).size(), 2u);
    // A comment already shown is not added again.
    ASSERT_TRUE(
        e.responder(kPoll, respuesta({comentario("3", 12, "bien"), comentario("2", 12, "hola que tal"),
                                      comentario("1", 77, "hola")})));
    EXPECT_EQ(e.filas(), (std::vector<std::string>{"hola", "hola que tal", "bien"}));
}

TEST(DialogosMenuChat, LaBurbujaVaPorElLargoYLaListaCrece) {
    // The lengths sit on both sides of each limit: 14/15, 29/30, 54/55 and 79/80. alto is what one
    // bubble adds to the height of the list.
    const struct {
        std::size_t largo;
        const char* imagen;
        int alto;
    } casos[] = {{14, "chat_mio_1.png", 60},  {15, "chat_mio_2.png", 60},  {29, "chat_mio_2.png", 60},
                 {30, "chat_mio_3.png", 60},  {54, "chat_mio_3.png", 60},  {55, "chat_mio_4.png", 140},
                 {79, "chat_mio_4.png", 140}, {80, "chat_mio_5.png", 180}, {200, "chat_mio_5.png", 180}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.largo);
        // Each case needs a new scene, since the height grows with every bubble added after the
        // first.
        EscenaChat e;
        const std::string texto(caso.largo, 'a');
        e.pantalla->chat().ponerChatEnLista(true, texto.c_str(), "1", "");
        auto* burbuja = dynamic_cast<eng::ui::Button*>(e.lista()->getItem(0));
        ASSERT_NE(burbuja, nullptr);
        EXPECT_EQ(burbuja->getNormalImage(), caso.imagen);
        // The first bubble leaves the height at 800 and the second adds its own: with 55 letters
        // the list ends at 800 + 140 = 940.
        EXPECT_EQ(e.pantalla->chat().altoChat(), 800);
        e.pantalla->chat().ponerChatEnLista(false, texto.c_str(), "2", "");
        EXPECT_EQ(e.pantalla->chat().altoChat(), 800 + caso.alto);
        EXPECT_EQ(e.lista()->getInnerContainerSize().height, static_cast<float>(800 + caso.alto));
        // Replaces the three letters "mio" at index 5, so chat_mio_4.png becomes chat_otro_4.png:
        // both sides share the same length limits.
        EXPECT_EQ(dynamic_cast<eng::ui::Button*>(e.lista()->getItem(1))->getNormalImage(),
                  std::string(caso.imagen).replace(5, 3, "otro"));
    }
}

TEST(DialogosMenuChat, OtroJugadorConNombreLoLlevaDelante) {
    EscenaChat e;
    e.pantalla->chat().ponerChatEnLista(false, "hola", "1", "pepe");
    // A name is passed here too, but the player's own comment must ignore it.
    e.pantalla->chat().ponerChatEnLista(true, "adios", "2", "pepe");
    EXPECT_EQ(e.filas(), (std::vector<std::string>{"pepe: hola", "adios"}));
}

TEST(DialogosMenuChat, UnComentarioSeEnviaRecortadoYSuCopiaSeVaAlAceptarse) {
    EscenaChat e;
    // Settling the first poll takes its loading sign away, so the later hayCargando check speaks
    // for the send alone.
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    e.escribir("  buenas  ");
    ASSERT_EQ(e.cuerpos(kEnvio).size(), 1u);
    const std::string enviado = e.cuerpos(kEnvio)[0];
    EXPECT_EQ(
        enviado.rfind(
            R"({"idUsuario":77,"texto":"buenas","esMio":1,"idAmigo":12,"accion":"guardar_chat_nuevo")", 0),
        0u);
    // The stored copy is the whole request body, not just the text, which lets a resend be
    // identical to the first send.
    EXPECT_EQ(BDLocal::getStringForKey("CHAT_LOCAL_DATOS"), enviado);
    EXPECT_EQ(dynamic_cast<eng::ui::EditBox*>(e.nodo("campoChat"))->getText(), "");
    EXPECT_FALSE(e.pantalla->hayCargando());

    ASSERT_TRUE(e.responder(kEnvio, respuesta({comentario("5", 77, "buenas")})));
    EXPECT_EQ(e.filas(), (std::vector<std::string>{"buenas"}));
    EXPECT_EQ(BDLocal::getStringForKey("CHAT_LOCAL_DATOS"), "");

    // A later failed poll has nothing to send again: no second "buenas".
    e.h.advance(5.0);
    ASSERT_TRUE(e.fallar(kPoll));
    // The frame gives a wrong resend the chance to go out before the count is checked.
    e.h.frame();
    EXPECT_EQ(e.cuerpos(kEnvio).size(), 1u);
}

TEST(DialogosMenuChat, UnComentarioVacioNoSeEnvia) {
    EscenaChat e;
    // Two ways in: blanks typed into the box, and an empty text handed straight to guardarChat.
    e.escribir("   ");
    e.pantalla->chat().guardarChat("");
    e.h.frame();
    EXPECT_TRUE(e.cuerpos(kEnvio).empty());
}

TEST(DialogosMenuChat, SinRedElComentarioSeReenviaHastaElLimite) {
    EscenaChat e;
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    e.escribir("hola");
    const std::string enviado = e.cuerpos(kEnvio)[0];
    // The send and 21 resends fail; then the copy is given up.
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        // fallar needs a pending request, so each turn also proves that the failure before it
        // caused a resend.
        ASSERT_TRUE(e.fallar(kEnvio));
    }
    EXPECT_EQ(e.cuerpos(kEnvio).size(), 22u);
    for (const auto& c : e.cuerpos(kEnvio)) EXPECT_EQ(c, enviado);
    // The last failure must not queue a 23rd request, and the stored copy goes with it, so that a
    // later poll cannot revive it.
    EXPECT_EQ(e.pendiente(kEnvio), nullptr);
    EXPECT_EQ(BDLocal::getStringForKey("CHAT_LOCAL_DATOS"), "");
    EXPECT_FALSE(e.hayDialogo() && e.h.findByText(e.texto("atencion")));
}

TEST(DialogosMenuChat, UnaEncuestaFallidaReenviaElComentarioPendiente) {
    EscenaChat e;
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    e.escribir("hola");
    ASSERT_TRUE(e.fallar(kEnvio));
    ASSERT_TRUE(e.fallar(kEnvio));
    // The next poll starts the count again; its failure sends the copy again.
    e.h.advance(5.0);
    ASSERT_TRUE(e.fallar(kPoll));
    // The send, a resend after each of its two failures and one after the failed poll make 4. The
    // third was never answered, so two are pending here.
    EXPECT_EQ(e.cuerpos(kEnvio).size(), 4u);
    // This answers the third request, the oldest one pending; one acceptance is enough to drop the
    // copy.
    ASSERT_TRUE(e.responder(kEnvio, respuesta({})));
    EXPECT_EQ(BDLocal::getStringForKey("CHAT_LOCAL_DATOS"), "");
}

TEST(DialogosMenuChat, ElReturnDeOtraCajaNoEnviaNada) {
    EscenaChat e;
    auto* otra = eng::ui::EditBox::create({100, 40}, "campo_input.jpg");
    // The box has text, so only its not being the chat's own box can stop the send.
    otra->setText("no soy el chat");
    e.pantalla->chat().editBoxReturn(otra);
    e.h.frame();
    EXPECT_TRUE(e.cuerpos(kEnvio).empty());
}

TEST(DialogosMenuChat, SalirPorSuBotonParaLasEncuestas) {
    EscenaChat e;
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    ASSERT_TRUE(e.h.tap("btVolverChat"));
    EXPECT_FALSE(e.pantalla->chat().chatAbierto());
    EXPECT_FALSE(e.pantalla->chat().listaChatActiva());
    // The chat counts as closed at once, but the dialog takes up to 0.3 s to go and report
    // onCancel.
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    EXPECT_EQ(e.h.javaSide().count("ponerVisibleBanner"), 1u);
    // Ten seconds would hold two more polls if the schedule were still running.
    e.h.advance(10.0);
    EXPECT_EQ(e.cuerpos(kPoll).size(), 1u);
}

TEST(DialogosMenuChat, CerrarConLaTeclaAtrasTambienDejaElChat) {
    EscenaChat e;
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    e.h.pressBack();
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    EXPECT_FALSE(e.pantalla->chat().chatAbierto());
    // The back key does not pass through btVolverChat, so this path has to stop the poll schedule
    // as well.
    EXPECT_FALSE(e.pantalla->isScheduled("pedirChat"));
    e.h.advance(10.0);
    EXPECT_EQ(e.cuerpos(kPoll).size(), 1u);
}

TEST(DialogosMenuChat, UnaRespuestaTardiaNoEntraEnOtraConversacion) {
    EscenaChat e;
    ASSERT_TRUE(e.responder(kPoll, respuesta({})));
    // The next poll is on its way when the player leaves for another chat.
    e.h.advance(5.0);
    // Without a poll still in flight there would be no late answer to test.
    ASSERT_NE(e.pendiente(kPoll), nullptr);
    ASSERT_TRUE(e.h.tap("btVolverChat"));
    e.h.advance(0.3);
    // Opening the second chat sends its own poll, so two are pending. responder takes the oldest
    // first: the next answer belongs to partner 12's chat and the one after it to 99's.
    e.pantalla->mostrarChat(99);
    e.h.frame();
    // The first chat's poll answers late, with partner 12's comments.
    ASSERT_TRUE(e.responder(kPoll, respuesta({comentario("1", 12, "soy de otra charla")})));
    EXPECT_TRUE(e.filas().empty());
    // comentario writes idAmigo 12 here as well and the row must still appear, so a reply cannot
    // be matched to its chat by that field.
    ASSERT_TRUE(e.responder(kPoll, respuesta({comentario("7", 99, "esta si")})));
    EXPECT_EQ(e.filas(), (std::vector<std::string>{"esta si"}));
}

TEST(DialogosMenuChat, LaDenunciaTapaElChatYSeEnviaAlAceptar) {
    const struct {
        const char* boton;
        bool denuncia;
    } casos[] = {{"btAceptarMeMolesta", true}, {"btCancelarMeMolesta", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        EscenaChat e;
        ASSERT_TRUE(e.responder(kPoll, respuesta({})));
        ASSERT_TRUE(e.h.tap("btMeMolesta"));
        EXPECT_TRUE(e.pantalla->chat().hayPopupMeMolesta());
        EXPECT_FALSE(e.nodo("campoChat")->isVisible());
        // The chat's own buttons wait while the popup is up.
        ASSERT_TRUE(e.h.tap("btVolverChat"));
        // The tap finds its button, but the chat must still be open after the time a real exit
        // needs.
        e.h.advance(0.3);
        EXPECT_TRUE(e.pantalla->chat().chatAbierto());

        ASSERT_TRUE(e.h.tap(caso.boton));
        EXPECT_FALSE(e.pantalla->chat().hayPopupMeMolesta());
        EXPECT_EQ(e.nodo("capaMeMolesta"), nullptr);
        EXPECT_TRUE(e.nodo("campoChat")->isVisible());
        const auto denuncias = e.cuerpos("me_molesta");
        // Both buttons close the popup and bring the box back; only accepting sends the report,
        // and just once.
        ASSERT_EQ(denuncias.size(), caso.denuncia ? 1u : 0u);
        if (caso.denuncia) {
            EXPECT_EQ(denuncias[0].rfind(R"({"idUsuario":77,"idJugador2":12,"accion":"me_molesta")", 0), 0u);
        }
        // The report has no answer yet, and still it must neither show the loading sign nor close
        // the chat.
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_TRUE(e.hayDialogo());
    }
}

} // namespace
