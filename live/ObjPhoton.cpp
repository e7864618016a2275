/*
 * Keeps one holder for the real-time listener: the first init creates it, and getInstance returns
 * that same pointer.
 */
#include "live/ObjPhoton.h"

ObjPhoton* ObjPhoton::instancia = nullptr;

ObjPhoton::ObjPhoton(tiemporeal::LoadBalancingListener* oyente) : listener(oyente) { retain(); }

void ObjPhoton::init(tiemporeal::LoadBalancingListener* oyente) {
    if (instancia) return;
    instancia = new ObjPhoton(oyente);
}

ObjPhoton* ObjPhoton::getInstance() { return instancia; }
