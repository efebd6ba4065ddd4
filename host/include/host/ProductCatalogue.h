// The desktop store's products, read from a plain text file: one product a line,
// "id | title | description | price" (spaces round each field are trimmed); blank lines and
// lines starting with '#' are skipped, and a line without four fields is logged and skipped.
#pragma once

#include <string>
#include <vector>

namespace host {

struct CatalogueProduct {
    std::string productId;
    std::string title;
    std::string description;
    std::string price;
};

class ProductCatalogue {
public:
    // False (and no products) when the file cannot be read.
    bool load(const std::string& path);

    const std::vector<CatalogueProduct>& products() const { return m_products; }
    // The product with that id, or null.
    const CatalogueProduct* find(const std::string& productId) const;

private:
    std::vector<CatalogueProduct> m_products;
};

}  // namespace host
