#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "eng/base/Context.h"
#include "eng/media/Label.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "live/PantallaTableroBase.h"
#include "tests/flows/PruebaComun.h"

// Segments of the wheel by what they are worth: in round 1, 1000, 300 and
// the joker; in round 2, 2500; in round 3, 2500; in rounds 2 and 3, lose
// turn and bankrupt.
namespace segmento {
inline constexpr int k1000 = 11;
inline constexpr int k300 = 14;
inline constexpr int kComodin = 16;
inline constexpr int k2500Ronda2 = 11;
inline constexpr int k2500Ronda3 = 4;
inline constexpr int kPierdeTurno = 10;
inline constexpr int kBancarrota = 12;
} // namespace segmento

// A match board opened through the screen table as its lobby opens it, with
// stand-in lobbies that record where the board sent the player.
struct TableroLivePrueba {
    eng::testing::Harness h;
    std::vector<DestinoPantalla> destinos;
    PantallaTableroBase* tablero = nullptr;

    TableroLivePrueba() {
        h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
        registrarPantallasDelJuego(tabla);
        prueba::registrarSustitutos(tabla, {Pantalla::PartidaAuto, Pantalla::PartidaLive},
                                    [this](const DestinoPantalla& d) { destinos.push_back(d); });
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
        // The once-per-install notice is taken as seen.
        BDLocal::setTrueForKey("MSJ_TRAMPAS");
    }

    // A match at `ronda` whose three rounds have their own panel and category.
    static eng::RefPtr<PartidaLive> registro(int ronda, const std::string& panel = "0#sol#4#mar") {
        auto p = eng::RefPtr<PartidaLive>::adopt(new PartidaLive());
        const std::string json = R"({"correcto":"true","panel1":")" + (ronda == 1 ? panel : "0#uno") +
                                 R"(","panel2":")" + (ronda == 2 ? panel : "0#dos") + R"(","panel3":")" +
                                 (ronda == 3 ? panel : "0#tres") +
                                 R"(","categoria1":"Cosa","categoria2":"Cine","categoria3":"Lugar",)"
                                 R"("nombre":"Rival","idUsuario":900})";
        p->deserialize(json.c_str());
        p->setRonda(ronda);
        p->setMiTurno(1);
        p->setLetrasBombasMias("t");
        for (int i = 0; i < 3; ++i) {
            p->addPuntosPartida1(100 * (i + 1));
            p->addPuntosPartida2(10 * (i + 1));
        }
        return p;
    }

    bool abrir(Pantalla pantalla, PartidaLive* partida) {
        DestinoPantalla destino{pantalla, {}, nullptr};
        destino.partidaLive = partida;
        eng::Scene* escena = TablaPantallas::actual().crear(destino);
        if (!escena) return false;
        h.runScene(escena);
        h.frame();
        tablero = pantallaActual<PantallaTableroBase>();
        return tablero != nullptr;
    }

    // The screen the running scene shows, when it is a `T`.
    template <class T> T* pantallaActual() const {
        return dynamic_cast<T*>(h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA));
    }
    // From a lobby to its board, a `Tablero`, with the play button.
    template <class Tablero> testing::AssertionResult jugar() {
        auto r = h.tap("btJugar");
        if (!r) return r;
        tablero = pantallaActual<Tablero>();
        if (!tablero) return ::testing::AssertionFailure() << "no board after play";
        return ::testing::AssertionSuccess();
    }
    // Up to `espera` seconds for a `Lobby` to show.
    template <class Lobby> testing::AssertionResult volverAlLobby(double espera) {
        return h.advanceUntil([this] { return pantallaActual<Lobby>() != nullptr; }, espera, "the lobby");
    }

    std::string tiempo() const { return static_cast<eng::Label*>(h.find("etiquetaTiempo"))->getString(); }
    std::string misPuntos() const { return tablero->txtMisPuntos->getString(); }
    std::string susPuntos() const { return tablero->txtPuntosRival->getString(); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }

    // The face a sprite shows (frame or file name).
    static std::string cara(const eng::Node* sprite);
    // A rest angle of the wheel inside segment `codigo`.
    static float anguloDe(int codigo);
    // The player's spin: the spin button, a push, and the wheel held still at
    // `angulo` so that the poll finds it resting there; up to the result.
    ::testing::AssertionResult girarA(float angulo);
    // The opponent's spin once it starts, held still at `angulo`, up to its
    // result; at most `espera` seconds for the spin to start.
    ::testing::AssertionResult sujetarRuedaRival(float angulo, double espera = 10.0);
    // Advances until `hasta` holds, keeping every spin of the opponent's wheel
    // turning so that no result comes meanwhile.
    ::testing::AssertionResult avanzarConLaRuedaRivalGirando(const std::function<bool()>& hasta,
                                                             double limite, const char* que);
    // Taps the key of `letra` on the open consonant or vowel panel.
    ::testing::AssertionResult tocarLetra(char letra);
    // A spin to `angulo` and the consonant `letra`, up to the end of the try.
    ::testing::AssertionResult tirada(float angulo, char letra);
    // Opens the solve panel and types `letras`.
    ::testing::AssertionResult teclear(const std::string& letras);
    // Taps a joker icon and accepts its confirmation.
    ::testing::AssertionResult usarComodin(int tipo);
    std::string turno() const { return static_cast<eng::Label*>(h.find("etiquetaTurno"))->getString(); }
    // Holds the turning wheel still at `angulo` until the poll finds it
    // resting (`que` names the wait), then a second for its result.
    ::testing::AssertionResult pararRuedaEn(float angulo, const char* que);
};
