// The battle scene's touches: routing them to the controller, or during a drawing challenge
// collecting the stroke, naming it with the recogniser and playing out a match or a miss.
#include "battle/actors/Player.h"
#include "battle/input/ChallengeStroke.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

// In the renderer's sorting a positive global z comes after ordinary nodes at 0, so the trail is
// drawn over the battle whatever its place in the scene tree.
constexpr float TRAIL_GLOBAL_Z = 5.0f;
constexpr float TRAIL_CLEAR_DELAY = 0.4f;
// Counted from the matching stroke. With SPAWN_AGAIN_DELAY on top, the flag that announces the
// boss goes back up at 2.3 + 0.5 = 2.8 seconds.
constexpr float WITHDRAW_DELAY = 2.3f;
constexpr float SPAWN_AGAIN_DELAY = 0.5f;

bool isSkyBossLevel() {
    return LevelRules::isSkyBossLevel(GameMgr::getGameLevelItem());
}

}  // namespace

// Needs to run before the first touch, because the handlers use m_stroke unchecked. A second call
// would keep the same stroke object but register another listener.
void GameScene::setTouch() {
    if (!m_stroke) m_stroke = std::make_unique<ChallengeStroke>();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    // Scene graph priority binds the listener to this node, so it goes away with the scene and the
    // captured `this` is not used after it.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Ordinary levels let every touch through. A boss level lets one through only while the flag for
// its kind of boss is up, so taps in the gap between a boss leaving and returning do nothing.
bool GameScene::touchReachesBattle() const {
    if (!GameMgr::isBossLevel()) return true;
    GameMgr* battle = GameMgr::getInstance();
    return isSkyBossLevel() ? battle->getIsHaveSkyEnemy() : battle->getIsHaveEnemy();
}

// While something covers the battle the field answers nothing: a finger that came down before
// the cover ends as cancelled, so a stroke or a hold begun then does not land under it.
bool GameScene::onTouchBegan(Touch* touch, Event*) {
    if (isBattleHeld()) return true;
    GameMgr* battle = GameMgr::getInstance();
    if (battle->getGestureRecognize()) {
        m_stroke->touchBegan(touch->getLocation(), touch->getLocationInView());
    } else if (touchReachesBattle()) {
        battle->onTouchBegan(touch->getLocation());
    }
    return true;
}

void GameScene::onTouchMoved(Touch* touch, Event*) {
    if (isBattleHeld()) return;
    GameMgr* battle = GameMgr::getInstance();
    if (battle->getGestureRecognize()) {
        m_stroke->touchMoved(touch->getLocation(), touch->getLocationInView());
    } else if (touchReachesBattle()) {
        battle->onTouchMoved(touch->getStartLocation(), touch->getLocation());
    }
}

void GameScene::onTouchEnded(Touch* touch, Event* event) {
    if (isBattleHeld()) {
        onTouchCancelled(touch, event);
        return;
    }
    GameMgr* battle = GameMgr::getInstance();
    if (!battle->getGestureRecognize()) {
        battle->onTouchEnded(touch->getStartLocation(), touch->getLocation());
        m_stroke->clearTrail();
        return;
    }
    const DollarRecognizer::Path2D stroke =
        m_stroke->touchEnded(touch->getLocation(), touch->getLocationInView());
    if (stroke.empty()) return;
    if (m_stroke->recognize(stroke) == battle->getPatternName()) {
        onPatternMatched();
    } else {
        hurtShake(0);
        hurtShake(0.1f);
    }
    runAction(Sequence::create(DelayTime::create(TRAIL_CLEAR_DELAY),
                               CallFunc::create([this] { m_stroke->clearTrail(); })));
    m_stroke->clearTrail();
}

// A cancelled stroke is dropped without being recognised, so an interruption by the system cannot
// count as a miss.
void GameScene::onTouchCancelled(Touch* touch, Event*) {
    GameMgr* battle = GameMgr::getInstance();
    if (battle->getGestureRecognize()) {
        m_stroke->touchCancelled();
        return;
    }
    battle->onTouchCancelled(touch->getStartLocation(), touch->getLocation());
}

void GameScene::onPatternMatched() {
    GameMgr* battle = GameMgr::getInstance();
    // The flag is false until the first pattern is ever matched. That first success saves it and
    // takes the teaching finger off the fight layer, so later challenges skip this step.
    if (!GameMgr::getnewPatternIntroduce()) {
        GameMgr::savenewPatternIntroduce(true);
        m_fightLayer->removeChildByTag(PATTERN_FINGER_TAG, true);
    }
    battle->removePatternPrompt();
    // Leaving challenge mode comes before the effects, so touches made while they play go to the
    // controller again and not into a new stroke.
    battle->setGestureRecognize(false);
    if (Player* player = Player::getPlayer()) player->switchState(PersionState_Attack);
    showBigAttack();
    withdrawBoss();
}

// Plays three effects around the boss: a charge that shrinks for one second, then a burst and a
// strike that both start as it vanishes. Each is skipped on its own if its animation cannot be
// created.
void GameScene::showBigAttack() {
    const Size size = getContentSize();
    const float cellHeight = m_gridSize.height;
    const int bossHole = GameMgr::getInstance()->getEnemyBossGride();
    const bool sky = isSkyBossLevel();
    float x = size.width / 2;
    // A ground boss is off centre. On a layer 768 wide the centre is 384, so holes 3 and 6 give x
    // = 304 and the others 474; a sky boss keeps 384.
    if (!sky) x += (bossHole == 3 || bossHole == 6) ? -80 : 90;
    const Vec2 at(x, size.height / 4 - 0.75f * cellHeight);

    if (FrameAnim* burst = FrameAnim::create("zjdzbb", 3.0f)) {
        burst->setAnchorPoint(Vec2(0.5f, 0));
        burst->setPosition(at);
        m_fightLayer->addChild(burst, 3);
        // The delayed call runs as an action of the burst itself, so it is dropped along with the
        // node and the captured pointer cannot outlive it. The strike below relies on the same
        // thing.
        burst->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([burst] {
                                              burst->play(0.02f, 3, true);
                                              SoundMgr::getInstance()->playEffect("bossBoom.mp3", false);
                                              SoundMgr::getInstance()->playEffect("dian1.mp3", false);
                                          })));
    }
    if (FrameAnim* charge = FrameAnim::create("dazhaoq", 1.0f)) {
        charge->setPosition(at.x, at.y + 150);
        m_fightLayer->addChild(charge, 3);
        charge->play(1.0f / 15, -1, false);
        charge->runAction(Sequence::create(ScaleTo::create(1.0f, 0.3f), RemoveSelf::create()));
    }
    float strikeY = size.height / 2;
    // The height goes by a different pair of holes than x does. On a layer 1024 high, holes 3 and
    // 4 give 512 + 140 = 652, the others 452, and a sky boss 512.
    if (!sky) strikeY += (bossHole == 3 || bossHole == 4) ? 140 : -60;
    if (FrameAnim* strike = FrameAnim::create("zjdzsj", 5.0f)) {
        strike->setPosition(at.x, strikeY);
        m_fightLayer->addChild(strike, 3);
        strike->runAction(Sequence::create(DelayTime::create(1.0f),
                                           CallFunc::create([strike] { strike->play(0.02f, 7, true); })));
    }
}

