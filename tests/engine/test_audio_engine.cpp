// The audio engine: music state as the game sees it, effect ids, missing files, volumes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/AudioEngine.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

using engine::AudioEngine;
using engine::headless::AudioCall;
using engine::headless::RecordingAudioBackend;
using Kind = AudioCall::Kind;

// A fresh engine with a recorder, and a folder holding "a.mp3" and "b.mp3" (no "missing.mp3").
class AudioEngineTest : public ::testing::Test {
protected:
    // Puts a recorder and a path resolver into the engine before each test. If the folder could
    // not be made, the fatal assertion ends the set-up and gtest skips the test body.
    void SetUp() override {
        ASSERT_FALSE(m_folder.path().empty());
        for (const char* name : {"a.mp3", "b.mp3"}) m_folder.write(name, "sound");

        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, as the unique_ptr is empty afterwards. The engine owns the
        // recorder from then on, so this pointer is good only until the backend is replaced or the
        // engine destroyed.
        recorder = backend.get();
        audio()->setBackend(std::move(backend));
        // An empty result is how the resolver reports a file that can't be read. The lambda holds
        // the fixture's this, so the engine using it must not outlive the fixture; TearDown sees
        // to that.
        audio()->setPathResolver([this](const std::string& name) {
            std::string path = m_folder.path() + name;
            return access(path.c_str(), R_OK) == 0 ? path : std::string();
        });
        // Installing a backend can itself cause calls, such as handing over the volumes. Dropping
        // them lets a test count its own calls from zero.
        recorder->clearCalls();
        m_log.emplace();
    }

    // The log capture ends first, so whatever the engine does while it is destroyed stays out of
    // it. Destroying the instance also keeps music state, volumes and resolver from reaching the
    // next test.
    void TearDown() override {
        m_log.reset();
        AudioEngine::destroyInstance();
    }

    // Asks for the instance on each use instead of keeping a pointer, since some tests destroy the
    // engine halfway and go on with the one built after it.
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::string path(const std::string& name) const { return m_folder.path() + name; }

    // Reduces the recorded calls to their kinds in order, so that one comparison checks which
    // calls came, how many and in what sequence.
    std::vector<Kind> callKinds() const {
        std::vector<Kind> kinds;
        for (const AudioCall& call : recorder->calls()) kinds.push_back(call.kind);
        return kinds;
    }

    RecordingAudioBackend* recorder = nullptr;
    const std::vector<std::string>& logLines() const { return m_log->lines(); }

private:
    test_support::TempFolder m_folder{"audio_test"};
    // Caught once the engine is set up, so only what the test itself causes is seen.
    std::optional<test_support::LogCapture> m_log;
};

// --- music ---------------------------------------------------------------------------------

TEST_F(AudioEngineTest, PlayingMusicHandsTheResolvedPathAndLoopFlagToTheBackend) {
    audio()->playBackgroundMusic("a.mp3", true);

    // Fatal, because the lines below index the first call.
    ASSERT_EQ(recorder->calls().size(), 1u);
    EXPECT_EQ(recorder->calls()[0].kind, Kind::PlayMusic);
    EXPECT_EQ(recorder->calls()[0].path, path("a.mp3"));
    EXPECT_TRUE(recorder->calls()[0].flag);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, StartingAnotherTrackStopsTheCurrentOneFirst) {
    audio()->playBackgroundMusic("a.mp3", true);
    audio()->playBackgroundMusic("b.mp3", false);

    // The stop between the two plays has to come from the engine; a backend is not expected to
    // replace a running track by itself.
    EXPECT_EQ(callKinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::StopMusic, Kind::PlayMusic}));
    EXPECT_EQ(recorder->currentMusic(), path("b.mp3"));
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

// Each step is one call on the engine; the table says whether music plays afterwards and which
// backend call (if any) the step caused. Calls that make no sense in the current state must not
// reach the backend, so that a real player never gets them.
struct MusicStep {
    // TrackEnds differs from the others: it tells the recorder that its track ran out. It
    // therefore records no call, and the engine has to notice the end when it is asked whether
    // music plays.
    enum Op { Play, PlayOnce, Pause, Resume, Stop, TrackEnds } op;
    bool playingAfter;
    // Compared as a whole, so an empty list demands that the step reached the backend with
    // nothing.
    std::vector<Kind> backendCalls;
};

