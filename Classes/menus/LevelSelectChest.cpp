// The level select's treasure chest: the chest in the corner, the count-down to its next
// opening from the stored time of the last one, and the tap that opens the reward dialog.
#include <cstdio>

#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "menus/LevelSelect.h"
#include "menus/TimeReward.h"
#include "tools/Tools.h"

using namespace engine;

// Runs the treasure chest from one stored number, the time of its last opening. The tap test and
// the per-frame count-down both work out the time passed from it afresh, so they agree on the
// second the chest becomes ready. Reading that time can also write it, when none is stored or it
// lies ahead of the clock. The chest must be drawn before the count-down first runs, because the
// count-down writes to the label made there.
int64_t LevelSelect::getSystemTime() {
    return Tools::millisecondNow() / 1000;
}

void LevelSelect::saveNewSystemTime(int64_t seconds) {
    SavedKeys::lastOpenBoxTime.set(seconds);
}

int64_t LevelSelect::getBeforeTime() {
    const int64_t now = getSystemTime();
    const std::optional<int64_t> before = SavedKeys::lastOpenBoxTime.get();
    // With nothing stored the wait starts now, so a first run does not find the chest ready. With
    // 5000 stored and a clock at 4000, 4000 is stored and returned.
    if (before && *before <= now) return *before;
    saveNewSystemTime(now);
    return now;
}

bool LevelSelect::whetherOpenBox() {
    // In whole seconds this means at least 14400: 14399 is still too early, and 14400 is also
    // where the count-down reaches zero.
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

    m_chestListener = EventListenerTouchOneByOne::create();
    // The listener claims every touch, so with swallowing on from the start no drag beginning on
    // the pages would get past it.
    m_chestListener->setSwallowTouches(false);
    m_chestListener->onTouchBegan = [this](Touch* touch, Event*) { return onChestTouchBegan(touch); };
    // Touch order follows drawing order: the chest at 5 is asked before the best-score dialog at
    // 3, and after the reward dialog at 10.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_chestListener,
                                                                                          m_chestAnimation);

    m_chestTimerLabel = Label::createWithBMFont("fonts/level.fnt", "", TextHAlignment::LEFT);
    m_chestTimerLabel->setPosition(size.width / 2, size.height - 130);
    addChild(m_chestTimerLabel, 0);
}

bool LevelSelect::onChestTouchBegan(Touch* touch) {
    // The bounding box is in the coordinates of the chest's parent, which is this layer, so the
    // touch is converted to the same space.
    const Vec2 at = convertToNodeSpace(touch->getLocation());
    if (m_chestAnimation->getBoundingBox().containsPoint(at) && whetherOpenBox()) {
        setRewardListener(true);
        playReward("open");
        drawReward();
    }
    return true;
}

void LevelSelect::setRewardListener(bool swallow) {
    if (m_chestListener) m_chestListener->setSwallowTouches(swallow);
}

void LevelSelect::drawReward() {
    TimeReward* reward = TimeReward::create();
    reward->ignoreAnchorPointForPosition(true);
    addChild(reward, 10);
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
    const int64_t remaining = kChestSeconds - m_chestElapsedSeconds;
    if (remaining > 0) {
        char text[32];
        // With 3661 seconds gone, 10739 remain: 2 hours, 58 minutes and 59 seconds, shown as
        // 02:58:59.
        snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(remaining / 3600),
                 static_cast<int>(remaining % 3600 / 60), static_cast<int>(remaining % 60));
        m_chestTimerLabel->setString(text);
        return;
    }
    m_chestTimerLabel->setString("");
    // Starting "stand" again on every frame would hold it at its beginning, hence the look at what
    // is playing.
    if (m_chestAnimation && m_chestAnimation->getAnimation()->getCurrentMovementID() != "stand")
        refreshRewardMenu();
}
