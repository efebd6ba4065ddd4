// A catalogue row's cell.
#include "menus/ShopItem.h"

#include <cstdio>
#include <string>

#include "battle/actors/Player.h"
#include "core/Language.h"
#include "core/PackageMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// The seconds left of the battle's buff that an item of `type` would start again; 0 outside a
// battle and for other kinds.
float runningBuffSeconds(int type) {
    const Player* player = Player::getPlayer();
    if (!player) return 0;
    // The two kinds tested here are the ones buffStillRunning in StoreBuying.cpp refuses to sell.
    // The two lists must match, or a row could show seconds left and still be sold.
    if (type == ThingType_AttackBuff) return player->getAddAttackBuffOverTime();
    if (type == ThingType_DefenseBuff) return player->getAddDefneseBuffOverTime();
    return 0;
}

}  // namespace

// The row and the size are stored before drawContent runs, because the layout is computed from the
// content size and the texts come from the row. The item is autoreleased, so the caller has to add
// it to a parent or retain it.
ShopItem* ShopItem::create(const ShopItemData& row, const Size& size) {
    ShopItem* item = createAutoreleased<ShopItem>();
    if (!item) return nullptr;
    item->m_row = row;
    item->setContentSize(size);
    item->drawContent();
    return item;
}

std::string ShopItem::getDescribeString() const {
    // The language is asked on each call, whereas the name label keeps the language it was drawn
    // in until the content is built again.
    return Language::getInstance()->isChinese() ? m_row.Description.chinese : m_row.Description.english;
}

void ShopItem::drawContent() {
    const Size size = getContentSize();
    m_picture = Sprite::createWithSpriteFrameName(m_row.position);
    float rowLine = size.height / 2;
    if (m_picture) {
        const Size picture = m_picture->getContentSize();
        // The picture hangs 5 below the cell's top edge and its centre becomes the line the rest
        // of the row sits on. In a cell 100 high a picture 80 high gives 100 - 40 - 5 = 55.
        // Without a picture the line stays at mid-height.
        rowLine = size.height - picture.height * 0.5f - 5;
        m_picture->setPosition(picture.width * 0.5f + kPictureMargin, rowLine);
        addChild(m_picture);
    }
    const Vec2 picturePosition = m_picture ? m_picture->getPosition() : Vec2(kPictureMargin, rowLine);

    m_ownedMark = Sprite::createWithSpriteFrameName("haveAlready_ch.png");
    const Vec2 ownedPosition(size.width - 100, rowLine);
    if (m_ownedMark) {
        m_ownedMark->setPosition(ownedPosition);
        m_ownedMark->setVisible(false);
        addChild(m_ownedMark);
    }
    m_wornMark = Sprite::createWithSpriteFrameName("wareLabel.png");
    if (m_wornMark) {
        m_wornMark->setPosition(picturePosition);
        m_wornMark->setVisible(false);
        addChild(m_wornMark);
    }

    const bool chinese = Language::getInstance()->isChinese();
    m_nameLabel = createNameLabel(chinese ? m_row.name.chinese : m_row.name.english);
    if (m_nameLabel) {
        m_nameLabel->setPosition(size.width * 0.5f, rowLine);
        addChild(m_nameLabel);
    }

    // Row 37 still gets a price, row 38 does not. For the free rows the icon and label stay null,
    // which is why refreshState tests both.
    if (m_row.No < kFirstFreeNo) {
        m_goldIcon = Sprite::createWithSpriteFrameName("goldPrise.png");
        const Vec2 iconPosition(ownedPosition.x + 30, rowLine);
        const float iconWidth = m_goldIcon ? m_goldIcon->getContentSize().width : 0;
        if (m_goldIcon) {
            m_goldIcon->setPosition(iconPosition);
            addChild(m_goldIcon);
        }
        m_priceLabel = Label::createWithTTF(std::to_string(m_row.price), "fonts/avengeance.ttf", g_fontSizeD,
                                            Size(200, 110), TextHAlignment::RIGHT, TextVAlignment::CENTER);
        if (m_priceLabel) {
            m_priceLabel->setTextColor(Color4B(58, 36, 3, 255));
            m_priceLabel->setAnchorPoint(Vec2(1, 0.5f));
            m_priceLabel->enableOutline(Color4B(255, 255, 255, 255), 2);
            // With its anchor at the right edge the label ends one icon width left of the icon's
            // centre, whatever the price's length. In a cell 400 wide with an icon 40 wide, the
            // icon is centred at 330 and the price ends at 290.
            m_priceLabel->setPosition(iconPosition.x - iconWidth, rowLine - 4);
            addChild(m_priceLabel);
        }
    }
    // Must come last: it only switches or places things over nodes created above.
    refreshState();
}

void ShopItem::refreshState() {
    const bool owned = PackageMgr::checkIsBuy(m_row.id);
    if (m_goldIcon) m_goldIcon->setVisible(!owned);
    if (m_priceLabel) m_priceLabel->setVisible(!owned);

    const ThingItem* item = PackageMgr::getThingItem(m_row.id);
    if (!item) return;
    const PackageType slot = PackageMgr::thingTypeToPackageType(item->type);
    if (m_wornMark) {
        // The slot test comes first so that things that cannot be worn never reach the slot
        // lookup.
        m_wornMark->setVisible(slot != PackageType_None &&
                               PackageMgr::getInstance()->getPackageThing(slot).id == m_row.id);
    }

    // The old label goes first, so a repeated refresh never stacks two countdowns.
    if (m_buffLabel) {
        m_buffLabel->removeFromParent();
        m_buffLabel = nullptr;
    }
    const float secondsLeft = runningBuffSeconds(item->type);
    if (secondsLeft <= 0 || !m_picture) return;
    m_picture->setColor(Color3B(64, 64, 64));
    char text[32];
    // The format rounds to whole seconds: 12.4 reads "12s", and a buff in its last 0.3 seconds
    // reads "0s".
    std::snprintf(text, sizeof text, "%0.0fs", secondsLeft);
    m_buffLabel = Tools::Label_create(text, g_fontSizeD);
    if (!m_buffLabel) return;
    m_buffLabel->setTextColor(Color4B(255, 0, 0, 255));
    m_buffLabel->setPosition(m_picture->getPosition());
    m_buffLabel->setScale(0.5f);
    addChild(m_buffLabel);
}
