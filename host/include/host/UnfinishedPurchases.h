// The purchases a store has been paid for and the game has not yet said it granted: what a
// real store keeps on its side, so a purchase paid while the game was killed is not lost. Each
// has an order id of its own, which the game uses to grant it once however often it comes.
//
// With a file, the list is written before add() and finish() return (to a temporary file,
// then renamed over the old one), so it survives the game being killed at any point; a file
// that cannot be read counts as an empty list. Without one it lives in memory.
#pragma once

#include <string>
#include <vector>

namespace host {

struct UnfinishedPurchase {
    std::string orderId;
    std::string productId;
};

class UnfinishedPurchases {
public:
    explicit UnfinishedPurchases(std::string file = "");

    // Keeps a purchase of the product just paid for; its new order id.
    std::string add(const std::string& productId);
    // Forgets the purchase; an unknown id is ignored.
    void finish(const std::string& orderId);
    // Oldest first.
    std::vector<UnfinishedPurchase> all() const;

private:
    void load();
    void save() const;

    std::string m_file;
    long long m_nextOrder = 1;
    std::vector<UnfinishedPurchase> m_purchases;
};

}  // namespace host
