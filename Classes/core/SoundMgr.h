// Background music and sound effects under the player's two stored switches ("isBgOpenSound"
// and "isEfOpenSound"), with every name played from the "sound/" folder.
//
// Turning music off pauses it and remembers whether it was playing; turning it on resumes it,
// or starts the remembered music when nothing was playing. While music is off, starting a
// track only remembers its name, so that switching on plays the latest one.
#pragma once

#include <string>

class SoundMgr {
public:
    static SoundMgr* getInstance();
    // Forgets the object; the next getInstance() reads the switches again.
    static void destroyInstance();

    // Stops the current music (while music is on) and remembers `name` ("" clears it); plays it
    // when it is set and music is on.
    void playBackgroundMusic(const std::string& name, bool loop);
    // While music is on: stops it, releasing its data as asked.
    void stopBackgroundMusic(bool release);
    // Remembers whether music is playing now, then pauses it.
    void pauseBackgroundMusic();
    // Resumes the music paused while playing, else starts the remembered music looping.
    void resumeBackgroundMusic();
    // The music last asked for, as passed in: the one playing, or the one that plays when music
    // is switched on. Empty before any.
    const std::string& getBackgroundMusicName() const { return m_musicName; }

    // Stores the switch, then resumes (on) or pauses (off) the music.
    void setBgIsOpenSound(bool on);
    // Stores the switch; effects already playing go on.
    void setEfIsOpenSound(bool on);
    bool isBgOpenSound() const { return m_isBgOpenSound; }
    bool isEfOpenSound() const { return m_isEfOpenSound; }

    // Plays the effect (pitch 1, pan 0, gain 1) when `name` is set and effects are on.
    void playEffect(const std::string& name, bool loop);
    // As playEffect; returns the started effect's id, 0 when nothing was played. The three
    // numbers are accepted for callers written against a fuller signature and not used.
    unsigned int playEffectAdd(const std::string& name, bool loop, float pitch, float pan, float gain);
    // While effects are on: stops the effect with that id.
    void stopEffect(unsigned int id);

private:
    SoundMgr();

    bool m_isBgOpenSound;
    bool m_isEfOpenSound;
    std::string m_musicName;    // as passed in, without the folder
    bool m_wasPlaying = false;  // music was playing when it was last paused
};
