#pragma once

#include "eng/scene/Node.h"
#include "live/TiempoReal.h"

// The single holder of the real-time listener, alive for the whole run. It
// keeps the pointer and nothing more: it never calls the listener and
// connects to nothing.
class ObjPhoton : public eng::Node {
public:
    // Holds one reference on itself besides the creator's, so that no release
    // elsewhere can end it.
    explicit ObjPhoton(tiemporeal::LoadBalancingListener* oyente);

    using eng::Node::init;
    // Makes the holder on the first call; later calls keep the first listener.
    static void init(tiemporeal::LoadBalancingListener* oyente);
    // The holder, or nullptr before init.
    static ObjPhoton* getInstance();

    tiemporeal::LoadBalancingListener* const listener;

private:
    static ObjPhoton* instancia;
};
