// The SDL_mixer player: music and effect states as the engine reads them, undecodable files,
// effect ids that outlive their sound, and silent play when there is no audio device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/sdl/MixerAudioBackend.h"

namespace {

using engine::EffectParams;
using engine::sdl::MixerAudioBackend;

// A mono 16-bit PCM WAV of `milliseconds` of a quiet square wave.
void writeWav(const std::string& path, int milliseconds) {
    const uint32_t rate = 22050;
    // 3000 ms gives 66150 samples and 132300 data bytes; 40 ms gives 882 samples and 1764 bytes.
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips every 50 samples, so one period is 100 samples, about 220 Hz at this rate.
    // The cast keeps the two's complement bits of -1000, which a reader of signed samples gets
    // back.
    for (uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 1000 : static_cast<uint16_t>(-1000));
}

// Waits (up to a generous deadline) for a condition the audio thread makes true.
template <typename Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, so a condition that came true during the final sleep still counts.
    return condition();
}

// Gives each test a private folder with a long sound, a very short one and a file that is no
// sound, and collects the log lines. A test calls open to build the player on a chosen driver, and
// may then move that player into the AudioEngine.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mixer_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        writeWav(path("long.wav"), 3000);
        writeWav(path("blip.wav"), 40);
        std::ofstream(path("broken.wav")) << "this is not a sound";
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        m_previousSink = engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    void TearDown() override {
        // The player goes first, then the engine, which holds the player in tests that moved it
        // there. Both go while the sink is still in place and the sound files still exist.
        player.reset();
        engine::AudioEngine::destroyInstance();
        engine::setLogSink(m_previousSink);
        // rmdir removes only an empty folder, so a new file written in SetUp must be added to this
        // list too.
        for (const char* name : {"long.wav", "blip.wav", "broken.wav"}) unlink(path(name).c_str());
        rmdir(m_dir.c_str());
        unsetenv("SDL_AUDIODRIVER");
    }

    // A player on the named SDL audio driver ("dummy" plays into nothing, in real time).
    void open(const char* driver) {
        // SDL reads this variable when its audio starts, so it must be set before the player is
        // constructed.
        setenv("SDL_AUDIODRIVER", driver, 1);
        player = std::make_unique<MixerAudioBackend>();
    }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    // Null until open is called, and null again once a test has moved it into the engine.
    std::unique_ptr<MixerAudioBackend> player;
    std::vector<std::string> logLines;

private:
    std::string m_dir;
    engine::LogSink m_previousSink;
};

TEST_F(MixerTest, MusicIsSoundingOnlyWhilePlayedAndNotPaused) {
    open("dummy");
    ASSERT_TRUE(player->hasDevice());
    EXPECT_FALSE(player->isMusicPlaying());

    ASSERT_TRUE(player->playMusic(path("long.wav"), true));
    EXPECT_TRUE(player->isMusicPlaying());
    player->pauseMusic();
    EXPECT_FALSE(player->isMusicPlaying());
    player->resumeMusic();
    EXPECT_TRUE(player->isMusicPlaying());
    player->stopMusic(true);
    EXPECT_FALSE(player->isMusicPlaying());
    // Released data is decoded again on the next play.
    ASSERT_TRUE(player->playMusic(path("long.wav"), false));
    EXPECT_TRUE(player->isMusicPlaying());
    EXPECT_TRUE(logLines.empty());
}

// Relies on the dummy driver keeping real time: the 40 ms track runs out well within the 5 seconds
// that eventually allows.
TEST_F(MixerTest, TrackPlayedOnceEndsByItself) {
    open("dummy");
    ASSERT_TRUE(player->playMusic(path("blip.wav"), false));
    EXPECT_TRUE(eventually([&] { return !player->isMusicPlaying(); }));
}

// Music, effect and preload all try the same path, four attempts in total, and a single log line
// is expected. The record of reported paths therefore has to be shared by all three routes.
TEST_F(MixerTest, UndecodableFileIsReportedAsNotPlayedAndLoggedOncePerPath) {
    open("dummy");
    EXPECT_FALSE(player->playMusic(path("broken.wav"), true));
    EXPECT_FALSE(player->playMusic(path("broken.wav"), false));
    EXPECT_FALSE(player->playEffect(1, path("broken.wav"), EffectParams{}));
    player->preloadEffect(path("broken.wav"));
    EXPECT_FALSE(player->isMusicPlaying());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("broken.wav"), std::string::npos);

    // A good track after a bad one plays.
    EXPECT_TRUE(player->playMusic(path("long.wav"), true));
    EXPECT_TRUE(player->isMusicPlaying());
}

