#pragma once

#include <string>

#include "eng/media/Sprite.h"

namespace eng {
class HttpClient;
struct HttpResponse;
} // namespace eng

// A sprite that shows a remote picture (profile pictures, sibling-game icons):
// it starts hidden on a placeholder, downloads the picture and keeps it as a
// file in the writable folder for later calls that ask for the cache.
class ImagenFB : public eng::Sprite {
public:
    // A new hidden sprite on the placeholder image (empty when the file is
    // missing), autoreleased.
    static ImagenFB* crear(const std::string& placeholder);

    // Shows the picture at `url`. The cache file is named after piece 3 of the
    // address split on "/" (the user id of a profile picture), or piece 4 when
    // `clase` is not empty. With `usarCache` and that file present, it is
    // shown at once; otherwise the picture is downloaded. An address whose
    // piece is no plain safe file name is downloaded and never cached.
    void cargar(const std::string& url, bool usarCache, const std::string& clase);
    // The reply of the download.
    void ponerImagen(eng::HttpClient* client, const eng::HttpResponse& response);

    bool initConPlaceholder(const std::string& placeholder);
    const char* getTypeName() const override { return "ImagenFB"; }

    // The cache file of the picture; empty when it has none.
    std::string rutaCache;
    // When set, the sprite moves by (+25, +25) once the downloaded picture arrives.
    bool moverAlCargar = false;

private:
    bool mostrarTextura(eng::Texture* textura);
};
