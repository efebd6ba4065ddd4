// The drawing challenge on the controller's side: the pattern asked for, its prompt with the time
// bar, and what the boss and the hero do when the time runs out.
#include <cstdlib>

#include "battle/actors/Boss.h"
#include "battle/actors/Player.h"
#include "battle/controller/LevelTimers.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "tools/Check.h"

using namespace engine;

namespace {

struct Pattern {
    const char* name;  // what the recogniser must answer
    const char* picture;
};
constexpr Pattern kPatterns[GameMgr::PATTERN_COUNT] = {
    {"Delete", "Delete.png"}, {"Triangle", "Triangle.png"}, {"Caret", "Caret.png"},
    {"Circle", "Circle.png"}, {"Star", "Star.png"},         {"Zigzag", "Zigzag.png"},
};
constexpr int GUIDE_PATTERN = 2;  // the caret the finger shows
// The bar shows the time left as a share of this, whatever the level allows.
constexpr float BAR_FULL_SECONDS = 5;

// A picture of the prompt from the battle's sheet; a blank sprite stands in for a missing frame
// so that the prompt and its removal behave the same without the art.
Sprite* promptSprite(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

bool isSkyBossLevel() {
    return LevelRules::isSkyBossLevel(GameMgr::getGameLevelItem());
}

// The last wait before spawning comes back: shorter on later rows, none from row 60 on.
float extraSpawnDelay() {
    // Integer division: row 45 gives band 2 and so a wait of 1 s. This reads getGameLevel, not the
    // getGameLevelReal used for the time limit.
    const int band = GameMgr::getGameLevel() / 20;  // whole bands of 20 rows
    return 3.0f - static_cast<float>(band);
}

// One round lasts 1 s. Two nodes started with opposite values of fadeInFirst blink in turn.
void blinkForever(Node* node, bool fadeInFirst) {
    auto fadeIn = [] { return FadeIn::create(0.25f); };
    auto fadeOut = [] { return FadeOut::create(0.25f); };
    node->runAction(RepeatForever::create(Sequence::create(
        fadeInFirst ? static_cast<ActionInterval*>(fadeIn()) : fadeOut(), DelayTime::create(0.25f),
        fadeInFirst ? static_cast<ActionInterval*>(fadeOut()) : fadeIn(), DelayTime::create(0.25f))));
}

}  // namespace

// An index out of range gives an empty name here, whereas showPattern asserts on it.
const char* GameMgr::patternNameOf(int index) {
    return index >= 0 && index < PATTERN_COUNT ? kPatterns[index].name : "";
}

float GameMgr::patternTimeLimit() {
    const int level = getGameLevelReal();
    // The bounds are inclusive: level 20 still has 5 s, and level 21 has 4 s.
    if (level <= 20) return 5;
    if (level <= 40) return 4;
    if (level <= 60) return 3;
    return 2.5f;
}

int GameMgr::randomPattern() {
    // Until the introduction is done the pattern must be the caret, because the finger in
    // showPattern can trace no other shape. lrand48 is never negative, so the remainder is a valid
    // index.
    m_randomPattern = getnewPatternIntroduce() ? static_cast<int>(lrand48() % PATTERN_COUNT) : GUIDE_PATTERN;
    return m_randomPattern;
}

void GameMgr::showPattern(int index) {
    GAME_ASSERT(index >= 0 && index < PATTERN_COUNT);
    // Name and time are set before the scene is looked up, so the challenge can be counted down
    // even when there is no scene to show it in.
    m_patternName = kPatterns[index].name;
    m_patternOverTime = patternTimeLimit();
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    Layer* fight = scene->getFightLayer();
    const Size size = scene->getContentSize();
    const Vec2 prompt(size.width / 2, size.height * 0.55f + 90);

    if (!getnewPatternIntroduce()) {
        const Vec2 from(size.width / 2, size.height * 0.55f + 120);
        Sprite* finger = Sprite::create("image/png/finger.png");
        if (!finger) finger = Sprite::create();
        finger->setPosition(from);
        fight->addChild(finger, 6, GameScene::PATTERN_FINGER_TAG);
        // The finger goes up to the right, down to the right and jumps back to the start, which
        // traces a caret 70 wide and 50 high.
        finger->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.4f, Vec2(from.x + 35, from.y + 50)),
                             MoveTo::create(0.4f, Vec2(from.x + 70, from.y)), Place::create(from))));
        // This runs beside the endless loop, since a step placed after RepeatForever in one
        // sequence would not be reached. The finger leaves by this timer and not through
        // removePatternPrompt.
        finger->runAction(Sequence::create(DelayTime::create(5.0f), RemoveSelf::create()));
    }

    Sprite* background = promptSprite("PattertTime_bg.png");
    background->setPosition(prompt);
    fight->addChild(background, 5, GameScene::PATTERN_BAR_BG_TAG);
    ProgressTimer* bar = ProgressTimer::create(promptSprite("PattertTime_line.png"));
    bar->setPosition(prompt);
    // Full only until the first tick, which shows the time left against BAR_FULL_SECONDS: with a
    // limit of 4 s the bar goes on from just under 80.
    bar->setPercentage(100);
    fight->addChild(bar, 5, GameScene::PATTERN_BAR_TAG);
    Sprite* picture = promptSprite(kPatterns[index].picture);
    picture->setPosition(prompt);
    fight->addChild(picture, 5, GameScene::PATTERN_PICTURE_TAG);

    if (!isSkyBossLevel()) return;
    const char* const shields[] = {"image/png/shield1.png", "image/png/shield2.png"};
    for (int i = 0; i < 2; ++i) {
        Sprite* shield = Sprite::create(shields[i]);
        if (!shield) shield = Sprite::create();
        shield->setPosition(prompt.x, prompt.y - 150);
        // The two shields take neighbouring tags, which removePatternPrompt relies on, and lie
        // below the prompt's pictures at order 5.
        fight->addChild(shield, 3, GameScene::PATTERN_SHIELD_TAG + i);
        blinkForever(shield, i == 0);
    }
}

