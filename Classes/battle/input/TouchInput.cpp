// The battle controller's side of a touch: the tap strike, the hold beam, the swipe kill and the
// sun props that follow the finger.
#include <cmath>

#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/enemies/Xiaofalao.h"
#include "battle/drops/SunProp.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

constexpr float BEAM_FRAME_TIME = 0.03f;

// The type is checked before the cast, because a hole can hold something other than a monster.
// Callers get null for an empty or otherwise occupied hole and must test for it.
Enemy* enemyIn(Grid* hole) {
    return hole->getGridPersionType() == PersionType_Enemy ? static_cast<Enemy*>(hole->getPersion())
                                                           : nullptr;
}

Enemy* enemyIn(Grude* cell) {
    return cell->getGrudePersionType() == PersionType_Enemy ? static_cast<Enemy*>(cell->getPersion())
                                                            : nullptr;
}

// The blow goes through the hero, so without a live player the tap is used up but harms nobody.
void strike(Enemy* enemy) {
    if (Player* player = Player::getPlayer()) player->commonAttack(enemy);
}

// The beam from the hero to the drained monster in `hole`: its picture by the hole's row,
// half-way between the two cells and turned towards the monster.
FrameAnim* createBeam(int hole, const Vec2& monster, const Vec2& hero) {
    // Indexed by hole / 3: holes 0 to 2 take "szsd3", 3 to 5 "szsd2" and 6 to 8 "szsd1". A hole
    // index outside 0 to 8 would read past the table.
    static const char* const kBeamByRow[] = {"szsd3", "szsd2", "szsd1"};
    const Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    const float aspect = frame.height > 0 ? frame.width / frame.height : 1;
    // The scale is 1 on a 3:4 screen and grows as the screen gets narrower: a 9:16 frame has
    // aspect 0.5625, giving 0.75 / 0.5625 = 1.33.
    FrameAnim* beam = FrameAnim::create(kBeamByRow[hole / 3], 0.75f / aspect);
    if (!beam) return nullptr;
    beam->setPosition((monster.x + hero.x) / 2, (monster.y + hero.y) / 2 + 50);
    const float rise = monster.y - hero.y;
    // The turn is proportional to the slope, without trigonometry. A monster 100 to the right and
    // 200 above gives 100 / 200 × 45 = 22.5 degrees; one level with the hero gives 0, which also
    // avoids dividing by zero.
    beam->setRotation(rise != 0 ? (monster.x - hero.x) / rise * 45 : 0);
    return beam;
}

}  // namespace

void GameMgr::onTouchBegan(const Vec2& point) {
    // Only the start of a touch is gated by the battle's state. Moves and ends are still handled,
    // so a hold that began in play can be let go after the battle stops.
    if (m_gameState != e_gameState_Ing || m_bossShowing) return;
    // The count of swipe kills starts afresh with each touch; checkMoveTouch stops striking once
    // it reaches 1.
    m_moveTouchKillNum = 0;
    checkTouch(point);
    checkLongTouchBegin(point);
    // The loop walks a snapshot of counted references, so a prop that leaves the list while
    // handling the touch neither upsets the loop nor dies under it. isOnField then skips those
    // that an earlier handler took off the field.
    for (const RefPtr<SunProp>& prop : SunProp::getSunPropsSnapshot()) {
        if (prop->isOnField()) prop->onTouchBegan(point);
    }
}

void GameMgr::onTouchMoved(const Vec2& start, const Vec2& point) {
    checkLongTouchMove(point);
    checkMoveTouch(start, point);
    for (const RefPtr<SunProp>& prop : SunProp::getSunPropsSnapshot()) {
        if (prop->isOnField()) prop->onTouchMoved(point);
    }
}

void GameMgr::onTouchEnded(const Vec2&, const Vec2& point) {
    longTouchEnd();
    for (const RefPtr<SunProp>& prop : SunProp::getSunPropsSnapshot()) {
        if (prop->isOnField()) prop->onTouchEnded(point);
    }
}

void GameMgr::onTouchCancelled(const Vec2& start, const Vec2& point) {
    onTouchEnded(start, point);
}

