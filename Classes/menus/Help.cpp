// The help dialog.
#include "menus/Help.h"

#include "core/Language.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

// Shows the help pages one at a time, each a picture with a text beside it. init loads the frames
// and the page table, and drawHelp then builds the background, the buttons and the first page, so
// it has to come after init. turnPage moves m_currentPage, and showPage redraws m_pageLayer alone
// from it. The table is static, shared between dialogs and read afresh by each init.
std::vector<HelpItem> Help::m_helpItemTable;

Help* Help::create() {
    return engine::createAutoreleased<Help>();
}

bool Help::init() {
    if (!Dialog::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/thingItem.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/homescene.plist");
    m_helpItemTable = HelpTable::read();
    // showPage and turnPage take their bounds from this count, so it must match the table.
    m_pageCount = static_cast<int>(m_helpItemTable.size());
    m_currentPage = 0;
    return true;
}

void Help::drawHelp() {
    const Size size = getContentSize();
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 156));
    veil->setIgnoreAnchorPointForPosition(false);
    veil->setPosition(size.width / 2, size.height / 2);
    addChild(veil);
    m_pageLayer = Layer::create();
    m_pageLayer->setContentSize(size);
    // Pages lie above the background at z 1 and are laid out in the dialog's coordinates, not the
    // background's.
    addChild(m_pageLayer, 1);
    m_background = Sprite::create("image/png/hs_Help_bg.png");
    ERR_FAIL_NULL(m_background);
    m_background->setPosition(size.width / 2, size.height / 2);
    addChild(m_background);
    // From here on, positions are in the background's own coordinates, because the title and the
    // buttons are its children.
    const Size bg = m_background->getContentSize();

    const bool chinese = Language::getInstance()->isChinese();
    if (Sprite* title =
            Sprite::createWithSpriteFrameName(chinese ? "hs_Help_Chinese.png" : "hs_Help_English.png")) {
        title->setPosition(bg.width * 0.5f + 42, bg.height - 70);
        m_background->addChild(title);
    }
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    m_background->addChild(menu);
    m_closeButton = Tools::createMenuItemSprite(
        "image/png/close.png", "", "", [this](Ref*) { closeHelp(); }, false);
    if (m_closeButton) {
        m_closeButton->setAnchorPoint(Vec2(0.5f, 1));
        m_closeButton->setPosition(bg.width - 10, bg.height - 25);
        menu->addChild(m_closeButton);
    }
    m_previousButton = Tools::createMenuItemSprite(
        "hs_Help_LButton.png", "", "", [this](Ref*) { turnPage(-1); }, true);
    if (m_previousButton) {
        m_previousButton->setPosition(bg.width * 0.5f - 33, 72);
        menu->addChild(m_previousButton);
    }
    m_nextButton = Tools::createMenuItemSprite(
        "hs_Help_RButton.png", "", "", [this](Ref*) { turnPage(1); }, true);
    if (m_nextButton) {
        m_nextButton->setPosition(bg.width * 0.5f + 117, 72);
        menu->addChild(m_nextButton);
    }
    showPage();
}

void Help::showPage() {
    if (!m_pageLayer) return;
    m_pageLayer->removeAllChildren();
    m_pagePicture = nullptr;
    m_pageText = nullptr;
    if (m_currentPage < 0 || m_currentPage >= m_pageCount) return;
    const HelpItem& page = m_helpItemTable[m_currentPage];
    const Size size = getContentSize();
    m_pagePicture = Sprite::createWithSpriteFrameName(page.name);
    if (m_pagePicture) {
        m_pagePicture->setPosition(size.width * 0.3f, size.height * 0.5f - 12);
        m_pageLayer->addChild(m_pagePicture);
    }
    const bool chinese = Language::getInstance()->isChinese();
    m_pageText = Tools::createLabelFittingBox(
        HelpTable::pageText(page, chinese), chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf",
        2 * g_fontSizeD, Size(360, 140), TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (m_pageText) {
        m_pageText->setTextColor(Color4B(61, 18, 10, 255));
        m_pageText->setScale(0.5f);
        m_pageText->setPosition(size.width * 2 / 3 - 20, size.height * 0.5f - 12);
        m_pageLayer->addChild(m_pageText);
    }
}

void Help::turnPage(int step) {
    // An empty table would make the remainder below divide by zero.
    if (m_pageCount == 0) return;
    // The pages wrap round. The count is added first because % keeps a negative sign: of 5 pages,
    // going back from 0 gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 10 % 5 = 0.
    m_currentPage = (m_currentPage + step + m_pageCount) % m_pageCount;
    showPage();
}

void Help::closeHelp() {
    // A second tap before the dialog is removed must not run m_closeFun or the closing again.
    if (m_closing) return;
    m_closing = true;
    // Called while the dialog is still in the scene; the removal follows in dialogOut's callback.
    if (m_closeFun) m_closeFun();
    Tools::dialogOut(
        this, [this] { removeFromParent(); }, 0.5f, 0, 0.3f);
}