void GameMgr::removePatternPrompt() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    Layer* fight = scene->getFightLayer();
    for (int tag :
         {GameScene::PATTERN_BAR_BG_TAG, GameScene::PATTERN_BAR_TAG, GameScene::PATTERN_PICTURE_TAG})
        fight->removeChildByTag(tag, true);
    if (!isSkyBossLevel()) return;
    fight->removeChildByTag(GameScene::PATTERN_SHIELD_TAG, true);
    fight->removeChildByTag(GameScene::PATTERN_SHIELD_TAG + 1, true);
}

// Call it only while a challenge is running: the time stays at or below zero after the timeout, so
// a further call would make the boss strike again.
void GameMgr::showPatternTimer(float dt) {
    m_patternOverTime -= dt;
    GameScene* scene = GameScene::getGameScene();
    if (scene) {
        // The bar may be absent, and the countdown goes on without it.
        if (auto* bar = static_cast<ProgressTimer*>(
                scene->getFightLayer()->getChildByTag(GameScene::PATTERN_BAR_TAG)))
            bar->setPercentage(m_patternOverTime * 100 / BAR_FULL_SECONDS);
    }
    if (m_patternOverTime > 0) return;
    removePatternPrompt();
    // Cleared before the strike, so that passHpGate lets damage through to the boss again.
    m_gestureRecognize = false;
    if (isSkyBossLevel()) {
        skyBossStrikesBack();
    } else {
        groundBossStrikesBack();
    }
}

void GameMgr::skyBossStrikesBack() {
    if (Grude* cell = getGrude(BattleField::SKY_BOSS_CELL);
        cell->getGrudePersionType() == PersionType_Enemy) {
        auto* boss = static_cast<Enemy*>(cell->getPersion());
        boss->switchState(PersionState_Skill);
        boss->waitAttack();
    }
    if (Player* player = Player::getPlayer()) {
        const float extra = extraSpawnDelay();
        player->runAction(Sequence::create(DelayTime::create(1.0f), DelayTime::create(0.3f),
                                           CallFunc::create([] {
                                               if (isInstance()) getInstance()->checkGameOver();
                                           }),
                                           DelayTime::create(extra), CallFunc::create([] {
                                               if (isInstance()) getInstance()->setIsHaveSkyEnemy(true);
                                           })));
        player->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([player] {
                                               player->switchState(PersionState_Hurt);
                                               PlayerAttr* hero = PlayerAttr::getInstance();
                                               hero->subHp(static_cast<int>(hero->getHpMax() * 0.3f));
                                           })));
    }
    checkBossLeaveReShow(2.3f);
    if (GameScene* scene = GameScene::getGameScene()) {
        scene->runAction(Sequence::create(DelayTime::create(2.3f), CallFunc::create([scene] {
                                              scene->hideSkyBossBar(GameScene::SKY_BOSS_BAR_TAG);
                                          })));
    }
}

void GameMgr::groundBossStrikesBack() {
    const GameLevelItem* row = getGameLevelItem();
    // Without a level row the boss id falls back to 0.
    enemyBossSkill(row ? row->bossId : 0);
    for (Grid* hole : m_field->holes()) {
        if (hole->getGridPersionType() != PersionType_Enemy) continue;
        auto* boss = static_cast<Enemy*>(hole->getPersion());
        // Ordinary monsters in the holes are passed over; only a boss aims its special skill at
        // the hero's cell.
        if (boss->isBoss()) hole->attack(BattleField::PLAYER_CELL, boss->getEnemyAttrItem().specialSkill);
    }
    Player* player = Player::getPlayer();
    if (!player) return;
    // Game over is checked at 3.3 s. On row 25 the extra wait is 2 s, so enemies are allowed again
    // at 5.3 s.
    player->runAction(Sequence::create(DelayTime::create(2.5f), DelayTime::create(0.8f), CallFunc::create([] {
                                           if (isInstance()) getInstance()->checkGameOver();
                                       }),
                                       DelayTime::create(extraSpawnDelay()), CallFunc::create([] {
                                           if (isInstance()) getInstance()->setIsHaveEnemy(true);
                                       })));
}