// The steps share one engine, so what a step should do depends on the ones before it.
struct MusicCase {
    const char* name;
    std::vector<MusicStep> steps;
};

// Found by gtest through argument-dependent lookup. Without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const MusicCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class MusicStateTest : public AudioEngineTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicStateTest, FollowsTheSteps) {
    int index = 0;
    for (const MusicStep& step : GetParam().steps) {
        // Leaves only the calls of the current step for the comparison below.
        recorder->clearCalls();
        switch (step.op) {
            case MusicStep::Play:
                audio()->playBackgroundMusic("a.mp3", true);
                break;
            case MusicStep::PlayOnce:
                audio()->playBackgroundMusic("a.mp3", false);
                break;
            case MusicStep::Pause:
                audio()->pauseBackgroundMusic();
                break;
            case MusicStep::Resume:
                audio()->resumeBackgroundMusic();
                break;
            case MusicStep::Stop:
                audio()->stopBackgroundMusic();
                break;
            case MusicStep::TrackEnds:
                recorder->finishMusic();
                break;
        }
        // Non-fatal, with the step counted from 0 in the message, so one run shows which steps of
        // a case went wrong.
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), step.playingAfter) << "step " << index;
        EXPECT_EQ(callKinds(), step.backendCalls) << "step " << index;
        ++index;
    }
}

