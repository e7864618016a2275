/*
 * Turns a text into an HTTP POST and hands it to the engine's client. The two public entry points
 * differ only in address and time limits and meet in one helper, which logs the masked text, fills
 * the request and wraps the reply method.
 */
#include "core/HacerPeticion.h"

#include <utility>

#include "core/Constantes.h"
#include "core/Mascara.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/net/HttpRequest.h"

const char* const HacerPeticion::AUTORIDADES = ZV_CA_BUNDLE;

namespace {

void enviar(const char* url, double conexion, double total, const std::string& texto,
            eng::WeakRef<eng::Ref> destino, HacerPeticion::MetodoRespuesta metodo) {
    eng::log("enviamos al servidor %s", Mascara::paraRegistro(texto).c_str());

    eng::HttpClient& cliente = eng::Context::current().get<eng::HttpClient>();
    eng::HttpRequest request;
    request.method = eng::HttpMethod::Post;
    request.url = url;
    request.body = texto;
    // Per request: each request in flight keeps its own limits.
    request.connectTimeoutSeconds = conexion;
    request.readTimeoutSeconds = total;
    request.caBundlePath = HacerPeticion::AUTORIDADES;

    eng::HttpClient::Callback alResponder;
    // With no reply method the callback stays empty; a wrapper around an empty std::function would
    // throw when invoked.
    if (metodo) {
        // The reply is lent by address for the length of the call, so a method that needs it later
        // must copy it.
        alResponder = [c = &cliente, m = std::move(metodo)](const eng::HttpResponse& r) { m(c, &r); };
    }
    cliente.send(std::move(request), std::move(destino), std::move(alResponder));
}

} // namespace

void HacerPeticion::peticion(const std::string& texto, eng::WeakRef<eng::Ref> destino,
                             MetodoRespuesta metodo) {
    enviar(Constantes::SERVER, 5.0, 20.0, texto, std::move(destino), std::move(metodo));
}

void HacerPeticion::peticionQuenbrix(const std::string& texto, eng::WeakRef<eng::Ref> destino,
                                     MetodoRespuesta metodo) {
    enviar(Constantes::SERVER_QUENBRIX, 20.0, 30.0, texto, std::move(destino), std::move(metodo));
}
