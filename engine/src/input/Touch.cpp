// One touch: where it started, where it was at the previous event and where it is now.
#include "engine/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& locationInView, const Vec2& location) {
    m_id = id;
    if (!m_started) {
        m_started = true;
        m_startLocation = m_previousLocation = location;
        m_startLocationInView = m_previousLocationInView = locationInView;
    } else {
        m_previousLocation = m_location;
        m_previousLocationInView = m_locationInView;
    }
    m_location = location;
    m_locationInView = locationInView;
}

}  // namespace engine
