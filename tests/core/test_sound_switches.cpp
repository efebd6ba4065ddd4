// Music and effects under the two stored switches, heard through the headless recorder.
#include "engine/headless/RecordingAudioBackend.h"
#include "test_tables_fixture.h"

namespace {

using Kind = engine::headless::AudioCall::Kind;

// Drives SoundMgr and judges it by the calls that reach the recording backend behind AudioEngine.
// A test sets a switch or asks for a sound, then reads the recorded calls through the helpers. The
// recorder keeps a call list and a playing state side by side: clearing the list leaves the
// current track and the pause state alone, so a test can clear it just before the step it wants to
// watch. The switches themselves live in UserDefault, which is why they outlast a SoundMgr
// instance.
class SoundSwitches : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Names pass through unchanged, so the tests can compare short paths such as
        // sound/hit.mp3. This comes after the base set-up, once the fresh world is in place.
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
    }

    // The cast is unchecked and holds only while the engine's backend is the recording one. The
    // reference is mutable although the method is const, because tests clear calls and end tracks
    // through it.
    engine::headless::RecordingAudioBackend& recorder() const {
        return *static_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
    }

    // Keeps the order of the music calls and drops all other kinds, so a test can compare a whole
    // sequence at once.
    std::vector<Kind> musicCalls() const {
        std::vector<Kind> kinds;
        for (const engine::headless::AudioCall& call : recorder().calls())
            if (call.kind == Kind::PlayMusic || call.kind == Kind::StopMusic ||
                call.kind == Kind::PauseMusic || call.kind == Kind::ResumeMusic)
                kinds.push_back(call.kind);
        return kinds;
    }

    // Searches from the newest call backwards and gives null when that kind has not been recorded
    // since the last clear. The pointer leads into the call list, so read it before further calls
    // are recorded or cleared.
    const engine::headless::AudioCall* lastCall(Kind kind) const {
        const std::vector<engine::headless::AudioCall>& calls = recorder().calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->kind == kind) return &*call;
        return nullptr;
    }

    // Looks the instance up on each use, so tests can go on calling it after destroyInstance().
    SoundMgr& sound() const { return *SoundMgr::getInstance(); }
};

TEST_F(SoundSwitches, SwitchesComeFromTheStoreAndAreStoredWhenSet) {
    EXPECT_TRUE(sound().isBgOpenSound());
    EXPECT_TRUE(sound().isEfOpenSound());
    sound().setBgIsOpenSound(false);
    sound().setEfIsOpenSound(false);
    // The default passed here is true, so false can only be the stored value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isBgOpenSound", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isEfOpenSound", true));

    // The next sound() call builds a new instance, which has to take both switches from the store.
    SoundMgr::destroyInstance();
    EXPECT_FALSE(sound().isBgOpenSound());
    EXPECT_FALSE(sound().isEfOpenSound());
}

TEST_F(SoundSwitches, MusicPlaysFromTheSoundFolderReplacingTheCurrentTrack) {
    sound().playBackgroundMusic("menu.mp3", true);
    sound().playBackgroundMusic("battle.mp3", false);
    EXPECT_EQ(musicCalls(), (std::vector<Kind>{Kind::PlayMusic, Kind::StopMusic, Kind::PlayMusic}));
    EXPECT_EQ(recorder().currentMusic(), "sound/battle.mp3");
    // The flag is the looping argument: battle.mp3 was asked for with false.
    EXPECT_FALSE(lastCall(Kind::PlayMusic)->flag);

    sound().stopBackgroundMusic(true);
    EXPECT_EQ(recorder().currentMusic(), "");
}

TEST_F(SoundSwitches, WithMusicOffATrackIsOnlyRememberedUntilMusicIsSwitchedOn) {
    sound().setBgIsOpenSound(false);
    recorder().clearCalls();

    sound().playBackgroundMusic("x.mp3", true);
    // While music is off, a stop neither reaches the backend nor forgets the track: x.mp3 still
    // starts below.
    sound().stopBackgroundMusic(true);
    EXPECT_TRUE(musicCalls().empty());

    sound().setBgIsOpenSound(true);
    ASSERT_NE(lastCall(Kind::PlayMusic), nullptr);
    EXPECT_EQ(lastCall(Kind::PlayMusic)->path, "sound/x.mp3");
    EXPECT_TRUE(lastCall(Kind::PlayMusic)->flag) << "looping";
    // The default is false this time, so true proves that switching on was stored too.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isBgOpenSound", false));
}

