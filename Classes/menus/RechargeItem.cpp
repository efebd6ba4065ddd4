// A coin pack's cell.
#include "menus/RechargeItem.h"

#include <string>

#include "core/Language.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "services/Recharge.h"
#include "tools/Globals.h"

using namespace engine;

// Builds one coin-pack row of the shop. create stores the product, index and size before calling
// drawContent, which reads all three. Picture, title and price share one height, and a part that
// cannot be made is left out without stopping the others.
RechargeItem* RechargeItem::create(const RechargeProduct& product, const Size& size, int itemIndex) {
    RechargeItem* item = createAutoreleased<RechargeItem>();
    if (!item) return nullptr;
    item->m_product = product;
    item->m_itemIndex = itemIndex;
    item->setContentSize(size);
    item->drawContent();
    return item;
}

// Only exact amounts match, so a pack of a new size needs its own case here and a text under its
// key.
const char* RechargeItem::titleKeyForCoins(int coins) {
    switch (coins) {
        case 500:
            return "Recharge1";
        case 2000:
            return "Recharge2";
        case 5000:
            return "Recharge3";
        case 20000:
            return "Recharge4";
        default:
            return "";
    }
}

void RechargeItem::drawContent() {
    const Size size = getContentSize();
    // The middle of the cell serves as the common height when the picture is missing.
    float pictureY = size.height / 2;
    if (Sprite* picture =
            Sprite::createWithSpriteFrameName("recharge_item" + std::to_string(m_itemIndex) + ".png")) {
        const Size pictureSize = picture->getContentSize();
        // Leaves 5 above the picture: in a cell 150 high, a picture 100 high is centred at 95 and
        // ends at 145.
        pictureY = size.height - pictureSize.height * 0.5f - 5;
        picture->setPosition(pictureSize.width * 0.5f + kPictureMargin, pictureY);
        addChild(picture);
    }

    const int coins = Recharge::getGoldNum(m_product.productId);
    engine::log("_____%d_____", coins);
    const std::string titleKey = titleKeyForCoins(coins);
    if (!titleKey.empty()) {
        if (Label* title = createNameLabel(Language::getInstance()->getLanguageByInfo(titleKey))) {
            title->setPosition(size.width * 0.5f, pictureY);
            addChild(title);
        }
    }

    Label* price = Label::createWithTTF(m_product.price, "fonts/arialbd.ttf", g_fontSizeD, Size(200, 110),
                                        TextHAlignment::RIGHT, TextVAlignment::CENTER);
    if (price) {
        price->setTextColor(Color4B(58, 36, 3, 255));
        price->enableOutline(Color4B(255, 255, 255, 255), 2);
        // Anchored at its right edge, so prices of different lengths all end 60 before the cell's
        // right side.
        price->setAnchorPoint(Vec2(1, 0.5f));
        price->setPosition(size.width - 60, pictureY);
        addChild(price);
    }
}
