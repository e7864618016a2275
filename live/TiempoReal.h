#pragma once

#include <string>

// The few types of the real-time service that the game keeps hold of. The
// game connects to no real-time service, so these are placeholders of our
// own: a listener known only by pointer, and the wide text the service's
// constants are written in.
namespace tiemporeal {

using Texto = std::wstring;

// The client-side listener of a real-time session. It has no operations here:
// the holder only keeps a pointer to one.
class LoadBalancingListener {
public:
    LoadBalancingListener() = default;
    LoadBalancingListener(const LoadBalancingListener&) = delete;
    LoadBalancingListener& operator=(const LoadBalancingListener&) = delete;
    virtual ~LoadBalancingListener() = default;
};

} // namespace tiemporeal
