// The one clock of the engine: the delta of the frame being run and the wall-clock time.
//
// By default the wall clock follows the system clock. Tests switch it to virtual time, where it
// only moves when the director runs a frame (by exactly that frame's dt) or when a test advances
// it; nothing else in the engine or the game reads the system time.
#pragma once

#include <cstdint>

namespace engine {

// Accumulated times within this much of a deadline count as having reached it, so that thirty
// steps of 1/30 s complete a one-second action despite float rounding.
constexpr double kTimeEpsilon = 1e-5;

class Clock {
public:
    static Clock* getInstance();

    // The dt of the frame being run (0 before the first frame).
    float getFrameDelta() const { return m_frameDelta; }
    // Wall-clock time since the Unix epoch.
    int64_t millisecondNow() const;
    int64_t secondsNow() const { return millisecondNow() / 1000; }

    // Called by the director at the start of every frame; in virtual time it also advances the
    // wall clock by dt.
    void beginFrame(float dt);

    // Virtual time starting at the given wall-clock millisecond.
    void useVirtualTime(int64_t startMilliseconds);
    void useSystemTime();
    bool isVirtual() const { return m_virtual; }
    // Moves virtual time forward (a test simulating time spent in the background). Ignored in
    // system time.
    void advance(double seconds);

private:
    bool m_virtual = false;
    double m_virtualMilliseconds = 0;
    float m_frameDelta = 0;
};

}  // namespace engine