void GameScene::withdrawBoss() {
    if (isSkyBossLevel()) {
        // A sky boss gets the delay passed in and the call is made at once. The ground branch
        // waits out the same 2.3 seconds itself and then passes 0.
        GameMgr::getInstance()->checkBossLeaveReShow(WITHDRAW_DELAY);
        runAction(Sequence::create(DelayTime::create(WITHDRAW_DELAY),
                                   CallFunc::create([this] { hideSkyBossBar(SKY_BOSS_POINTER_TAG); }),
                                   DelayTime::create(SPAWN_AGAIN_DELAY), CallFunc::create([] {
                                       // onExit destroys the controller, and these calls arrive
                                       // seconds later, so they check that it still exists before
                                       // touching it.
                                       if (GameMgr::isInstance())
                                           GameMgr::getInstance()->setIsHaveSkyEnemy(true);
                                   })));
        return;
    }
    runAction(Sequence::create(DelayTime::create(WITHDRAW_DELAY), CallFunc::create([] {
                                   if (GameMgr::isInstance()) GameMgr::getInstance()->checkBossLeaveReShow(0);
                               }),
                               DelayTime::create(SPAWN_AGAIN_DELAY), CallFunc::create([] {
                                   if (GameMgr::isInstance()) GameMgr::getInstance()->setIsHaveEnemy(true);
                               })));
}

// Does nothing unless the battle is running and the piece with `requiredTag` is on the fight
// layer. withdrawBoss passes the pointer's tag, so a bar without its pointer is left as it is.
void GameScene::hideSkyBossBar(int requiredTag) {
    if (!GameMgr::isInstance() || !GameMgr::getInstance()->isGameIng()) return;
    if (!m_fightLayer->getChildByTag(requiredTag)) return;
    // Relies on the bar's tags being consecutive numbers from the bar to the pointer; a new piece
    // needs a tag inside that range. Pieces are hidden, not removed, so they can be shown again.
    for (int tag = SKY_BOSS_BAR_TAG; tag <= SKY_BOSS_POINTER_TAG; ++tag) {
        if (Node* node = m_fightLayer->getChildByTag(tag)) node->setVisible(false);
    }
}

void GameScene::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    // Drawing can start before setTouch has made the stroke object, and onDraw uses it unchecked.
    if (!m_stroke) return;
    // The command is a member because the renderer keeps only its address and runs it after draw
    // has returned; a local one would be gone by then.
    m_trailCommand.init(TRAIL_GLOBAL_Z, transform, flags);
    m_trailCommand.setName("trail");
    m_trailCommand.func = [this] { onDraw(); };
    renderer->addCommand(&m_trailCommand);
}

void GameScene::onDraw() {
    // Colour and line width are shared by everything drawn through DrawPrimitives, so they are set
    // again before each trail.
    DrawPrimitives::setDrawColor4B(255, 255, 0, 255);
    DrawPrimitives::setLineWidth(10);
    m_stroke->drawTrail();
}
