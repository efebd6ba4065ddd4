// The engine clock: system time or virtual time moved only by frames and tests.
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

// Gives the time in milliseconds, either from the system clock or from a virtual counter that
// moves only through beginFrame and advance. The delta of the latest frame is recorded in both
// modes.
Clock* Clock::getInstance() {
    static Clock clock;
    return &clock;
}

int64_t Clock::millisecondNow() const {
    // The counter keeps its fraction and is rounded down just for the reader. Three frames of 1/60
    // s thus reach 50 ms, where rounding each frame would give 48.
    if (m_virtual) return static_cast<int64_t>(std::floor(m_virtualMilliseconds));
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::beginFrame(float dt) {
    m_frameDelta = dt;
    if (m_virtual) m_virtualMilliseconds += static_cast<double>(dt) * 1000.0;
}

void Clock::useVirtualTime(int64_t startMilliseconds) {
    m_virtual = true;
    m_virtualMilliseconds = static_cast<double>(startMilliseconds);
    m_frameDelta = 0;
}

void Clock::useSystemTime() {
    m_virtual = false;
}

void Clock::advance(double seconds) {
    // Does nothing on system time, and virtual time cannot be moved backwards here.
    if (m_virtual && seconds > 0) m_virtualMilliseconds += seconds * 1000.0;
}

}  // namespace engine
