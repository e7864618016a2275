// The friends and enemies menu, their lists and the user search.
#include <gtest/gtest.h>

#include "eng/media/Sprite.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "tests/flows/DialogosMenuPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// Ids are quoted text in these replies but bare numbers in the requests that follow: ana's "5"
// comes back as "idJugador2":5. The tests rely on the order of the entries, since they reach rows
// by index.
constexpr const char* kAmigos =
    R"({"correcto":"true","mensaje":"","listaAmigosEncontrados":[{"idUsuario":"5","nombre":"ana"},{"idUsuario":"8","nombre":"luis"}]})";
constexpr const char* kEnemigos =
    R"({"correcto":"true","mensaje":"","listaEnemigosEncontrados":[{"idUsuario":"9","nombre":"malo"}]})";
constexpr const char* kEncontrados =
    R"({"correcto":"true","mensaje":"","listaUsuariosEncontrados":[{"idUsuario":"31","nombre":"pedro"},{"idUsuario":"32","nombre":"petra"}]})";

// Null when no list is shown, which is how the tests check that a search has cleared its old
// results.
eng::ui::ListView* lista(const EscenaDialogos& e) {
    return dynamic_cast<eng::ui::ListView*>(e.nodo("listaUsuarios"));
}

// Opens a list of the mode (0 friends, 1 enemies) answered with `cuerpo`.
void abrirLista(EscenaDialogos& e, int modo, const char* cuerpo) {
    // Neither dialog appears until its reply is in, so the request is answered here and the caller
    // finds the rows ready.
    if (modo == 1)
        e.pantalla->amigos().mostrarAlertaEnemigos();
    else
        e.pantalla->amigos().mostrarAlertaAmigos();
    e.h.frame();
    ASSERT_TRUE(e.responder(modo == 1 ? "listar_enemigos" : "listar_amigos", cuerpo));
}

void abrirBusqueda(EscenaDialogos& e, int modo) {
    // The search dialog is given no mode when it opens. It uses the one set here to decide whom a
    // chosen user is added as and where the back button leads, so this call comes first.
    e.pantalla->amigos().elegirModoLista(modo);
    e.pantalla->amigos().mostrarAlertaBuscarUsuariosAmigosEnemigos();
    e.h.frame();
}

void buscar(EscenaDialogos& e, const std::string& texto) {
    // Sets the whole text of the field, so a second search in the same dialog replaces the first
    // one's words and does not add to them. The search dialog must be open.
    dynamic_cast<eng::ui::EditBox*>(e.nodo("campoBuscar"))->setText(texto);
    ASSERT_TRUE(e.h.tap("btBuscar"));
}

TEST(DialogosMenuAmigos, ElMenuLlevaACadaListaAunConLaCargaPuesta) {
    const struct {
        const char* fila;
        const char* accion;
        int modo;
    } casos[] = {{"btListaAmigos", "listar_amigos", 0}, {"btListaEnemigos", "listar_enemigos", 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        EscenaDialogos e;
        // A mode that neither row uses, so the 0 or 1 found at the end can only come from the row
        // that was tapped.
        e.pantalla->amigos().elegirModoLista(7);
        e.pantalla->amigos().mostrarAlertaAmigosEnemigos();
        // Unlike the lists, this menu must answer a tap while the loading indicator is up.
        e.pantalla->mostrarCargando();
        e.h.frame();
        e.h.tapAt(e.h.centreOf(e.nodo(caso.fila)));
        // Taken away again before time passes, so that the indicator checked at the end is the one
        // the list request puts up and not this one.
        e.pantalla->ocultarCargando();
        e.h.advance(0.3);
        const auto* p = e.pendiente(caso.accion);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bodyText().rfind(std::string(R"({"idUsuario":77,"accion":")") + caso.accion + "\"", 0),
                  0u);
        EXPECT_EQ(e.pantalla->amigos().modoLista(), caso.modo);
        EXPECT_TRUE(e.pantalla->hayCargando());
    }
}

