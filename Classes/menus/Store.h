// The shop: a full-screen layer over the battle (or any screen) that lists the coin packs, the
// catalogue, the free-gold video and the cloud upload in one table (rows: StoreRows), shows the
// player's gold and carries out every purchase.
//
// Opening: `openOver` creates the shop, gives it its swallowing touch listener, centres it on
// its parent and pops it in. The battle's HUD opens it that way, and pauses the battle itself;
// closing resumes a battle controller that exists and gives the battle scene back the dialog
// number the shop covered (GameScene::closeShopDialog: the result's, or none). A hp potion
// bought refreshes the HUD's bottle count when a HUD is up.
//
// Buying for gold is one transaction of the store: the gold taken, the item given (its bought
// flag, the counters, the worn equipment, a blood bottle) are committed together or not at
// all, so a game killed in the middle of a purchase loses neither. When the store refuses the
// commit, the purchase is undone in memory too (gold and equipment read back) and the failure
// tip shows.
//
// A coin pack is credited with the store's answer (Recharge's payment handler), so a pack paid
// for after the shop closed is still credited; the shop only shows the waiting overlay, then
// the result tip. While a payment is pending the shop cannot close and both buy buttons only
// show the "Store010" toast.
//
// Texts follow a language switch made while the shop is open: it listens from onEnter to onExit
// and redraws its title and its table.
#pragma once

#include <sys/types.h>

#include "core/ShopCatalog.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/TableView.h"
#include "menus/BuyResult.h"
#include "menus/StoreItem.h"
#include "menus/StoreRows.h"

namespace engine {
class Event;
class Label;
class MenuItemSprite;
class Ref;
class Sprite;
class Touch;
}  // namespace engine

class Loadin;
class ShopItem;

class Store : public engine::Layer,
              public ShopCatalog,
              public engine::TableViewDataSource,
              public engine::TableViewDelegate {
public:
    static constexpr int kLoginTag = 5;

    static Store* create();
    // Creates the shop, makes it swallow touches, centres it on `parent` at `zOrder` and pops it
    // in. Null when it cannot be made.
    static Store* openOver(engine::Node* parent, int zOrder);
    // The shop that is open, or null.
    static Store* getstore() { return m_store; }

    Store();
    ~Store() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // A swallowing one-by-one listener on `node` whose handlers are the shop's own.
    void setTouch(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}

    // --- the table (StoreTable.cpp) ---
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // Which of the selected row's buttons shows.
    void refreshStoreInfo();

    // --- gold, tips and effects (Store.cpp) ---
    void refreshGold();
    // The coin effect after free gold; the gold label follows it.
    void addGoldEffect();
    void showBuyResultTip(BuyResult result);
    void closeMenuCallback(engine::Ref* sender);

    // --- buying (StoreBuying.cpp) ---
    void thingsBuyMenuCallback(engine::Ref* sender);
    void playChartboostAd();
    void updateEquipment();
    // The number of products the store sent.
    static int getRechargeSize();

    // --- what tests and the battle look at ---
    engine::TableView* getTableView() const { return m_tableView; }
    const StoreRows& getRows() const { return m_rows; }
    ssize_t getSelectedRow() const { return m_selectIndex; }
    engine::Label* getGoldLabel() const { return m_goldLabel; }
    engine::MenuItemSprite* getBuyButton() const { return m_buyButton.get(); }
    engine::MenuItemSprite* getExchangeButton() const { return m_exchangeButton.get(); }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }
    engine::Label* getDescribeLabel() const { return m_describeLabel.get(); }
    engine::Node* getWarnDialog() const { return m_warnDialog; }
    engine::Node* getResultTip() const { return m_resultTip; }
    engine::Sprite* getTitlePicture() const { return m_titlePicture; }

private:
    void drawCloseButton();
    void drawTitle();
    void refreshLanguage();
    bool paymentPending() const;
    void rechargeingTouchTip();

    void deal(ShopItem* item);
    void warn();
    void warnBuyMenuCallback(engine::Ref* sender);
    void warnCloseMenuCallback(engine::Ref* sender);
    void closeWarning();
    void buySuccess(ShopItem* item);
    void exchangeGold(int price);
    void rechargePaymentTimer(float dt);
    void scheCallBack(float dt);

    static Store* m_store;

    engine::Size m_visibleSize;
    engine::Vec2 m_minOffset;
    ssize_t m_selectIndex = -1;
    engine::TableView* m_tableView = nullptr;
    int m_warnKind = 0;
    StoreRows m_rows;
    // The item layer of the selected row as last built; the shop holds it, since the table
    // lets go of cells that scroll away.
    engine::RefPtr<StoreItem> m_selectedItem;
    // The selected row's description and buttons as last built, held like its item layer.
    engine::RefPtr<engine::Label> m_describeLabel;
    engine::RefPtr<engine::MenuItemSprite> m_buyButton;
    engine::RefPtr<engine::MenuItemSprite> m_exchangeButton;
    engine::MenuItemSprite* m_closeButton = nullptr;
    int m_selectedItemIndex = -1;
    engine::Label* m_goldLabel = nullptr;
    engine::Sprite* m_titlePicture = nullptr;
    engine::Node* m_warnDialog = nullptr;
    engine::Node* m_resultTip = nullptr;
    Loadin* m_loadin = nullptr;
};
