#include "core/ImagenFB.h"

#include <vector>

#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/net/HttpClient.h"
#include "eng/net/HttpRequest.h"
#include "eng/net/HttpResponse.h"
#include "eng/storage/FileUtils.h"

ImagenFB* ImagenFB::crear(const std::string& placeholder) {
    return eng::createAutoreleasedWith<ImagenFB>(
        [&](ImagenFB& s) { return s.initConPlaceholder(placeholder); });
}

bool ImagenFB::initConPlaceholder(const std::string& placeholder) {
    // A missing placeholder leaves an empty sprite, so callers still get one.
    if (!initWithFile(placeholder) && !init()) return false;
    moverAlCargar = false;
    setVisible(false);
    return true;
}

void ImagenFB::cargar(const std::string& url, bool usarCache, const std::string& clase) {
    const std::vector<std::string> piezas = Utilidades::split(url, "/", true);
    const std::size_t indice = clase.empty() ? 3 : 4;
    const std::string nombre = indice < piezas.size() ? piezas[indice] + ".jpg" : std::string();
    auto& files = eng::Context::current().get<eng::FileUtils>();
    // The name comes from the address: only a plain leaf name may become a file.
    if (eng::FileUtils::isSafeLeafName(nombre)) {
        rutaCache = files.getWritablePath() + nombre;
        eng::log("nombre imagen = %s", rutaCache.c_str());
    } else {
        rutaCache.clear();
        eng::log("imagen sin cache: la direccion no da un nombre de fichero valido");
    }

    if (usarCache && !rutaCache.empty() && files.isFileExist(rutaCache)) {
        eng::log("carga cache");
        // A damaged cache file is fetched again.
        if (mostrarTextura(eng::Texture::createFromFile(rutaCache))) {
            setVisible(true);
            return;
        }
    }

    eng::HttpRequest request;
    request.method = eng::HttpMethod::Get;
    request.url = url;
    request.connectTimeoutSeconds = 10.0;
    request.readTimeoutSeconds = 15.0;
    request.tag = "imagen";
    // The request keeps the sprite alive until its reply, so the picture is
    // cached even when the sprite has left the screen by then.
    eng::RefPtr<ImagenFB> self(this);
    auto& client = eng::Context::current().get<eng::HttpClient>();
    client.send(std::move(request), {},
                [self, &client](const eng::HttpResponse& r) { self->ponerImagen(&client, r); });
}

void ImagenFB::ponerImagen(eng::HttpClient*, const eng::HttpResponse& response) {
    if (response.statusCode != 200) {
        eng::log("Error al cargar imagen FB %ld", response.statusCode);
        return;
    }
    const std::vector<std::uint8_t> bytes(response.body.begin(), response.body.end());
    eng::Texture* textura = eng::Texture::createFromEncoded(bytes, "imagen FB");
    // What is not a picture is neither cached nor shown: the placeholder stays.
    if (!textura) {
        eng::log("Error al cargar imagen FB: la respuesta no es una imagen");
        return;
    }
    if (!rutaCache.empty()) {
        eng::log("guarda imagen = %s", rutaCache.c_str());
        eng::Context::current().get<eng::FileUtils>().writeBytes(rutaCache, bytes);
    }
    mostrarTextura(textura);
    if (moverAlCargar) setPosition(getPosition() + eng::Vec2(25.f, 25.f));
    setVisible(true);
}

bool ImagenFB::mostrarTextura(eng::Texture* textura) {
    if (!textura) return false;
    setTexture(textura);
    return true;
}
