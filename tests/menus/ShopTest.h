// The fixture of the shop, settings and help tests: the menu fixture with stand-in art for the
// shop's sheets, the settings and the help dialogs, the real catalogue and item tables, and
// helpers that bring a row of the shop's table into sight and tap it, its buttons, and read
// what a node's labels say.
#pragma once

#include <string>
#include <vector>

#include "MenusTest.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "menus/Store.h"
#include "services/Analytics.h"
#include "tools/GameImport.h"

class ShopTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        writeShopArt();
        GameMgr::parseLua();
        PackageMgr::getInstance()->parseLua();
        GameMgr::resetGameData();  // a new game
    }

    // Every frame the shop and the help ask for, from the real catalogue on. The shop's
    // background and the settings dialog are the made pictures: their sizes place the table and
    // the language chooser.
    void writeShopArt() const {
        ShopCatalog::parseThingsItemLua();
        std::vector<MenuArt::Frame> shop = {{"shop_chinese.png", 200, 80},
                                            {"leaf.png", 120, 120},
                                            {"goldMoney.png", 60, 60},
                                            {"shopbackButton.png", 80, 60},
                                            {"exchangeEquipment_bg.png", 500, 250},
                                            {"shop_worn_ch.png", 300, 60},
                                            {"shop_worn_en.png", 300, 60},
                                            {"shop_yes.png", 100, 50},
                                            {"shop_no.png", 100, 50},
                                            {"showSelect.png", 30, 30},
                                            {"showNormal.png", 30, 30},
                                            {"upload.png", 120, 60},
                                            {"watch.png", 120, 60},
                                            {"buy.png", 120, 60},
                                            {"exchange_ch.png", 120, 60},
                                            {"exchange_en.png", 120, 60},
                                            {"haveAlready_ch.png", 60, 40},
                                            {"wareLabel.png", 40, 40},
                                            {"goldPrise.png", 30, 30},
                                            {"buySucceed_bg_ch.png", 300, 100},
                                            {"buySucceed_bg_en.png", 300, 100},
                                            {"noEnoughMoney_bg_ch.png", 300, 100},
                                            {"noEnoughMoney_bg_en.png", 300, 100},
                                            {"repeBuyWarn_ch.png", 300, 100},
                                            {"repeBuyWarn_en.png", 300, 100},
                                            {"buyFail_ch.png", 300, 100},
                                            {"buyFail_en.png", 300, 100}};
        for (const ShopItemData& row : ShopCatalog::m_shopItemTable) shop.push_back({row.position, 90, 90});
        art().sheet("image/plist/shop1.plist", shop);
        std::vector<MenuArt::Frame> packs;
        for (int pack = 0; pack < 4; ++pack)
            packs.push_back({"recharge_item" + std::to_string(pack) + ".png", 90, 90});
        art().sheet("image/plist/recharge.plist", packs);
        art().png("image/png/close.png", 60, 60);
    }

    // The store's answer to the product request the title makes: the four coin packs and the
    // unlimited lives.
    void receiveStoreProducts() {
        Recharge::getInstance()->requestRechargeProduct();
        host->answerStoreProducts();
        host->answerRequestResult(0);
        step();
    }

    // The shop over a fresh scene (or `parent`), popped in.
    Store* openShop(engine::Node* parent = nullptr) {
        if (!parent) {
            runScene(nullptr);
            parent = runningScene();
        }
        Store* store = Store::openOver(parent, 2);
        stepSeconds(0.5);
        return store;
    }

    // Scrolls the shop's table until `row` is in sight, then taps it; the table rebuilds.
    void tapRow(ssize_t row) {
        engine::TableView* table = Store::getstore()->getTableView();
        engine::TableViewCell* cell = table->cellAtIndex(row);
        if (!cell) {
            float above = 0;
            for (ssize_t r = 0; r < row; ++r)
                above += Store::getstore()->tableCellSizeForIndex(table, r).height;
            const float containerHeight = table->getInnerContainerSize().height;
            const float viewHeight = table->getViewSize().height;
            table->setContentOffset(
                table->clampOffset(engine::Vec2(0, viewHeight - containerHeight + above)));
            step();
            cell = table->cellAtIndex(row);
        }
        ASSERT_NE(cell, nullptr) << "row " << row;
        const float height = Store::getstore()->tableCellSizeForIndex(table, row).height;
        tap(cell->convertToWorldSpace(engine::Vec2(table->getViewSize().width / 2, height * 0.75f)));
    }
    void tapBuy() { tap(centreOf(Store::getstore()->getBuyButton())); }
    void tapExchange() { tap(centreOf(Store::getstore()->getExchangeButton())); }

    // The table row of catalogue row `index` in the shop that is open.
    static ssize_t rowOfCatalogue(int index) {
        const StoreRows& rows = Store::getstore()->getRows();
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows.at(row)->catalogueIndex == index) return static_cast<ssize_t>(row);
        return -1;
    }
    static int catalogueIndexOf(int itemId) {
        for (size_t i = 0; i < ShopCatalog::m_shopItemTable.size(); ++i)
            if (ShopCatalog::m_shopItemTable[i].id == itemId) return static_cast<int>(i);
        return -1;
    }
    static const ShopItemData& catalogueRowOf(int itemId) {
        return ShopCatalog::m_shopItemTable[catalogueIndexOf(itemId)];
    }
    // Selects the row of catalogue item `itemId` in the open shop.
    void selectItem(int itemId) { tapRow(rowOfCatalogue(catalogueIndexOf(itemId))); }

    static int gold() { return PlayerAttr::getInstance()->getGold(); }
    static void giveGold(int amount) {
        PlayerAttr::getInstance()->setGold(amount);
        GameMgr::saveGold(amount);
    }

    // Every label text under `node`, depth first.
    static void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) collectTexts(child, texts);
    }
    static bool hasText(const engine::Node* node, const std::string& text) {
        std::vector<std::string> texts;
        collectTexts(node, texts);
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }

    bool sentEvent(const std::string& label) const {
        for (const host::HostCall& call : host->callsOf("sendAnalyticsEvent"))
            if (call.arguments.size() > 2 && call.arguments[2] == label) return true;
        return false;
    }
};

// A battle that does nothing but may end the process at one of its calls, for the crash tests.
class QuietBattle : public BattleHooks {
public:
    bool isFeverRunning() const override { return false; }
    void haveReplacePackageThing() override {}
    void useThingAddAttack(int, float) override {}
    void useThingAddDefnese(int, float) override {}
    void addKeyNum(int) override {}
    void drawPartnerMode() override {}
    void refreshSelfBlood() override {}
    void refreshEnergy() override {}
    void refreshSkill() override {}
    void showHeroDamage(const char*) override {}
    void refreshGold() override {}
    void refreshBuddyMenu() override {}
    void firstGameGuid(int) override {}
    void showAttributeChanges(int, int, int) override {}
};
