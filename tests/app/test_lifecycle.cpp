// Leaving the screen and coming back: the frame loop, the music on the audio engine, the
// player's music switch, and the battle's pause on the way out.
#include "AppTest.h"

namespace {

using Kind = engine::headless::AudioCall::Kind;

// Each test starts with the app already launched and one track on disk, and reads the outcome from
// the audio recorder and the director.
class Lifecycle : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The content does not matter, since the tests look at the recorded calls and not at
        // sound. The file's path is what the recorder later reports as the current music.
        writeFile("assets/sound/menu.mp3", "not really audio");
        ASSERT_TRUE(launch());
    }

    // Counts the calls since the recorder was last cleared; each comparison adds 0 or 1.
    size_t count(Kind kind) const {
        size_t n = 0;
        for (const engine::headless::AudioCall& call : recorder().calls()) n += call.kind == kind;
        return n;
    }

    engine::Director* director() const { return engine::Director::getInstance(); }
    SoundMgr& sound() const { return *SoundMgr::getInstance(); }
};

TEST_F(Lifecycle, BackgroundStopsTheLoopAndPausesTheMusicWithoutTouchingTheSwitch) {
    sound().playBackgroundMusic("menu.mp3", true);
    // Taken before leaving, so that the three steps made in the background must add nothing to it.
    const uint64_t frames = director()->getTotalFrames();

    engine::headless::enterBackground(m_app);
    engine::headless::stepFrames(3, 1.0f / 30);

    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(director()->getTotalFrames(), frames) << "no frame runs in the background";
    EXPECT_TRUE(recorder().isMusicPaused());
    EXPECT_TRUE(sound().isBgOpenSound());
    // The stored switch is read with a default of true, so this fails only if going to the
    // background saved false.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isBgOpenSound", true));
}

TEST_F(Lifecycle, ForegroundRestartsTheLoopAndResumesMusicOnlyWithTheSwitchOn) {
    struct Case {
        bool musicOn;
        bool resumed;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.musicOn ? "music on" : "music off");
        // The pass before may have left the switch off. It is turned on first so that the track
        // really starts, and only then set to the value under test.
        sound().setBgIsOpenSound(true);
        sound().playBackgroundMusic("menu.mp3", true);
        sound().setBgIsOpenSound(c.musicOn);
        // Setting the switch can itself pause or resume the track, so the calls are cleared after
        // it and only those of the round trip are counted.
        recorder().clearCalls();

        engine::headless::enterBackground(m_app);
        engine::headless::enterForeground(m_app);
        engine::headless::stepFrame(1.0f / 30);

        EXPECT_TRUE(director()->isAnimating());
        EXPECT_EQ(count(Kind::ResumeMusic), c.resumed ? 1u : 0u);
        EXPECT_EQ(recorder().isMusicPaused(), !c.resumed);
        // With the switch off the track stays loaded and paused, not dropped.
        EXPECT_EQ(recorder().currentMusic(), folder() + "assets/sound/menu.mp3");
        EXPECT_EQ(sound().isBgOpenSound(), c.musicOn);
    }
}

TEST_F(Lifecycle, ATrackPausedByTheSwitchIsResumedWhenTheSwitchIsTurnedOnAfterComingBack) {
    // The switch remembers that the track was playing when it was turned off. Pausing on the way
    // out must not overwrite that memory, or switching on would restart the track from its start.
    sound().playBackgroundMusic("menu.mp3", true);
    sound().setBgIsOpenSound(false);
    engine::headless::enterBackground(m_app);
    engine::headless::enterForeground(m_app);
    // Clears the first PlayMusic call, so that the counts below belong to the switch alone.
    recorder().clearCalls();

    sound().setBgIsOpenSound(true);

    EXPECT_EQ(count(Kind::PlayMusic), 0u);
    EXPECT_EQ(count(Kind::ResumeMusic), 1u);
    EXPECT_FALSE(recorder().isMusicPaused());
}

TEST_F(Lifecycle, TheBattleIsPausedFirstWhileTheGameStillRunsAndPlays) {
    bool animatingWhenPaused = false;
    bool musicPlayingWhenPaused = false;
    int pauses = 0;
    // The state is captured inside the callback because it is gone afterwards: both flags are true
    // only if the callback runs before the loop stops and the music pauses.
    gameImport().pauseBattleForBackground = [&] {
        ++pauses;
        animatingWhenPaused = director()->isAnimating();
        musicPlayingWhenPaused = engine::AudioEngine::getInstance()->isBackgroundMusicPlaying();
    };
    sound().playBackgroundMusic("menu.mp3", true);

    engine::headless::enterBackground(m_app);
    engine::headless::enterForeground(m_app);

    EXPECT_EQ(pauses, 1) << "only the way out pauses the battle";
    EXPECT_TRUE(animatingWhenPaused);
    EXPECT_TRUE(musicPlayingWhenPaused);
}

}  // namespace
