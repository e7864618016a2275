// The chat between two players, through the game's own chat records.
#include <gtest/gtest.h>

#include "core/ComentarioChat.h"
#include "server/tests/ClienteDePrueba.h"

namespace {

void comentario(ComentarioChat& q, const ClienteDePrueba& de, const ClienteDePrueba& para,
                const char* texto) {
    q.setIdUsuario(de.idUsuario);
    q.agregarTexto("texto", texto);
    q.agregarEntero("esMio", 1);
    q.agregarEntero("idAmigo", para.idUsuario);
    q.setAccion("guardar_chat_nuevo");
}

TEST(ChatServidor, AResentCommentIsKeptOnceButTheSameWordsLaterAreANewComment) {
    ServidorDePrueba servidor;
    ClienteDePrueba ana = servidor.cliente("dispositivo-ana");
    ClienteDePrueba beto = servidor.cliente("dispositivo-beto");
    ASSERT_TRUE(ana.entrarComoInvitado());
    ASSERT_TRUE(beto.entrarComoInvitado());

    struct Paso {
        std::int64_t adelanto; // seconds the clock moves before the send
        int comentarios;       // comments in the reply after it
    };
    // The chat resends its stored body after a failed poll, within seconds;
    // the same words typed again a minute later are said again.
    const Paso pasos[] = {{0, 1}, {2, 1}, {10, 1}, {60, 2}, {0, 2}};
    ComentarioChat q;
    comentario(q, ana, beto, "hola");
    for (const Paso& paso : pasos) {
        *servidor.adelanto += paso.adelanto;
        ComentarioChat r;
        ASSERT_TRUE(ana.enviar(q, r)) << r.getMensaje();
        EXPECT_EQ(r.countListaComentarios(), paso.comentarios) << "after +" << paso.adelanto << " s";
    }
}

} // namespace
