#pragma once

#include "eng/ui/ListView.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class HttpClient;
struct HttpResponse;
} // namespace eng

// Choosing the category of a round's panel from the stored category names;
// the server's answer goes to the screen's `onEscogidoCatPanel`.
class AlertasCategoria : public FamiliaDialogos {
public:
    explicit AlertasCategoria(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    // The list of categories for round `rondaElegida`.
    void escogerCategoriaPanel(int rondaElegida);

private:
    void selectedCatPanel(eng::ui::ListView* lista, eng::ui::ListView::EventType evento, int rondaElegida);
    void repuestaEscogerCategoriaPanel(eng::HttpClient* client, const eng::HttpResponse* response);
};
