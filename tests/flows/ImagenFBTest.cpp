/*
 * Drives a downloaded picture through a fake web transport: it starts hidden on a placeholder,
 * asks for its address, and shows itself once a reply holds a real image. A test calls `cargar`,
 * answers or fails the request, runs a frame and then looks at the sprite, the log and the
 * writable folder. The cache file, named after a piece of the address, is the state that pictures
 * share, so one download can serve another sprite. Size tells which image is up: 60 wide for the
 * placeholder, 32 for the test picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ImagenFB.h"
#include "eng/media/Texture.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"

namespace {

using eng::testing::Harness;
namespace fs = std::filesystem;

// Cut at each slash and counted from zero, piece 3 is "10203", which gives the cache name
// "10203.jpg". The query plays no part in it.
constexpr const char* kUrlPerfil =
    "https://graph.social.example/10203/picture?type=square&width=120&height=120";

// A screen with one picture on it, as the lists and the board show them.
struct PantallaConImagen {
    // The scene owns the layer and the layer its pictures, so `capa` and `imagen` are plain
    // pointers that are good only while those nodes stay in the tree.
    Harness h;
    eng::Layer* capa = nullptr;
    ImagenFB* imagen = nullptr;
    std::string foto; // a real 32 x 32 PNG

    PantallaConImagen() {
        h.files().setSearchPaths({"img"});
        eng::Scene* escena = eng::Scene::create();
        capa = eng::Layer::create();
        escena->addChild(capa);
        imagen = nuevaImagen();
        h.runScene(escena);
        h.frame();
        auto bytes = h.files().readBytes("stars.png");
        // `foto` stays empty if the file can't be read. A reply built from it would then test the
        // broken image case, which is why the download test checks it first.
        if (bytes) foto.assign(bytes->begin(), bytes->end());
    }
    ImagenFB* nuevaImagen() {
        ImagenFB* i = ImagenFB::crear("user.jpg");
        // The tests measure movement from this point: a picture that moves on arrival ends at 125,
        // 125.
        i->setPosition(100.f, 100.f);
        capa->addChild(i);
        return i;
    }
    // Answers the latest picture request.
    void responder(long estado, const std::string& cuerpo) {
        // Guards `back()` on an empty list. In a helper the assertion leaves only `responder`, so
        // the calling test goes on after the failure is recorded.
        ASSERT_GT(h.http().count(), 0u);
        h.http().answer(h.http().requests().back().id, estado, cuerpo);
        // The frame lets the reply reach the picture, so callers can check the result straight
        // away.
        h.frame();
    }
    std::string enCache(const std::string& nombre) const { return h.writablePath() + nombre; }
};

TEST(ImagenFB, StartsHiddenOnThePlaceholder) {
    PantallaConImagen p;
    ASSERT_NE(p.imagen, nullptr);
    EXPECT_FALSE(p.imagen->isVisible());
    EXPECT_FALSE(p.imagen->moverAlCargar);
    EXPECT_EQ(p.imagen->getContentSize().width, 60.f);

    // A missing placeholder still gives a sprite, empty.
    ImagenFB* vacia = ImagenFB::crear("no_existe.png");
    // Callers can use the pointer without a null check even when the image is missing, but its
    // texture may be null.
    ASSERT_NE(vacia, nullptr);
    EXPECT_EQ(vacia->getTexture(), nullptr);
    EXPECT_FALSE(vacia->isVisible());
}

TEST(ImagenFB, DownloadsShowsAndCachesThePicture) {
    PantallaConImagen p;
    ASSERT_FALSE(p.foto.empty());
    // The arguments are the address, whether the cache may be used, and the class of picture,
    // which changes the piece of the address that names the file.
    p.imagen->cargar(kUrlPerfil, true, "");
    ASSERT_EQ(p.h.http().count(), 1u);
    const auto& pedido = p.h.http().requests().front();
    EXPECT_EQ(pedido.request.method, eng::HttpMethod::Get);
    EXPECT_EQ(pedido.request.url, kUrlPerfil);
    EXPECT_EQ(pedido.request.connectTimeoutSeconds, 10.0);
    EXPECT_EQ(pedido.request.readTimeoutSeconds, 15.0);
    // The cache path is settled when the request is made, not when the reply comes, while the
    // sprite stays hidden until then.
    EXPECT_EQ(p.imagen->rutaCache, p.enCache("10203.jpg"));
    EXPECT_TRUE(p.h.logs().contains("nombre imagen = " + p.enCache("10203.jpg")));
    EXPECT_FALSE(p.imagen->isVisible());

    p.responder(200, p.foto);
    EXPECT_TRUE(p.imagen->isVisible());
    ASSERT_NE(p.imagen->getTexture(), nullptr);
    EXPECT_EQ(p.imagen->getContentSize().width, 32.f);
    EXPECT_EQ(p.imagen->getPosition(), eng::Vec2(100.f, 100.f));
    EXPECT_TRUE(p.h.logs().contains("guarda imagen = " + p.enCache("10203.jpg")));
    auto guardado = p.h.files().readBytes(p.enCache("10203.jpg"));
    ASSERT_TRUE(guardado);
    // The reply is stored byte for byte. It isn't converted to match the name, so here a PNG lies
    // under a .jpg name.
    EXPECT_EQ(std::string(guardado->begin(), guardado->end()), p.foto);
}

TEST(ImagenFB, MovesWhenAskedOnceTheDownloadArrives) {
    PantallaConImagen p;
    p.imagen->moverAlCargar = true;
    p.imagen->cargar(kUrlPerfil, false, "");
    // Asking for the picture moves nothing yet; the shift of 25 on each axis comes with the reply.
    EXPECT_EQ(p.imagen->getPosition(), eng::Vec2(100.f, 100.f));
    p.responder(200, p.foto);
    EXPECT_EQ(p.imagen->getPosition(), eng::Vec2(125.f, 125.f));
}

TEST(ImagenFB, ACachedPictureShowsAtOnceOnlyWhenTheCacheIsWanted) {
    PantallaConImagen p;
    p.imagen->cargar(kUrlPerfil, true, "");
    p.responder(200, p.foto);

    // Another address with the same id shares the file.
    ImagenFB* otra = p.nuevaImagen();
    // Set here to show that a picture read from the cache keeps its position: the move belongs to
    // downloads alone.
    otra->moverAlCargar = true;
    otra->cargar("https://graph.social.example/10203/picture?type=large", true, "");
    // No frame has run since `cargar`, so the picture was read and shown inside the call, and the
    // count is still that of the first request.
    EXPECT_EQ(p.h.http().count(), 1u);
    EXPECT_TRUE(p.h.logs().contains("carga cache"));
    EXPECT_TRUE(otra->isVisible());
    EXPECT_EQ(otra->getContentSize().width, 32.f);
    EXPECT_EQ(otra->getPosition(), eng::Vec2(100.f, 100.f));

    // Without the cache it is fetched again.
    ImagenFB* fresca = p.nuevaImagen();
    // The file from the first download exists, but with the flag false it is not read, and the
    // sprite stays hidden until a reply comes.
    fresca->cargar(kUrlPerfil, false, "");
    EXPECT_EQ(p.h.http().count(), 2u);
    EXPECT_FALSE(fresca->isVisible());
}

TEST(ImagenFB, FailedOrBrokenDownloadsKeepThePlaceholderHidden) {
    // One way for a download to go wrong and the log line it must leave. An `estado` of 0 means
    // the request fails without a reply.
    struct Caso {
        const char* nombre;
        long estado;
        std::string cuerpo;
        const char* log;
    };
    const std::vector<Caso> casos = {
        {"no encontrada", 404, "<html>no</html>", "Error al cargar imagen FB 404"},
        {"sin respuesta", 0, "", "Error al cargar imagen FB 0"},
        {"no es imagen", 200, "esto no es una imagen", "la respuesta no es una imagen"},
        {"vacia", 200, "", "la respuesta no es una imagen"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new screen for each case, so the picture, log and request list hold nothing from the
        // case before.
        PantallaConImagen p;
        p.imagen->cargar(kUrlPerfil, true, "");
        // The transport has a separate call for a failed request; `responder` can only deliver a
        // status and a body.
        if (c.estado == 0) {
            p.h.http().fail(p.h.http().requests().back().id, "refused");
            p.h.frame();
        } else {
            p.responder(c.estado, c.cuerpo);
        }
        EXPECT_FALSE(p.imagen->isVisible());
        EXPECT_EQ(p.imagen->getContentSize().width, 60.f);
        EXPECT_TRUE(p.h.logs().contains(c.log));
        // A body is cached only once it has proved to be an image. Otherwise a 404 page would be
        // stored and found in place of the picture next time.
        EXPECT_FALSE(fs::exists(p.enCache("10203.jpg")));
    }
}

TEST(ImagenFB, ADamagedCacheFileIsFetchedAgain) {
    PantallaConImagen p;
    // A four-byte text under the cache name stands for a damaged file. It can't be decoded, so
    // `cargar` falls back to the network.
    ASSERT_TRUE(p.h.files().writeText(p.enCache("10203.jpg"), "roto"));
    p.imagen->cargar(kUrlPerfil, true, "");
    ASSERT_EQ(p.h.http().count(), 1u);
    p.responder(200, p.foto);
    EXPECT_TRUE(p.imagen->isVisible());
    auto guardado = p.h.files().readBytes(p.enCache("10203.jpg"));
    ASSERT_TRUE(guardado);
    // The good reply must overwrite the damaged file; if it did not, each later load would fetch
    // again.
    EXPECT_EQ(guardado->size(), p.foto.size());
}

TEST(ImagenFB, TheCacheNameIsPieceFourForAClassOfPictures) {
    PantallaConImagen p;
    // With the class "juegos" the name comes from piece 4, counted from zero: "https:", an empty
    // piece, the host, "iconos", "dorvik". Piece 3 would give all pictures under "iconos" the same
    // file.
    p.imagen->cargar("https://juegos.example/iconos/dorvik/icono_1", true, "juegos");
    EXPECT_EQ(p.imagen->rutaCache, p.enCache("dorvik.jpg"));
    p.responder(200, p.foto);
    EXPECT_TRUE(fs::exists(p.enCache("dorvik.jpg")));
}

TEST(ImagenFB, AnAddressThatGivesNoSafeFileNameIsShownButNeverCached) {
    const std::vector<std::string> urls = {
        "https://graph.social.example/../picture",      // leaves the folder
        "https://graph.social.example/.oculto/picture", // hidden file
        "https://graph.social.example//picture",        // empty piece
        "https://graph.social.example",                 // too few pieces
        "https://graph.social.example/a b/picture",     // a blank
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        PantallaConImagen p;
        // Counts the entries of the writable folder, so a file saved there under some unexpected
        // name would be noticed as well.
        const auto antes =
            std::distance(fs::directory_iterator(p.h.writablePath()), fs::directory_iterator());
        p.imagen->cargar(url, true, "");
        // An empty path is how the picture marks that it has no cache file. The download goes
        // ahead and only the saving is skipped.
        EXPECT_TRUE(p.imagen->rutaCache.empty());
        ASSERT_EQ(p.h.http().count(), 1u);
        p.responder(200, p.foto);
        EXPECT_TRUE(p.imagen->isVisible());
        EXPECT_FALSE(p.h.logs().contains("guarda imagen"));
        const auto despues =
            std::distance(fs::directory_iterator(p.h.writablePath()), fs::directory_iterator());
        EXPECT_EQ(despues, antes);
    }
}

TEST(ImagenFB, APictureLeftBeforeItsReplyIsStillCached) {
    PantallaConImagen p;
    p.imagen->cargar(kUrlPerfil, true, "");
    p.imagen->removeFromParent();
    // Cleared because the layer held the sprite and has let it go; the pointer must not be used
    // after this.
    p.imagen = nullptr;
    p.h.frame();
    p.responder(200, p.foto);
    // The save must not depend on the sprite still being on screen when the reply comes.
    EXPECT_TRUE(fs::exists(p.enCache("10203.jpg")));
}

} // namespace
