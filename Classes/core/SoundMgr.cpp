// Music and effects over the engine's audio engine, gated by the stored switches.
#include "core/SoundMgr.h"

#include <memory>

#include "core/SavedKeys.h"
#include "engine/AudioEngine.h"
#include "tools/Resets.h"

namespace {

std::unique_ptr<SoundMgr> s_instance;
const ResetRegistration instanceReset("SoundMgr", ResetStage::Core, &SoundMgr::destroyInstance);

std::string soundPath(const std::string& name) {
    return "sound/" + name;
}

engine::AudioEngine& audio() {
    return *engine::AudioEngine::getInstance();
}

}  // namespace

SoundMgr* SoundMgr::getInstance() {
    // The constructor is private, so std::make_unique could not call it; new is used here inside
    // the class.
    if (!s_instance) s_instance.reset(new SoundMgr());
    return s_instance.get();
}

void SoundMgr::destroyInstance() {
    s_instance.reset();
}

// The stored switches are read only here; afterwards the setters keep the members and the store in
// step.
SoundMgr::SoundMgr()
    : m_isBgOpenSound(SavedKeys::isBgOpenSound.get()), m_isEfOpenSound(SavedKeys::isEfOpenSound.get()) {}

void SoundMgr::playBackgroundMusic(const std::string& name, bool loop) {
    if (m_isBgOpenSound) {
        audio().stopBackgroundMusic(true);
    } else if (name != m_musicName) {
        // The track paused when music went off is no longer the one to come back when it is
        // switched on again: the latest one is.
        m_wasPlaying = false;
    }
    // The name is remembered but loop is not. If "a" is paused by switching music off and "b" is
    // then asked for, switching on starts "b" looping, whatever loop said; asking for "a" again
    // keeps the flag, so "a" resumes.
    m_musicName = name;
    if (!m_musicName.empty() && m_isBgOpenSound) audio().playBackgroundMusic(soundPath(m_musicName), loop);
}

void SoundMgr::stopBackgroundMusic(bool release) {
    // m_musicName stays set after a stop, so a later resumeBackgroundMusic can start that track
    // again.
    if (m_isBgOpenSound) audio().stopBackgroundMusic(release);
}

void SoundMgr::pauseBackgroundMusic() {
    // Must be asked before the pause, which would change the answer.
    m_wasPlaying = audio().isBackgroundMusicPlaying();
    audio().pauseBackgroundMusic();
}

void SoundMgr::resumeBackgroundMusic() {
    if (m_wasPlaying) {
        audio().resumeBackgroundMusic();
    } else {
        // Goes through the switch and empty-name checks, so nothing starts while music is off or
        // before a track was named.
        playBackgroundMusic(m_musicName, true);
    }
    m_wasPlaying = false;
}

void SoundMgr::setBgIsOpenSound(bool on) {
    SavedKeys::isBgOpenSound.set(on);
    // Set before resuming, because playBackgroundMusic tests this member and would otherwise start
    // nothing.
    m_isBgOpenSound = on;
    if (on) {
        resumeBackgroundMusic();
    } else {
        pauseBackgroundMusic();
    }
}

void SoundMgr::setEfIsOpenSound(bool on) {
    SavedKeys::isEfOpenSound.set(on);
    m_isEfOpenSound = on;
}

void SoundMgr::playEffect(const std::string& name, bool loop) {
    playEffectAdd(name, loop, 1.0f, 0.0f, 1.0f);
}

unsigned int SoundMgr::playEffectAdd(const std::string& name, bool loop, float, float, float) {
    // Returns before the engine is touched, so 0 stands for nothing played.
    if (name.empty() || !m_isEfOpenSound) return 0;
    return audio().playEffect(soundPath(name), loop, 1.0f, 0.0f, 1.0f);
}

void SoundMgr::stopEffect(unsigned int id) {
    if (m_isEfOpenSound) audio().stopEffect(id);
}