// The first monster under the finger takes the tap and the search stops, so one tap never hits
// two. Sky cells are tried before holes.
bool GameMgr::checkTouch(const Vec2& point) {
    const std::vector<Grude*>& sky = m_field->skyCells();
    // Sky cells are searched from last to first, so where two flying monsters overlap, the one in
    // the later cell is hit.
    for (auto cell = sky.rbegin(); cell != sky.rend(); ++cell) {
        Enemy* enemy = enemyIn(*cell);
        if (!enemy || !enemy->checkPointAtThis(point)) continue;
        if (!enemy->isLongTouchSubHp()) strike(enemy);
        return true;
    }
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (!enemy) continue;
        const TouchDeadType kind = enemy->getTouchDeadType();
        // Monsters that die by a swipe or by a sun prop let the tap pass on to the holes after
        // them; checkMoveTouch and checkSunPropTouch deal with those.
        if (kind == TouchDeadType_Swipe || kind == TouchDeadType_SunProp || !enemy->checkPointAtThis(point))
            continue;
        if (!enemy->isLongTouchSubHp()) {
            // Three outcomes for a hit: an ordinary monster is struck once, a drainable one starts
            // losing health under a beam, and one for which isWudiing is true uses up the tap with
            // no effect.
            strike(enemy);
        } else if (!enemy->isWudiing()) {
            if (m_longTouchAnim) enemy->endLongTouchSubHp();
            enemy->startLongTouchSubHp();
            showLongTouchAnim(hole);
        }
        return true;
    }
    return false;
}

void GameMgr::showLongTouchAnim(Grid* hole) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene) return;
    // The old beam goes before a new one is made, as m_longTouchAnim can track only one.
    resetLongTouchAnim();
    Grid* hero = getGrid(BattleField::PLAYER_CELL);
    Layer* fight = scene->getFightLayer();
    // The cells and the beam have different parents, so both ends are converted to the fight
    // layer's space, where the beam will be added.
    const Vec2 monster = fight->convertToNodeSpace(hole->convertToWorldSpaceAR(Vec2::ZERO));
    const Vec2 heroAt = fight->convertToNodeSpace(hero->convertToWorldSpaceAR(Vec2::ZERO));
    m_longTouchAnim = createBeam(hole->getGridIndex(), monster, heroAt);
    if (!m_longTouchAnim) return;
    // The extra reference keeps the pointer valid even if the layer drops the beam first.
    // resetLongTouchAnim gives it back, so the two must stay paired.
    m_longTouchAnim->retain();
    fight->addChild(m_longTouchAnim, 1);
    m_longTouchAnim->play(BEAM_FRAME_TIME, -1, false);
}

void GameMgr::resetLongTouchAnim() {
    if (!m_longTouchAnim) return;
    m_longTouchAnim->removeFromParent();
    m_longTouchAnim->release();
    m_longTouchAnim = nullptr;
}

void GameMgr::checkLongTouchBegin(const Vec2&) {}

// Sliding off a monster ends its drain. Sliding back does not restart it, because draining starts
// only from checkTouch at the beginning of a touch.
void GameMgr::checkLongTouchMove(const Vec2& point) {
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (enemy && enemy->isLongTouchSubHping() && !enemy->checkPointAtThis(point))
            enemy->endLongTouchSubHp();
    }
}

// Ends every running drain without looking at the finger's position, so lifting the finger
// anywhere is enough.
void GameMgr::longTouchEnd() {
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (enemy && enemy->isLongTouchSubHping()) enemy->endLongTouchSubHp();
    }
}

// Only the first swipe monster on the path is considered, and only one is struck per touch: a
// stroke across two of them kills the first, and the second needs a new touch.
void GameMgr::checkMoveTouch(const Vec2& start, const Vec2& point) {
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (!enemy || enemy->getTouchDeadType() != TouchDeadType_Swipe ||
            !enemy->checkTouchMoveDead(start, point))
            continue;
        if (m_moveTouchKillNum < 1) {
            strike(enemy);
            ++m_moveTouchKillNum;
        }
        return;
    }
}

bool GameMgr::checkSunPropTouch(const Vec2& point) {
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (!enemy || enemy->getTouchDeadType() != TouchDeadType_SunProp || !enemy->checkPointAtThis(point))
            continue;
        if (PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id ==
            ItemId::GOLD_PER_TAP_WEAPON) {
            PlayerAttr::getInstance()->subGold(1);
        }
        if (auto* pharaoh = dynamic_cast<Xiaofalao*>(enemy)) pharaoh->isBySunDead();
        strike(enemy);
        return true;
    }
    return false;
}
