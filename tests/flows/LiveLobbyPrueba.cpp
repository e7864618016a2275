#include "tests/flows/LiveLobbyPrueba.h"

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "eng/base/Context.h"
#include "eng/media/Label.h"
#include "screens/base/Alertas.h"
#include "tests/flows/PruebaComun.h"

EscenaLobby::EscenaLobby() {
    prueba::ponerCarpetas(h);
    BDLocal::instalar();
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
    prueba::iniciarSesion(7);
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);

    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    registrarPantallasDelJuego(tabla);
    prueba::registrarSustitutos(tabla, {Pantalla::Principal, Pantalla::TableroLive, Pantalla::TableroAuto},
                                [this](const DestinoPantalla& d) {
                                    destinos.push_back(d);
                                    registros.emplace_back(d.partidaLive);
                                });
}

const char* const EscenaLobby::PANELES_NUEVOS =
    R"({"correcto":"true","panel1":"0#luna","panel2":"0#rio","panel3":"0#pan","categoria1":"Astro",)"
    R"("categoria2":"Agua","categoria3":"Comida","nombre":"Rival","idUsuario":900,"ordenPublicidad":"orden-2"})";

eng::RefPtr<PartidaLive> EscenaLobby::registro(int ronda, std::vector<int> mios, std::vector<int> suyos,
                                               const std::string& nombre, int idRival) {
    auto partida = eng::RefPtr<PartidaLive>::adopt(new PartidaLive());
    // `nombre` goes into the JSON unescaped, so it must hold no quotes or backslashes.
    const std::string json = R"({"correcto":"true","panel1":"0#sol","categoria1":"Cosa","nombre":")" +
                             nombre + R"(","idUsuario":)" + std::to_string(idRival) +
                             R"(,"ordenPublicidad":"orden-9"})";
    partida->deserialize(json.c_str());
    partida->setRonda(ronda);
    partida->setMiTurno(1);
    for (int p : mios) partida->addPuntosPartida1(p);
    for (int p : suyos) partida->addPuntosPartida2(p);
    return partida;
}

void EscenaLobby::abrir(Pantalla lobby, PartidaLive* partida) {
    DestinoPantalla destino{lobby, {}, nullptr};
    destino.partidaLive = partida;
    h.runScene(TablaPantallas::actual().crear(destino));
    h.frame();
}

Alertas* EscenaLobby::pantalla() const { return dynamic_cast<Alertas*>(h.findByTag(-5555)); }

eng::Label* EscenaLobby::etiqueta(const std::string& nombre) const {
    return dynamic_cast<eng::Label*>(h.find(nombre));
}

std::string EscenaLobby::texto(const std::string& clave) { return prueba::texto(clave); }

bool EscenaLobby::en(Pantalla pantalla) const { return prueba::en(h, pantalla); }

std::size_t EscenaLobby::vecesPedida(Pantalla pantalla) const {
    std::size_t n = 0;
    for (const auto& d : destinos) n += d.pantalla == pantalla ? 1 : 0;
    return n;
}

void EscenaLobby::confirmar() {
    const bool tocado = h.tap("btConfirmar");
    EXPECT_TRUE(tocado);
    // Time for the dialog to close, so that `hayDialogo` is false afterwards.
    h.advance(0.3);
}
