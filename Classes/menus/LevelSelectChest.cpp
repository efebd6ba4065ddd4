// The level select's treasure chest as the map shows it: the chest in the corner and the
// count-down to its next opening. The time of the last opening is 4 bytes, a signed 32-bit
// little-endian count of seconds since 1970, under "LastOpenBoxTime"; any other length counts
// as never opened.
#include <cstdint>
#include <cstdio>

#include "core/ProgressStore.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Data.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

const char* const kLastOpenKey = "LastOpenBoxTime";

Data secondsToBytes(int seconds) {
    const uint32_t value = static_cast<uint32_t>(seconds);
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16),
                                    static_cast<unsigned char>(value >> 24)};
    return Data(bytes, sizeof bytes);
}

int bytesToSeconds(const Data& data) {
    const unsigned char* b = data.getBytes();
    const uint32_t value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return static_cast<int32_t>(value);
}

}  // namespace

int LevelSelect::getSystemTime() {
    return static_cast<int>(Tools::millisecondNow() / 1000);
}

void LevelSelect::saveNewSystemTime(int seconds) {
    progressStore().setDataForKey(kLastOpenKey, secondsToBytes(seconds));
}

int LevelSelect::getBeforeTime() {
    const int now = getSystemTime();
    const Data stored = progressStore().getDataForKey(kLastOpenKey, secondsToBytes(now));
    const int before = stored.getSize() == 4 ? bytesToSeconds(stored) : now;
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
