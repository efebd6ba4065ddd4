// The headless audio player: plays nothing and records every request it gets, so tests can read
// what the player would have heard. It tracks what a real player would know (whether the track
// is sounding, which effects are live and paused) and can be told that a track ended by itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine::headless {

struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        EffectsVolume,
        PreloadMusic,
        PreloadEffect,
        UnloadEffect,
    };
    Kind kind = Kind::PlayMusic;
    std::string path;     // play and data calls
    unsigned id = 0;      // effect calls
    bool flag = false;    // loop for plays, release data for StopMusic
    float value = 0;      // volume calls
    EffectParams effect;  // PlayEffect
};

class RecordingAudioBackend : public AudioBackend {
public:
    // Calls since the last clear, oldest first.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // What is sounding now.
    const std::string& currentMusic() const { return m_musicPath; }
    bool isMusicPaused() const { return m_musicPaused; }
    bool isEffectLive(unsigned id) const { return m_effects.count(id) != 0; }
    bool isEffectPaused(unsigned id) const;
    // Without a clock an effect stays live until it is stopped.
    size_t liveEffectCount() const { return m_effects.size(); }

    // Simulates the end of a track that was played once.
    void finishMusic();

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool playEffect(unsigned id, const std::string& path, const EffectParams& params) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void preloadMusic(const std::string& path) override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

private:
    void record(AudioCall call) { m_calls.push_back(std::move(call)); }

    std::vector<AudioCall> m_calls;
    std::string m_musicPath;  // empty: no track
    bool m_musicPaused = false;
    std::map<unsigned, bool> m_effects;  // live id -> paused
};

}  // namespace engine::headless
