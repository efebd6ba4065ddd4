// The shop's table: which row holds what for any number of store products, the row heights,
// and the selected row's buttons and description.
#include "ShopTest.h"
#include "menus/RechargeItem.h"
#include "menus/ShopItem.h"
#include "menus/StoreRows.h"

using namespace engine;

namespace {

// The id doubles as the second field and the price and flag are the same throughout, so the cases
// differ only in which ids they list and in what order.
std::vector<RechargeProduct> products(const std::vector<std::string>& ids) {
    std::vector<RechargeProduct> list;
    for (const std::string& id : ids) list.push_back({id, id, "about " + id, "$1", true});
    return list;
}

// These five ids make four coin packs: pinDora210 is a store product but never gets a pack row.
const std::vector<std::string> kStoreProducts = {"pinDora200", "pinDora201", "pinDora202", "pinDora203",
                                                 "pinDora210"};

TEST(StoreRowsLayout, TheFiveStoreProductsAndNoneGiveTheFixedTables) {
    struct Case {
        std::vector<std::string> products;
        size_t rows;
        std::vector<std::pair<ptrdiff_t, std::string>> headers;
        std::vector<std::pair<ptrdiff_t, int>> catalogue;  // row, catalogue index
    };
    // With packs the table has 9 headers, 4 packs and 38 catalogue rows, 51 in all. With no
    // products the gold header goes along with its packs, leaving 8 + 38 = 46. Each later row then
    // moves up by five: catalogue index 36 sits at row 48 in the first table and at row 43 in the
    // second.
    const Case cases[] = {
        {kStoreProducts,
         51,
         {{0, "shop_gold"},
          {5, "shop_consumables"},
          {9, "shop_weapons"},
          {25, "shop_headware"},
          {30, "shop_armors"},
          {36, "shop_backpieces"},
          {41, "shop_magic"},
          {47, "shop_video"},
          {49, "shop_equip"}},
         {{6, 0}, {8, 2}, {10, 3}, {24, 17}, {26, 18}, {35, 26}, {42, 31}, {46, 35}, {48, 36}, {50, 37}}},
        {{},
         46,
         {{0, "shop_consumables"},
          {4, "shop_weapons"},
          {20, "shop_headware"},
          {25, "shop_armors"},
          {31, "shop_backpieces"},
          {36, "shop_magic"},
          {42, "shop_video"},
          {44, "shop_equip"}},
         {{1, 0}, {3, 2}, {5, 3}, {19, 17}, {21, 18}, {43, 36}, {45, 37}}},
    };
    for (const Case& c : cases) {
        const StoreRows rows(products(c.products), 38);
        EXPECT_EQ(rows.size(), c.rows);
        for (const auto& [row, key] : c.headers) {
            ASSERT_NE(rows.at(row), nullptr);
            EXPECT_EQ(rows.at(row)->kind, StoreRow::HEADER) << row;
            EXPECT_EQ(rows.at(row)->headerKey, key) << row;
        }
        for (const auto& [row, index] : c.catalogue) {
            EXPECT_EQ(rows.at(row)->kind, StoreRow::CATALOGUE) << row;
            EXPECT_EQ(rows.at(row)->catalogueIndex, index) << row;
        }
    }
    const StoreRows withPacks(products(kStoreProducts), 38);
    // Row 0 is the gold header, so the packs take rows 1 to 4 and row 3 has item index 2.
    EXPECT_EQ(withPacks.at(3)->product.productId, "pinDora202") << "row 3 is the third coin pack";
    EXPECT_EQ(withPacks.at(3)->itemIndex, 2);
    // Item indexes count packs first and then catalogue rows, skipping headers: 50 - 9 = 41, which
    // is also 4 packs + catalogue index 37.
    EXPECT_EQ(withPacks.at(50)->itemIndex, 41) << "the row less its nine headers";
}

TEST(StoreRowsLayout, EveryRowNamesAProductOrACatalogueRowThatExists) {
    struct Case {
        std::vector<std::string> products;
        size_t catalogueSize;
        int packs;
    };
    // pinDora210 is left out wherever it stands in the list: ten products with it in the middle
    // give nine packs, and alone it gives none. The last case cuts the catalogue to ten rows, so
    // sections that would reach past its end must not produce rows.
    const Case cases[] = {
        {{"pinDora200", "pinDora201", "pinDora210"}, 38, 2},
        {{"pinDora210"}, 38, 0},
        {{"pinDora200", "pinDora201", "pinDora202", "pinDora203", "pinDora210", "pinDora204", "pinDora205",
          "pinDora206", "pinDora207", "pinDora208"},
         38,
         9},
        {kStoreProducts, 10, 4},
    };
    for (const Case& c : cases) {
        const StoreRows rows(products(c.products), c.catalogueSize);
        EXPECT_EQ(rows.packCount(), c.packs);
        int catalogueRows = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            const StoreRow* row = rows.at(r);
            if (row->kind == StoreRow::COIN_PACK) EXPECT_NE(row->product.productId, "pinDora210");
            if (row->kind != StoreRow::CATALOGUE) continue;
            ++catalogueRows;
            EXPECT_LT(row->catalogueIndex, static_cast<int>(c.catalogueSize));
            // The item index is the pack count plus the catalogue index, so with nine packs the
            // first catalogue row is item 9.
            EXPECT_EQ(row->itemIndex, c.packs + row->catalogueIndex);
        }
        // Together with the bound above, the count shows that a short catalogue yields exactly its
        // own number of rows.
        EXPECT_EQ(catalogueRows, static_cast<int>(c.catalogueSize));
        // One past the last row gives null instead of reading beyond the table.
        EXPECT_EQ(rows.at(rows.size()), nullptr);
    }
}

