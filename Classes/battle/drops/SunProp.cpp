// Sun props on the holes.
#include "battle/drops/SunProp.h"

#include "battle/actors/Enemy.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "core/GameMgr.h"
#include "core/PersionAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Resets.h"

using namespace engine;

namespace {

// Manages draggable suns that are children of the layer holding the cells and are listed by hole
// in s_props. addSunProp() places and lists one; the touch methods drag it, and on release the
// battle decides whether it was used or slides home. The table holds plain pointers while the
// parent keeps the props alive, so every removal must also clear the entry. onExit() does this for
// a prop that leaves the screen in some other way.
constexpr float SLIDE_HOME_SECONDS = 0.1f;

Sprite* sheetSprite(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

std::map<int, SunProp*> SunProp::s_props;
const ResetRegistration sunPropsReset("SunProp", ResetStage::Battle, &SunProp::clearAll);

SunProp* SunProp::create(int gridIndex) {
    return createAutoreleased<SunProp>(gridIndex);
}

bool SunProp::init(int gridIndex) {
    if (!Layer::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/sunProp.plist");
    Sprite* glow = sheetSprite("sunProp_sun.png");
    Sprite* prop = sheetSprite("sunProp_prop.png");
    const Size size = glow->getContentSize();
    // The glow's size becomes the layer's size, which is also the area onTouchBegan() tests.
    setContentSize(size);
    glow->setPosition(size.width / 2, size.height / 2);
    prop->setPosition(size.width / 2, size.height / 2 - 20);
    addChild(glow);
    addChild(prop);
    // One pulse lasts 2 s: half a second down to opacity 80, a pause, half a second back to full,
    // a pause.
    glow->runAction(
        RepeatForever::create(Sequence::create(FadeTo::create(0.5f, 80), DelayTime::create(0.5f),
                                               FadeTo::create(0.5f, 255), DelayTime::create(0.5f))));
    m_gridIndex = gridIndex;
    return true;
}

void SunProp::onExit() {
    Layer::onExit();
    const auto found = s_props.find(m_gridIndex);
    // The pointer is compared as well as the hole, so a prop leaving late cannot strike out
    // another one listed for the same hole.
    if (found != s_props.end() && found->second == this) s_props.erase(found);
}

void SunProp::addSunProp(int gridIndex) {
    if (gridIndex < 0 || gridIndex >= BattleField::HOLES || !GameMgr::isInstance()) return;
    // Placing a second prop would overwrite the entry and leave the older one on screen but
    // unlisted.
    if (havePropByGrid(gridIndex)) return;
    Grid* hole = GameMgr::getInstance()->getGrid(gridIndex);
    Node* field = hole->getParent();
    if (!field) return;
    SunProp* prop = create(gridIndex);
    if (!prop) return;
    const Size cell = hole->getContentSize();
    // The home point goes from the cell's space through world space to the field's, as the prop
    // becomes a child of the field. In a 120 x 90 cell it starts as (60, 60).
    prop->m_home =
        field->convertToNodeSpace(hole->convertToWorldSpace(Vec2(cell.width / 2, cell.height * 2 / 3)));
    // Layers ignore their anchor by default and are placed by their lower left corner. Switched
    // off, the position means the prop's centre, so it sits centred on its home and under the
    // finger.
    prop->ignoreAnchorPointForPosition(false);
    prop->setPosition(prop->m_home);
    field->addChild(prop, 0);
    s_props[gridIndex] = prop;
}

bool SunProp::havePropByGrid(int gridIndex) {
    return s_props.count(gridIndex) > 0;
}

std::vector<RefPtr<SunProp>> SunProp::getSunPropsSnapshot() {
    std::vector<RefPtr<SunProp>> props;
    props.reserve(s_props.size());
    for (const auto& entry : s_props) props.emplace_back(entry.second);
    return props;
}

bool SunProp::isOnField() const {
    const auto found = s_props.find(m_gridIndex);
    return found != s_props.end() && found->second == this;
}

void SunProp::removeOne() {
    if (s_props.empty()) return;
    SunProp* prop = s_props.begin()->second;
    // Erased before removal, while the parent still keeps the prop alive; onExit() then finds no
    // entry of its own to clear.
    s_props.erase(s_props.begin());
    prop->removeFromParent();
}

void SunProp::bossClear(int gridIndex) {
    const auto found = s_props.find(gridIndex);
    if (found == s_props.end()) return;
    SunProp* prop = found->second;
    s_props.erase(found);
    prop->removeFromParent();
    if (!GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    for (int i = 0; i < BattleField::HOLES; ++i) {
        Grid* hole = battle->getGrid(i);
        if (hole->getGridPersionType() != PersionType_Enemy) continue;
        auto* enemy = static_cast<Enemy*>(hole->getPersion());
        // Only an enemy that dies by the sun and still has hit points counts. The search goes up
        // the holes and stops after one, so each prop cleared takes at most one such enemy with
        // it.
        if (enemy->getTouchDeadType() == TouchDeadType_SunProp && enemy->getPersionAttr()->getHp() > 0) {
            battle->removeEnemy(enemy);
            return;
        }
    }
}

void SunProp::clearAll() {
    // Removing a prop erases it from the table: take the table first.
    std::map<int, SunProp*> props;
    props.swap(s_props);
    for (auto& entry : props) entry.second->removeFromParent();
}

bool SunProp::onTouchBegan(const Vec2& worldPoint) {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    m_held = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    // Lifts the held prop above its siblings at 0 until it is let go.
    if (m_held) setLocalZOrder(1);
    return m_held;
}

void SunProp::onTouchMoved(const Vec2& worldPoint) {
    if (!m_held || !getParent()) return;
    setPosition(getParent()->convertToNodeSpace(worldPoint));
}

void SunProp::onTouchEnded(const Vec2& worldPoint) {
    if (!m_held) return;
    setLocalZOrder(0);
    m_held = false;
    // The battle's check can take props off the field, so this reference keeps the object valid
    // for the lines that follow.
    RefPtr<SunProp> self(this);
    if (GameMgr::isInstance() && GameMgr::getInstance()->checkSunPropTouch(worldPoint)) {
        // The entry may already be gone, or belong to another prop, once the check returns;
        // erasing blindly by hole could unlist the wrong one.
        if (isOnField()) s_props.erase(m_gridIndex);
        removeFromParent();
        return;
    }
    runAction(MoveTo::create(SLIDE_HOME_SECONDS, m_home));
}
