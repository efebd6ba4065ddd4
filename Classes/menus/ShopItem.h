// A catalogue row of the shop: the item's picture, name and price, the owned and worn marks,
// and, for an attack or defence buff that is running in the battle, the picture greyed with the
// seconds it has left (as they were when the row was built).
#pragma once

#include "core/ShopItemData.h"
#include "menus/StoreItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShopItem : public StoreItem {
public:
    // Rows numbered from here on show no price (the free rows).
    static constexpr int kFirstFreeNo = 38;

    // Keeps a copy of the row.
    static ShopItem* create(const ShopItemData& row, const engine::Size& size);

    const ShopItemData& getShowItemData() const { return m_row; }
    std::string getDescribeString() const override;
    void drawContent() override;
    // Price shown while not owned; worn mark on the item worn in its slot; the buff's seconds.
    void refreshState();

    engine::Sprite* getPicture() const { return m_picture; }
    engine::Label* getPriceLabel() const { return m_priceLabel; }
    engine::Sprite* getWornMark() const { return m_wornMark; }
    // The seconds left of a running buff; null when none is shown.
    engine::Label* getBuffLabel() const { return m_buffLabel; }

private:
    ShopItemData m_row;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_ownedMark = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Label* m_priceLabel = nullptr;
    engine::Sprite* m_wornMark = nullptr;
    engine::Label* m_buffLabel = nullptr;
};
