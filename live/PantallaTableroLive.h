#pragma once

#include "live/PantallaTableroBase.h"

// The board of one round of a match against another player, whose actions arrive through the match's hooks.
class PantallaTableroLive : public PantallaTableroBase {
public:
    static eng::Scene* createScene(PartidaLive* record);
    static PantallaTableroLive* create(PartidaLive* record, eng::physics::PhysicsWorld* world);

    using PantallaTableroBase::init;
    virtual bool init(PartidaLive* record, eng::physics::PhysicsWorld* world);
    void ponerDatosPartida();
    void mandarDatosTrampas();

    void onCancel() override;

    // --- the other side's moves
    void gestionarMovimiento(char letra) override;
    void finTurno(bool acertado) override;
    void tiradaGavorna() override;
    void resultadoGavorna(float angulo) override;

protected:
    float velocidadEmpuje() override { return -15.f; }

    const char* getTypeName() const override { return "PantallaTableroLive"; }
};
