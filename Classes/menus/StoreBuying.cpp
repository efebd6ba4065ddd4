// The shop's purchases: items and equipment for gold, coin packs through the store, the
// free-gold video and the cloud upload.
#include "battle/actors/Player.h"
#include "battle/hud/GameUI.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "menus/Login.h"
#include "menus/RechargeItem.h"
#include "menus/ShopItem.h"
#include "menus/Store.h"
#include "services/Analytics.h"
#include "services/Chartboost.h"
#include "services/Parse.h"
#include "services/Recharge.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Loadin.h"
#include "tools/Saturating.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Carries out what the buy button starts. thingsBuyMenuCallback filters the tap and then sends it
// one of four ways: a coin pack to the store, a video, an upload, or deal for things sold for
// gold. Deal asks first when the equipment is already owned, and both its paths end in buySuccess,
// which writes the purchase in one transaction. A coin pack instead ends in two separate places: a
// callback that credits the gold without needing the shop, and a timer that updates the shop if it
// is still there.
constexpr int kWarningZ = 5;
// Above the decorations, close button, result tip and warning, which use 4 and 5.
constexpr int kLoadinZ = 100;

// A buff that an item of `type` would start is still running in the battle.
bool buffStillRunning(int type) {
    const Player* player = Player::getPlayer();
    if (!player) return false;
    if (type == ThingType_AttackBuff) return player->getAddAttackBuffOverTime() > 0;
    if (type == ThingType_DefenseBuff) return player->getAddDefneseBuffOverTime() > 0;
    return false;
}

// Reports a coin pack's answer, whether or not a shop is open; the purchase client has
// credited the coins.
void reportCoinPack(const std::string& productId, bool succeeded) {
    if (!succeeded) {
        Analytics::getInstance()->sendEvent("Store", "Purchase", "Purchase failed", -1);
        return;
    }
    const int coins = Recharge::getGoldNum(productId);
    Analytics::getInstance()->sendEvent("Store", "Purchase",
                                        Analytics::formatLabel("Buy Gold, %d coins", coins).c_str(), -1);
}

// What a failed commit left in memory goes back to what the store holds.
void rereadPurchaseState() {
    // Relies on the saved keys giving the stored values again after the failed commit. Anything
    // new that buySuccess changes in memory needs its own way back.
    PlayerAttr::getInstance()->setGold(SavedKeys::gold.get());
    PackageMgr* package = PackageMgr::getInstance();
    for (const SavedKey<int>* key : {&SavedKeys::useWeapon, &SavedKeys::useClothes, &SavedKeys::useHat,
                                     &SavedKeys::useJewel, &SavedKeys::useWing}) {
        package->replacePackageThing(key->get(), true);
    }
}

}  // namespace

void Store::thingsBuyMenuCallback(Ref*) {
    if (paymentPending()) {
        rechargeingTouchTip();
        return;
    }
    StoreItem* selected = m_selectedItem.get();
    if (!selected) return;

    if (auto* pack = dynamic_cast<RechargeItem*>(selected)) {
        m_loadin = Loadin::create(Language::getInstance()->getLanguageByInfo("Store010").c_str());
        ERR_FAIL_NULL(m_loadin);
        m_loadin->setIgnoreAnchorPointForPosition(false);
        m_loadin->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
        addChild(m_loadin, kLoadinZ);
        schedule(&Store::rechargePaymentTimer);
        const std::string productId = pack->getRechargeProduct().productId;
        Recharge::getInstance()->paymentWithProductId(
            productId.c_str(), [productId](bool succeeded) { reportCoinPack(productId, succeeded); });
        return;
    }

    auto* shopItem = dynamic_cast<ShopItem*>(selected);
    if (!shopItem) return;
    const ShopItemData& row = shopItem->getShowItemData();
    const ThingItem* thing = PackageMgr::getThingItem(row.id);
    ERR_FAIL_COND_MSG(thing == nullptr, "shop row %d names item %d, which the item table lacks", row.No,
                      row.id);
    if (buffStillRunning(thing->type)) {
        showBuyResultTip(BUY_RESULT_BUFF_RUNNING);
        return;
    }
    if (PlayerAttr::getInstance()->getGold() < row.price && !PackageMgr::checkIsBuy(row.id)) {
        showBuyResultTip(BUY_RESULT_NOT_ENOUGH_GOLD);
        Analytics::getInstance()->sendEvent("Store", "Buy", "Item failed", -1);
        return;
    }
    if (thing->type == ThingType_ShopEntry) {
        playChartboostAd();
    } else if (thing->type == ThingType_UploadPurchases) {
        updateEquipment();
    } else {
        deal(shopItem);
    }
}

void Store::deal(ShopItem* item) {
    const ThingItem* thing = PackageMgr::getThingItem(item->getShowItemData().id);
    ERR_FAIL_NULL(thing);
    // Having a slot to be worn in is what makes a thing equipment. A potion has none, so it is
    // sold again and again without a question.
    const bool equipment = PackageMgr::thingTypeToPackageType(thing->type) != PackageType_None;
    if (equipment && PackageMgr::checkIsBuy(thing->id)) {
        warn();
    } else {
        buySuccess(item);
    }
}