TEST(DialogosMenuAmigos, AmigosLlevanTresBotonesYEnemigosUno) {
    const struct {
        int modo;
        const char* cuerpo;
        std::vector<std::string> nombres;
        std::vector<std::string> botones;
    } casos[] = {
        {0, kAmigos, {"ana", "luis"}, {"btEliminar", "btChat", "btEstadis"}},
        {1, kEnemigos, {"malo"}, {"btEliminar"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        EscenaDialogos e;
        abrirLista(e, caso.modo, caso.cuerpo);
        ASSERT_TRUE(e.hayDialogo());
        EXPECT_NE(e.h.findByText(e.texto(caso.modo ? "lista_enemigos" : "lista_amigos")), nullptr);
        EXPECT_NE(e.h.findByText(e.texto(caso.modo ? "aniadir_enemigo" : "aniadir_amigo")), nullptr);
        ASSERT_NE(lista(e), nullptr);
        ASSERT_EQ(lista(e)->getItemCount(), static_cast<long>(caso.nombres.size()));
        // Friends and enemies share this one vector. Its order must match the rows, because names
        // and ids are compared by index.
        ASSERT_EQ(e.pantalla->amigos().amigosListados().size(), caso.nombres.size());
        for (std::size_t i = 0; i < caso.nombres.size(); ++i) {
            eng::Node* fila = lista(e)->getItem(static_cast<long>(i));
            EXPECT_EQ(textoDe(fila), caso.nombres[i]);
            EXPECT_EQ(e.pantalla->amigos().amigosListados()[i]->nombre, caso.nombres[i]);
            // Collects the sprites whose name begins with "bt", in the order they were added to
            // the row. The comparison thus also fails on an extra button, such as a chat button on
            // an enemy.
            std::vector<std::string> botones;
            for (eng::Node* hijo : fila->getChildren())
                if (dynamic_cast<eng::Sprite*>(hijo) && hijo->getName().rfind("bt", 0) == 0) {
                    botones.push_back(hijo->getName());
                    // The tag is how a button knows its user, so it must be the id of the friend
                    // in the same row.
                    EXPECT_EQ(hijo->getTag(), e.pantalla->amigos().amigosListados()[i]->idUsuario);
                }
            EXPECT_EQ(botones, caso.botones);
        }
        // The buttons run leftwards in steps of 60: 440, 380, 320.
        EXPECT_EQ(e.nodo("btEliminar")->getPosition().x, 440.f);
        if (caso.modo == 0) {
            EXPECT_EQ(e.nodo("btChat")->getPosition().x, 380.f);
            EXPECT_EQ(e.nodo("btEstadis")->getPosition().x, 320.f);
        }
    }
}

TEST(DialogosMenuAmigos, UnaListaVaciaMuestraSoloLaFilaDeAniadir) {
    EscenaDialogos e;
    abrirLista(e, 0, R"({"correcto":"true","mensaje":"","listaAmigosEncontrados":[]})");
    ASSERT_NE(lista(e), nullptr);
    // The row for adding is not an item of the list, so the count is 0 although that row is there.
    // The new-game friends dialog differs: it puts a message row into an empty list.
    EXPECT_EQ(lista(e)->getItemCount(), 0);
    EXPECT_NE(e.nodo("filaAniadir"), nullptr);
}

// The removal goes out on the tap, without a loading indicator, and the list is asked for again
// only once the dialog has closed.
TEST(DialogosMenuAmigos, QuitarEnviaLaBajaYPideLaListaOtraVez) {
    const struct {
        int modo;
        const char* cuerpo;
        const char* baja;
        const char* lista;
        int id;
    } casos[] = {{0, kAmigos, "eliminar_amigo", "listar_amigos", 5},
                 {1, kEnemigos, "eliminar_enemigo", "listar_enemigos", 9}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.baja);
        EscenaDialogos e;
        abrirLista(e, caso.modo, caso.cuerpo);
        // Several rows have a button of this name; the tap lands on the first row, hence ids 5 and
        // 9 in the table.
        ASSERT_TRUE(e.h.tap("btEliminar"));
        ASSERT_EQ(e.cuerpos(caso.baja).size(), 1u);
        EXPECT_EQ(e.cuerpos(caso.baja)[0].rfind(std::string(R"({"idUsuario":77,"idJugador2":)") +
                                                    std::to_string(caso.id) + R"(,"accion":")" + caso.baja +
                                                    "\"",
                                                0),
                  0u);
        EXPECT_FALSE(e.pantalla->hayCargando());
        // cuerpos also counts requests already answered, so 1 is the listing that opened the
        // dialog. It becomes 2 after the wait.
        EXPECT_EQ(e.cuerpos(caso.lista).size(), 1u);
        e.h.advance(0.3);
        // Sent after the removal, so the server has it when it lists.
        ASSERT_EQ(e.cuerpos(caso.lista).size(), 2u);
        // Request ids grow in the order of sending, so a greater id means the listing was sent
        // after the removal.
        EXPECT_GT(e.pendiente(caso.lista)->id, e.h.http().findByBody(caso.baja)->id);
    }
}

