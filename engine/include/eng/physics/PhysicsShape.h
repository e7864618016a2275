#pragma once

#include <memory>

#include "eng/base/Types.h"
#include "eng/physics/PhysicsMaterial.h"

namespace eng::physics {

class PhysicsBody;

// One shape of a body. Made by the body's create functions and owned by the
// body; the world's point query and contacts hand them out.
class PhysicsShape {
public:
    enum class Type { Circle, Box, Polygon, EdgeBox, EdgeSegment };

    ~PhysicsShape();
    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;

    PhysicsBody* getBody() const { return m_body; }
    Type getType() const { return m_type; }
    const PhysicsMaterial& getMaterial() const { return m_material; }
    // Mass (density x area) and centre of mass in the body's frame; edges
    // have no mass.
    float getMass() const { return m_mass; }
    Vec2 getCentroid() const { return m_centroid; }
    // Moment of inertia about the shape's own centre of mass.
    float getMoment() const { return m_moment; }
    // True when the scene point lies inside the shape (edges: within their
    // thickness), with the body's pose now.
    bool containsPoint(Vec2 scenePoint) const;

    struct Impl;
    // For the module's own sources.
    Impl& impl() const { return *m_impl; }

private:
    friend class PhysicsBody;

    PhysicsShape(PhysicsBody* body, Type type, const PhysicsMaterial& material);

    PhysicsBody* m_body;
    Type m_type;
    PhysicsMaterial m_material;
    float m_mass = 0.f;
    float m_moment = 0.f;
    Vec2 m_centroid;
    std::unique_ptr<Impl> m_impl;
};

} // namespace eng::physics
