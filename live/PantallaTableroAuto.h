#pragma once

#include "live/PantallaTableroBase.h"

// The board of one round of a match against the automatic opponent, which plays its turns by itself.
class PantallaTableroAuto : public PantallaTableroBase {
public:
    static eng::Scene* createScene(PartidaLive* record);
    static PantallaTableroAuto* create(PartidaLive* record, eng::physics::PhysicsWorld* world);

    using PantallaTableroBase::init;
    virtual bool init(PartidaLive* record, eng::physics::PhysicsWorld* world);
    void ponerDatosPartida();
    void mandarDatosTrampas();

    void onCancel() override;

    // --- the automatic opponent
    void ponerLetraNuevaAuto(char letra) override;
    void mandarDatosGanaAutomata(eng::Node* node) override;
    void tiradaAuto(eng::Node* node) override;

protected:
    float velocidadEmpuje() override;

    const char* getTypeName() const override { return "PantallaTableroAuto"; }
};
