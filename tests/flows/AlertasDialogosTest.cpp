// The alerts and prompts every screen shows, driven through the harness.
#include <gtest/gtest.h>

#include <functional>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/EditBox.h"
#include "tests/flows/BasePantallaPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// The first sprite of the running scene showing that image, or null.
eng::Sprite* imagen(const EscenaBase& e, const std::string& nombre) {
    // A std::function, since the lambda has to call itself. It looks at a node before its children
    // and goes down each child in turn, so the first match in that order wins.
    std::function<eng::Sprite*(eng::Node*)> buscar = [&](eng::Node* n) -> eng::Sprite* {
        if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->getImageName() == nombre) return s;
        for (eng::Node* hijo : n->getChildren())
            if (eng::Sprite* s = buscar(hijo)) return s;
        return nullptr;
    };
    return buscar(e.h.scene());
}

// The position of the node with that text. A missing text gives (-1, -1), which fails the
// comparison with a readable value instead of dereferencing null.
eng::Vec2 posicionDe(const EscenaBase& e, const std::string& texto) {
    eng::Node* n = e.h.findByText(texto);
    return n ? n->getPosition() : eng::Vec2(-1, -1);
}

// The labels sent to the Java side for analytics, in sending order; comparing the whole list also
// catches a label sent twice.
std::vector<std::string> analiticas(EscenaBase& e) {
    std::vector<std::string> etiquetas;
    for (const auto& m : e.h.javaSide().messages())
        if (m.name == "trackGoogleAnalytics") etiquetas.push_back(m.value.asValueMap().at("myId").asString());
    return etiquetas;
}

// Without a picture both texts go up by 200: the title from 450 to 650, the message from 240 to
// 440. ERROR_CONEXION brings its own picture even when the caller names none, so its texts stay
// low.
TEST(AlertasDialogos, LaAlertaSubeSusTextosCuandoNoHayImagen) {
    const struct {
        const char* caso;
        const char* mensaje;
        const char* imagen;
        const char* fotoEsperada; // empty: none
        float desplazamiento;
    } casos[] = {
        {"sin imagen", "un texto que no es clave", "", "", 200},
        {"con imagen", "un texto que no es clave", "alerta_nueva_partida.png", "alerta_nueva_partida.png", 0},
        {"sin conexion", "ERROR_CONEXION", "", "alerta_sin_conexion.png", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EscenaBase e;
        e.pantalla->mostrarAlerta(caso.mensaje, caso.imagen, "");
        e.h.frame();
        const std::string mensaje = e.texto(caso.mensaje);
        EXPECT_EQ(posicionDe(e, e.texto("atencion")), eng::Vec2(240, 450 + caso.desplazamiento));
        EXPECT_EQ(posicionDe(e, mensaje), eng::Vec2(240, 240 + caso.desplazamiento));
        if (*caso.fotoEsperada) {
            eng::Sprite* foto = imagen(e, caso.fotoEsperada);
            ASSERT_NE(foto, nullptr);
            EXPECT_EQ(foto->getPosition(), eng::Vec2(240, 620));
        } else {
            EXPECT_EQ(imagen(e, "alerta_sin_conexion.png"), nullptr);
        }
        // The button and its label stay put in all three cases; only the texts above them move.
        EXPECT_EQ(e.h.findByText(e.texto("aceptar"))->getPosition(), eng::Vec2(240, 210));
        EXPECT_EQ(e.nodo("btVolver")->getPosition(), eng::Vec2(240, 200));
    }
    EscenaBase e;
    // A title of the caller's own replaces "atencion".
    e.pantalla->mostrarAlerta("mensaje", "", "un titulo propio");
    e.h.frame();
    EXPECT_NE(e.h.findByText("un titulo propio"), nullptr);
    EXPECT_EQ(e.h.findByText(e.texto("atencion")), nullptr);
}

// A missing picture must cost only the picture: the dialog still opens, its buttons answer and the
// screen gets its callbacks.
TEST(AlertasDialogos, UnaImagenQueNoExisteNoImpideLaAlerta) {
    EscenaBase e;
    e.pantalla->mostrarAlerta("mensaje", "no_hay_tal_imagen.png", "");
    e.pantalla->avisos().mostrarAlertaComodin("mensaje", "tampoco_esta.png");
    e.h.frame();
    ASSERT_TRUE(e.hayDialogo());
    ASSERT_TRUE(e.h.tap("btVolver"));
    // The callback comes a moment after the tap, so time has to pass before the calls are checked.
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});

    e.pantalla->mostrarAlertaConfirmacion("pregunta", "no_hay_tal_imagen.png", "");
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    // The list of calls grows over the whole test, so the earlier onCancel is still in front.
    EXPECT_EQ(e.pantalla->llamadas, (Llamadas{"onCancel", "onConfirmar"}));
}

