// The player behind `AudioEngine`: what a platform must provide to make sound.
//
// The engine keeps the logical state (which music is current, whether it is paused, which effect
// ids exist, the volumes) and calls a backend only with requests that make sense in that state, on
// the main thread, with paths that exist on disk. A backend therefore never has to validate a
// call; it only has to play. Three backends exist: a silent one (the default), the recorder
// of the headless backend and the desktop's SDL_mixer player.
#pragma once

#include <string>

namespace engine {

struct EffectParams {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float gain = 1.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // --- background music: one track at a time --------------------------------------------
    // Starts `path` from its beginning; any previous track has been stopped already. Returns false
    // when the file cannot be decoded, which the engine treats as no music.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    // `releaseData` asks to drop the decoded track as well.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Whether the current track is still sounding: a track played once ends by itself, and the
    // engine asks this to keep "is music playing" true to what the player hears.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1

    // --- effects: many at once, each under the id the engine chose -------------------------
    // Returns false when the file cannot be decoded or no channel is free.
    virtual bool playEffect(unsigned id, const std::string& path, const EffectParams& params) = 0;
    // Ids of effects that already ended must be ignored quietly.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1

    // --- data ------------------------------------------------------------------------------
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
};

}  // namespace engine
