// One finger on the screen, from the moment it lands until it lifts.
//
// Locations come in two spaces: world (design points, y up, origin bottom-left) and view
// (design points measured from the top-left of the view, y down). The start location is where
// the finger landed; the previous location is where it was at the event before this one.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return m_id; }

    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    Vec2 getLocationInView() const { return m_locationInView; }
    Vec2 getPreviousLocationInView() const { return m_previousLocationInView; }
    Vec2 getStartLocationInView() const { return m_startLocationInView; }

    // Called by the view: the first call for a touch sets the start location too.
    void setTouchInfo(int id, const Vec2& locationInView, const Vec2& location);

private:
    int m_id = 0;
    bool m_started = false;
    Vec2 m_location, m_previousLocation, m_startLocation;
    Vec2 m_locationInView, m_previousLocationInView, m_startLocationInView;
};

}  // namespace engine
