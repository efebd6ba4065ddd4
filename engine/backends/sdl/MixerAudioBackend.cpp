// SDL_mixer behind the engine's audio interface.
#include "engine/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr int kChannelCount = 32;

// The volume is clamped to 0..1 before it is scaled to SDL_mixer's integer range, where the
// maximum is 128; 0.25 gives 32.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Equal-power panning: the centre keeps both sides at full level, as an unpanned sound does.
void applyPan(int channel, float pan) {
    // Only the side away from the pan is lowered. Pan 0.5 gives left 255 * 0.5, rounded to 128,
    // and right 255.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const Uint8 left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const Uint8 right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

// When no device opens, m_deviceOpen is not set and the object stays usable: the other methods
// test the flag or find their tables empty, and playing reports success in silence.
MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sound is off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_deviceOpen = true;
    // The table is sized by the number of channels SDL_mixer really allocated, so an index into it
    // is also a channel number.
    m_channels.resize(static_cast<size_t>(Mix_AllocateChannels(kChannelCount)));
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!m_deviceOpen) return;
    // Playback stops before the sounds are freed, and they are freed before the device closes. The
    // subsystem is released last, matching the constructor's start.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    freeMusic();
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::reportUndecodable(const std::string& path, const char* reason) {
    // insert reports whether the path is new, so a broken sound that is requested over and over is
    // logged once.
    if (m_reportedPaths.insert(path).second) {
        log("audio: cannot decode \"%s\" (%s)", path.c_str(), reason);
    }
}

// --- music -------------------------------------------------------------------------------------

_Mix_Music* MixerAudioBackend::music(const std::string& path) {
    if (m_music && m_musicPath == path) return m_music;
    // The old track is freed before the new one is loaded. If loading fails, no track is held at
    // all and the next request tries again.
    freeMusic();
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) {
        reportUndecodable(path, Mix_GetError());
        return nullptr;
    }
    m_musicPath = path;
    return m_music;
}

void MixerAudioBackend::freeMusic() {
    if (!m_music) return;
    // The track is halted first because m_music may be the one now sounding.
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicPath.clear();
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!m_deviceOpen) {
        // Without a device these two flags stand in for the mixer, so isMusicPlaying still follows
        // play, pause, resume and stop.
        m_silentMusicPlaying = true;
        m_silentMusicPaused = false;
        return true;
    }
    Mix_Music* track = music(path);
    if (!track) return false;
    // For music the count is the number of plays, so 1 plays the track once and -1 repeats it
    // without end.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        reportUndecodable(path, Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic(bool releaseData) {
    m_silentMusicPlaying = false;
    m_silentMusicPaused = false;
    if (!m_deviceOpen) return;
    Mix_HaltMusic();
    if (releaseData) freeMusic();
}

void MixerAudioBackend::pauseMusic() {
    // Only music that was started can become paused; a pause after a stop leaves the flag false.
    m_silentMusicPaused = m_silentMusicPlaying;
    if (m_deviceOpen) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    m_silentMusicPaused = false;
    if (m_deviceOpen) Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const {
    if (!m_deviceOpen) return m_silentMusicPlaying && !m_silentMusicPaused;
    // SDL_mixer counts a paused track as playing; the engine asks whether it is sounding.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioBackend::setMusicVolume(float volume) {
    if (m_deviceOpen) Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudioBackend::preloadMusic(const std::string& path) {
    // One decoded track is kept; preloading another would drop the one that may be sounding.
    if (m_deviceOpen && Mix_PlayingMusic() == 0) music(path);
}

// --- effects -----------------------------------------------------------------------------------

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    auto found = m_chunks.find(path);
    if (found != m_chunks.end()) return found->second;
    // Only successful loads are cached. A file that failed is read again at the next request,
    // without another log line.
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        reportUndecodable(path, Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(path, loaded);
    return loaded;
}

int MixerAudioBackend::channelOf(unsigned id) const {
    for (size_t i = 0; i < m_channels.size(); ++i) {
        const int channel = static_cast<int>(i);
        // A record outlives its sound, so a matching id counts only while the channel is still
        // active.
        if (m_channels[i].id == id && Mix_Playing(channel)) return channel;
    }
    return -1;
}

void MixerAudioBackend::applyChannelVolume(int channel) {
    // The product is clamped, not the gain alone: gain 2 with an effects volume of 0.5 comes out
    // at full level.
    Mix_Volume(channel, mixerVolume(m_channels[static_cast<size_t>(channel)].gain * m_effectsVolume));
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string& path, const EffectParams& params) {
    if (!m_deviceOpen) return true;
    Mix_Chunk* sound = chunk(path);
    if (!sound) return false;
    const int channel = freeChannel();
    // With every channel busy the new effect is refused; no running sound is cut off for it.
    if (channel < 0) return false;
    // Level and pan are set before the sound starts, so its first samples never sound at the
    // previous owner's settings.
    m_channels[static_cast<size_t>(channel)] = Channel{id, sound, params.gain};
    applyChannelVolume(channel);
    applyPan(channel, params.pan);
    // For effects the count is the number of extra repeats, so 0 plays the sound once, unlike the
    // 1 used for music.
    return Mix_PlayChannel(channel, sound, params.loop ? -1 : 0) == channel;
}

int MixerAudioBackend::freeChannel() const {
    for (size_t i = 0; i < m_channels.size(); ++i) {
        // A paused channel still counts as playing, so its sound is not overwritten while effects
        // are paused.
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    return -1;
}

void MixerAudioBackend::stopEffect(unsigned id) {
    if (!m_deviceOpen) return;
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::stopAllEffects() {
    if (m_deviceOpen) Mix_HaltChannel(-1);
}

void MixerAudioBackend::pauseAllEffects() {
    if (m_deviceOpen) Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects() {
    if (m_deviceOpen) Mix_Resume(-1);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // Sounds already playing change at once, and later ones read the stored volume when they
    // start. Without a device the table is empty and only the value is kept.
    for (size_t i = 0; i < m_channels.size(); ++i) applyChannelVolume(static_cast<int>(i));
}

size_t MixerAudioBackend::liveEffectCount() const {
    if (!m_deviceOpen) return 0;
    return static_cast<size_t>(std::max(0, Mix_Playing(-1)));
}

void MixerAudioBackend::preloadEffect(const std::string& path) {
    if (m_deviceOpen) chunk(path);
}

void MixerAudioBackend::unloadEffect(const std::string& path) {
    auto found = m_chunks.find(path);
    if (found == m_chunks.end()) return;
    // A chunk must not be freed while a channel still reads it.
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i].chunk != found->second) continue;
        Mix_HaltChannel(static_cast<int>(i));
        // Clearing the record removes its pointer to the chunk about to be freed.
        m_channels[i] = Channel{};
    }
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
    // If the file is loaded again later and fails, that is logged anew.
    m_reportedPaths.erase(path);
}

}  // namespace engine::sdl
