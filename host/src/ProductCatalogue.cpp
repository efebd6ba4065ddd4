// Reading the desktop store's catalogue.
#include "host/ProductCatalogue.h"

#include <fstream>

#include "engine/Log.h"

namespace host {
namespace {

// Loads a product list from a text file and finds products in it by id. Lines are trimmed, blank
// ones and those starting with # are skipped, and the rest must split at the bars into four fields
// with a non-empty id. A line that does not is logged with its number and left out, without
// failing the load. Loading replaces the earlier list, so a pointer from a lookup must not be kept
// across it.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool ProductCatalogue::load(const std::string& path) {
    // Cleared before the file is opened, so a failed load leaves an empty list and not the old
    // one.
    m_products.clear();
    std::ifstream file(path);
    if (!file) {
        engine::log("desktop store: cannot read the catalogue \"%s\"", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
            fields.push_back(trimmed(text.substr(start, bar - start)));
        // What follows the last bar is a field too, so "a | b | c |" has four fields, the price
        // being empty, and is accepted.
        fields.push_back(trimmed(text.substr(start)));
        if (fields.size() != 4 || fields[0].empty()) {
            engine::log("desktop store: %s:%d is not \"id | title | description | price\"", path.c_str(),
                        number);
            continue;
        }
        m_products.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return true;
}

const CatalogueProduct* ProductCatalogue::find(const std::string& productId) const {
    for (const CatalogueProduct& product : m_products) {
        // With a repeated id the first entry in the file wins.
        if (product.productId == productId) return &product;
    }
    return nullptr;
}

}  // namespace host
