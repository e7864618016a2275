#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "eng/base/Ref.h"
#include "eng/net/HttpClient.h"
#include "eng/net/HttpResponse.h"

// Sends request texts to the game server (or to the sibling product's notice
// endpoint) through the engine's HTTP client. Each request goes out at once,
// beside any other still in flight; each reply reaches the method attached to
// its own request, on the main thread, and only while that method's target
// lives.
// The logged text is masked (core/Mascara.h); the body sent is the text as it
// was given.
class HacerPeticion {
public:
    // A reply method: the client and the reply (never null when it comes
    // from here; Utilidades::recibirDatos also takes a missing one).
    using MetodoRespuesta = std::function<void(eng::HttpClient*, const eng::HttpResponse*)>;

    // PEM file of the certificate authorities trusted for both endpoints, in
    // place of the system's store; empty for the system's store (a build
    // setting, for a private or test server).
    static const char* const AUTORIDADES;

    // Connects within 5 s and gives up on the whole exchange after 20 s.
    static void peticion(const std::string& texto, eng::WeakRef<eng::Ref> destino = {},
                         MetodoRespuesta metodo = {});
    // Connects within 20 s and gives up after 30 s.
    static void peticionQuenbrix(const std::string& texto, eng::WeakRef<eng::Ref> destino = {},
                                 MetodoRespuesta metodo = {});

    // The reply method of a screen: `peticion(texto, this, &PantallaX::recibirY)`.
    // It is not called once the screen is gone.
    template <class T, class M>
    static void peticion(const std::string& texto, T* destino,
                         void (M::*metodo)(eng::HttpClient*, const eng::HttpResponse*)) {
        peticion(texto, eng::WeakRef<eng::Ref>(destino), enlazar(destino, metodo));
    }
    template <class T, class M>
    static void peticionQuenbrix(const std::string& texto, T* destino,
                                 void (M::*metodo)(eng::HttpClient*, const eng::HttpResponse*)) {
        peticionQuenbrix(texto, eng::WeakRef<eng::Ref>(destino), enlazar(destino, metodo));
    }

    HacerPeticion() {}
    ~HacerPeticion() {}

private:
    template <class T, class M>
    static MetodoRespuesta enlazar(T* destino,
                                   void (M::*metodo)(eng::HttpClient*, const eng::HttpResponse*)) {
        static_assert(std::is_base_of_v<M, T>, "the reply method must belong to the target");
        return [objetivo = eng::WeakRef<T>(destino), metodo](eng::HttpClient* c, const eng::HttpResponse* r) {
            if (T* t = objetivo.get()) (t->*metodo)(c, r);
        };
    }
};
