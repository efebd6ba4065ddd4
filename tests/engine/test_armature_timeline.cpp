// The movement timing model on its own: when start, frame events, loop complete and complete
// are raised as model frames pass, for blends, one-shot and looping movements, single poses,
// steps that jump over frames or whole passes, and advances that are not real times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/MovementTimeline.h"

using engine::MovementTimeline;

namespace {

// Gives one event a short token that the expected texts can spell out. Only a frame event carries
// numbers: "b@5/9" is the mark "b" set on frame 5, raised when the pass had already reached frame
// 9.
std::string describe(const MovementTimeline::Event& event) {
    switch (event.kind) {
        case MovementTimeline::Event::START:
            return "start";
        case MovementTimeline::Event::LOOP_COMPLETE:
            return "loop";
        case MovementTimeline::Event::COMPLETE:
            return "complete";
        case MovementTimeline::Event::FRAME:
            return event.event + "@" + std::to_string(event.originFrame) + "/" +
                   std::to_string(event.currentFrame);
    }
    // The switch has no default, so this return keeps the function defined for a kind outside the
    // four enumerators.
    return "?";
}

// What each advance raised, advances separated by " | ".
std::string run(MovementTimeline& timeline, const std::vector<double>& advances) {
    // The text shows silent advances too. With a blend of 6 and advances {5, 1, 9, 1} it reads " |
    // start |  | complete": nothing at 5, the start at 6, nothing at 15, the end at 16.
    std::string text;
    for (size_t i = 0; i < advances.size(); ++i) {
        // Made anew for each advance, so events of an earlier advance can't show up again in a
        // later part of the text.
        std::vector<MovementTimeline::Event> events;
        timeline.advance(advances[i], events);
        if (i) text += " | ";
        for (size_t j = 0; j < events.size(); ++j) text += (j ? " " : "") + describe(events[j]);
    }
    return text;
}

// The rows fill this struct by position, so a new or moved field must be matched in every row of
// the table. The name becomes part of the gtest test name and must be unique and made of letters,
// digits or underscores.
struct Case {
    const char* name;
    // Counted in the same model frames as the advances; they run out before the start is raised.
    int blend;
    int duration;
    bool loop;
    std::vector<MovementTimeline::Mark> marks;
    std::vector<double> advances;
    const char* expected;
};

class TimelineCases : public ::testing::TestWithParam<Case> {};

TEST_P(TimelineCases, RaisesEventsInModelTimeOrder) {
    const Case& c = GetParam();
    MovementTimeline timeline;
    timeline.start(c.blend, c.duration, c.loop, c.marks);
    EXPECT_EQ(run(timeline, c.advances), c.expected);
}

const MovementTimeline::Mark AT_0{0, "arm", "a"};
const MovementTimeline::Mark AT_5{5, "arm", "b"};
const MovementTimeline::Mark AT_9{9, "arm", "c"};
// Sits exactly on the duration of its case. A pass of 10 frames reaches frames 0 to 9, so this
// mark must stay silent even when the advance is 20.
const MovementTimeline::Mark AT_10{10, "arm", "never"};

// How a wrap is traced: advances of 9 and 7 on a loop of 10 come to 16, so the second one raises
// the loop first and then both marks against frame 6 of the new pass. Fractions are cut off in the
// reported frame: 2 + 7.5 is 9.5, shown as 9.
INSTANTIATE_TEST_SUITE_P(
    Movements, TimelineCases,
    ::testing::Values(
        Case{"OneShotStartsOnTheFirstAdvanceAndCompletesAtItsDuration",
             0,
             10,
             false,
             {},
             {1, 8, 0.5, 0.5, 1},
             "start |  |  | complete | "},
        Case{"BlendDelaysTheStart", 6, 10, false, {}, {5, 1, 9, 1}, " | start |  | complete"},
        Case{"LoopRaisesLoopCompleteEveryPassAndNeverCompletes",
             0,
             4,
             true,
             {},
             {1, 3, 4, 4},
             "start | loop | loop | loop"},
        Case{"FrameEventsFireOncePerPassWhenTheirFrameIsReached",
             0,
             10,
             true,
             {AT_5, AT_0},
             {4, 1, 5, 5},
             "start a@0/4 | b@5/5 | loop a@0/0 | b@5/5"},
        Case{"SteppedOverFramesReportWhereThePassGotTo",
             0,
             10,
             false,
             {AT_5, AT_9},
             {2, 7.5, 1},
             "start | b@5/9 c@9/9 | complete"},
        Case{"EventsAtOrPastTheDurationAreNeverReached", 0, 10, false, {AT_10}, {20}, "start complete"},
        Case{"AnAdvanceOverTheEndCarriesIntoTheNextPass",
             0,
             10,
             true,
             {AT_0, AT_5},
             {9, 7},
             "start a@0/9 b@5/9 | loop a@0/6 b@5/6"},
        Case{"AnAdvanceOfSeveralPassesWrapsOnce", 0, 4, true, {}, {0, 13, 1}, "start | loop | "},
        Case{"ASinglePoseStartsAndCompletesTogether", 0, 0, true, {AT_0}, {0.1, 5}, "start complete | "},
        Case{"TheWholeMovementInOneAdvance", 3, 10, false, {AT_5}, {100}, "start b@5/9 complete"},
        Case{"NegativeAndNotANumberAdvancesDoNothing",
             0,
             10,
             false,
             {},
             {-1, std::nan(""), 10},
             " |  | start complete"},
        Case{"InfiniteAdvanceDoesNothing",
             0,
             10,
             false,
             {},
             {std::numeric_limits<double>::infinity(), 1},
             " | start"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Timeline, StopEndsThePlayWithoutAnEvent) {
    MovementTimeline timeline;
    timeline.start(0, 10, true, {});
    EXPECT_EQ(run(timeline, {3}), "start");
    timeline.stop();
    EXPECT_FALSE(timeline.isPlaying());
    EXPECT_FALSE(timeline.isComplete());
    // A single advance that raises nothing gives an empty text, because a separator is put in only
    // from the second advance on.
    EXPECT_EQ(run(timeline, {30}), "");
    // Stopping keeps the pass time reached, and the advance of 30 after it adds nothing.
    EXPECT_DOUBLE_EQ(timeline.getPassTime(), 3);
}

TEST(Timeline, StartingAgainBeginsAFreshPlay) {
    MovementTimeline timeline;
    timeline.start(0, 5, false, {AT_0});
    // The frame reported for a finished pass is its last one, 4, although the advance of 10 went
    // well past the duration of 5.
    EXPECT_EQ(run(timeline, {10}), "start a@0/4 complete");
    EXPECT_TRUE(timeline.isComplete());
    timeline.start(0, 5, false, {AT_0});
    // Asked before any advance, so it is the start itself that has to clear the completed state.
    EXPECT_FALSE(timeline.isComplete());
    EXPECT_EQ(run(timeline, {1}), "start a@0/1");
}

}  // namespace
