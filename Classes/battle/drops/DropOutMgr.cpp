// Drops on the holes: their icons, expiry, pickup and effects.
#include "battle/drops/DropOutMgr.h"

#include <cstdlib>
#include <iterator>
#include <set>

#include "battle/actors/Prop.h"
#include "battle/field/Grid.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/SkillMgr.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tools/Check.h"
#include "tools/Resets.h"

using namespace engine;

namespace {

// Keeps a table of drops by hole and carries each from placement to removal. addDropOut() records
// a drop and, in a battle, hangs a tappable icon on the hole's cell. Taps, the timer, the fever's
// end, a won level and a boss all lead into pickup(), which starts the effects, or straight into
// removeDropOut(), which discards the drop. Both erase the table entry, so an iterator passed to
// either must not be used afterwards.
constexpr float FEVER_ICON_RISE = 85;
constexpr float EFFECT_DELAY = 0.8f;  // the icon copy's fade, after which the item works
constexpr float FLIGHT_SECONDS = 0.5f;

int typeOf(int thingId) {
    const ThingItem* item = PackageMgr::getThingItem(thingId);
    return item ? item->type : 0;
}

bool isEquipment(int type) {
    return type == ThingType_Weapon || type == ThingType_Wing || type == ThingType_Hat ||
           type == ThingType_Jewel || type == ThingType_Clothes;
}

std::string iconFrameName(int thingId) {
    const ThingItem* item = PackageMgr::getThingItem(thingId);
    // A buddy card's addValue names the buddy, so the card shows that buddy's icon rather than one
    // looked up by the item's own id.
    if (item && item->type == ThingType_BuddyCard) return BuddyMgr::getIconFileName2(item->addValue);
    return PackageMgr::getIconFileName(thingId);
}

// The icon's picture; a blank stands in for a frame the loaded sheets lack, so a drop without
// its art still lies, expires and is collected.
Sprite* iconSprite(const std::string& frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

DropOutMgr* DropOutMgr::s_instance = nullptr;
const ResetRegistration dropsReset("DropOutMgr", ResetStage::Battle, &DropOutMgr::destroyInstance);

DropOutMgr* DropOutMgr::getInstance() {
    if (!s_instance) s_instance = new DropOutMgr();
    return s_instance;
}

void DropOutMgr::destroyInstance() {
    if (!s_instance) return;
    s_instance->release();
    s_instance = nullptr;
}

DropOutMgr::~DropOutMgr() {
    // Clears the pointer also when the last reference is released somewhere other than
    // destroyInstance(), so callbacks that test s_instance do not reach a dead manager.
    if (s_instance == this) s_instance = nullptr;
}

void DropOutMgr::addDropOut(int gridIndex, int thingId) {
    const ThingItem* item = PackageMgr::getThingItem(thingId);
    const int type = item ? item->type : 0;
    if (type == ThingType_ShopEntry && haveDropOutByThingId(thingId)) return;
    if (type == ThingType_BuddyCard) {
        const BuddyItem* buddy = BuddyMgr::getInstance()->getBuddyItem(item->addValue);
        // A card is refused once the count held reaches the need: with 5 needed, holding 5 refuses
        // it and holding 4 lets it drop.
        if (buddy && buddy->num >= buddy->needNum) return;
    }
    DropOutData drop;
    drop.thingId = thingId;
    if (item) {
        drop.disTime = item->disTime;
        drop.waitTime = item->waitTime;
    }

    GameScene* scene = GameScene::getGameScene();
    // Outside a battle, or for an index off the holes, the drop is still recorded, only with a
    // null icon. Its timers run as usual, and pickup() then applies the item without any visual
    // effect.
    if (GameMgr::isInstance() && scene && gridIndex >= 0 && gridIndex < GameMgr::getEnemyNumMax()) {
        Grid* cell = GameMgr::getInstance()->getGrid(gridIndex);
        MenuItemSprite* icon =
            MenuItemSprite::create(iconSprite(iconFrameName(thingId)), nullptr, [](Ref* sender) {
                // Asks for the live instance instead of capturing this, so a tap on an icon that
                // outlasts the manager does nothing.
                if (s_instance) s_instance->dropOutMenuCallback(sender);
            });
        if (type == ThingType_BuddyCard && lrand48() % 2 == 0) icon->setRotation(50);
        const Size size = cell->getContentSize();
        const bool fever = GameMgr::getInstance()->getFightState() == GameMgr::e_fightState_Super;
        // The icon rests two thirds up the cell, and 85 higher in the fever: in a cell 90 high
        // that is y = 60, or 145.
        icon->setPosition(size.width / 2, size.height * 2 / 3 + (fever ? FEVER_ICON_RISE : 0));
        Menu* menu = Menu::create(icon);
        menu->setPosition(Vec2::ZERO);
        cell->addChild(menu);
        // Two hops, 200 high and then 100. The moves cancel out, so after 0.6 s the icon is back
        // at its resting place.
        icon->runAction(
            Sequence::create(MoveBy::create(0.2f, Vec2(0, 200)), MoveBy::create(0.2f, Vec2(0, -200)),
                             MoveBy::create(0.1f, Vec2(0, 100)), MoveBy::create(0.1f, Vec2(0, -100))));
        drop.icon = icon;
    }
    // A multimap, so a hole that already carries a drop simply gets another entry.
    m_drops.emplace(gridIndex, drop);
}

void DropOutMgr::dropOutMenuCallback(Ref* sender) {
    // Picking up removes the icon's menu while the menu is still delivering this tap.
    const RefPtr<Ref> keep(sender);
    for (auto it = m_drops.begin(); it != m_drops.end(); ++it) {
        if (it->second.icon == sender) {
            // pickup() erases the entry, so the loop must stop here instead of advancing the
            // iterator.
            pickup(it);
            return;
        }
    }
}

void DropOutMgr::pickup(Drops::iterator drop) {
    const int thingId = drop->second.thingId;
    const ThingItem* item = PackageMgr::getThingItem(thingId);
    const int type = item ? item->type : 0;
    GameScene* scene = GameScene::getGameScene();
    MenuItemSprite* icon = drop->second.icon;

    Sprite* copy = nullptr;
    Sprite* fade = nullptr;
    Vec2 at;
    if (scene && icon) {
        // Read while the icon still hangs on its cell, since removeDropOut() below takes it away.
        // The copy and the fading sprite belong to the scene, hence the conversion through world
        // space.
        at = scene->convertToNodeSpace(icon->convertToWorldSpaceAR(Vec2::ZERO));
        copy = iconSprite(iconFrameName(thingId));
        copy->setRotation(icon->getRotation());
        copy->setPosition(at);
        scene->addChild(copy, 1);
        fade = Sprite::create("image/png/test.png");
        // This sprite also carries the delayed call that applies the item, so a blank one replaces
        // it when the picture cannot be loaded.
        if (!fade) fade = Sprite::create();
        fade->setPosition(at);
        scene->addChild(fade, 1);
    }

    // Shop tokens and props act at once and never reach useThing(), so the two sprites made above
    // are taken down again straight away. useProp() needs the iterator and must run before
    // removeDropOut().
    if (type == ThingType_ShopEntry || type == ThingType_SunProp) {
        if (type == ThingType_SunProp) {
            useProp(drop);
        } else if (GameUI* hud = GameUI::getGameUI()) {
            hud->intoStore(false);
        }
        if (copy) copy->removeFromParent();
        if (fade) fade->removeFromParent();
        removeDropOut(drop);
        if (!item->useSound.empty()) SoundMgr::getInstance()->playEffect(item->useSound, false);
        return;
    }
    // The card is credited immediately, not after the fade.
    if (type == ThingType_BuddyCard) BuddyMgr::getInstance()->addBuddy(item->addValue, 1);
    if (scene && icon) flyToDisplay(type, scene->convertToWorldSpace(at));
    if (isEquipment(type)) PackageMgr::getInstance()->replacePackageThing(thingId, false);

    // The entry and its icon go before the delay starts, so the same drop cannot be tapped or
    // timed out a second time. From here on only the copied thingId is used.
    removeDropOut(drop);
    // No scene or no icon means no sprite to run the delay on, so the item takes effect right now.
    if (!fade) {
        useThing(thingId);
        return;
    }
    // The icon copy is removed as the sequence starts, the other sprite fades for 0.8 s, and then
    // the item is applied. If the manager has been destroyed in the meantime, the item is not
    // applied.
    fade->runAction(Sequence::create(CallFunc::create([copy] { copy->removeFromParent(); }),
                                     FadeOut::create(EFFECT_DELAY), CallFunc::create([thingId] {
                                         if (s_instance) s_instance->useThing(thingId);
                                     }),
                                     RemoveSelf::create()));
}

void DropOutMgr::flyToDisplay(int thingType, const Vec2& from) {
    GameUI* hud = GameUI::getGameUI();
    GameScene* scene = GameScene::getGameScene();
    if (!hud || !scene) return;
    std::optional<Vec2> target;
    const char* particles = "image/particle/xptx.plist";
    switch (thingType) {
        case ThingType_HpPotion:
            target = hud->getBloodPosition();
            break;
        case ThingType_GoldBag:
            target = hud->getGoldPosition();
            break;
        case ThingType_Key:
            target = hud->getKeyPosition();
            particles = "image/particle/jbtxnew.plist";
            break;
        case ThingType_BuddyCard:
            target = hud->getBuddyBtnPosition();
            break;
        default:
            return;
    }
    if (!target) return;
    ParticleSystemQuad* spark = ParticleSystemQuad::create(particles);
    ERR_FAIL_COND_MSG(!spark, "no particles %s", particles);
    spark->setTexture(TextureCache::getInstance()->addImage("image/particle/particle-stars.png"));
    spark->setBlendFunc(spark->getBlendFunc());
    spark->setAutoRemoveOnFinish(true);
    if (thingType != ThingType_BuddyCard) spark->setScale(0.5f);
    spark->setPosition(scene->convertToNodeSpace(from));
    scene->addChild(spark, 1);
    spark->runAction(MoveTo::create(FLIGHT_SECONDS, scene->convertToNodeSpace(*target)));
}

void DropOutMgr::dropOutOverTimer(float dt) {
    for (auto it = m_drops.begin(); it != m_drops.end(); ++it) {
        DropOutData& drop = it->second;
        // A pickup time takes precedence: disTime counts only for drops whose waitTime is -1. With
        // waitTime 0.5 and steps of 0.2 the drop is picked up on the third call, at about -0.1. A
        // countdown is acted on as soon as it falls below 0, so it never stays in the table
        // looking like the -1 marker.
        if (drop.waitTime != -1) {
            drop.waitTime -= dt;
            if (drop.waitTime < 0) {
                pickup(it);
                return;
            }
        } else if (drop.disTime != -1) {
            drop.disTime -= dt;
            if (drop.disTime < 0) {
                removeDropOut(it);
                return;
            }
        }
    }
}

// Ends because pickup() erases the entry on both of its paths, even when a prop's skill could not
// be fired.
void DropOutMgr::feverOverPickup() {
    while (!m_drops.empty()) pickup(m_drops.begin());
}

void DropOutMgr::removeAllPropOut() {
    while (!m_drops.empty()) removeDropOut(m_drops.begin());
}

void DropOutMgr::gameOverPickup() {
    for (auto it = m_drops.begin(); it != m_drops.end();) {
        const int type = typeOf(it->second.thingId);
        // Taken before the pickup: erasing from a multimap invalidates only the erased iterator,
        // so the next one stays usable.
        const auto next = std::next(it);
        if (type == ThingType_GoldBag || isEquipment(type)) pickup(it);
        it = next;
    }
}

void DropOutMgr::bossClear(int gridIndex) {
    const auto found = m_drops.find(gridIndex);
    if (found == m_drops.end()) return;
    const int type = typeOf(found->second.thingId);
    // Discarded rather than picked up, since a pickup would open the shop or fire the prop from
    // the hole the boss is about to take.
    if (type == ThingType_ShopEntry || type == ThingType_SunProp) {
        removeDropOut(found);
    } else {
        pickup(found);
    }
}

void DropOutMgr::removeDropOut(Drops::iterator drop) {
    if (MenuItemSprite* icon = drop->second.icon) {
        // The icon has a menu of its own, so removing that menu takes the icon along and leaves
        // other drops on the cell untouched.
        if (Node* menu = icon->getParent()) menu->removeFromParent();
    }
    m_drops.erase(drop);
}

bool DropOutMgr::haveDropOutByGrid(int gridIndex) const {
    return m_drops.count(gridIndex) > 0;
}

bool DropOutMgr::haveDropOutByThingId(int thingId) const {
    for (const auto& entry : m_drops) {
        if (entry.second.thingId == thingId) return true;
    }
    return false;
}

int DropOutMgr::getDropOutGridNum() const {
    // The set folds several drops on one hole together: drops on holes 2, 2 and 5 give 2 here,
    // while getDropOutCount() gives 3.
    std::set<int> holes;
    for (const auto& entry : m_drops) holes.insert(entry.first);
    return static_cast<int>(holes.size());
}

void DropOutMgr::useProp(Drops::iterator drop) {
    const int hole = drop->first;
    const int skill = SkillMgr::getInstance()->getSkillIdByEquipId(drop->second.thingId);
    ERR_FAIL_COND_MSG(!SkillMgr::getInstance()->getSkillItem(skill), "item %d has no skill",
                      drop->second.thingId);
    if (!GameMgr::isInstance()) return;
    Grid* cell = GameMgr::getInstance()->getGrid(hole);
    cell->setPersion(Prop::create());
    cell->attack(hole, skill);
}

void DropOutMgr::useThing(int thingId) {
    PackageMgr::getInstance()->useThing(thingId);
}