TEST(StoreRowsLayout, HeadersAreShortTheSelectedRowTall) {
    const StoreRows rows(products(kStoreProducts), 38);
    // The first argument is the row asked for and the second the selected row. Selection doubles a
    // product row from 110 to 220 but leaves a header at 50.
    EXPECT_EQ(rows.height(0, 0), 50) << "a selected header stays a header";
    EXPECT_EQ(rows.height(6, 6), 220);
    EXPECT_EQ(rows.height(6, 7), 110);
    // The 51 rows are numbered 0 to 50, so row 51 does not exist and takes no height.
    EXPECT_EQ(rows.height(51, 6), 0);
}

class ShopRows : public ShopTest {};

TEST_F(ShopRows, TheTableFromItsFirstHeaderDownLiesOnTheScreen) {
    receiveStoreProducts();
    Store* store = openShop();
    engine::TableView* table = store->getTableView();
    const Size screen = engine::Director::getInstance()->getVisibleSize();
    const Vec2 viewTop =
        table->convertToWorldSpace(Vec2(table->getViewSize().width, table->getViewSize().height));
    EXPECT_LE(viewTop.x, screen.width + 0.5f) << "the table is wider than the screen";
    EXPECT_LE(viewTop.y, screen.height + 0.5f) << "the table's top is above the screen";
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr) << "the first row is in sight";
    ASSERT_TRUE(hasText(first, "Coins"));
    const Vec2 firstTop = first->convertToWorldSpace(Vec2(0, store->tableCellSizeForIndex(table, 0).height));
    EXPECT_LE(firstTop.y, screen.height + 0.5f) << "the coin packs' header is above the screen";
}

TEST_F(ShopRows, TheSelectedRowShowsTheButtonOfItsKind) {
    Store* store = openShop();
    struct Case {
        int catalogueIndex;
        const char* firstButton;
    };
    // One row of each kind: the upload, the video and an ordinary item for sale. All three use the
    // buy button with a different picture, while the exchange button stays hidden.
    for (const Case& c : {Case{StoreRows::kUploadCatalogueIndex, "upload.png"},
                          Case{StoreRows::kVideoCatalogueIndex, "watch.png"}, Case{4, "buy.png"}}) {
        tapRow(rowOfCatalogue(c.catalogueIndex));
        ASSERT_NE(store->getBuyButton(), nullptr);
        EXPECT_TRUE(store->getBuyButton()->isVisible());
        EXPECT_FALSE(store->getExchangeButton()->isVisible());
        EXPECT_TRUE(shows(c.firstButton)) << c.firstButton;
        EXPECT_EQ(store->getDescribeLabel()->getString(),
                  ShopCatalog::m_shopItemTable[c.catalogueIndex].Description.english);
    }
}

TEST_F(ShopRows, WornEquipmentShowsTheExchangeButtonWithoutPacksAndNoButtonWithThem) {
    const int worn = GameMgr::getGameConfig().weapon;  // a new game owns and wears it
    Store* store = openShop();
    selectItem(worn);
    EXPECT_TRUE(store->getExchangeButton()->isVisible());
    EXPECT_FALSE(store->getBuyButton()->isVisible());
    // The first shop is closed before the products arrive and a second one is opened afterwards,
    // so the same worn weapon is checked in a table with packs and in one without.
    store->removeFromParent();

    receiveStoreProducts();
    store = openShop();
    selectItem(worn);
    EXPECT_FALSE(store->getExchangeButton()->isVisible());
    EXPECT_FALSE(store->getBuyButton()->isVisible());
}

TEST_F(ShopRows, FreeRowsShowNoPriceAndOwnedRowsHideTheirs) {
    ShopItemData video = ShopCatalog::m_shopItemTable[StoreRows::kVideoCatalogueIndex];
    // Guards the premise that the video row's number lies in the free range; the missing price
    // label below depends on it.
    ASSERT_GE(video.No, ShopItem::kFirstFreeNo);
    ShopItem* free = ShopItem::create(video, Size(768, 110));
    EXPECT_EQ(free->getPriceLabel(), nullptr);

    const ShopItemData staff = catalogueRowOf(1201);
    ShopItem* forSale = ShopItem::create(staff, Size(768, 110));
    ASSERT_NE(forSale->getPriceLabel(), nullptr);
    EXPECT_TRUE(forSale->getPriceLabel()->isVisible());
    EXPECT_EQ(forSale->getPriceLabel()->getString(), std::to_string(staff.price));
    PackageMgr::saveIsBuy(1201);
    // Saving the purchase does not touch an item already built; refreshState brings it up to date.
    // The owned item keeps its price label and hides it, whereas a free row has no label at all.
    forSale->refreshState();
    EXPECT_FALSE(forSale->getPriceLabel()->isVisible());
}

TEST_F(ShopRows, ACoinPackIsTitledByItsCoinsAndAnUnknownPackHasNoTitle) {
    Language::getInstance();
    // The title is looked up in the language table under "Recharge2"; the product's own "t" is not
    // what is expected here.
    RechargeItem* known = RechargeItem::create({"pinDora201", "t", "d", "$2.99", true}, Size(768, 110), 1);
    EXPECT_TRUE(hasText(known, Language::getInstance()->getLanguageByInfo("Recharge2")));
    EXPECT_TRUE(hasText(known, "$2.99"));
    RechargeItem* unknown = RechargeItem::create({"pinDora299", "t", "d", "$7", true}, Size(768, 110), 2);
    std::vector<std::string> texts;
    collectTexts(unknown, texts);
    // The whole list is compared, so neither the store's title "t" nor its description "d" may
    // stand in for the missing title.
    EXPECT_EQ(texts, std::vector<std::string>{"$7"});
}

}  // namespace
