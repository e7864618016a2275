#pragma once

#include <stdexcept>

namespace servidor {

// A refused action: the reply carries `correcto` "false" and this key.
class Rechazo : public std::runtime_error {
public:
    explicit Rechazo(const char* clave) : std::runtime_error(clave), m_clave(clave) {}
    const char* clave() const { return m_clave; }

private:
    const char* m_clave;
};

} // namespace servidor
