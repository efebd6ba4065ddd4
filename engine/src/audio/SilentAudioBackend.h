// The player an audio engine starts with when no platform has chosen one: it plays nothing
// and accepts every request, so the game's music state runs as it would with a speaker. A track
// counts as sounding from its play until it is stopped, as a looping track would.
#pragma once

#include <string>

#include "engine/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string&, bool) override {
        m_musicCurrent = true;
        return true;
    }
    void stopMusic(bool) override { m_musicCurrent = false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return m_musicCurrent; }
    void setMusicVolume(float) override {}

    bool playEffect(unsigned, const std::string&, const EffectParams&) override { return true; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

    void preloadMusic(const std::string&) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}

private:
    bool m_musicCurrent = false;
};

}  // namespace engine
