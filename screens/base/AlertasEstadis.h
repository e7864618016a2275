#pragma once

#include <vector>

#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
class Node;
struct HttpResponse;
} // namespace eng

// A player's statistics, the rankings menu and one ranking, with their share
// buttons. The rankings menu's rows are on the frame's menu listener, which
// hands them to `tocarMenu`.
class AlertasEstadis : public FamiliaDialogos {
public:
    explicit AlertasEstadis(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    // Asks for the statistics of `idUsuario` (CodigoCierre::Estadisticas and EstadisticasElegido); the
    // reply goes to mostrarAlertaMenuPrincipalEstadis.
    void enviarEstadis(int idUsuario);
    void mostrarAlertaMenuPrincipalEstadis(eng::HttpClient* client, const eng::HttpResponse* response);
    void mostrarPantallaRankings();
    // Asks for the ranking of `tipoRanking` (CodigoCierre::Ranking).
    void enviarRanking();
    void recibirRanking(eng::HttpClient* client, const eng::HttpResponse* response);

    // What a row of the rankings menu does on the frame's menu listener;
    // false when `nodo` is none of them.
    bool tocarMenu(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // The ranking chosen in the menu: 1 games won, 2 points, 3 panels, 4 percentage.
    int tipoRanking() const { return m_tipoRanking; }
    // Chooses the ranking that enviarRanking asks for, as the menu's rows do.
    void elegirRanking(int tipo) { m_tipoRanking = tipo; }

private:
    // The share button of the statistics and of a ranking, on `panel`.
    eng::Sprite* botonCompartir(eng::Node* panel);
    // Without a linked social account the log-in comes first and the share
    // goes on after it; otherwise the screen is captured with the game's
    // header on the dialog.
    void compartir(eng::Vec2 cabecera, float escala);

    eng::WeakNode<eng::Sprite> btCompartir;
    eng::WeakNode<eng::Sprite> btRankingGanadas, btRankingPuntos, btRankingPaneles, btRankingPorcentaje;
    int m_tipoRanking = 0;
};
