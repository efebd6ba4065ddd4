// Bosses: the entrance show, the attack clock, hiding and showing again.
#include "battle/actors/Boss.h"

#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

constexpr float CHALLENGE_HOLD = 3;
constexpr float ENTRANCE_PAUSE = 0.5f;
constexpr float FADE_SECONDS = 0.2f;
constexpr int FADE_TAG = 0xB055;

// The entrance show of the levels up to `lastLevel`: which animation, how big and how fast.
struct ExhibitionRow {
    int lastLevel;
    const char* name;
    float scale;
    float frameTime;
};

const ExhibitionRow EXHIBITIONS[] = {
    {20, "dll", 2, 0.1f},
    {40, "flcc", 3, 0.25f},
    {60, "stgcc", 1.8f, 0.08f},
    {80, "xwcc", 1.8f, 0.08f},
};

}  // namespace

Boss* Boss::create(int id) {
    return createEnemyOfKind(new Boss(), id);
}

bool Boss::init(int id) {
    if (!Enemy::init(id)) return false;
    m_remember = true;
    return true;
}

void Boss::chuxian() {
    Enemy::chuxian();
    showExhibitionParticleEffect();
}

void Boss::showExhibitionParticleEffect() {
    // The scene made for the next battle is recorded before it enters; until then it has no
    // fight layer to show anything on.
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !scene->getFightLayer()) return;
    const int level = GameMgr::getGameLevelReal();
    const Size area = scene->getContentSize();
    for (const ExhibitionRow& row : EXHIBITIONS) {
        if (level > row.lastLevel) continue;
        FrameAnim* show = FrameAnim::create(row.name, row.scale);
        if (!show) break;
        // The last level of a map shows it hidden in the middle (the boss's own look plays).
        const bool hidden = level == row.lastLevel;
        if (row.lastLevel == 20) {
            show->setPosition(
                getContentSize().width / 2 + (getParent() ? getParent()->getPositionX() : 0) - 15,
                area.height / 2);
        } else if (row.lastLevel == 40) {
            show->setPosition(140, area.height / 2 + 50);
            show->runAction(Sequence::create(
                FadeIn::create(0.2f), MoveTo::create(0.7f, Vec2(area.width - 140, area.height / 2 + 50)),
                FadeOut::create(0.2f)));
        } else {
            show->setAnchorPoint(Vec2(0.5f, 0));
            show->setPosition(area.width / 2, area.height / 2 - 285);
        }
        if (hidden && (row.lastLevel == 20 || row.lastLevel == 80))
            show->setPosition(area.width / 2, area.height / 2);
        show->setVisible(!hidden);
        scene->getFightLayer()->addChild(show, 1);
        show->play(row.frameTime, 0, true);
        break;
    }
    for (int i = 0; i < 12; ++i) scene->hurtShake(i / 10.0f);
    scene->ShowEffectLight(0);
    scene->ShowEffectLight(1);
}

void Boss::timer(float dt) {
    // Only the statuses: a boss has its own clock, no first wait, no fever rest and no hold drain.
    Persion::timer(dt);  // NOLINT(bugprone-parent-virtual-call)
    if (m_state == PersionState_Duck) return;
    m_attackWaitTime -= dt;
    if (m_attackWaitTime <= 0) {
        attack(-1);
        waitAttack();
    }
    if (GameMgr::isInstance() && GameMgr::getInstance()->getGestureRecognize()) {
        m_attackWaitTime = m_item.attackRate + CHALLENGE_HOLD;
    }
}

void Boss::switchState(PersionState state) {
    Enemy::switchState(state);
    if (state != PersionState_Stand || !GameMgr::isInstance() || !GameMgr::getInstance()->isBossShowing())
        return;
    const int step = m_showStep++;
    if (step < 2) {
        const PersionState next = step == 0 ? PersionState_Attack : PersionState_Skill;
        runAction(Sequence::create(DelayTime::create(ENTRANCE_PAUSE),
                                   CallFunc::create([this, next] { switchState(next); })));
    } else if (step == 2) {
        GameMgr::getInstance()->setBossShowing(false);
        refreshBloodBar();
    }
}

void Boss::refreshBloodBar() {
    if (m_showStep >= SHOW_ENDED) Enemy::refreshBloodBar();
}

void Boss::hide() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    m_reShowOverTime = row ? row->bossOutTime : 0;
    if (!m_armature) {
        setVisible(false);
        return;
    }
    m_armature->stopActionByTag(FADE_TAG);
    Action* fade =
        Sequence::create(FadeOut::create(FADE_SECONDS), CallFunc::create([this] { setVisible(false); }));
    fade->setTag(FADE_TAG);
    m_armature->runAction(fade);
}

void Boss::reShow() {
    setVisible(true);
    if (m_armature) {
        // A boss called back while it still fades away shows again instead of vanishing.
        m_armature->stopActionByTag(FADE_TAG);
        Action* fade = FadeIn::create(FADE_SECONDS);
        fade->setTag(FADE_TAG);
        m_armature->runAction(fade);
    }
    waitAttack();
}