using S = MusicStep;
// Two rows fix less obvious rules. Stopping a paused track still sends StopMusic although
// isBackgroundMusicPlaying() is already false, so that answer alone can't decide whether to stop.
// After a track played once has ended, pause and resume send nothing, as there is no track left to
// act on.
INSTANTIATE_TEST_SUITE_P(
    AudioEngine, MusicStateTest,
    ::testing::Values(
        MusicCase{"PauseThenResumeContinuesTheTrack",
                  {{S::Play, true, {Kind::PlayMusic}},
                   {S::Pause, false, {Kind::PauseMusic}},
                   {S::Resume, true, {Kind::ResumeMusic}}}},
        MusicCase{"PauseWhileStoppedDoesNothing", {{S::Pause, false, {}}, {S::Resume, false, {}}}},
        MusicCase{"ResumeWithoutPauseDoesNothing",
                  {{S::Play, true, {Kind::PlayMusic}}, {S::Resume, true, {}}}},
        MusicCase{"PausingTwiceNeedsOneResume",
                  {{S::Play, true, {Kind::PlayMusic}},
                   {S::Pause, false, {Kind::PauseMusic}},
                   {S::Pause, false, {}},
                   {S::Resume, true, {Kind::ResumeMusic}}}},
        MusicCase{
            "StopOnceOnly",
            {{S::Play, true, {Kind::PlayMusic}}, {S::Stop, false, {Kind::StopMusic}}, {S::Stop, false, {}}}},
        MusicCase{"StopWhilePausedThenResumeStaysSilent",
                  {{S::Play, true, {Kind::PlayMusic}},
                   {S::Pause, false, {Kind::PauseMusic}},
                   {S::Stop, false, {Kind::StopMusic}},
                   {S::Resume, false, {}}}},
        MusicCase{"TrackPlayedOnceThatEndedIsNotPlayingAndCannotBePaused",
                  {{S::PlayOnce, true, {Kind::PlayMusic}},
                   {S::TrackEnds, false, {}},
                   {S::Pause, false, {}},
                   {S::Resume, false, {}}}}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// --- missing files -------------------------------------------------------------------------

TEST_F(AudioEngineTest, MissingMusicIsLoggedOnceAndLeavesMusicStopped) {
    // A playing track gives the failed request something to stop, which shows that a missing file
    // still ends the current music.
    audio()->playBackgroundMusic("a.mp3", true);
    recorder->clearCalls();

    audio()->playBackgroundMusic("missing.mp3", true);
    audio()->playBackgroundMusic("missing.mp3", true);

    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // One stop for two requests: the first ends "a.mp3", and by the second the music is already
    // stopped.
    EXPECT_EQ(callKinds(), (std::vector<Kind>{Kind::StopMusic}));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("missing.mp3"), std::string::npos);
}

TEST_F(AudioEngineTest, MissingEffectGivesIdZeroAndIsLoggedOnce) {
    EXPECT_EQ(audio()->playEffect("missing.mp3"), 0u);
    // Asks for the same file with another loop flag; it still counts as the same missing file and
    // adds no second log line.
    EXPECT_EQ(audio()->playEffect("missing.mp3", true), 0u);

    EXPECT_TRUE(recorder->calls().empty());
    EXPECT_EQ(logLines().size(), 1u);
    // A failed request must not keep later effects from getting an id.
    EXPECT_NE(audio()->playEffect("a.mp3"), 0u);
}

// --- effects -------------------------------------------------------------------------------

TEST_F(AudioEngineTest, EffectsGetDistinctNonZeroIdsAndTheirParameters) {
    // The arguments after the name are loop, pitch, pan and gain. The second effect uses a
    // different value for each, so two of them swapped on the way to the backend would fail a
    // check below.
    unsigned first = audio()->playEffect("a.mp3", true, 1.0f, 0.0f, 1.0f);
    unsigned second = audio()->playEffect("a.mp3", false, 1.5f, -0.5f, 0.25f);

    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    ASSERT_EQ(recorder->calls().size(), 2u);
    const AudioCall& call = recorder->calls()[1];
    EXPECT_EQ(call.id, second);
    EXPECT_EQ(call.path, path("a.mp3"));
    EXPECT_FALSE(call.effect.loop);
    EXPECT_FLOAT_EQ(call.effect.pitch, 1.5f);
    EXPECT_FLOAT_EQ(call.effect.pan, -0.5f);
    EXPECT_FLOAT_EQ(call.effect.gain, 0.25f);
}

TEST_F(AudioEngineTest, StoppingAnEffectByIdLeavesTheOthersSounding) {
    unsigned beam = audio()->playEffect("a.mp3", true);
    unsigned click = audio()->playEffect("b.mp3");

    audio()->stopEffect(beam);

    EXPECT_FALSE(recorder->isEffectLive(beam));
    EXPECT_TRUE(recorder->isEffectLive(click));
}

// Zero is what playEffect returns for a missing file, so a caller may pass its result on to
// stopEffect without testing it.
TEST_F(AudioEngineTest, StoppingIdZeroReachesNoBackend) {
    audio()->stopEffect(0);
    EXPECT_TRUE(recorder->calls().empty());
}

TEST_F(AudioEngineTest, PauseAndResumeAllEffectsAndStopAll) {
    unsigned one = audio()->playEffect("a.mp3", true);
    unsigned two = audio()->playEffect("b.mp3", true);

    // Both effects have to be live here, since the checks follow them by id through pause, resume
    // and stop.
    audio()->pauseAllEffects();
    EXPECT_TRUE(recorder->isEffectPaused(one));
    EXPECT_TRUE(recorder->isEffectPaused(two));

    audio()->resumeAllEffects();
    EXPECT_FALSE(recorder->isEffectPaused(one));

    audio()->stopAllEffects();
    EXPECT_EQ(recorder->liveEffectCount(), 0u);
}

TEST_F(AudioEngineTest, EffectsDoNotDisturbTheMusic) {
    audio()->playBackgroundMusic("a.mp3", true);
    audio()->playEffect("b.mp3");
    audio()->stopAllEffects();
    // Stopping all effects covers effects alone; music is kept as separate state.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

// --- volumes -------------------------------------------------------------------------------

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked;
        float kept;
    };
    // NAN has its own row because comparisons with it are false, so a clamp built from plain
    // comparisons could let it through. It has to end as 0, just as -1 does, while 3 ends as 1.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{NAN, 0.0f}}) {
        audio()->setBackgroundMusicVolume(c.asked);
        audio()->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.kept) << c.asked;
        // The effects volume is set last, so the newest call belongs to it. The backend must be
        // given the clamped value, not the one asked for.
        EXPECT_FLOAT_EQ(recorder->calls().back().value, c.kept) << c.asked;
    }
}

