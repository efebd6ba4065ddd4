// The game's one way to make sound: background music and sound effects.
//
// A single instance (`getInstance()`) keeps the logical state and hands requests to a swappable
// `AudioBackend`: the one the backend factory makes (the headless backend installs a recorder),
// a silent player when there is none, the SDL_mixer player on the desktop. Names
// are resolved to files through the path resolver (the file utilities' full-path lookup once the
// application installs it; by default the name itself when such a file exists). A sound that
// cannot be found or decoded is logged once per name and otherwise ignored: music stays stopped,
// an effect gets id 0. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    // Returns the full path of a sound name, or "" when there is no such file.
    using PathResolver = std::function<std::string(const std::string& name)>;

    static AudioEngine* getInstance();
    // Stops everything and forgets the instance (and its backend); the next getInstance() starts
    // afresh with a default backend.
    static void destroyInstance();

    // What a fresh instance, or `setBackend(nullptr)`, plays through: the factory's backend, or a
    // silent one when there is no factory or it makes none. Kept across instances.
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;
    static void setBackendFactory(BackendFactory factory);

    // Installs the player; a null backend installs a default one. Whatever played on the old
    // backend is stopped first.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }
    void setPathResolver(PathResolver resolver);

    // --- background music ------------------------------------------------------------------
    // Stops the current track, then starts `name` (looping as asked).
    void playBackgroundMusic(const std::string& name, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    // Pausing needs a playing track and resuming a paused one; otherwise both do nothing.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track is sounding: not stopped, not paused, not ended by itself.
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const std::string& name);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    // --- effects -----------------------------------------------------------------------------
    // Returns the id of the started effect (never 0), or 0 when nothing was played.
    unsigned int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);  // clamped to 0..1

private:
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine();
    // The path to hand the backend, or "" (logged once per name) when the sound is missing.
    std::string resolve(const std::string& name);
    // Folds a track that ended by itself into the state.
    void refreshMusicState();
    void stopEverything();

    std::unique_ptr<AudioBackend> m_backend;
    PathResolver m_resolver;
    std::set<std::string> m_reportedMissing;

    MusicState m_musicState = MusicState::Stopped;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned int m_lastEffectId = 0;
};

}  // namespace engine
