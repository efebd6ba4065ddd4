// The content of one item row of the shop's table: a catalogue row (ShopItem) or a coin pack
// (RechargeItem). The shop builds one for every item row it shows, of the row's size, and asks
// the selected one for the text under it.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
}

class StoreItem : public engine::Layer {
public:
    // The text shown under the row while it is selected.
    virtual std::string getDescribeString() const = 0;
    // Builds the row's pictures and labels; the content size is set before.
    virtual void drawContent() = 0;

    // The item rows' name text: China2 at twice the dialog size in Chinese, arialbd two points
    // smaller in English, left-aligned in a 500 × 110 box, brown with a white outline.
    static engine::Label* createNameLabel(const std::string& text);
    static constexpr float kPictureMargin = 10;
};
