#pragma once

#include <string>
#include <vector>

#include "eng/base/Types.h"
#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"
#include "screens/base/FamiliaDialogos.h"

namespace eng {
class Event;
class Label;
class Node;
class Touch;
} // namespace eng
class Alertas;

// The small dialogs of every screen: alerts, questions, the joker notice, the
// rate and update prompts, the settings-error popup, the connection notice
// and the lobby overlay. Shown in the frame of `pantalla`.
class AlertasAvisos : public FamiliaDialogos {
public:
    explicit AlertasAvisos(Alertas& pantalla_) : FamiliaDialogos(pantalla_) {}

    // An alert with one accept button (CodigoCierre::Cancelar); the title key defaults
    // to "atencion", and "ERROR_CONEXION" brings its own picture.
    void mostrarAlerta(const char* mensaje, const char* imagen, const char* titulo);
    // A question: accept (Confirmar) or cancel (Cancelar).
    void mostrarAlertaConfirmacion(const char* mensaje, const char* imagen, const char* otro);
    // The joker won: accept (AceptarComodin).
    void mostrarAlertaComodin(const char* mensaje, const char* imagen);
    void mostrarAlertaPuntuar();
    // Offered once per version above the one stored.
    void mostrarAlertaActualizar(int version);
    // Over the account settings (their input boxes hide meanwhile); closes by itself.
    void mostrarAlertaAjustesError(const char* mensaje);
    void quitarHayPopupAjustesError(eng::Node* nodo);
    void mostrarAlertaConexion(const char* mensaje);
    // The wait for a rival, over whatever is shown; its cancel calls onCancelPartidaTR.
    void mostrarAlertaLobby(std::string nombre, std::string idFB);

    // Buttons of these dialogs that the frame's shared listener acts on;
    // false when `nodo` is none of them.
    bool tocarBoton(eng::Node* nodo);
    // This family's handles that the frame lets go of with their dialog.
    void nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos);

    // Up while the settings-error popup shows: the account buttons wait.
    bool hayPopupAjustesError() const { return m_hayPopupAjustesError; }

private:
    bool tocarComodin(eng::Touch* toque, eng::Event* evento);
    // Label in the dialogs' font; a box of 0 x 0 makes a single line.
    eng::Label* ponerTexto(eng::Node* padre, const std::string& t, float tamano, eng::Vec2 posicion,
                           eng::Size caja = eng::Size(0, 0));
    // Sprite of an image file on `padre`; nullptr (logged) when the file is missing.
    eng::Sprite* ponerImagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion);
    // Sprite of a sheet frame, or the file of that name; nullptr when neither exists.
    eng::Sprite* ponerImagenDePlist(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion);

    eng::WeakNode<eng::Sprite> btConfirmar;
    eng::WeakNode<eng::Sprite> btAceptarComodin;
    bool m_hayPopupAjustesError = false;
};
