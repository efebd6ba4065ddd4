// A coin-pack row of the shop: the pack's picture, its title by the coins it credits, and the
// store's price text.
#pragma once

#include "menus/StoreItem.h"
#include "services/RechargeProduct.h"

class RechargeItem : public StoreItem {
public:
    // Keeps a copy of the product; `itemIndex` numbers the picture "recharge_item%d.png".
    static RechargeItem* create(const RechargeProduct& product, const engine::Size& size, int itemIndex);

    const RechargeProduct& getRechargeProduct() const { return m_product; }
    std::string getDescribeString() const override { return m_product.description; }
    void drawContent() override;

    // The Language key of the title of a pack crediting `coins`; empty for any other amount.
    static const char* titleKeyForCoins(int coins);

private:
    RechargeProduct m_product;
    int m_itemIndex = 0;
};
