// The desktop's audio player: `AudioBackend` on SDL_mixer.
//
// The audio device is opened when the player is made. When there is none (no sound card, a
// driver that will not start) that is logged once and the player goes on silently: it keeps the
// music state a real player would have, so the game behaves the same, and makes no sound (a
// silent effect ends at once, so nothing piles up). A file that
// SDL_mixer cannot decode is logged once per path and reported to the engine as not played.
//
// Effects play on mixer channels; an effect id stays bound to its channel until another effect
// takes that channel over, so stopping an id whose sound already ended touches nothing.
// SDL_mixer cannot change pitch, so an effect's pitch is not applied. Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Whether sound reaches a device; false means every request is played silently.
    bool hasDevice() const { return m_deviceOpen; }
    // Effects sounding now (paused ones included).
    size_t liveEffectCount() const;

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
    struct Channel {
        unsigned id = 0;  // 0: free
        Mix_Chunk* chunk = nullptr;
        float gain = 1;
    };

    // The decoded data of a path, loading it on first use; null (logged once) when undecodable.
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    void reportUndecodable(const std::string& path, const char* reason);
    void freeMusic();
    // The channel an id still sounds on, or -1.
    int channelOf(unsigned id) const;
    // A channel with nothing sounding (a paused one is not free), or -1.
    int freeChannel() const;
    void applyChannelVolume(int channel);

    bool m_deviceOpen = false;

    std::string m_musicPath;  // decoded track kept for replay; empty: none
    _Mix_Music* m_music = nullptr;
    // Silent play without a device: the track the game believes is sounding.
    bool m_silentMusicPlaying = false;
    bool m_silentMusicPaused = false;

    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<Channel> m_channels;
    float m_effectsVolume = 1;

    std::set<std::string> m_reportedPaths;
};

}  // namespace engine::sdl
