#include "host/UnfinishedPurchases.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Log.h"

namespace host {

UnfinishedPurchases::UnfinishedPurchases(std::string file) : m_file(std::move(file)) {
    load();
}

std::string UnfinishedPurchases::add(const std::string& productId) {
    UnfinishedPurchase purchase{"order-" + std::to_string(m_nextOrder++), productId};
    m_purchases.push_back(purchase);
    save();
    return purchase.orderId;
}

void UnfinishedPurchases::finish(const std::string& orderId) {
    for (auto it = m_purchases.begin(); it != m_purchases.end(); ++it) {
        if (it->orderId != orderId) continue;
        m_purchases.erase(it);
        save();
        return;
    }
}

std::vector<UnfinishedPurchase> UnfinishedPurchases::all() const {
    return m_purchases;
}

// The first line holds the next order number; each further line an order id and a product id.
void UnfinishedPurchases::load() {
    if (m_file.empty()) return;
    std::ifstream in(m_file);
    if (!in || !(in >> m_nextOrder)) {
        m_nextOrder = 1;
        return;
    }
    for (UnfinishedPurchase purchase; in >> purchase.orderId >> purchase.productId;)
        m_purchases.push_back(purchase);
}

void UnfinishedPurchases::save() const {
    if (m_file.empty()) return;
    std::ostringstream text;
    text << m_nextOrder << "\n";
    for (const UnfinishedPurchase& purchase : m_purchases)
        text << purchase.orderId << " " << purchase.productId << "\n";
    const std::string temporary = m_file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text.str();
        if (!out.flush()) {
            engine::log("host store: cannot write %s", temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), m_file.c_str()) != 0)
        engine::log("host store: cannot replace %s", m_file.c_str());
}

}  // namespace host
