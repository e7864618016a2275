#include "PhysicsImpl.h"

namespace eng::physics {

PhysicsShape::PhysicsShape(PhysicsBody* body, Type type, const PhysicsMaterial& material)
    : m_body(body), m_type(type), m_material(material), m_impl(std::make_unique<Impl>()) {}

PhysicsShape::~PhysicsShape() {
    for (cpShape* part : m_impl->parts) cpShapeFree(part);
}

bool PhysicsShape::containsPoint(Vec2 scenePoint) const {
    cpBody* body = m_body->impl().body;
    const cpTransform pose = cpTransformRigid(cpBodyGetPosition(body), cpBodyGetAngle(body));
    for (cpShape* part : m_impl->parts) {
        // The cached geometry is only as fresh as the last step; bring it to
        // the body's pose now.
        cpShapeUpdate(part, pose);
        cpPointQueryInfo info;
        if (cpShapePointQuery(part, toCp(scenePoint), &info) < 0.0) return true;
    }
    return false;
}

} // namespace eng::physics