TEST(AlertasDialogos, ElComodinIgnoraToquesMientrasCarga) {
    EscenaBase e;
    e.pantalla->avisos().mostrarAlertaComodin("ganaste un comodin", "alerta_nueva_partida.png");
    e.h.frame();
    EXPECT_NE(imagen(e, "comodin_letras.png"), nullptr);
    EXPECT_NE(imagen(e, "comodin_cuadro.png"), nullptr);
    EXPECT_EQ(e.h.findByText(e.texto("atencion")), nullptr);

    e.pantalla->mostrarCargando();
    e.h.frame();
    // Tapped by coordinates and with no check on the tap itself: what counts is that no callback
    // follows while the loading indicator is up.
    e.h.tapAt(e.h.centreOf(e.nodo("btAceptarComodin")));
    e.h.advance(0.3);
    EXPECT_TRUE(e.pantalla->llamadas.empty());

    e.pantalla->ocultarCargando();
    ASSERT_TRUE(e.h.tap("btAceptarComodin"));
    // The button can still be tapped while the dialog waits to close, but the second tap must not
    // add a second onAceptarComodin.
    ASSERT_TRUE(e.h.tap("btAceptarComodin"));
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onAceptarComodin"});
    EXPECT_FALSE(e.hayDialogo());
}

// Yes and no both store -1, while later stores 30. Only yes opens the store, yet all three end in
// the same onCancel.
TEST(AlertasDialogos, PuntuarGuardaElContadorSegunElBoton) {
    const struct {
        const char* boton;
        int contador;
        const char* analitica;
        bool abreTienda;
    } casos[] = {{"btPuntuar", -1, "PUNTUAR APP SI", true},
                 {"btNoQuiero", -1, "PUNTUAR APP NO", false},
                 {"btMasTarde", 30, "PUNTUAR APP MAS TARDE", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        EscenaBase e;
        // 50 is none of the expected results, so a match below shows that the button wrote the
        // value.
        BDLocal::setIntForKey("PUNTUAR_APP", 50);
        e.pantalla->avisos().mostrarAlertaPuntuar();
        e.h.frame();
        EXPECT_EQ(e.nodo("btMasTarde")->getPosition(), eng::Vec2(240, 270));
        ASSERT_TRUE(e.h.tap(caso.boton));
        // The flag drops at once, yet the tap is the prompt's, not the screen's.
        EXPECT_FALSE(e.pantalla->hayPopup());
        EXPECT_EQ(e.pantalla->toquesPantalla, 0);
        // A second tap during the wait does nothing more.
        ASSERT_TRUE(e.h.tap(caso.boton));
        // Read before the wait is let run, so the counter must be written on the tap and not when
        // the dialog closes.
        EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), caso.contador);
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
        EXPECT_FALSE(e.hayDialogo());
        // A single label, although the button was tapped twice.
        EXPECT_EQ(analiticas(e), std::vector<std::string>{caso.analitica});
        const auto abiertas = e.h.device().urlRequests();
        ASSERT_EQ(abiertas.size(), caso.abreTienda ? 1u : 0u);
        if (caso.abreTienda) { EXPECT_EQ(abiertas[0].url, Constantes::URL_MARKET_ANDROID); }
    }
}

