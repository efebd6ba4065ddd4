// The chest's reward dialog.
#include "menus/TimeReward.h"

#include <cstdlib>
#include <string>

#include "core/BuddyMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "tools/Check.h"
#include "tools/SwallowingTouches.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Rolls a reward, stores and pays it, then plays the show that presents it. Creating the dialog is
// enough to pay, because create() calls init(), which calls drawReward(). The animations only
// display the rolled result and never decide it. Touches are taken once the amount's label has
// arrived, and the first one that ends closes the dialog and tells the level select.
constexpr int kChipIds[] = {3000, 3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900,
                            4000, 4100, 4200, 4300, 4400, 4600, 4700, 4800, 5000};
constexpr int kChipCount = sizeof kChipIds / sizeof kChipIds[0];

// `amount` is gold or a number of cards depending on `gold`; `buddyId` stays 0 for gold and is
// read only for cards.
struct Reward {
    bool gold = true;
    int amount = 0;
    int buddyId = 0;
};

// The roll, in the order the generator is drawn: gold or cards, then the amount or the buddy.
Reward rollReward() {
    Reward reward;
    reward.gold = lrand48() % 2 == 0;
    if (reward.gold) {
        // The + 1 makes the upper bound reachable: the remainder of 101 runs from 0 to 100, so the
        // amount runs from 100 to 200.
        reward.amount = TimeReward::kMinGold +
                        static_cast<int>(lrand48() % (TimeReward::kMaxGold - TimeReward::kMinGold + 1));
    } else {
        reward.buddyId = TimeReward::getRandmChipId();
        reward.amount = TimeReward::kCards;
    }
    return reward;
}

// Closes the chest for four hours and pays, together or not at all.
void payAndCloseChest(const Reward& reward) {
    // Opened before the first write, so that the chest's time and the payment fall into the same
    // transaction, which is stored by the commit at the end.
    UserDefault::Transaction opening;
    LevelSelect::saveNewSystemTime(LevelSelect::getSystemTime());
    if (reward.gold) {
        PlayerAttr::getInstance()->addGold(reward.amount);
    } else {
        BuddyMgr::getInstance()->addBuddy(reward.buddyId, reward.amount);
    }
    ERR_FAIL_COND_MSG(!opening.commit(), "the chest's opening could not be stored");
}

// Waits 2 s, then fades in while rising to `target`, then bounces; `arrived` runs on arrival.
void riseIntoPlace(Node* node, const Vec2& target, CallFunc* arrived) {
    // FadeIn needs a transparent start. The node is also expected to be invisible already, as Show
    // in the sequence reveals it after the delay.
    node->setOpacity(0);
    auto* rise = Spawn::create(FadeIn::create(0.3f), MoveTo::create(0.3f, target));
    // The two halves cancel out: 5 up then 5 down, and scale 1.05 then back to 1. The node ends
    // exactly on `target`, at scale 1 whatever scale it had before.
    auto* bounce =
        Sequence::create(Spawn::create(ScaleTo::create(0.05f, 1.05f), MoveBy::create(0.05f, Vec2(0, 5))),
                         Spawn::create(ScaleTo::create(0.05f, 1), MoveBy::create(0.05f, Vec2(0, -5))));
    // A null action must not go into a Sequence, hence the two forms. `arrived` runs before the
    // bounce, at 2 + 0.3 = 2.3 s.
    if (arrived) {
        node->runAction(Sequence::create(DelayTime::create(2), Show::create(), rise, arrived, bounce));
    } else {
        node->runAction(Sequence::create(DelayTime::create(2), Show::create(), rise, bounce));
    }
}

}  // namespace

