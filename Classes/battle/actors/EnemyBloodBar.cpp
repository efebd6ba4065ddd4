// Monsters' blood bars: four styles by the row's "type", the top one on the fight layer.
#include "battle/actors/Enemy.h"
#include "battle/scene/GameScene.h"
#include "core/PersionAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

// Builds a monster's bar out of three sprites when it is first needed, then shortens it by
// cropping the texture to the share of hp left. refreshBloodBar calls drawBloodBar while
// m_bloodBar is null, and removeBloodBar sets the three pointers back to null, so a later refresh
// builds the bar anew. With a scene at hand, style 4 hangs its sprites on the fight layer instead
// of the monster, so they don't leave along with it and have to be removed separately.
constexpr int TOP_BAR_STYLE = 4;
constexpr int TAG_TOP_BAR = 20, TAG_TOP_BAR_BG = 21, TAG_TOP_BAR_STAR = 22, TAG_TOP_BAR_FINGER = 23;

struct BarStyle {
    const char* star;
    const char* background;
    const char* bar;
    float barInset;  // from the background's left edge to the bar's
    float barDrop;   // the bar below the background's middle
};

// Indexed by the row's type less 1, so type 3 takes the third entry and the order must stay.
const BarStyle STYLES[] = {
    {"gameUI_time_star.png", "gameUI_blood_di1.png", "gameUI_blood1.png", 15.5f, 0},
    {"gameUI_time_star.png", "gameUI_blood_di2.png", "gameUI_blood2.png", 15.5f, 0},
    {"gameUI_blood_star.png", "gameUI_blood_di3.png", "gameUI_blood3.png", 17.5f, 2},
    {"gameUI_blood_star.png", "gameUI_blood_di4.png", "gameUI_blood4.png", 22, 2},
};

// Falls back to an empty sprite when the frame is missing, so drawBloodBar can use all three parts
// without null tests.
Sprite* frameOrBlank(const char* name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

void Enemy::drawBloodBar() {
    const int style = m_item.type;
    // A type outside 1 to 4 gets no bar; m_bloodBar then stays null, which refreshBloodBar tests
    // after its call.
    if (style < 1 || style > TOP_BAR_STYLE) return;
    const BarStyle& look = STYLES[style - 1];
    m_bloodBarBg = frameOrBlank(look.background);
    m_bloodBar = frameOrBlank(look.bar);
    m_bloodBarStar = frameOrBlank(look.star);
    m_bloodBarWidth = m_bloodBar->getContentSize().width;
    // Anchored at its left edge, the bar keeps that end in place when cropped and loses length on
    // the right.
    m_bloodBar->setAnchorPoint(Vec2(0, 0.5f));

    GameScene* scene = GameScene::getGameScene();
    const bool onTop = style == TOP_BAR_STYLE && scene;
    const Size area = onTop ? scene->getContentSize() : getContentSize();
    const Vec2 at = onTop ? Vec2(area.width / 2, area.height * 0.8f) : Vec2(area.width / 2, area.height + 15);
    m_bloodBarBg->setPosition(at);
    m_bloodBar->setPosition(at.x - m_bloodBarWidth / 2 + look.barInset, at.y - look.barDrop);
    m_bloodBarStar->setPosition(m_bloodBar->getPosition());
    m_bloodBarStar->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0.3f), FadeIn::create(0.3f), DelayTime::create(0.2f))));
    if (onTop) {
        Layer* fight = scene->getFightLayer();
        fight->addChild(m_bloodBar, 2, TAG_TOP_BAR);
        fight->addChild(m_bloodBarBg, 2, TAG_TOP_BAR_BG);
        fight->addChild(m_bloodBarStar, 2, TAG_TOP_BAR_STAR);
        if (FrameAnim* finger = FrameAnim::create("finger", 1)) {
            finger->setPosition(area.width / 2 + 25, area.height / 2);
            fight->addChild(finger, 3, TAG_TOP_BAR_FINGER);
            finger->play(0.05f, -1, false);
        }
        return;
    }
    addChild(m_bloodBarBg, 2);
    addChild(m_bloodBar, 1);
    addChild(m_bloodBarStar, 2);
}

void Enemy::refreshBloodBar() {
    if (!m_bloodBar) {
        // A flyer shows its bar from its first damage.
        if (isFlying() && !isBoss() && m_attr->getHp() == m_attr->getHpMax()) return;
        drawBloodBar();
        if (!m_bloodBar) return;
    }
    const int hpMax = m_attr->getHpMax();
    // Hp max of 0 or less counts as an empty bar instead of dividing by zero.
    const float share = hpMax > 0 ? static_cast<float>(m_attr->getHp()) / static_cast<float>(hpMax) : 0;
    const float width = m_bloodBarWidth * (share < 0 ? 0 : share > 1 ? 1 : share);
    Rect cut = m_bloodBar->getTextureRect();
    // With 60 of 240 hp and a full width of 200 the share is 0.25 and the cut 50 wide. The full
    // width comes from m_bloodBarWidth, since the sprite's own width shrinks with the crop.
    cut.size.width = width;
    m_bloodBar->setTextureRect(cut);
    m_bloodBarStar->setPositionX(m_bloodBar->getPositionX() + width);
}

void Enemy::removeBloodBar() {
    for (Sprite** part : {&m_bloodBarBg, &m_bloodBar, &m_bloodBarStar}) {
        if (*part) (*part)->removeFromParent();
        *part = nullptr;
    }
    if (m_item.type != TOP_BAR_STYLE) return;
    if (GameScene* scene = GameScene::getGameScene())
        scene->getFightLayer()->removeChildByTag(TAG_TOP_BAR_FINGER);
}
