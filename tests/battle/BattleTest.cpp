/*
 * Prepares a battle for a test and takes it down again. SetUp loads the design tables, a level is
 * then entered as a scene and, if wanted, played through its opening until the battle runs; after
 * that, actors, skills and effect scripts can be put in by hand. The helpers share the game's
 * singletons, so tables must be parsed before a level is entered, and `battle()` means the current
 * game. TearDown removes the scene and the game first and then checks that no battle object is
 * left alive.
 */
#include "BattleTest.h"

#include <algorithm>
#include <fstream>

#include "battle/actors/Persion.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SkillMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Dialog.h"
#include "tools/FrameAnim.h"
#include "tools/Globals.h"

void BattleTest::SetUp() {
    GameTest::SetUp();
    // Scales the font with the frame: 20 at a width of 640, 24 at 768.
    g_fontSizeD = frameSize().width * 20 / 640;
    GameMgr::parseLua();
    SkillMgr::getInstance()->parseLua();
    PackageMgr::getInstance()->parseLua();
}

void BattleTest::TearDown() {
    // The scene and the game can both hold cells and actors, so both go before the live counts are
    // read.
    engine::Director::getInstance()->reset();
    GameMgr::destroyInstance();
    // Whatever the test did, nothing of its battle outlives it.
    EXPECT_EQ(Grid::liveCount(), 0);
    EXPECT_EQ(Grude::liveCount(), 0);
    EXPECT_EQ(Persion::liveCount(), 0);
    EXPECT_EQ(AttackData::liveCount(), 0);
    GameTest::TearDown();
}

void BattleTest::writeSkills(const std::vector<SkillRow>& rows) {
    // An output stream does not create missing folders, so the folder has to exist before the file
    // is opened.
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    std::ofstream script(writablePath() + "Lua/skillTable.lua");
    script << "skillTable = {\n";
    for (const SkillRow& row : rows) {
        script << "    { id = " << row.id << ", hurtValue = " << row.hurtValue
               << ", hurtPercent = " << row.hurtPercent
               << ", defensePercent = 0, attackRange = " << row.attackRange << ", buffType = " << row.buffType
               << ", destIsGrid = " << row.destIsGrid
               << ", onceHurtValuepercent = " << row.onceHurtValuepercent
               << ", onceHurtRate = " << row.onceHurtRate << ", continueSumTime = " << row.continueSumTime
               << " },\n";
    }
    script << "}\n";
    // Closing writes out the buffered text; the parse below would otherwise read an incomplete
    // file.
    script.close();
    SkillMgr::getInstance()->parseLua();
}

GameMgr* BattleTest::enterLevel(int level, bool withLesson) {
    GameMgr::setGameLevel(level);
    // The lesson is marked under the level the game reports, so this must come after setGameLevel.
    // This and the guide flags are saved before the scene is created, so that its opening already
    // finds them set.
    if (!withLesson) GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    // The first-time guides hold the battle until a tap; these tests play past them.
    GameMgr::saveBuyThingIntroduce(true);
    GameMgr::saveNewSkillIntroduce(true);
    GameMgr::saveFevereTimeIntroduce(true);
    runScene(GameScene::createScene());
    return GameMgr::getInstance();
}

GameMgr* BattleTest::startLevel(int level, bool withLesson) {
    enterLevel(level, withLesson);
    // A boss level opens with its count-down (stopped from the next frame on), a map's first
    // level with one after its introduction; these tests start from the running battle.
    if (tapThroughOpening() || GameMgr::isBossLevel()) {
        step();
        // Waits for at most 150 frames and then returns even if the battle is still stopped.
        for (int frame = 0; frame < 5 * 30 && GameMgr::getInstance()->isStopIng(); ++frame) step();
    }
    return GameMgr::getInstance();
}

namespace {

// Searches depth first: a child that is an item wins over anything below it, and a child's whole
// subtree is searched before the next child. Returns null when there is none.
engine::MenuItem* firstItemBelow(engine::Node* root) {
    for (engine::Node* child : root->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) return item;
        if (engine::MenuItem* found = firstItemBelow(child)) return found;
    }
    return nullptr;
}

}  // namespace

bool BattleTest::tapThroughOpening() {
    // Only a map's first level goes on: with a limit of 20, level 21 leaves 1 and level 20 leaves
    // 0. The max keeps a limit of 0 from causing a division by zero.
    if (GameMgr::getGameLevelReal() % std::max(1, GameMgr::getGameLevelUpLimit()) != 1) return false;
    GameScene* scene = GameScene::getGameScene();
    const engine::Size size = scene->getContentSize();
    engine::Layer* story = scene->getStoryLayer();
    // Each story picture is one full-screen button.
    for (int picture = 0; picture < 2 && story && story->getChildrenCount() > 0; ++picture)
        tap(engine::Vec2(size.width / 2, size.height / 2));
    Dialog* introduction = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        // Looks only at direct children of the scene, and the last dialog found wins.
        if (auto* dialog = dynamic_cast<Dialog*>(child)) introduction = dialog;
    }
    if (!introduction) return false;
    step(12);  // popped in
    engine::MenuItem* start = firstItemBelow(introduction);
    if (!start) return false;
    const engine::Size button = start->getContentSize();
    tap(start->convertToWorldSpace(engine::Vec2(button.width / 2, button.height / 2)));
    return true;
}

Enemy* BattleTest::putEnemy(int index, int id) {
    Enemy* enemy = Enemy::create(id);
    battle()->getGrid(index)->setPersion(enemy);
    enemy->chuxian();
    return enemy;
}

Enemy* BattleTest::putSkyEnemy(int cell, int id) {
    Enemy* enemy = Enemy::create(id);
    battle()->getGrude(cell)->setPersion(enemy);
    enemy->chuxianSky();
    return enemy;
}

// Returns the stored script itself, so a test must fill it in through the reference. It is emptied
// first so that nothing of the real script remains, which also clears the id and makes setting it
// again necessary.
EffectItem& BattleTest::effect(int skillId) {
    EffectItem& script = GameMgr::getEffectItem(skillId);
    script = EffectItem();
    script.id = skillId;
    return script;
}

void BattleTest::makeHeroSturdy() {
    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(1000000);
    hero->setHp(1000000);
}

std::vector<engine::Node*> BattleTest::frameAnimsOf(engine::Node* parent, const std::string& name) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const engine::SpriteFrame* first = cache->getSpriteFrameByName(name + "_0.png");
    // The first frame may be numbered with one digit or two. If neither name is in the cache the
    // result is empty.
    if (!first) first = cache->getSpriteFrameByName(name + "_00.png");
    std::vector<engine::Node*> found;
    if (!first || !parent) return found;
    for (engine::Node* child : parent->getChildren()) {
        if (!dynamic_cast<FrameAnim*>(child)) continue;
        for (engine::Node* frame : child->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(frame);
            // Frames are compared by pointer, so the sprite must use the very frame held by the
            // cache. The break lists an animation once even if that frame appears in it twice.
            if (sprite && sprite->getSpriteFrame() == first) {
                found.push_back(child);
                break;
            }
        }
    }
    return found;
}

engine::Vec2 BattleTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The conversion starts from the node's own unscaled size and applies the position and scale
    // of the node and its parents.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