// The offer appears only when the stored version is lower than the offered one: 4 against 5 shows
// it, 5 or 6 against 5 does not. With nothing stored even version 0 is offered, so an absent value
// has to count as lower than 0.
TEST(AlertasDialogos, LaActualizacionSeOfreceUnaVezPorVersion) {
    const struct {
        const char* caso;
        int guardada; // -2: nothing stored
        int ofrecida;
        bool muestra;
    } casos[] = {{"misma version", 5, 5, false},
                 {"version nueva", 4, 5, true},
                 {"version vieja", 6, 5, false},
                 {"nada guardado", -2, 0, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The last case relies on each new scene starting with empty storage: the 6 left by the
        // case before would hide an offer of 0.
        EscenaBase e;
        if (caso.guardada != -2) BDLocal::setIntForKey("ACTUALIZAR_APP", caso.guardada);
        e.pantalla->avisos().mostrarAlertaActualizar(caso.ofrecida);
        e.h.frame();
        EXPECT_EQ(e.hayDialogo(), caso.muestra);
        EXPECT_EQ(e.pantalla->hayPopup(), caso.muestra);
        if (!caso.muestra) continue;
        // The version is stored on showing the offer, before any button is tapped; that is why a
        // refusal is enough to silence it.
        EXPECT_EQ(BDLocal::getIntForKey("ACTUALIZAR_APP"), caso.ofrecida);
        ASSERT_TRUE(e.h.tap("btNoActualizar"));
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
        // The same version again, now that it is stored, must open nothing.
        e.pantalla->avisos().mostrarAlertaActualizar(caso.ofrecida);
        e.h.frame();
        EXPECT_FALSE(e.hayDialogo());
    }
}

// The update offer shows the loading picture standing still, as the sign of
// an update; the loading indicator turns the same picture.
TEST(AlertasDialogos, LaActualizacionMuestraLaSenalQuieta) {
    EscenaBase e;
    BDLocal::setIntForKey("ACTUALIZAR_APP", 1);
    e.pantalla->avisos().mostrarAlertaActualizar(2);
    // Long enough for a turning picture to have moved.
    e.h.advance(2.5);
    eng::Sprite* senal = imagen(e, "cargando.png");
    ASSERT_NE(senal, nullptr);
    EXPECT_EQ(senal->getPosition(), eng::Vec2(240, 400));
    EXPECT_EQ(senal->getRotation(), 0.f);
    // The angle alone could be zero after a whole turn, so the picture must have no action running
    // either.
    EXPECT_EQ(senal->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(e.h.tap("btNoActualizar"));
    // The offer has to be gone before the next search: imagen returns the first match, and both
    // use cargando.png.
    e.h.advance(0.3);

    e.pantalla->mostrarCargando();
    e.h.advance(0.5);
    eng::Sprite* rueda = imagen(e, "cargando.png");
    ASSERT_NE(rueda, nullptr);
    EXPECT_NE(rueda->getRotation(), 0.f);
}

// Accepting the update also sets the rating counter to -1, the value that the rating prompt stores
// for yes or no, so the 50 set here must not survive.
TEST(AlertasDialogos, AceptarLaActualizacionAbreLaTiendaYNoPidePuntuar) {
    EscenaBase e;
    BDLocal::setIntForKey("PUNTUAR_APP", 50);
    BDLocal::setIntForKey("ACTUALIZAR_APP", 1);
    e.pantalla->avisos().mostrarAlertaActualizar(2);
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btActualizar"));
    EXPECT_FALSE(e.pantalla->hayPopup());
    e.h.advance(0.3);
    EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), -1);
    EXPECT_EQ(e.h.device().openedUrls(), std::vector<std::string>{Constantes::URL_MARKET_ANDROID});
    EXPECT_EQ(analiticas(e), std::vector<std::string>{"ACTUALIZAR APP SI"});
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

TEST(AlertasDialogos, ElErrorDeAjustesVaSobreElDialogoYEsUnoALaVez) {
    EscenaBase e;
    // The account dialog below, with its boxes.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    e.pantalla->cuenta().mostrarAlertaMenuPrincipalAjustesUsuario();
    e.h.frame();
    // These pointers are kept through the whole test: the error must hide and show the same boxes,
    // not remove and rebuild them.
    eng::Node* nombre = e.nodo("campoNombreUsuario");
    eng::Node* clave = e.nodo("campoClave");
    ASSERT_NE(nombre, nullptr);
    ASSERT_NE(clave, nullptr);

    e.pantalla->avisos().mostrarAlertaAjustesError("ERROR_LOCAL_MAIL");
    // Asked for while the first error is still up, this one must be dropped, neither stacked on
    // top nor replacing the text.
    e.pantalla->avisos().mostrarAlertaAjustesError("error_campos");
    e.h.frame();
    EXPECT_TRUE(e.pantalla->avisos().hayPopupAjustesError());
    EXPECT_NE(e.h.findByText(e.texto("ERROR_LOCAL_MAIL")), nullptr);
    EXPECT_EQ(e.h.findByText(e.texto("error_campos")), nullptr);
    EXPECT_FALSE(nombre->isVisible());
    EXPECT_FALSE(clave->isVisible());

    ASSERT_TRUE(e.h.tap("btAceptarAjustesError"));
    e.h.frame();
    EXPECT_FALSE(e.pantalla->avisos().hayPopupAjustesError());
    // The error lives in a layer of its own, so closing it takes away that layer and nothing else.
    EXPECT_EQ(e.nodo("capaAjustesError"), nullptr);
    EXPECT_TRUE(nombre->isVisible());
    EXPECT_TRUE(clave->isVisible());
    // The dialog below stays, untouched.
    EXPECT_TRUE(e.pantalla->hayPopup());
    EXPECT_TRUE(e.hayDialogo());
    // Accepting the error is not an answer to the dialog, so the screen hears nothing.
    EXPECT_TRUE(e.pantalla->llamadas.empty());
}

// Accepting the error brings back the account boxes when there are any. Here the account dialog
// closes first, so that step has to cope with boxes that no longer exist.
TEST(AlertasDialogos, ElErrorDeAjustesNoTocaCamposDeUnDialogoCerrado) {
    EscenaBase e;
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    e.pantalla->cuenta().mostrarAlertaMenuPrincipalAjustesUsuario();
    e.h.frame();
    ASSERT_NE(e.nodo("campoCorreo"), nullptr);
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    // Makes sure the boxes are really gone; otherwise the rest would repeat the test above.
    EXPECT_EQ(e.nodo("campoCorreo"), nullptr);
    // A late category reply reports through the popup with no account dialog.
    e.pantalla->avisos().mostrarAlertaAjustesError("error_campos");
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btAceptarAjustesError"));
    e.h.frame();
    EXPECT_FALSE(e.pantalla->avisos().hayPopupAjustesError());
}

TEST(AlertasDialogos, ElAvisoDeConexionEntraDeslizandoYSeCierraConAtras) {
    EscenaBase e;
    e.pantalla->avisos().mostrarAlertaConexion("ERROR_CONEXION");
    e.h.frame();
    eng::Node* fondo = e.h.findByTag(Alertas::TAG_LOBBY);
    ASSERT_NE(fondo, nullptr);
    // Checked after the first frame: the dark layer is at its full value while the panel is still
    // to slide in.
    EXPECT_EQ(fondo->getOpacity(), 155);
    EXPECT_TRUE(e.pantalla->hayPopup());
    e.h.advance(0.4);
    // By now the slide has ended and the panel rests at the origin.
    EXPECT_EQ(e.pantalla->panelAlerta()->getPosition(), eng::Vec2(0, 0));
    EXPECT_NE(imagen(e, "alerta_sin_conexion.png"), nullptr);

    // The back key alone must close the notice, clear the popup flag and give the same onCancel as
    // a button.
    e.h.pressBack();
    e.h.advance(0.3);
    EXPECT_EQ(e.h.findByTag(Alertas::TAG_LOBBY), nullptr);
    EXPECT_FALSE(e.pantalla->hayPopup());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

TEST(AlertasDialogos, ElLobbySeCancelaConSuBotonTrasDosDecimas) {
    EscenaBase e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Ana");
    e.pantalla->avisos().mostrarAlertaLobby("Bruno", "12345");
    e.h.advance(0.4);
    EXPECT_TRUE(e.pantalla->hayLobby());
    // The lobby has a flag of its own and does not count as a popup.
    EXPECT_FALSE(e.pantalla->hayPopup());
    EXPECT_NE(imagen(e, "avatar_a.png"), nullptr);
    // The rival's profile picture is fetched.
    ASSERT_NE(e.h.http().findByUrl("/12345/picture"), nullptr);

    e.pantalla->mostrarCargando();
    e.h.frame();
    e.h.tapAt(e.h.centreOf(e.nodo("btCancelarLobby")));
    e.h.advance(0.3);
    // A tap under the loading indicator must leave the lobby open, so the real cancel below starts
    // from an untouched state.
    EXPECT_TRUE(e.pantalla->hayLobby());
    e.pantalla->ocultarCargando();

    ASSERT_TRUE(e.h.tap("btCancelarLobby"));
    ASSERT_TRUE(e.h.tap("btCancelarLobby"));
    // The flag drops on the tap, ahead of the callback.
    EXPECT_FALSE(e.pantalla->hayLobby());
    // The callback is bracketed in time: none after 0.1 s, and exactly one by 0.3 s in total, in
    // spite of the two taps.
    e.h.advance(0.1);
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    e.h.advance(0.2);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancelPartidaTR"});
    EXPECT_EQ(e.h.findByTag(Alertas::TAG_LOBBY), nullptr);
}

} // namespace
