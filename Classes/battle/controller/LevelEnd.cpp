// The level's end: whether the running level is won or lost, and everything that follows up to
// the result dialog.
//
// What a level end stores (the life and the death time on a loss; the boss mission counter and
// the experience on a win) is written in one store transaction at the moment of the decision.
//
// A win shows the mission review after a delay D (1.3 s, 4.7 s on a ground boss level, 2.4 s on
// a sky boss level); a new grade puts the level-up tips first, and the grades that change the
// hero's looks (10, 20, 40) a light show before them.
#include "battle/actors/Player.h"
#include "battle/dialogs/LevelUpTips.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "tools/GameImport.h"
#include "tools/Saturating.h"

using namespace engine;

namespace {

constexpr int EXPERIENCE_CAP = 51975;
constexpr float FIELD_CLEAR_DELAY = 0.8f;
constexpr float LIGHT_SHOW_SECONDS = 1.5f;
constexpr float REDRESS_SECONDS = 1.7f;

float endingDelay(int level, const GameLevelItem* row) {
    if (LevelRules::isSkyBossLevel(row)) return 2.4f;
    if (LevelRules::isBossLevel(level)) return 4.7f;
    return 1.3f;
}

// Tests the grade just reached. showWinEnding asks only after it has found that the grade rose, so
// winning again while still at grade 10 does not replay the light show.
bool changesLooks(int grade) {
    return grade == 10 || grade == 20 || grade == 40;
}

// A failed commit is only logged; the ending goes on with the values held in memory.
void commitOrLog(UserDefault::Transaction& transaction, const char* what) {
    if (!transaction.commit()) log("LevelEnd: %s could not be saved", what);
}

void removeSkyBossPointer() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !LevelRules::isSkyBossLevel(GameMgr::getGameLevelItem())) return;
    Layer* fight = scene->getFightLayer();
    if (fight && fight->getChildByTag(GameScene::SKY_BOSS_POINTER_TAG)) {
        fight->removeChildByTag(GameScene::SKY_BOSS_POINTER_TAG, true);
    }
}

void refreshExp() {
    // This also runs from delayed actions, when the hud may no longer exist.
    if (GameUI* hud = GameUI::getGameUI()) hud->refreshExp();
}

// The new grade's music, attributes and tips, which lead on to the mission review.
void showLevelUp() {
    SoundMgr::getInstance()->playBackgroundMusic("levelup.mp3", false);
    // The refresh must come before the tips, which print the hp, attack and defense read from
    // PlayerAttr as they open.
    PlayerAttr::getInstance()->refresh(true);
    LevelUpTips::drawLeveUpTips();
}

// The hero lights up in its new looks: grade 10 with the change show, later heads redressed.
void showNewLooks(int grade) {
    Player* hero = Player::getPlayer();
    if (!hero) return;
    hero->showLevelUpEffect();
    if (grade == 10) {
        hero->showPeplacePackageThingEffect();
    } else {
        hero->refreshAnimMode(0);
    }
}

// The twelve lights fly from both sides into a glow above the hero, which then swells and fades.
struct Light {
    // Below 0 or above 1 lies outside the scene, so each light starts beyond the left or right
    // edge.
    float x, y;  // shares of the scene's width and height
    float scale;
    // Counted from the call of playLightShow and not from D, unlike the boss delay below.
    float ordinaryDelay;
    float bossDelayAfterD;
};
// On an ordinary level the last light starts at 2.1 s and lands at 2.4 s, before the glow shows at
// 1.3 + 1.5 = 2.8 s. Keep start + 0.3 s below that moment when changing a delay.
const Light LIGHTS[] = {
    {-1.0f / 3, 1.0f / 5, 2.0f, 1.3f, 0.0f}, {1.25f, 1.0f / 5, 3.0f, 1.4f, 0.1f},
    {-1.0f / 5, 2.0f / 5, 3.5f, 1.5f, 0.2f}, {-1.0f / 3, 1.0f / 2, 2.0f, 1.6f, 0.3f},
    {1.25f, 2.0f / 5, 3.0f, 1.7f, 0.4f},     {6.0f / 5, 3.0f / 5, 3.5f, 1.8f, 0.5f},
    {-1.0f / 3, 3.0f / 5, 2.0f, 1.9f, 0.6f}, {1.25f, 1.0f / 2, 3.0f, 2.0f, 0.7f},
    {6.0f / 5, 2.0f / 3, 3.5f, 2.1f, 0.7f},  {-1.0f / 3, 4.0f / 5, 2.0f, 2.0f, 0.7f},
    {1.25f, 4.0f / 5, 3.0f, 1.8f, 0.5f},     {-2.0f / 5, 5.0f / 6, 3.5f, 1.4f, 0.1f},
};

