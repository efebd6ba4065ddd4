// The movement timing model (see the header for the rules it follows).
#include "engine/MovementTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Resets all state for a new movement. Negative durations and blends count as zero.
void MovementTimeline::start(int blendFrames, int duration, bool loop, std::vector<Mark> marks) {
    m_marks = std::move(marks);
    // raiseMarks stops at the first mark past the end, so it needs this order; the stable sort
    // keeps marks of one frame in the order given.
    std::stable_sort(m_marks.begin(), m_marks.end(),
                     [](const Mark& a, const Mark& b) { return a.frame < b.frame; });
    m_duration = std::max(duration, 0);
    m_loop = loop;
    m_playing = true;
    m_complete = false;
    m_inBlend = true;
    m_blendLeft = std::max(blendFrames, 0);
    m_passTime = 0;
    // Below frame 0, so that a mark on frame 0 still counts as not yet reached.
    m_reached = -1;
}

void MovementTimeline::advance(double frames, std::vector<Event>& events) {
    // The negated comparison also rejects NaN.
    if (!m_playing || !(frames >= 0) || !std::isfinite(frames)) return;

    if (m_inBlend) {
        // The first advance ends a blend of zero frames, however short it is.
        if (frames < m_blendLeft) {
            m_blendLeft -= frames;
            return;
        }
        // What is left after the blend goes into the movement: with 5 blend frames left, an
        // advance of 7 plays 2 frames.
        frames -= m_blendLeft;
        m_blendLeft = 0;
        m_inBlend = false;
        Event started;
        started.kind = Event::START;
        events.push_back(started);
        // An empty movement completes at once, even when looping, which also keeps zero out of the
        // fmod below.
        if (m_duration == 0) {
            m_playing = false;
            m_complete = true;
            Event completed;
            completed.kind = Event::COMPLETE;
            events.push_back(completed);
            return;
        }
    }

    double time = m_passTime + frames;
    if (time < m_duration) {
        raiseMarks(time, events);
        m_passTime = time;
        return;
    }
    // The remaining marks of this pass come before its end event.
    raiseMarks(m_duration, events);
    Event ended;
    if (!m_loop) {
        m_passTime = m_duration;
        m_playing = false;
        m_complete = true;
        ended.kind = Event::COMPLETE;
        events.push_back(ended);
        return;
    }
    ended.kind = Event::LOOP_COMPLETE;
    events.push_back(ended);
    // With a duration of 10 and a time of 34, the new pass starts at fmod(24, 10) = 4. However
    // many passes one advance covers, it raises one LOOP_COMPLETE.
    m_passTime = std::fmod(time - m_duration, static_cast<double>(m_duration));
    m_reached = -1;
    raiseMarks(m_passTime, events);
}

// Raises the marks after m_reached up to and including upTo, so consecutive calls neither repeat
// nor skip one. Marks at or past the duration are not raised.
void MovementTimeline::raiseMarks(double upTo, std::vector<Event>& events) {
    for (const Mark& mark : m_marks) {
        if (mark.frame >= m_duration) break;
        if (mark.frame <= m_reached || mark.frame > upTo) continue;
        Event raised;
        raised.kind = Event::FRAME;
        raised.bone = mark.bone;
        raised.event = mark.event;
        raised.originFrame = mark.frame;
        // Held to the last frame: with a duration of 10, an upTo of 10 reports frame 9, and 7.8
        // reports 7.
        raised.currentFrame =
            static_cast<int>(std::min(std::floor(upTo), static_cast<double>(m_duration - 1)));
        events.push_back(raised);
    }
    m_reached = upTo;
}

}  // namespace engine