// The caller gets an autoreleased dialog and must add it to a parent to keep it. A failed init()
// deletes it and returns null.
TimeReward* TimeReward::create() {
    auto* dialog = new TimeReward();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

TimeReward::~TimeReward() = default;

bool TimeReward::init() {
    if (!Layer::init()) return false;
    drawReward();
    return true;
}

int TimeReward::getRandmChipId() {
    return kChipIds[lrand48() % kChipCount];
}

void TimeReward::drawReward() {
    const Reward reward = rollReward();
    // Comes before any node is built, so a picture that fails to load below cannot cost the player
    // the reward.
    payAndCloseChest(reward);

    const Size win = Director::getInstance()->getWinSize();
    const Size visible = Director::getInstance()->getVisibleSize();
    const float W = win.width, H = win.height;
    m_rewardLayer = Layer::create();
    addChild(m_rewardLayer);

    if (Sprite* flash = Sprite::create("image/png/buddyLight1.png")) {
        flash->setPosition(W / 2, H / 2);
        flash->setScale(0.1f);
        flash->setVisible(false);
        // The flash grows from 0.1 to 7 while fading, then removes itself from the layer.
        flash->runAction(Sequence::create(Show::create(),
                                          Spawn::create(ScaleTo::create(1.5f, 7), FadeOut::create(1.5f)),
                                          RemoveSelf::create()));
        m_rewardLayer->addChild(flash);
    }

    Node* backdrop = nullptr;
    if (Texture2D* pattern = TextureCache::getInstance()->addImage("image/png/pattern.png")) {
        Texture2D::TexParams repeat;
        // Repeat wrapping lets a rectangle larger than the picture tile it over the visible area.
        repeat.wrapS = repeat.wrapT = Texture2D::TexParams::REPEAT;
        pattern->setTexParameters(repeat);
        backdrop = Sprite::createWithTexture(pattern, Rect(0, 0, visible.width, visible.height));
    }
    // A plain node stands in when the pattern is missing, as the title, chest, amount and icon all
    // need this parent.
    if (!backdrop) backdrop = Node::create();
    backdrop->setContentSize(visible);
    backdrop->setAnchorPoint(Vec2(0.5f, 0.5f));
    backdrop->setPosition(W / 2, H / 2);
    backdrop->setVisible(false);
    backdrop->setOpacity(0);
    backdrop->runAction(Sequence::create(DelayTime::create(1), Show::create(), FadeIn::create(1)));
    m_rewardLayer->addChild(backdrop);
    // The backdrop's children lie in the window's coordinates when it covers the window exactly.
    const Vec2 origin((visible.width - W) / 2, (visible.height - H) / 2);

    const bool chinese = Language::getInstance()->isChinese();
    if (Sprite* title = Sprite::createWithSpriteFrameName(chinese ? "timeReward_title_ch.png"
                                                                  : "timeReward_title_en.png")) {
        title->setPosition(origin + Vec2(W / 2, 0.8f * H));
        backdrop->addChild(title);
    }

    ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "image/anim/baowuxiang0.png", "image/anim/baowuxiang0.plist", "image/anim/baowuxiang.ExportJson");
    if (Armature* chest = Armature::create("baowuxiang")) {
        chest->setPosition(origin + Vec2(W / 2, 0.3f * H));
        chest->setScale(0.6f);
        // The chest runs the action that uses the captured pointer, so the pointer is not used
        // after the chest is gone.
        chest->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([chest] {
                                              chest->getAnimation()->play("open", -1, 0);
                                          })));
        backdrop->addChild(chest);
    }

    const Vec2 start = origin + Vec2(W / 2, 0.3f * H);
    const float arrivedY = origin.y + 0.55f * H;
    Label* amount = Label::createWithBMFont("fonts/YellowFonts.fnt", "+" + std::to_string(reward.amount));
    // The amount is anchored at its right edge and the icon at its left, so longer numbers grow
    // away from the icon. The gap is 20 in both cases: 30 to 50 for gold, 0 to 20 for cards.
    amount->setAnchorPoint(Vec2(1, 0.1f));
    amount->setPosition(start);
    amount->setVisible(false);
    backdrop->addChild(amount);
    riseIntoPlace(amount, Vec2(origin.x + W / 2 + (reward.gold ? 30 : 0), arrivedY), CallFunc::create([this] {
                      setTouch();
                      if (LevelSelect* select = LevelSelect::getLevelSelect()) select->playReward("jingzhi");
                  }));

    const std::string iconName =
        reward.gold ? "thingItem_1104.png" : "buddy2_" + std::to_string(reward.buddyId) + ".png";
    Sprite* icon = Sprite::createWithSpriteFrameName(iconName);
    // Returning here leaves the amount's animation running, so the dialog still reaches setTouch()
    // and can be closed.
    ERR_FAIL_COND_MSG(!icon, "the chest's reward has no picture %s", iconName.c_str());
    icon->setAnchorPoint(Vec2(0, 0.5f));
    icon->setPosition(start);
    icon->setVisible(false);
    backdrop->addChild(icon);
    riseIntoPlace(icon, Vec2(origin.x + W / 2 + (reward.gold ? 50 : 20), arrivedY), nullptr);
}

void TimeReward::setTouch() {
    listenSwallowingTouches(this);
}

bool TimeReward::onTouchBegan(Touch*, Event*) {
    // Claiming the touch is what makes its end arrive in onTouchEnded.
    return true;
}

void TimeReward::onTouchEnded(Touch*, Event*) {
    if (!m_rewardLayer) return;
    // Marks the dialog as closing, so further touches during the closing animation do nothing. The
    // layer itself remains a child until the dialog goes.
    m_rewardLayer = nullptr;
    Tools::dialogOut(this, [this] { removeFromParent(); });
    if (LevelSelect* select = LevelSelect::getLevelSelect()) select->setRewardListener(false);
}
