// One line of the new-monster lesson: a panel along the bottom of the screen with the speaker's
// picture (the hero's head by grade for speaker 0) and the line, optionally with a spotlight on
// the middle hole that darkens the rest of the screen.
//
// Before the lesson's fighting step the panel claims and swallows every touch, and a lifted
// finger moves the lesson on. From the fighting step on it claims nothing, so touches reach the
// battle's own listeners beneath it and the player can hit the monster.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class StoryDialog : public engine::Layer {
public:
    // `pictureName` names the sprite frame of a speaker other than the hero.
    static StoryDialog* create(const std::string& text, bool spotlight, int step, int speaker,
                               const std::string& pictureName);

    int getStep() const { return m_step; }
    int getSpeaker() const { return m_speaker; }
    bool hasSpotlight() const { return m_spotlight != nullptr; }
    const std::string& getText() const { return m_text; }

private:
    bool init(const std::string& text, bool spotlight, int step, int speaker, const std::string& pictureName);
    void addSpotlight();
    void addSpeaker();
    // The step from which touches go to the battle: 12 on ordinary levels, 14 on boss levels.
    int fightingStep() const;

    engine::Sprite* m_spotlight = nullptr;
    int m_step = 0;
    int m_speaker = 0;
    std::string m_pictureName;
    std::string m_text;
};
