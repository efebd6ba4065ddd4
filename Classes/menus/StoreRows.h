// Which row of the shop's table holds what: category headers, coin packs and catalogue rows,
// how tall each row is, and the item index by which the shop keeps a row's cell.
//
// The coin-pack rows are the products the store sent, each kept by its product id, except the
// unlimited-lives product, which the out-of-lives panel sells: however many products arrive
// (none, three, or more after a retried request), a pack row always names a product that
// exists and a catalogue row always names a catalogue entry that exists. The "shop_gold"
// header stands only over at least one pack. The catalogue follows in its fixed blocks
// (consumables 0-2, weapons 3-17, headware 18-21, armors 22-26, backpieces 27-30, orbs 31-35,
// the free-gold video 36, the cloud upload 37); a block the catalogue does not reach is left out
// with its header.
//
// The item index of an item row is its place among the item rows: the packs first (0 to
// packs - 1), then the catalogue rows (packs + catalogue index). With the four coin packs of the
// store this is the row less the headers at or above it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "services/RechargeProduct.h"

struct StoreRow {
    enum Kind { HEADER, COIN_PACK, CATALOGUE };
    Kind kind = HEADER;
    std::string headerKey;    // HEADER: the Language key of its text
    int itemIndex = -1;       // COIN_PACK and CATALOGUE
    int catalogueIndex = -1;  // CATALOGUE
    RechargeProduct product;  // COIN_PACK
};

class StoreRows {
public:
    static constexpr float kHeaderHeight = 50;
    static constexpr float kSelectedHeight = 220;
    static constexpr float kItemHeight = 110;
    // The catalogue rows of the free-gold video and of the cloud upload.
    static constexpr int kVideoCatalogueIndex = 36;
    static constexpr int kUploadCatalogueIndex = 37;

    StoreRows() = default;
    // `products`: what the store sent, in the order received; `catalogueSize`: the shop
    // catalogue's row count.
    StoreRows(const std::vector<RechargeProduct>& products, size_t catalogueSize);

    size_t size() const { return m_rows.size(); }
    // Null past the end.
    const StoreRow* at(ptrdiff_t row) const;
    int packCount() const { return m_packCount; }
    bool hasPacks() const { return m_packCount > 0; }
    // The table row of an item index, or -1.
    ptrdiff_t rowOfItem(int itemIndex) const;
    // Header 50, the selected row 220, any other row 110; 0 past the end.
    float height(ptrdiff_t row, ptrdiff_t selectedRow) const;

private:
    std::vector<StoreRow> m_rows;
    int m_packCount = 0;
};
