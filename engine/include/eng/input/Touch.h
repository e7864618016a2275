/*
 * Keeps three positions for one touch: where it began, where it was before the latest move, and
 * where it is now.
 */
#pragma once

#include "eng/base/Ref.h"
#include "eng/base/Types.h"

namespace eng {

// One finger on the screen, in design coordinates (origin bottom-left).
class Touch : public Ref {
public:
    // All three positions start equal, so the delta is zero until the first move.
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    // The old location must be saved first, or the delta would always be zero. From (5, 5), moving
    // to (8, 9) gives a delta of (3, 4).
    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_start, m_previous, m_location;
};

} // namespace eng
