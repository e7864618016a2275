#pragma once

namespace eng::physics {

class PhysicsShape;

// Two shapes that began to touch, handed to contact-begin listeners.
class PhysicsContact {
public:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : m_a(a), m_b(b) {}
    PhysicsShape* getShapeA() const { return m_a; }
    PhysicsShape* getShapeB() const { return m_b; }

private:
    PhysicsShape* m_a;
    PhysicsShape* m_b;
};

} // namespace eng::physics
