// The timing of one movement being played, in model frames, with no node attached: what an
// armature's animation advances every frame and the events that advancing raises.
//
// The model:
//  - A play starts with a blend of `blendFrames` frames, then the first pass of `duration`
//    frames. The movement-start event is raised when the blend is over, so never inside
//    `start` itself: at the earliest in the first advance.
//  - A frame event at frame f is raised once per pass, when the pass's time reaches f
//    (f = 0 at the very start of the pass); events at frames >= duration are never reached.
//  - A one-shot movement raises complete when a pass's time reaches `duration` and stops there.
//    A looping one raises loop complete instead and starts the next pass with what was left of
//    the advance; an advance longer than a whole pass wraps once and drops the surplus passes,
//    so one frame never raises more than one loop complete.
//  - A movement of zero frames is a single pose: start and complete together when the blend
//    is over, looping or not.
// Events come out in the order they happen in model time.
#pragma once

#include <string>
#include <vector>

namespace engine {

class MovementTimeline {
public:
    // A frame event of the movement: which bone's key frame raises it, at which frame.
    struct Mark {
        int frame = 0;
        std::string bone;
        std::string event;
    };

    struct Event {
        enum Kind { START, FRAME, LOOP_COMPLETE, COMPLETE };
        Kind kind = START;
        // FRAME only: the mark's bone and event, its frame and the frame the pass had reached
        // when it was raised (later than `originFrame` when an advance stepped over it).
        std::string bone;
        std::string event;
        int originFrame = 0;
        int currentFrame = 0;
    };

    // Starts a play; marks need not be sorted.
    void start(int blendFrames, int duration, bool loop, std::vector<Mark> marks);
    // Ends the play where it is; no event.
    void stop() { m_playing = false; }

    // Moves on by `frames` (negative or not finite: nothing happens) and appends what that
    // raised to `events`.
    void advance(double frames, std::vector<Event>& events);

    bool isPlaying() const { return m_playing; }
    bool isComplete() const { return m_complete; }
    // Frames into the current pass; 0 during the blend.
    double getPassTime() const { return m_inBlend ? 0 : m_passTime; }

private:
    // Raises the marks of the current pass with frames in (m_reached, upTo].
    void raiseMarks(double upTo, std::vector<Event>& events);

    std::vector<Mark> m_marks;  // by frame, then in the order given
    int m_duration = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_complete = false;
    bool m_inBlend = false;
    double m_blendLeft = 0;
    double m_passTime = 0;
    // The pass time up to which marks have been raised; below 0 before the pass's first frame.
    double m_reached = -1;
};

}  // namespace engine
