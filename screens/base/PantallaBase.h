#pragma once

#include <string>
#include <utility>

#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/Value.h"

namespace eng {
class HttpClient;
struct HttpResponse;
} // namespace eng

// Base of every screen layer: the screen tag that launch and resume look for,
// the resend counter that the screen's requests share, the empty tick and the
// check for a pending notification on resume.
class PantallaBase : public eng::Layer {
public:
    // Tag of the screen layer inside its scene.
    static constexpr int TAG_PANTALLA = -5555;
    // Tag of a board's (physics) scene.
    static constexpr int TAG_ESCENA_TABLERO = 100;

    PantallaBase();
    ~PantallaBase() override;

    // Tags the layer; the layer's own initialisation is not run.
    bool init() override;

    void tick(float dt);

    // Asks the Java side whether a notification is waiting (resume).
    void mirarNotificacion(eng::Scene* escena);
    // The Java side's answer: a value map opens the notified game.
    void recibirNotificacion(eng::Ref* nodo, const eng::Value& valor);

    // Resends of the screen's requests; senders reset it before the first send.
    int reintentos = 0;

    // A new scene holding a new screen of type T, made by T::create(args...);
    // the scene stays empty when the screen could not be made.
    template <class T, class... A> static eng::Scene* crearEscena(A&&... args) {
        eng::Scene* escena = eng::Scene::create();
        if (!escena) return nullptr;
        if (T* capa = T::create(std::forward<A>(args)...)) escena->addChild(capa);
        return escena;
    }

    // --- Match starters (live/PantallaBaseCrearPartida.cpp): ask the server
    // for a new match's panels. A failed reply resends the body the starter
    // sent, up to ten times, silently.
    void crearPartida(int idUsuario, const char* nombre, const char* idFB);
    // Against the automatic opponent, drawn from the table with the time as
    // seed; the node is not used.
    void crearPartidaAuto(eng::Node* nodo);
    // Against the automatic opponent given (a rematch keeps its opponent); the
    // reply opens the automatic lobby as above.
    void crearPartidaAutoContra(int idJugador2, const char* nombre);
    void recibirPaneles(eng::HttpClient* client, const eng::HttpResponse* response);
    void recibirPanelesAuto(eng::HttpClient* client, const eng::HttpResponse* response);

private:
    // What each starter sent, kept for its resends (empty once accepted).
    std::string peticionPartidaLive;
    std::string peticionPartidaAuto;
};
