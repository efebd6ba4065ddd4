// The audio engine's state machine in front of the backend.
#include "engine/AudioEngine.h"

#include <sys/stat.h>

#include <algorithm>

#include "SilentAudioBackend.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Returns the slot by reference so that getInstance can fill it and destroyInstance can empty it.
AudioEngine*& instanceSlot() {
    static AudioEngine* instance = nullptr;
    return instance;
}

AudioEngine::BackendFactory& backendFactory() {
    static AudioEngine::BackendFactory factory;
    return factory;
}

// Falls back to the silent backend when no factory is set or the factory returns null, so the
// engine always has a backend to call.
std::unique_ptr<AudioBackend> makeDefaultBackend() {
    if (backendFactory()) {
        if (std::unique_ptr<AudioBackend> made = backendFactory()()) return made;
    }
    return std::make_unique<SilentAudioBackend>();
}

// Accepts regular files only; a directory or a missing path gives an empty string, which callers
// treat as not found.
std::string resolveAgainstFileSystem(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return name;
    return "";
}

float clampVolume(float volume) {
    if (!(volume >= 0.0f)) return 0.0f;  // NaN included
    return std::min(volume, 1.0f);
}

}  // namespace

// Creates the engine on first use, and again on the first use after destroyInstance.
AudioEngine* AudioEngine::getInstance() {
    AudioEngine*& instance = instanceSlot();
    if (!instance) instance = new AudioEngine();
    return instance;
}

void AudioEngine::destroyInstance() {
    AudioEngine*& instance = instanceSlot();
    if (!instance) return;
    // Sound is stopped while the backend still exists; the slot is emptied last so that a later
    // getInstance starts afresh.
    instance->stopEverything();
    delete instance;
    instance = nullptr;
}

// Affects only backends made afterwards; one already in use stays until setBackend or a new engine
// asks for a default.
void AudioEngine::setBackendFactory(BackendFactory factory) {
    backendFactory() = std::move(factory);
}

AudioEngine::AudioEngine() : m_backend(makeDefaultBackend()), m_resolver(resolveAgainstFileSystem) {}

// Stops all sound on the old backend before replacing it, then passes the stored volumes to the
// new one. Music does not continue across the change, and null selects the default backend.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    stopEverything();
    m_backend = backend ? std::move(backend) : makeDefaultBackend();
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::setPathResolver(PathResolver resolver) {
    m_resolver = resolver ? std::move(resolver) : PathResolver(resolveAgainstFileSystem);
    // Names that failed under the old resolver may now be found, so their reports start over.
    m_reportedMissing.clear();
}

// Returns the path, or an empty string when there is none. An empty name is not passed to the
// resolver.
std::string AudioEngine::resolve(const std::string& name) {
    std::string path = name.empty() ? std::string() : m_resolver(name);
    // The insert succeeds only the first time a name is seen, so a sound requested in every frame
    // is logged once.
    if (path.empty() && m_reportedMissing.insert(name).second) {
        log("AudioEngine: sound file \"%s\" not found", name.c_str());
    }
    return path;
}

// A track that ends by itself is noticed only by asking the backend. Paused music is left alone,
// since it must stay resumable even if the backend reports it as not playing.
void AudioEngine::refreshMusicState() {
    if (m_musicState == MusicState::Playing && !m_backend->isMusicPlaying()) {
        m_musicState = MusicState::Stopped;
    }
}

void AudioEngine::stopEverything() {
    if (m_musicState != MusicState::Stopped) m_backend->stopMusic(true);
    m_musicState = MusicState::Stopped;
    m_backend->stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    // The old track stops before the new name is resolved, so a missing or unplayable file leaves
    // silence instead of the previous music.
    if (m_musicState != MusicState::Stopped) m_backend->stopMusic(false);
    m_musicState = MusicState::Stopped;

    std::string path = resolve(name);
    if (path.empty()) return;
    if (!m_backend->playMusic(path, loop)) {
        // Shares the set with resolve, so a name is logged once whether it is missing or
        // unplayable.
        if (m_reportedMissing.insert(name).second) {
            log("AudioEngine: sound file \"%s\" cannot be played", name.c_str());
        }
        return;
    }
    m_musicState = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // A track that ended by itself may still be marked Playing here, in which case the backend
    // still gets the call and can act on releaseData.
    if (m_musicState == MusicState::Stopped) return;
    m_backend->stopMusic(releaseData);
    m_musicState = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    // Without this, a track that has already ended would become Paused, and a later resume would
    // mark it as Playing.
    refreshMusicState();
    if (m_musicState != MusicState::Playing) return;
    m_backend->pauseMusic();
    m_musicState = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_musicState != MusicState::Paused) return;
    m_backend->resumeMusic();
    m_musicState = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // The state alone is not enough, as it can lag behind a track that has ended; being const,
    // this asks the backend without correcting it.
    return m_musicState == MusicState::Playing && m_backend->isMusicPlaying();
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) m_backend->preloadMusic(path);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored so that setBackend can apply it to a new backend.
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

// Returns an id for stopEffect, or 0 when the file is not found or the backend refuses it. Pan is
// held to -1 to 1 and gain to 0 to 1, while pitch is passed on unchanged.
unsigned int AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(name);
    if (path.empty()) return 0;
    unsigned int id = ++m_lastEffectId;
    if (id == 0) id = ++m_lastEffectId;  // 0 means "nothing played", even after wrapping
    EffectParams params{loop, pitch, std::max(-1.0f, std::min(pan, 1.0f)), clampVolume(gain)};
    // A refused effect still uses up its id, so the next one gets a new number.
    if (!m_backend->playEffect(id, path, params)) return 0;
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    if (id != 0) m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    m_backend->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    m_backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    m_backend->resumeAllEffects();
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) m_backend->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& name) {
    // Asks the resolver directly instead of going through resolve, so unloading an unknown name
    // logs nothing.
    std::string path = m_resolver(name);
    if (!path.empty()) m_backend->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

}  // namespace engine