// Both effects play the same file, so stopping has to go by id and not by path.
TEST_F(MixerTest, StoppingAnEffectStopsOnlyThatOne) {
    open("dummy");
    ASSERT_TRUE(player->playEffect(1, path("long.wav"), EffectParams{}));
    ASSERT_TRUE(player->playEffect(2, path("long.wav"), EffectParams{true, 1, -1, 0.5f}));
    EXPECT_EQ(player->liveEffectCount(), 2u);
    player->stopEffect(1);
    EXPECT_EQ(player->liveEffectCount(), 1u);
    player->stopAllEffects();
    EXPECT_EQ(player->liveEffectCount(), 0u);
}

TEST_F(MixerTest, IdOfAnEndedEffectNoLongerReachesTheSoundThatTookItsChannel) {
    open("dummy");
    ASSERT_TRUE(player->playEffect(1, path("blip.wav"), EffectParams{}));
    // Waiting for the count to reach 0 makes sure the first sound has given up its channel before
    // the second one starts.
    ASSERT_TRUE(eventually([&] { return player->liveEffectCount() == 0; }));
    ASSERT_TRUE(player->playEffect(2, path("long.wav"), EffectParams{}));
    // Id 1 has ended and id 99 was never played; stopping either must leave effect 2 sounding.
    player->stopEffect(1);
    player->stopEffect(99);
    EXPECT_EQ(player->liveEffectCount(), 1u);
}

TEST_F(MixerTest, PausedEffectsStayLiveAndKeepTheirChannels) {
    open("dummy");
    ASSERT_TRUE(player->playEffect(1, path("long.wav"), EffectParams{}));
    player->pauseAllEffects();
    // Started while effect 1 is paused. If a paused channel were taken for a free one, this sound
    // could replace effect 1 and the count would be 1.
    ASSERT_TRUE(player->playEffect(2, path("long.wav"), EffectParams{}));
    EXPECT_EQ(player->liveEffectCount(), 2u);
    player->stopEffect(2);
    EXPECT_EQ(player->liveEffectCount(), 1u);
    player->resumeAllEffects();
    EXPECT_EQ(player->liveEffectCount(), 1u);
}

// The loop leaves id at the first play that was refused, so id - 1 effects are live. With 8
// channels, for example, ids 1 to 8 would play, 9 would be refused and the count would be 8.
// Stopping one effect must then let the refused id play.
TEST_F(MixerTest, PlayFailsOnceEveryChannelIsTaken) {
    open("dummy");
    unsigned id = 1;
    while (player->playEffect(id, path("long.wav"), EffectParams{true, 1, 0, 1})) {
        // Bounds the loop, which would not end if plays were never refused.
        ASSERT_LT(id, 1000u) << "channels never ran out";
        ++id;
    }
    EXPECT_EQ(player->liveEffectCount(), id - 1);
    player->stopEffect(1);
    EXPECT_TRUE(player->playEffect(id, path("long.wav"), EffectParams{}));
}

TEST_F(MixerTest, UnloadingASoundingEffectStopsItAndLaterPlaysLoadItAgain) {
    open("dummy");
    ASSERT_TRUE(player->playEffect(1, path("long.wav"), EffectParams{true, 1, 0, 1}));
    // The effect is still sounding here, so unloading has to end it as well as drop its data.
    player->unloadEffect(path("long.wav"));
    EXPECT_EQ(player->liveEffectCount(), 0u);
    EXPECT_TRUE(player->playEffect(2, path("long.wav"), EffectParams{}));
    EXPECT_EQ(player->liveEffectCount(), 1u);
}

TEST_F(MixerTest, WithoutADeviceItSaysSoOnceAndPlaysSilently) {
    open("no-such-driver");
    EXPECT_FALSE(player->hasDevice());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no audio device"), std::string::npos);

    // Through the engine, so the game sees what it would with sound.
    auto* audio = engine::AudioEngine::getInstance();
    // The player is null from here on; the rest of the test goes through the engine.
    audio->setBackend(std::move(player));
    audio->playBackgroundMusic(path("long.wav"), true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Even in silence an effect gets a non-zero id, since 0 is what the engine returns for a play
    // that failed.
    EXPECT_NE(audio->playEffect(path("blip.wav")), 0u);
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Still only the line from opening: silent plays add nothing to the log.
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(MixerTest, EngineDrivesTheRealPlayer) {
    open("dummy");
    auto* audio = engine::AudioEngine::getInstance();
    audio->setBackend(std::move(player));
    audio->playBackgroundMusic(path("long.wav"), true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // The failed track also ends the one before it, so the engine must not go on reporting the
    // long track as playing.
    audio->playBackgroundMusic(path("broken.wav"), true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->playEffect(path("broken.wav")), 0u);
    EXPECT_NE(audio->playEffect(path("blip.wav")), 0u);
}

}  // namespace