// --- backend swap and lifetime -------------------------------------------------------------

// A recorder that hands its calls over when the engine drops it.
class HandOverRecorder : public RecordingAudioBackend {
public:
    // The vector belongs to the test and must outlive the recorder, which writes to it when
    // destroyed.
    explicit HandOverRecorder(std::vector<AudioCall>* out) : m_out(out) {}
    // Copying this late catches the calls the engine makes just before it lets the backend go. The
    // base part still exists while this destructor runs, so its calls can be read.
    ~HandOverRecorder() override { *m_out = calls(); }

private:
    std::vector<AudioCall>* m_out;
};

TEST_F(AudioEngineTest, SwappingTheBackendSilencesTheOldOneAndCarriesTheVolumes) {
    std::vector<AudioCall> oldCalls;
    // This replaces the recorder from SetUp, so `recorder` must not be used again until it is
    // pointed at the next backend below.
    audio()->setBackend(std::make_unique<HandOverRecorder>(&oldCalls));
    audio()->setEffectsVolume(0.3f);
    audio()->playBackgroundMusic("a.mp3", true);
    audio()->playEffect("b.mp3", true);

    auto next = std::make_unique<RecordingAudioBackend>();
    recorder = next.get();
    audio()->setBackend(std::move(next));

    // The calls arrive when the old recorder is destroyed, so this also shows that the swap
    // released it. The size is checked first because the next line reads the second to last entry.
    ASSERT_GE(oldCalls.size(), 2u);
    EXPECT_EQ(oldCalls[oldCalls.size() - 2].kind, Kind::StopMusic);
    EXPECT_EQ(oldCalls.back().kind, Kind::StopAllEffects);
    // The track is not started again on the new backend; the swap leaves music stopped.
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    ASSERT_FALSE(recorder->calls().empty());
    // Volumes do carry over: the engine sends the ones it holds to the new backend, and the
    // effects volume goes last.
    EXPECT_EQ(recorder->calls().back().kind, Kind::EffectsVolume);
    EXPECT_FLOAT_EQ(recorder->calls().back().value, 0.3f);
}

TEST_F(AudioEngineTest, DestroyInstanceStartsAfreshOnTheFactorysBackend) {
    // The factory is set on the class, not on an instance, so it survives destroyInstance and
    // supplies the backend of the next engine.
    AudioEngine::setBackendFactory([] { return std::make_unique<RecordingAudioBackend>(); });
    audio()->playBackgroundMusic("a.mp3", true);
    audio()->setEffectsVolume(0.2f);
    AudioEngine::destroyInstance();

    // The first use after the destruction builds the new engine. Unlike a backend swap, this drops
    // the volume of 0.2 and goes back to 1.
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(audio()->getBackend()), nullptr);
    // Put back because the factory would otherwise stay in force for the tests that run after this
    // one.
    AudioEngine::setBackendFactory(nullptr);
}

// What a build without a platform player plays through: nothing, with the state the game reads.
TEST_F(AudioEngineTest, WithoutAFactoryAFreshEngineIsSilentAndKeepsItsMusicState) {
    // Cleared before the engine is destroyed, so that the next one finds no factory when it needs
    // a backend.
    AudioEngine::setBackendFactory(nullptr);
    AudioEngine::destroyInstance();
    // Makes sure the rest does not run on a recorder by mistake, which would make the checks below
    // prove nothing about the silent case.
    ASSERT_EQ(dynamic_cast<RecordingAudioBackend*>(audio()->getBackend()), nullptr);

    // The new engine was not given the resolver from SetUp, so the full path is passed instead of
    // the bare name.
    audio()->playBackgroundMusic(path("a.mp3"), true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // An effect that makes no sound still gets a real id, so a caller can't mistake it for a
    // missing file.
    EXPECT_NE(audio()->playEffect(path("b.mp3")), 0u);
}

}  // namespace
