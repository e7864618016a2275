#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"
#include "eng/storage/Value.h"
#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
class Ref;
struct HttpResponse;
} // namespace eng

// Linking the account to the social network through the Java side, sharing a
// capture of the screen there, and inviting social-network friends to the
// game. Every ask of the Java side is bounded (EsperaPuente.h).
class AlertasFB : public FamiliaDialogos {
public:
    // Action tags of the bounded waits for the Java side's answers: the
    // social log-in, a share, the social friends and the invitable friends.
    static constexpr int TAG_ESPERA_LOGIN_FB = 2731;
    static constexpr int TAG_ESPERA_COMPARTIR = 2732;
    static constexpr int TAG_ESPERA_AMIGOS_FB = 2733;
    static constexpr int TAG_ESPERA_INVITABLES = 2734;
    static constexpr const char* FICHERO_CAPTURA = "zorvel_screenshot.png";

    explicit AlertasFB(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}
    // The Java side's answer can no longer reach this screen.
    ~AlertasFB();

    // The social log-in, then the account linked on the server; after it the
    // new game's social friends (`abrirAmigosFBTrasLogin`) or the share.
    void loginFB();
    void loginFBComprobarSesion();
    // Captures the screen into FICHERO_CAPTURA, then capturaCompartir.
    void capturarParaCompartir();
    // Screen capture done: posts the file through the Java side.
    void capturaCompartir(bool ok, const std::string& path);
    void mostrarAlertaInvitarAmigos();

    // Bounds the wait `tag` for the Java side's answer to the social ask
    // `que`, whose handlers are in `grupo`. Past it the group goes, `ademas`
    // runs and the screen comes back with the social network's failure alert.
    void esperarRespuestaFB(int tag, const char* que, const char* grupo, std::function<void()> ademas = {});
    // The social log-in whose handlers are in `grupo` is over, one way or another.
    void terminarLoginFB(const char* grupo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // After the log-in: the new game's social friends rather than the share.
    bool abrirAmigosFBTrasLogin() const { return m_abrirAmigosFBTrasLogin; }
    void marcarAmigosFBTrasLogin(bool abrir) { m_abrirAmigosFBTrasLogin = abrir; }
    // Set while this screen's social log-in waits for the Java side, so that
    // leaving the screen meanwhile does not leave the log-in flag up for good.
    bool esperandoFB() const { return m_esperandoFB; }
    void marcarEsperandoFB(bool espera) { m_esperandoFB = espera; }

private:
    void loginFBCompleto(eng::Ref* nodo, const eng::Value& valor);
    void loginFBError(eng::Ref* nodo, const eng::Value& valor);
    void recivirLoginFBCompleto(eng::HttpClient* client, const eng::HttpResponse* response);
    void loginFBComprobarSesionOKCompartir(eng::Ref* nodo, const eng::Value& valor);
    void compartidoCorrecto(eng::Ref* nodo, const eng::Value& valor);
    void mostrarAlertaCompartirCorrecto(eng::Node* capa);
    void recibirListaAmigosInvitables(eng::Ref* nodo, const eng::Value& valor);
    void peticionMandada(eng::Ref* nodo, const eng::Value& valor);

    // The social id of the log-in under way, kept in case the server's reply lacks it.
    std::string idFBLogin;
    // The invitation dialog.
    eng::WeakNode<eng::Sprite> btInvitar;
    eng::WeakNode<eng::ui::ListView> listaUsuarios;
    bool m_abrirAmigosFBTrasLogin = false;
    bool m_esperandoFB = false;
};