TEST(DialogosMenuAmigos, ChatYEstadisticasVanConElUsuarioDeLaFila) {
    EscenaDialogos e;
    abrirLista(e, 0, kAmigos);
    ASSERT_TRUE(e.tocarYEsperar("btEstadis"));
    EXPECT_EQ(e.pantalla->idUsuarioElegido(), 5);
    const auto* p = e.pendiente("obtener_estadis_totales");
    ASSERT_NE(p, nullptr);
    // The statistics are asked for the friend of the first row, 5, and not for the signed-in
    // player, who is 77 in the other requests.
    EXPECT_EQ(p->bodyText().rfind(R"({"idUsuario":5,)", 0), 0u);

    // A fresh scene is needed, because the first tap has already closed the list in the other one.
    EscenaDialogos f;
    abrirLista(f, 0, kAmigos);
    ASSERT_TRUE(f.tocarYEsperar("btChat"));
    EXPECT_TRUE(f.pantalla->chat().chatAbierto());
    EXPECT_EQ(f.pantalla->idUsuarioElegido(), 5);
    ASSERT_NE(f.pendiente("mostrar_chat_nuevo"), nullptr);
}

TEST(DialogosMenuAmigos, UnaListaFallidaSeReenviaYAlFinalAvisa) {
    EscenaDialogos e;
    e.pantalla->amigos().mostrarAlertaEnemigos();
    e.h.frame();
    // Every failure up to the 21st is resent in silence, so a new pending request must be there
    // for each round.
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(e.fallar("listar_enemigos"));
        EXPECT_TRUE(e.pantalla->hayCargando());
        EXPECT_FALSE(e.hayDialogo());
    }
    // The last answer is a refusal and not a network failure. It ends the series at 1 + 21 = 22
    // requests, shows the server's message and opens no list.
    ASSERT_TRUE(e.responder("listar_enemigos", R"({"correcto":"false","mensaje":"clave_rara"})"));
    EXPECT_EQ(e.cuerpos("listar_enemigos").size(), 22u);
    EXPECT_EQ(e.pendiente("listar_enemigos"), nullptr);
    EXPECT_FALSE(e.pantalla->hayCargando());
    EXPECT_NE(e.h.findByText("clave_rara"), nullptr);
    EXPECT_EQ(e.nodo("filaAniadir"), nullptr);
}

TEST(DialogosMenuAmigos, LaFilaDeAniadirAbreLaBusqueda) {
    EscenaDialogos e;
    abrirLista(e, 1, kEnemigos);
    ASSERT_TRUE(e.tocarYEsperar("filaAniadir"));
    EXPECT_NE(e.nodo("campoBuscar"), nullptr);
    // The mode has to survive the change of dialog, or the user found next would be added as a
    // friend and not as an enemy.
    EXPECT_EQ(e.pantalla->amigos().modoLista(), 1);
}

