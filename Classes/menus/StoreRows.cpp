// The shop table's rows.
#include "menus/StoreRows.h"

#include <algorithm>

#include "services/Recharge.h"

namespace {

// Flattens the store's products and the shop catalogue into one list of table rows, with a header
// before each group. The constructor fills the list, packs first, and the lookups only read it.
// Two numberings run side by side: the table row, which counts headers, and the item index, which
// skips them.
struct CatalogueBlock {
    const char* headerKey;
    int first;
    int count;
};

// The blocks join without gaps, each `first` being the previous `first` plus `count` (3 + 15 =
// 18). A catalogue entry from 38 on gets no row.
const CatalogueBlock kCatalogueBlocks[] = {
    {"shop_consumables", 0, 3}, {"shop_weapons", 3, 15}, {"shop_headware", 18, 4}, {"shop_armors", 22, 5},
    {"shop_backpieces", 27, 4}, {"shop_magic", 31, 5},   {"shop_video", 36, 1},    {"shop_equip", 37, 1},
};

}  // namespace

StoreRows::StoreRows(const std::vector<RechargeProduct>& products, size_t catalogueSize) {
    std::vector<const RechargeProduct*> packs;
    for (const RechargeProduct& product : products) {
        if (product.productId != Recharge::kForeverLifeProductId) packs.push_back(&product);
    }
    if (!packs.empty()) {
        m_rows.push_back({StoreRow::HEADER, "shop_gold"});
        for (const RechargeProduct* product : packs) {
            StoreRow row;
            row.kind = StoreRow::COIN_PACK;
            // The count doubles as the next index, so it must be final before the catalogue rows
            // below add it to theirs.
            row.itemIndex = m_packCount++;
            row.product = *product;
            m_rows.push_back(row);
        }
    }
    for (const CatalogueBlock& block : kCatalogueBlocks) {
        // Cuts a block short at the catalogue's end: with 20 entries, headware (18, 4) keeps rows
        // 18 and 19, and armors, starting at 22, is skipped.
        const int end = std::min<int>(block.first + block.count, static_cast<int>(catalogueSize));
        if (block.first >= end) continue;
        m_rows.push_back({StoreRow::HEADER, block.headerKey});
        for (int index = block.first; index < end; ++index) {
            StoreRow row;
            row.kind = StoreRow::CATALOGUE;
            row.itemIndex = m_packCount + index;
            row.catalogueIndex = index;
            m_rows.push_back(row);
        }
    }
}

const StoreRow* StoreRows::at(ptrdiff_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) return nullptr;
    return &m_rows[row];
}

ptrdiff_t StoreRows::rowOfItem(int itemIndex) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // Headers keep the default item index -1, so without the kind test a search for -1 would
        // find one.
        if (m_rows[row].kind != StoreRow::HEADER && m_rows[row].itemIndex == itemIndex) {
            return static_cast<ptrdiff_t>(row);
        }
    }
    return -1;
}

float StoreRows::height(ptrdiff_t row, ptrdiff_t selectedRow) const {
    const StoreRow* content = at(row);
    if (!content) return 0;
    if (content->kind == StoreRow::HEADER) return kHeaderHeight;
    return row == selectedRow ? kSelectedHeight : kItemHeight;
}
