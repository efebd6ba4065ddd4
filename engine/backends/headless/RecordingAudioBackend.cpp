// Records audio requests and mirrors the state a real player would be in.
#include "engine/headless/RecordingAudioBackend.h"

namespace engine::headless {

using Kind = AudioCall::Kind;

namespace {

// Fills just the fields a request uses; the others keep neutral values, so a test can compare a
// whole entry predictably.
AudioCall call(Kind kind, std::string path = "", unsigned id = 0, bool flag = false, float value = 0) {
    AudioCall made;
    made.kind = kind;
    made.path = std::move(path);
    made.id = id;
    made.flag = flag;
    made.value = value;
    return made;
}

}  // namespace

// An id that is not live reports false, the same as one that is playing; isEffectLive tells the
// two apart.
bool RecordingAudioBackend::isEffectPaused(unsigned id) const {
    auto found = m_effects.find(id);
    return found != m_effects.end() && found->second;
}

// Adds no entry to the calls, because a track ending by itself is not a request. stopMusic reuses
// it after recording its own.
void RecordingAudioBackend::finishMusic() {
    m_musicPath.clear();
    m_musicPaused = false;
}

// Any path succeeds, since no file is opened. A new track replaces the old one and starts
// unpaused, even if the old one was paused.
bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record(call(Kind::PlayMusic, path, 0, loop));
    m_musicPath = path;
    m_musicPaused = false;
    return true;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    record(call(Kind::StopMusic, "", 0, releaseData));
    finishMusic();
}

void RecordingAudioBackend::pauseMusic() {
    record(call(Kind::PauseMusic));
    // With no track the request is still recorded, but the paused flag stays false, so it is never
    // set without a track.
    if (!m_musicPath.empty()) m_musicPaused = true;
}

void RecordingAudioBackend::resumeMusic() {
    record(call(Kind::ResumeMusic));
    m_musicPaused = false;
}

// Pausing makes this false while currentMusic still names the track.
bool RecordingAudioBackend::isMusicPlaying() const {
    return !m_musicPath.empty() && !m_musicPaused;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record(call(Kind::MusicVolume, "", 0, false, volume));
}

bool RecordingAudioBackend::playEffect(unsigned id, const std::string& path, const EffectParams& params) {
    AudioCall played = call(Kind::PlayEffect, path, id, params.loop);
    // The full parameters are attached separately, as the helper carries just the loop flag.
    played.effect = params;
    record(std::move(played));
    // Reusing a live id overwrites its entry, so the effect counts once and is unpaused.
    m_effects[id] = false;
    return true;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record(call(Kind::StopEffect, "", id));
    // Erasing an unknown id does nothing, though the request was recorded.
    m_effects.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record(call(Kind::StopAllEffects));
    m_effects.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    record(call(Kind::PauseAllEffects));
    // Marks just the effects live now; one started after this call begins unpaused.
    for (auto& effect : m_effects) effect.second = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record(call(Kind::ResumeAllEffects));
    for (auto& effect : m_effects) effect.second = false;
}

// Volumes are kept in the call list alone and change no playing state.
void RecordingAudioBackend::setEffectsVolume(float volume) {
    record(call(Kind::EffectsVolume, "", 0, false, volume));
}

void RecordingAudioBackend::preloadMusic(const std::string& path) {
    record(call(Kind::PreloadMusic, path));
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record(call(Kind::PreloadEffect, path));
}

// Live effects are tracked by id, not path, so unloading a file leaves them live.
void RecordingAudioBackend::unloadEffect(const std::string& path) {
    record(call(Kind::UnloadEffect, path));
}

}  // namespace engine::headless