TEST(DialogosMenuAmigos, LosToquesDeLaListaEsperanALaCarga) {
    EscenaDialogos e;
    abrirLista(e, 0, kAmigos);
    e.pantalla->mostrarCargando();
    e.h.frame();
    // Aims at the points where the buttons lie. Both taps must be lost: no removal is sent, and
    // the dialog neither closes nor records a call.
    e.h.tapAt(e.h.centreOf(e.nodo("btEliminar")));
    e.h.tapAt(e.h.centreOf(e.nodo("btVolver")));
    e.h.advance(0.3);
    EXPECT_TRUE(e.cuerpos("eliminar_amigo").empty());
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->llamadas.empty());
}

TEST(DialogosMenuAmigos, AtrasDeLaBusquedaVuelveSegunElModo) {
    const struct {
        int modo;
        const char* accion; // empty: the new-game list of another dialog group
    } casos[] = {{0, "listar_amigos"}, {1, "listar_enemigos"}, {2, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        EscenaDialogos e;
        abrirBusqueda(e, caso.modo);
        ASSERT_TRUE(e.tocarYEsperar("btVolverBuscar"));
        // Going back may leave no dialog at all or already show another one; only a dialog that
        // still has the search field is wrong.
        EXPECT_FALSE(e.hayDialogo() && e.nodo("campoBuscar"));
        if (*caso.accion) {
            EXPECT_NE(e.pendiente(caso.accion), nullptr);
            EXPECT_TRUE(e.pantalla->llamadas.empty());
        } else {
            // In mode 2 the target belongs to the new-game dialogs, which this screen records and
            // does not open, so there is no request to look for.
            EXPECT_EQ(e.pantalla->llamadas, Llamadas{"amigosNueva"});
        }
    }
}

TEST(DialogosMenuAmigos, UnaBusquedaCortaNoEnviaNada) {
    // Spaces at both ends do not count: "  ab  " has six characters but is two long after
    // trimming, and "   " is empty. No loading indicator may appear, since no reply would come to
    // take it away.
    for (const char* texto : {"", "ab", "  ab  ", "   "}) {
        SCOPED_TRACE(texto);
        EscenaDialogos e;
        abrirBusqueda(e, 0);
        buscar(e, texto);
        EXPECT_TRUE(e.cuerpos("buscar_posibles_amigos").empty());
        EXPECT_FALSE(e.pantalla->hayCargando());
    }
}

TEST(DialogosMenuAmigos, LaBusquedaMuestraLosEncontradosYUnaNuevaQuitaLaAnterior) {
    EscenaDialogos e;
    abrirBusqueda(e, 0);
    // Two letters after trimming, so this try sends nothing and the next one, "ped", is the first
    // request counted.
    buscar(e, "  pe  ");
    EXPECT_TRUE(e.cuerpos("buscar_posibles_amigos").empty());
    buscar(e, " ped ");
    ASSERT_EQ(e.cuerpos("buscar_posibles_amigos").size(), 1u);
    EXPECT_EQ(e.cuerpos("buscar_posibles_amigos")[0].rfind(
                  R"({"nombre":"ped","idUsuario":77,"accion":"buscar_posibles_amigos")", 0),
              0u);
    EXPECT_TRUE(e.pantalla->hayCargando());
    ASSERT_TRUE(e.responder("buscar_posibles_amigos", kEncontrados));
    ASSERT_NE(lista(e), nullptr);
    ASSERT_EQ(lista(e)->getItemCount(), 2);
    EXPECT_EQ(lista(e)->getItem(0)->getTag(), 31);
    EXPECT_EQ(textoDe(lista(e)->getItem(1)), "petra");

    buscar(e, "nadie");
    // The old rows go when the search is sent. Otherwise petra could still be chosen while "nadie"
    // is being looked up.
    EXPECT_EQ(lista(e), nullptr);
    // A failed search is not handled like a failed list: it ends at once in a single row that
    // carries the message.
    ASSERT_TRUE(e.fallar("buscar_posibles_amigos"));
    ASSERT_NE(lista(e), nullptr);
    ASSERT_EQ(lista(e)->getItemCount(), 1);
    EXPECT_EQ(textoDe(lista(e)->getItem(0)), e.texto("error_buscar_usuario"));
    EXPECT_EQ(e.h.findAllByText("petra").size(), 0u);
    // No alert and no resend.
    EXPECT_EQ(e.cuerpos("buscar_posibles_amigos").size(), 2u);
    EXPECT_EQ(e.h.findByText(e.texto("atencion")), nullptr);

    buscar(e, "otra vez");
    ASSERT_TRUE(e.responder("buscar_posibles_amigos", kEncontrados));
    // The message row is itself an item of the list, so the next search has to remove it like any
    // other result.
    EXPECT_EQ(e.h.findByText(e.texto("error_buscar_usuario")), nullptr);
    EXPECT_EQ(e.h.findAllByText("petra").size(), 1u);
}

TEST(DialogosMenuAmigos, ElegirUnEncontradoLoAniadeSegunElModo) {
    const struct {
        int modo;
        const char* alta;
        const char* miembro;
        // Seconds from the tap until the dialog closes; mode 2 keeps it open longer than the other
        // two.
        double espera;
        const char* siguiente; // the list asked for next, or the recorded call
    } casos[] = {{0, "nuevo_amigo", "idNuevoAmigo", 0.2, "listar_amigos"},
                 {1, "nuevo_enemigo", "idNuevoEnemigo", 0.2, "listar_enemigos"},
                 {2, "nuevo_amigo", "idNuevoAmigo", 0.8, "amigosNueva"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        EscenaDialogos e;
        abrirBusqueda(e, caso.modo);
        buscar(e, "pedro");
        ASSERT_TRUE(e.responder("buscar_posibles_amigos", kEncontrados));
        // Row 1 is petra, so the request must carry 32. It is sent on the tap, before the wait
        // begins.
        ASSERT_TRUE(e.h.tap(lista(e)->getItem(1)));
        ASSERT_EQ(e.cuerpos(caso.alta).size(), 1u);
        EXPECT_EQ(e.cuerpos(caso.alta)[0].rfind(std::string(R"({"idUsuario":77,")") + caso.miembro +
                                                    R"(":32,"accion":")" + caso.alta + "\"",
                                                0),
                  0u);
        EXPECT_FALSE(e.pantalla->hayCargando());
        // A second tap during the wait adds nobody twice.
        ASSERT_TRUE(e.h.tap(lista(e)->getItem(0)));
        // The tap on row 0 does reach the node, yet pedro is not added: the count is still the one
        // request for petra.
        EXPECT_EQ(e.cuerpos(caso.alta).size(), 1u);

        // Checks both sides of the wait. With 0.2 the dialog is open at 0.1 and gone at 0.3; with
        // 0.8 it is open at 0.7 and gone at 0.9.
        e.h.advance(caso.espera - 0.1);
        EXPECT_TRUE(e.hayDialogo());
        e.h.advance(0.2);
        EXPECT_FALSE(e.hayDialogo());
        if (caso.modo == 2)
            EXPECT_EQ(e.pantalla->llamadas, Llamadas{caso.siguiente});
        else
            EXPECT_NE(e.pendiente(caso.siguiente), nullptr);
    }
}

TEST(DialogosMenuAmigos, LosResultadosDeUnaBusquedaCerradaNoSeMuestran) {
    EscenaDialogos e;
    abrirBusqueda(e, 0);
    buscar(e, "pedro");
    // The back button would not respond under the loading indicator, so it is taken away while the
    // search is still pending.
    e.pantalla->ocultarCargando();
    ASSERT_TRUE(e.tocarYEsperar("btVolverBuscar"));
    // The friends list opened by going back is answered first, so a list with the same node name
    // is on the screen when the late results arrive.
    ASSERT_TRUE(e.responder("listar_amigos", kAmigos));
    ASSERT_TRUE(e.responder("buscar_posibles_amigos", kEncontrados));
    EXPECT_EQ(e.h.findByText("pedro"), nullptr);
    // The two rows are ana and luis. Late results added to this list would make four, and results
    // put in its place would show pedro.
    EXPECT_EQ(lista(e)->getItemCount(), 2);
}

} // namespace
