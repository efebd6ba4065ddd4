// Records audio requests and mirrors the state a real player would be in.
#include "engine/RecordingAudioBackend.h"

namespace engine {

using Kind = AudioCall::Kind;

// An id that is not in the map, because it was stopped or not played yet, reads as not paused. The
// mapped value is the paused flag itself.
bool RecordingAudioBackend::isEffectPaused(unsigned id) const {
    auto found = m_effects.find(id);
    return found != m_effects.end() && found->second;
}

// Adds no entry to the record, unlike stopMusic, which records first and then comes here. Clearing
// the path is what makes isMusicPlaying false.
void RecordingAudioBackend::finishMusic() {
    m_musicPath.clear();
    m_musicPaused = false;
}

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record({Kind::PlayMusic, path, 0, loop});
    m_musicPath = path;
    // A new track starts unpaused even when the one it replaces was paused.
    m_musicPaused = false;
    return true;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    record({Kind::StopMusic, "", 0, releaseData});
    finishMusic();
}

void RecordingAudioBackend::pauseMusic() {
    record({Kind::PauseMusic});
    // The request is recorded either way, but without a current track there is nothing to mark as
    // paused.
    if (!m_musicPath.empty()) m_musicPaused = true;
}

void RecordingAudioBackend::resumeMusic() {
    record({Kind::ResumeMusic});
    m_musicPaused = false;
}

// An empty path stands for "no music", so the path doubles as the loaded flag.
bool RecordingAudioBackend::isMusicPlaying() const {
    return !m_musicPath.empty() && !m_musicPaused;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record({Kind::MusicVolume, "", 0, false, volume});
}

bool RecordingAudioBackend::playEffect(unsigned id, const std::string& path, const EffectParams& params) {
    record({Kind::PlayEffect, path, id, params.loop, 0, params});
    // Playing an id again overwrites its entry, so a paused effect that is restarted counts as
    // running.
    m_effects[id] = false;
    return true;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record({Kind::StopEffect, "", id});
    // Erasing an unknown id does nothing, yet the request above is still in the record.
    m_effects.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record({Kind::StopAllEffects});
    m_effects.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    record({Kind::PauseAllEffects});
    // Marks the effects known now; one played after this starts with a false flag and is not held
    // back.
    for (auto& effect : m_effects) effect.second = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record({Kind::ResumeAllEffects});
    for (auto& effect : m_effects) effect.second = false;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record({Kind::EffectsVolume, "", 0, false, volume});
}

void RecordingAudioBackend::preloadMusic(const std::string& path) {
    record({Kind::PreloadMusic, path});
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record({Kind::PreloadEffect, path});
}

void RecordingAudioBackend::unloadEffect(const std::string& path) {
    record({Kind::UnloadEffect, path});
}

}  // namespace engine
