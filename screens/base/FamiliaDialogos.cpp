/*
 * Forwards the few frame operations the dialog families use to the Alertas screen they hold by
 * reference, out of the header because Alertas is only forward-declared there.
 */
#include "screens/base/FamiliaDialogos.h"

#include "screens/base/Alertas.h"

eng::WeakRef<eng::Ref> FamiliaDialogos::destino() const { return eng::WeakRef<eng::Ref>(&pantalla); }

bool FamiliaDialogos::reenviar(int limite, const std::function<void()>& enviar, const char* mensaje) {
    return pantalla.reenviarOAvisar(limite, enviar, mensaje);
}

eng::EventListenerTouchOneByOne* FamiliaDialogos::listenerBotones() const {
    return pantalla.m_listenerBotones.get();
}

eng::EventListenerTouchOneByOne* FamiliaDialogos::listenerMenus() const {
    return pantalla.m_listenerMenus.get();
}

// Clears the frame's handle only; the sprite stays in its dialog.
void FamiliaDialogos::soltarBtVolver() { pantalla.ponerBtVolver(nullptr); }