TEST_F(SoundSwitches, ResumeContinuesPlayingMusicOrStartsTheRememberedTrack) {
    // Paused while playing: the same track goes on.
    sound().playBackgroundMusic("a.mp3", false);
    sound().pauseBackgroundMusic();
    EXPECT_TRUE(recorder().isMusicPaused());
    recorder().clearCalls();
    sound().resumeBackgroundMusic();
    EXPECT_EQ(musicCalls(), std::vector<Kind>{Kind::ResumeMusic});
    EXPECT_EQ(recorder().currentMusic(), "sound/a.mp3");
    EXPECT_FALSE(recorder().isMusicPaused());

    // Paused after the track ended: the remembered track starts again, looping.
    recorder().finishMusic();
    sound().pauseBackgroundMusic();
    recorder().clearCalls();
    sound().resumeBackgroundMusic();
    ASSERT_NE(lastCall(Kind::PlayMusic), nullptr);
    EXPECT_EQ(lastCall(Kind::PlayMusic)->path, "sound/a.mp3");
    // a.mp3 was first asked for without looping, so the true flag comes from the restart and not
    // from the original request.
    EXPECT_TRUE(lastCall(Kind::PlayMusic)->flag);
    EXPECT_EQ(lastCall(Kind::ResumeMusic), nullptr);

    // A resume is used once: the next one without a pause starts the track afresh.
    recorder().clearCalls();
    // The restarted track is still playing and no pause came before this call, so it is stopped
    // and played from the beginning.
    sound().resumeBackgroundMusic();
    EXPECT_EQ(musicCalls(), (std::vector<Kind>{Kind::StopMusic, Kind::PlayMusic}));
}

TEST_F(SoundSwitches, AnEmptyNameForgetsTheTrack) {
    sound().playBackgroundMusic("a.mp3", true);
    sound().playBackgroundMusic("", true);
    // The empty name also stops what was playing, not just the memory of it.
    EXPECT_EQ(recorder().currentMusic(), "");
    sound().pauseBackgroundMusic();
    recorder().clearCalls();
    sound().resumeBackgroundMusic();
    EXPECT_EQ(lastCall(Kind::PlayMusic), nullptr);
}

TEST_F(SoundSwitches, SwitchingMusicOnAgainBringsBackTheLatestTrack) {
    const struct {
        const char* askedWhileOff;  // null: nothing asked
        Kind expected;
        const char* expectedTrack;
    } cases[] = {
        {nullptr, Kind::ResumeMusic, "sound/menu.mp3"},
        {"menu.mp3", Kind::ResumeMusic, "sound/menu.mp3"},
        {"battle.mp3", Kind::PlayMusic, "sound/battle.mp3"},
    };
    for (const auto& c : cases) {
        // The store outlives the instance. Each case ends with music switched on, so the next new
        // instance starts with it on as well.
        SoundMgr::destroyInstance();
        // Stops the previous case's track at the engine, since the new SoundMgr knows nothing of
        // it.
        engine::AudioEngine::getInstance()->stopBackgroundMusic(true);
        sound().playBackgroundMusic("menu.mp3", true);
        sound().setBgIsOpenSound(false);
        if (c.askedWhileOff) sound().playBackgroundMusic(c.askedWhileOff, true);
        recorder().clearCalls();

        sound().setBgIsOpenSound(true);
        // Only the last music call is compared, so a StopMusic ahead of the PlayMusic for
        // battle.mp3 is allowed.
        EXPECT_EQ(musicCalls().back(), c.expected) << (c.askedWhileOff ? c.askedWhileOff : "(none)");
        EXPECT_EQ(recorder().currentMusic(), c.expectedTrack);
        EXPECT_FALSE(recorder().isMusicPaused());
    }
}

TEST_F(SoundSwitches, EffectsPlayOnlyWhileSwitchedOnWithFixedPitchPanAndGain) {
    // Pitch 2, pan -1 and gain 0.25 differ from the 1, 0 and 1 expected below, which shows that
    // these arguments are not passed on, while the loop flag is.
    const unsigned id = sound().playEffectAdd("hit.mp3", true, 2.0f, -1.0f, 0.25f);
    EXPECT_NE(id, 0u);
    const engine::headless::AudioCall* played = lastCall(Kind::PlayEffect);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->path, "sound/hit.mp3");
    EXPECT_TRUE(played->effect.loop);
    EXPECT_FLOAT_EQ(played->effect.pitch, 1.0f);
    EXPECT_FLOAT_EQ(played->effect.pan, 0.0f);
    EXPECT_FLOAT_EQ(played->effect.gain, 1.0f);
    // Id 0 means that nothing was started, both for an empty name and for effects that are
    // switched off.
    EXPECT_EQ(sound().playEffectAdd("", false, 1, 0, 1), 0u);

    sound().setEfIsOpenSound(false);
    EXPECT_TRUE(recorder().isEffectLive(id)) << "switching off leaves running effects";
    recorder().clearCalls();
    EXPECT_EQ(sound().playEffectAdd("hit.mp3", false, 1, 0, 1), 0u);
    sound().playEffect("hit.mp3", false);
    // Stopping is ignored too while effects are off, so the looping effect stays live until the
    // switch is on again.
    sound().stopEffect(id);
    EXPECT_TRUE(recorder().calls().empty());
    EXPECT_TRUE(recorder().isEffectLive(id));

    sound().setEfIsOpenSound(true);
    sound().stopEffect(id);
    EXPECT_FALSE(recorder().isEffectLive(id));
}

}  // namespace
