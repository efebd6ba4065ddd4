// The shop's table: its rows, their cells, the selected row's buttons and description.
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "menus/RechargeItem.h"
#include "menus/ShopItem.h"
#include "menus/Store.h"
#include "services/Recharge.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Feeds the shop's table: it counts and measures the rows, builds their cells and reacts to a tap.
// A tap stores the new selected row and reloads, since the selected row is taller and carries the
// buttons and description. Building that row's cell also fills the members for the selected item,
// its buttons and its label, which refreshStoreInfo then reads to decide which button shows.
constexpr int kBackdropTag = 100;

// True when any byte of the text is 0x80 or above: the description then needs the Chinese face.
bool isChinaString(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, such a byte is negative and would never compare as 0x80 or more
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

}  // namespace

// Counts the unlimited-lives product too, so it can be larger than the number of pack rows.
int Store::getRechargeSize() {
    return static_cast<int>(Recharge::getInstance()->getRechargeProduct().size());
}

ssize_t Store::numberOfCellsInTableView(TableView*) {
    // The products may have changed since the last load (a late answer to the request).
    m_rows = StoreRows(Recharge::getInstance()->getRechargeProduct(), m_shopItemTable.size());
    return static_cast<ssize_t>(m_rows.size());
}

Size Store::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return Size(m_visibleSize.width, m_rows.height(idx, m_selectIndex));
}

void Store::scrollViewDidScroll(ScrollView* view) {
    m_minOffset = view->minContainerOffset();
}

void Store::tableCellTouched(TableView* table, TableViewCell* cell) {
    m_selectIndex = cell->getIdx();
    table->reloadData();
    // Runs after the reload, which lays the rows out anew. With four packs, row 0 is the gold
    // header and row 5 the consumables header (1 header + 4 packs).
    if (m_selectIndex == 0 || m_selectIndex == 5) table->setContentOffset(Vec2(0, m_minOffset.y), false);
}