void playLightShow(GameScene* scene, float delay, bool bossLevel) {
    Layer* fight = scene->getFightLayer();
    if (!fight) return;
    const Size size = scene->getContentSize();
    // Half of the height that lies 1.5 grid cells under the scene's middle, plus 50. With a height
    // of 640 and cells of 80: (320 - 120) / 2 + 50 = 150.
    const Vec2 glowAt(size.width / 2, (size.height / 2 - 1.5f * scene->getGridSize().height) / 2 + 50);
    if (Sprite* glow = Sprite::create("image/png/buddyLight1.png")) {
        glow->setPosition(glowAt);
        glow->setScale(0.1f);
        glow->setVisible(false);
        fight->addChild(glow, 3);
        // Swelling and fading run together for 1.5 s, then the glow removes itself: with D = 1.3
        // it is visible from 2.8 s to 4.3 s.
        glow->runAction(Sequence::create(DelayTime::create(delay + LIGHT_SHOW_SECONDS), Show::create(),
                                         Spawn::create(ScaleTo::create(1.5f, 7.0f), FadeOut::create(1.5f)),
                                         RemoveSelf::create()));
    }
    for (const Light& light : LIGHTS) {
        Sprite* sprite = Sprite::create("image/png/LevelUpLight.png");
        // A picture that fails to load costs only its own light; the others still fly.
        if (!sprite) continue;
        sprite->setPosition(light.x * size.width, light.y * size.height);
        sprite->setScale(light.scale);
        sprite->setVisible(false);
        fight->addChild(sprite, 4);
        // With D = 4.7 the second light starts at 4.7 + 0.1 = 4.8 s on a boss level, and at 1.4 s
        // on an ordinary one.
        const float start = bossLevel ? delay + light.bossDelayAfterD : light.ordinaryDelay;
        sprite->runAction(Sequence::create(
            DelayTime::create(start), Show::create(),
            Spawn::create(ScaleTo::create(0.3f, 0.01f), MoveTo::create(0.3f, glowAt)), RemoveSelf::create()));
    }
}

}  // namespace

void GameMgr::checkGameOver() {
    if (m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal) return;
    const GameLevelItem* row = getGameLevelItem();
    // Without a row the win type is 0, which no goal below matches, so the level can then only be
    // lost.
    const int winType = row ? row->winType : 0;
    bool won = false;
    if (winType == 1) won = getKillEnemyCount(e_fightState_All, row->winFactor) >= row->winValue;
    // For this type, lasting until the time is up is itself the goal.
    if (winType == 2) won = getGameOverTime() <= 0;
    if (winType == 3) won = getDropOutCount(e_fightState_All, row->winFactor) >= row->winValue;
    // For the other types the end of the time is final: reaching the goal in this same check still
    // wins, anything less loses. Type 2 skips this branch, since its time running out has already
    // set `won`.
    if (winType != 2 && getGameOverTime() <= 0) {
        won ? winLevel() : loseLevel();
    } else if (!won) {
        // Hp is looked at only while the goal is unmet, so a goal reached in the same check as the
        // hero's death counts as a win.
        if (PlayerAttr::getInstance()->getHp() <= 0) loseLevel();
    } else {
        winLevel();
    }
}

void GameMgr::loseLevel() {
    m_gameState = e_gameState_Stop;
    DropOutMgr::getInstance()->gameOverPickup();
    removeSkyBossPointer();
    {
        UserDefault::Transaction transaction;
        setPersionLife(false);
        // The hook may be unset, in which case no death time is written.
        if (const GameImport& game = gameImport(); game.saveDeathTime) game.saveDeathTime();
        commitOrLog(transaction, "the lost life");
    }
    if (GameScene* scene = GameScene::getGameScene()) {
        // The dialog opens from a scene action, outside the check that found the loss.
        scene->runAction(Sequence::create(DelayTime::create(0),
                                          CallFunc::create([] { ResultDialog::showAccountDialog(false); })));
    }
}

void GameMgr::winLevel() {
    GameScene* scene = GameScene::getGameScene();
    if (scene) {
        scene->runAction(Sequence::create(DelayTime::create(FIELD_CLEAR_DELAY), CallFunc::create([] {
                                              if (GameMgr::isInstance())
                                                  GameMgr::getInstance()->clearEnemyByDead();
                                          })));
    }
    m_gameState = e_gameState_Stop;
    PlayerAttr* player = PlayerAttr::getInstance();
    m_wonHpShare = player->getHpMax() > 0 ? float(player->getHp()) / float(player->getHpMax()) : 0;
    DropOutMgr::getInstance()->gameOverPickup();
    removeSkyBossPointer();

    const int oldExperience = player->getExperience();
    const int newExperience = Saturating::add(oldExperience, Saturating::add(5 * m_gameLevel, 45));
    const int stored = newExperience > EXPERIENCE_CAP - 1 ? EXPERIENCE_CAP : newExperience;
    {
        UserDefault::Transaction transaction;
        if (LevelRules::isMissionBossLevel(m_gameLevel)) {
            const SavedKey<int> bossWins = SavedKeys::missionBossLevel[m_gameLevel];
            bossWins.set(Saturating::add(bossWins.get(), 1));
        }
        player->setExperience(stored);
        saveExperience(stored);
        commitOrLog(transaction, "the won level's experience");
    }
    showWinEnding(PlayerAttr::chargeGradeByExperience(oldExperience),
                  PlayerAttr::chargeGradeByExperience(newExperience));
}

void GameMgr::showWinEnding(int oldGrade, int newGrade) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    const float delay = endingDelay(m_gameLevel, getGameLevelItem());
    if (newGrade <= oldGrade) {
        scene->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] {
                                              PauseDialog::drawpause(false, true);
                                              refreshExp();
                                          })));
        return;
    }
    if (!changesLooks(newGrade)) {
        scene->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] {
                                              showLevelUp();
                                              refreshExp();
                                          })));
        return;
    }
    playLightShow(scene, delay, LevelRules::isBossLevel(m_gameLevel));
    scene->runAction(Sequence::create(DelayTime::create(delay + LIGHT_SHOW_SECONDS),
                                      CallFunc::create([newGrade] {
                                          refreshExp();
                                          showNewLooks(newGrade);
                                      }),
                                      DelayTime::create(REDRESS_SECONDS), CallFunc::create(showLevelUp)));
}