void Store::buySuccess(ShopItem* item) {
    const ShopItemData& row = item->getShowItemData();
    const ThingItem* thing = PackageMgr::getThingItem(row.id);
    ERR_FAIL_NULL(thing);
    const bool equipment = PackageMgr::thingTypeToPackageType(thing->type) != PackageType_None;

    UserDefault::Transaction purchase;
    if (!equipment) {
        if (thing->type == ThingType_HpPotion) {
            SavedKeys::missionBuyBloodNum.set(Saturating::add(SavedKeys::missionBuyBloodNum.get(), 1));
            GameMgr::addBloodBottle(1);
            if (GameUI* hud = GameUI::getGameUI()) hud->refreshBloodNum();
        } else {
            PackageMgr::getInstance()->useThing(*thing);
            if (GameMgr::isInstance()) GameMgr::getInstance()->setUsingThing(true);
        }
        exchangeGold(row.price);
    } else {
        if (!PackageMgr::checkIsBuy(row.id)) {
            exchangeGold(row.price);
            PackageMgr::saveIsBuy(row.id);
            GameMgr::saveBuyEquipmentNum(1);
        }
        PackageMgr::getInstance()->replacePackageThing(*thing, false);
    }
    if (!purchase.commit()) {
        rereadPurchaseState();
        refreshGold();
        showBuyResultTip(BUY_RESULT_FAILED);
        return;
    }

    Analytics::getInstance()->sendEvent(
        "Store", "Buy", Analytics::formatLabel("Item success, name %s", row.name.english.c_str()).c_str(),
        -1);
    refreshStoreInfo();
    if (m_tableView) m_tableView->reloadData();
}

void Store::exchangeGold(int price) {
    // Shown ahead of the commit, so it is provisional: buySuccess swaps it for the failure tip
    // when the store refuses.
    showBuyResultTip(BUY_RESULT_BOUGHT);
    PlayerAttr::getInstance()->subGold(price);
    refreshGold();
}

void Store::warn() {
    Node* warning = Node::create();
    warning->setContentSize(Size(534, 259.5f));
    warning->setIgnoreAnchorPointForPosition(false);
    warning->setAnchorPoint(Vec2(0.5f, 0.5f));
    warning->setPosition(m_visibleSize.width * 0.5f, m_visibleSize.height * 0.55f);
    addChild(warning, kWarningZ);
    const Size size = warning->getContentSize();
    if (Sprite* background = Sprite::createWithSpriteFrameName("exchangeEquipment_bg.png")) {
        const Size picture = background->getContentSize();
        background->setPosition(0.45f * picture.width, 0.5f * picture.height);
        warning->addChild(background);
    }
    const bool chinese = Language::getInstance()->isChinese();
    if (Sprite* text = Sprite::createWithSpriteFrameName(chinese ? "shop_worn_ch.png" : "shop_worn_en.png")) {
        text->setPosition(0.5f * size.width + 10, 0.5f * size.height + 9);
        warning->addChild(text);
    }
    // Each button gets a menu of its own at the warning's origin, so x is measured inside the
    // warning: 0.3 and 0.7 of 534 put the buttons at 160.2 and 373.8.
    const auto addButton = [warning](const char* frame, float x, const MenuItem::Callback& callback) {
        MenuItemSprite* button = Tools::createMenuItemSprite(frame, "", "", callback, true);
        if (!button) return;
        button->setPosition(x, 55);
        Menu* menu = Menu::create(button);
        menu->setPosition(Vec2::ZERO);
        warning->addChild(menu);
    };
    addButton("shop_yes.png", 0.3f * size.width, [this](Ref* sender) { warnBuyMenuCallback(sender); });
    addButton("shop_no.png", 0.7f * size.width, [this](Ref* sender) { warnCloseMenuCallback(sender); });
    m_warnDialog = warning;
    m_warnKind = 1;
    // The warning needs its own listener because the shop's lies beneath the table. This one stops
    // touches before they reach the rows under the warning.
    setTouch(warning);
}

void Store::warnBuyMenuCallback(Ref*) {
    // Calls buySuccess directly, since deal would find the item owned and ask again. The warning
    // closes even when the selection is no longer a catalogue item.
    if (auto* item = dynamic_cast<ShopItem*>(m_selectedItem.get())) buySuccess(item);
    closeWarning();
}

void Store::warnCloseMenuCallback(Ref*) {
    closeWarning();
}

void Store::closeWarning() {
    Node* warning = m_warnDialog;
    if (!warning) return;
    // Cleared before the pop-out, so a second tap during the animation returns early and the node
    // is removed once. The callback holds the node itself, as the member is already null.
    m_warnDialog = nullptr;
    m_warnKind = 0;
    Tools::dialogOut(
        warning, [warning] { warning->removeFromParent(); }, 0.5f, 0, 0.3f);
}

void Store::rechargePaymentTimer(float) {
    const int state = Recharge::getInstance()->getPaymentResult();
    // Runs each frame while the payment is open and does nothing until the store has answered.
    if (state == Recharge::STATE_PENDING) return;
    // The gold and the report came with the store's answer.
    showBuyResultTip(state == Recharge::STATE_SUCCEEDED ? BUY_RESULT_STORE_PURCHASE : BUY_RESULT_FAILED);
    refreshGold();
    unschedule(&Store::rechargePaymentTimer);
    // Dropping the overlay ends paymentPending for this shop, so closing and buying work again.
    if (m_loadin) {
        m_loadin->removeFromParent();
        m_loadin = nullptr;
    }
}

void Store::playChartboostAd() {
    Chartboost* videos = Chartboost::getchartboost();
    // No video listener and no loaded video end the same way, in the message box.
    if (videos && videos->getIsHaveLoading()) {
        videos->onPlayReward(this, AD_TYPE_SHOP);
        return;
    }
    MessageBox(Chartboost::kNoVideoMessage, Chartboost::kNoVideoTitle);
}

void Store::updateEquipment() {
    // The items are sent only if the login call returns true; otherwise nothing is uploaded by
    // this tap.
    if (!Login::popUp(this, kLoginTag)) return;
    Parse::getInstance()->saveItems();
}