TableViewCell* Store::tableCellAtIndex(TableView*, ssize_t idx) {
    TableViewCell* cell = TableViewCell::create();
    const StoreRow* row = m_rows.at(idx);
    if (!row) return cell;
    const float width = m_visibleSize.width;
    const float height = m_rows.height(idx, m_selectIndex);

    if (Sprite* backdrop = Sprite::create()) {
        backdrop->setTextureRect(Rect(0, 0, width, height));
        backdrop->setAnchorPoint(Vec2::ZERO);
        // Headers get an invisible backdrop; item rows alternate between two opacities by the
        // parity of the table row, headers counted.
        backdrop->setOpacity(row->kind == StoreRow::HEADER ? 0 : (idx % 2 == 1 ? 89 : 63));
        cell->addChild(backdrop, 0, kBackdropTag);
    }

    const bool chinese = Language::getInstance()->isChinese();
    if (row->kind == StoreRow::HEADER) {
        Label* header = Label::createWithTTF(Language::getInstance()->getLanguageByInfo(row->headerKey),
                                             chinese ? "fonts/China2.ttf" : "fonts/arialbd.ttf", 40,
                                             Size(460, 50), TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (header) {
            header->setTextColor(Color4B(149, 76, 11, 255));
            header->setPosition(width * 0.5f - 15, height / 2);
            cell->addChild(header);
        }
        return cell;
    }

    StoreItem* item = nullptr;
    if (row->kind == StoreRow::COIN_PACK) {
        item = RechargeItem::create(row->product, Size(width, height), row->itemIndex);
    } else {
        item = ShopItem::create(m_shopItemTable[row->catalogueIndex], Size(width, height));
    }
    if (!item) return cell;
    item->setPosition(Vec2::ZERO);
    cell->addChild(item);

    const bool selected = idx == m_selectIndex;
    if (Sprite* mark = Sprite::createWithSpriteFrameName(selected ? "showSelect.png" : "showNormal.png")) {
        // Measured from the top, so the mark stays level with the row's upper half: y is 53 in a
        // 110 row and 163 in the selected 220 row.
        mark->setPosition(width - 30, height - 57);
        cell->addChild(mark);
    }
    if (!selected) return cell;

    // Only the selected row gets this far. The references stored from here on let refreshStoreInfo
    // work on this cell's item and buttons later.
    m_selectedItemIndex = row->itemIndex;
    m_selectedItem = RefPtr<StoreItem>(item);
    // A coin pack keeps catalogueIndex -1, matches neither special row and so gets the buy button.
    const char* firstButton = row->catalogueIndex == StoreRows::kUploadCatalogueIndex  ? "upload.png"
                              : row->catalogueIndex == StoreRows::kVideoCatalogueIndex ? "watch.png"
                                                                                       : "buy.png";
    const auto buy = [this](Ref* sender) { thingsBuyMenuCallback(sender); };
    m_buyButton = RefPtr<MenuItemSprite>(Tools::createMenuItemSprite(firstButton, "", "", buy, true));
    m_exchangeButton = RefPtr<MenuItemSprite>(
        Tools::createMenuItemSprite(chinese ? "exchange_ch.png" : "exchange_en.png", "", "", buy, true));
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    // Both buttons share one place, because refreshStoreInfo shows at most one of them. A button
    // 100 wide in a row of 640 is centred at 560.
    const float buttonX = width - (m_buyButton ? m_buyButton->getContentSize().width : 0) * 0.5f - 30;
    for (MenuItemSprite* button : {m_buyButton.get(), m_exchangeButton.get()}) {
        if (!button) continue;
        button->setPosition(buttonX, height / 4);
        button->setScale(1.2f);
        menu->addChild(button);
    }
    cell->addChild(menu);

    const std::string description = item->getDescribeString();
    // The font follows the text itself, not the chosen language, so a plain ASCII description uses
    // arialbd even in Chinese.
    m_describeLabel = RefPtr<Label>(Label::createWithTTF(
        description, isChinaString(description) ? "fonts/China2.ttf" : "fonts/arialbd.ttf", g_fontSizeD,
        Size(580, 110), TextHAlignment::LEFT, TextVAlignment::CENTER));
    if (m_describeLabel) {
        m_describeLabel->setTextColor(Color4B(58, 36, 3, 255));
        m_describeLabel->enableOutline(Color4B(255, 255, 255, 255), m_rows.hasPacks() ? 2 : 1);
        m_describeLabel->setAnchorPoint(Vec2::ZERO);
        m_describeLabel->setPosition(20, 0);
        cell->addChild(m_describeLabel.get());
    }
    // Must come last: it needs the item, its index and both buttons of this row.
    refreshStoreInfo();
    return cell;
}

void Store::refreshStoreInfo() {
    if (!m_buyButton || !m_exchangeButton) return;
    // A coin pack is no ShopItem, so the cast gives null, `owned` stays false and the buy button
    // shows.
    const auto* shopItem = dynamic_cast<const ShopItem*>(m_selectedItem.get());
    const int id = shopItem ? shopItem->getShowItemData().id : 0;
    const bool owned = shopItem && PackageMgr::checkIsBuy(id);
    m_exchangeButton->setVisible(owned);
    m_buyButton->setVisible(!owned);
    // With four packs the item indices 0 to 3 are packs and 4 is the first catalogue row, so the
    // slot check below starts at index 5.
    if (!shopItem || !m_rows.hasPacks() || m_selectedItemIndex <= 4) return;
    const ThingItem* thing = PackageMgr::getThingItem(id);
    if (!thing) return;
    const PackageType slot = PackageMgr::thingTypeToPackageType(thing->type);
    // The item already sits in its slot, so there is nothing to buy or exchange and both buttons
    // go.
    if (slot != PackageType_None && PackageMgr::getInstance()->getPackageThing(slot).id == id) {
        m_buyButton->setVisible(false);
        m_exchangeButton->setVisible(false);
    }
}
