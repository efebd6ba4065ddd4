// The level select's treasure chest as the map shows it: the chest in the corner and the
// count-down to its next opening, from the stored time of the last opening.
#include <cstdio>

#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "menus/LevelSelect.h"
#include "tools/Tools.h"

using namespace engine;

int LevelSelect::getSystemTime() {
    return static_cast<int>(Tools::millisecondNow() / 1000);
}

void LevelSelect::saveNewSystemTime(int seconds) {
    SavedKeys::lastOpenBoxTime.set(seconds);
}

int LevelSelect::getBeforeTime() {
    const int now = getSystemTime();
    const int before = SavedKeys::lastOpenBoxTime.get().value_or(now);
    if (before == now) saveNewSystemTime(now);
    return before;
}

bool LevelSelect::whetherOpenBox() {
    return getSystemTime() - getBeforeTime() > kChestSeconds - 1;
}

void LevelSelect::drawChest() {
    const Size size = getContentSize();
    ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "image/anim/baowuxiang0.png", "image/anim/baowuxiang0.plist", "image/anim/baowuxiang.ExportJson");
    m_chestAnimation = Armature::create("baowuxiang");
    m_chestAnimation->setScale(0.3f);
    m_chestAnimation->setPosition(180, size.height - 130);
    addChild(m_chestAnimation, 5);
    refreshRewardMenu();

    m_chestTimerLabel = Label::createWithBMFont("fonts/level.fnt", "", TextHAlignment::LEFT);
    m_chestTimerLabel->setPosition(size.width / 2, size.height - 130);
    addChild(m_chestTimerLabel, 0);
}

void LevelSelect::playReward(const std::string& movementName) {
    if (!m_chestAnimation) return;
    if (movementName == "open" || movementName == "jingzhi") {
        m_chestAnimation->getAnimation()->play(movementName, -1, 0);
    } else if (movementName == "stand") {
        m_chestAnimation->getAnimation()->play(movementName, -1, -1);
    }
}

void LevelSelect::refreshRewardMenu() {
    if (m_chestAnimation && whetherOpenBox()) playReward("stand");
}

void LevelSelect::timer(float) {
    m_chestElapsedSeconds = getSystemTime() - getBeforeTime();
    const int remaining = kChestSeconds - m_chestElapsedSeconds;
    char text[32];
    snprintf(text, sizeof text, "%02d:%02d:%02d", remaining / 3600, remaining % 3600 / 60, remaining % 60);
    m_chestTimerLabel->setString(text);
    if (remaining == 0) refreshRewardMenu();
    if (remaining <= 0) m_chestTimerLabel->setString("");
}
