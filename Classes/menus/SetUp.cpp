// The settings dialog.
#include "menus/SetUp.h"

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SavedKeys.h"
#include "core/SoundMgr.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "menus/HomeScene.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Builds the settings dialog and carries out its choices. init decides once whether a reset is
// offered, and drawSet lays out the sound switches, language button and optional reset button
// accordingly. The switches store their state at once and leave the dialog open, whereas choosing
// a language or answering the reset question ends in closeSetUp, as the close button does. Texts
// and captions are chosen while drawing, so a new language shows in this dialog the next time it
// is built.
const char* byLanguage(const char* chinese, const char* english) {
    return Language::getInstance()->isChinese() ? chinese : english;
}

LayerColor* centredVeil(const Size& size) {
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 156));
    // With the anchor respected, the position below means the veil's anchor point instead of its
    // lower left corner.
    veil->setIgnoreAnchorPointForPosition(false);
    veil->setPosition(size.width / 2, size.height / 2);
    return veil;
}

}  // namespace

SetUp* SetUp::create() {
    return engine::createAutoreleased<SetUp>();
}

// True only while level, gold, keys and all four worn items are still at their starting values;
// one difference is enough to offer the reset. Gold that was never stored reads as 1 here, so it
// counts as a difference.
bool SetUp::isAtNewGame() {
    const GameConfig& start = GameMgr::getGameConfig();
    return SavedKeys::gameLevel.get() <= 1 && SavedKeys::gold.getOr(1) <= 0 && SavedKeys::keyNum.get() <= 0 &&
           SavedKeys::useWeapon.get() == start.weapon && SavedKeys::useClothes.get() == start.clothes &&
           SavedKeys::useHat.get() == start.hat && SavedKeys::useJewel.get() == start.jewel;
}

bool SetUp::init() {
    if (!Dialog::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/setting.plist");
    // Fixed here for the dialog's lifetime: drawSet uses it for both the row heights and the reset
    // button, and the two must agree.
    m_isShowReset = !isAtNewGame();
    return true;
}

// Needs init to have run, for the sheet and for m_isShowReset. Without the background picture
// nothing but the veil is added, since the other parts are its children and are placed by its
// size.
void SetUp::drawSet() {
    const Size size = getContentSize();
    addChild(centredVeil(size));
    m_background = Sprite::create("image/png/pause_bg.png");
    ERR_FAIL_NULL(m_background);
    m_background->setPosition(size.width / 2, size.height / 2);
    addChild(m_background);
    const Size bg = m_background->getContentSize();

    if (Sprite* title = Sprite::createWithSpriteFrameName(byLanguage("set_chinese.png", "set_english.png"))) {
        title->setPosition(bg.width * 0.5f, 537);
        m_background->addChild(title);
    }
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    m_background->addChild(menu);
    m_closeButton = Tools::createMenuItemSprite(
        "image/png/close.png", "", "", [this](Ref*) { closeSetUp(); }, false);
    if (m_closeButton) {
        m_closeButton->setPosition(bg.width - 20, 557);
        m_closeButton->setScale(1.2f);
        menu->addChild(m_closeButton);
    }

    // With the reset button at 201 there are four rows at 414, 308, 201 and 96, about 106 apart.
    // Without it, three rows at 394, 256 and 116 spread over nearly the same height, about 139
    // apart.
    const float musicY = m_isShowReset ? 414 : 394;
    const float effectsY = m_isShowReset ? 308 : 256;
    const float languageY = m_isShowReset ? 96 : 116;
    const auto caption = [&](const char* chinese, const char* english, float y) {
        Sprite* picture = Sprite::createWithSpriteFrameName(byLanguage(chinese, english));
        // A missing caption counts as 0 wide, so addSwitch puts its marks' left edge at the middle
        // of the background.
        if (!picture) return 0.0f;
        picture->setPosition(bg.width * 0.5f, y);
        m_background->addChild(picture);
        return picture->getContentSize().width;
    };
    const float musicWidth = caption("chose_button_M_ch.png", "chose_button_M_en.png", musicY);
    const float effectsWidth = caption("chose_button_A_ch.png", "chose_button_A_en.png", effectsY);
    SoundMgr* sound = SoundMgr::getInstance();
    // The two mark members are passed by reference and filled in by addSwitch; the function at the
    // end is what stores the new state.
    addSwitch(musicY, musicWidth, sound->isBgOpenSound(), m_musicOn, m_musicOff,
              [](bool on) { SoundMgr::getInstance()->setBgIsOpenSound(on); });
    addSwitch(effectsY, effectsWidth, sound->isEfOpenSound(), m_effectsOn, m_effectsOff,
              [](bool on) { SoundMgr::getInstance()->setEfIsOpenSound(on); });

    m_languageButton = Tools::createMenuItemSprite(
        byLanguage("language_ch.png", "language_en.png"), "", "",
        [this](Ref* sender) { languageMenuCallback(sender); }, true);
    if (m_languageButton) {
        m_languageButton->setPosition(bg.width * 0.5f, languageY);
        menu->addChild(m_languageButton);
    }
    if (m_isShowReset) {
        m_resetButton = Tools::createMenuItemSprite(
            byLanguage("reset_ch.png", "reset_en.png"), "", "",
            [this](Ref* sender) { resetMenuCallback(sender); }, true);
        if (m_resetButton) {
            m_resetButton->setPosition(bg.width * 0.5f, 201);
            menu->addChild(m_resetButton);
        }
    }
}

// Makes a switch from two marks lying on the same spot. A tap on the visible top mark swaps them
// and stores the opposite state: the on mark stores false, the off mark stores true.
void SetUp::addSwitch(float captionY, float captionWidth, bool on, MenuItemSprite*& onMark,
                      MenuItemSprite*& offMark, const std::function<void(bool)>& store) {
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    m_background->addChild(menu);
    // The caption's left edge: a background 600 wide with a caption 200 wide gives 200, and a mark
    // 50 wide is then centred at 225, so its left side lines up with the caption's.
    const float x = m_background->getContentSize().width * 0.5f - captionWidth * 0.5f;
    onMark = Tools::createMenuItemSprite("chose_select.png", "", "", nullptr, true);
    offMark = Tools::createMenuItemSprite("close_button.png", "", "", nullptr, true);
    if (!onMark || !offMark) return;
    // The callbacks capture these copies of the pointers, so they do not depend on the caller's
    // members after this method returns.
    MenuItemSprite* shownOn = onMark;
    MenuItemSprite* shownOff = offMark;
    onMark->setCallback([shownOn, shownOff, store](Ref*) {
        shownOn->setVisible(false);
        shownOff->setVisible(true);
        store(false);
    });
    offMark->setCallback([shownOn, shownOff, store](Ref*) {
        shownOff->setVisible(false);
        shownOn->setVisible(true);
        store(true);
    });
    for (MenuItemSprite* mark : {onMark, offMark})
        mark->setPosition(x + mark->getContentSize().width * 0.5f, captionY);
    menu->addChild(onMark, 0);
    menu->addChild(offMark, 1);  // over the on mark, so a tap on the pair reaches it first
    // Only the off mark's visibility is set. When the sound is off, the on mark stays visible
    // beneath it until the first tap has gone through the pair.
    offMark->setVisible(!on);
}

void SetUp::languageMenuCallback(Ref*) {
    // The language button works as a toggle: a second tap takes the open chooser away and changes
    // nothing else.
    if (m_languageChooser) {
        m_languageChooser->removeFromParent();
        m_languageChooser = nullptr;
        return;
    }
    const Size bg = m_background ? m_background->getContentSize() : getContentSize();
    m_languageChooser = Layer::create();
    m_languageChooser->setContentSize(bg);
    m_languageChooser->setIgnoreAnchorPointForPosition(false);
    m_languageChooser->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    m_languageChooser->setScale(1.5f);
    addChild(m_languageChooser, 1);
    m_chineseButton = Tools::createMenuItemSprite(
        "set_ch.png", "", "", [this](Ref*) { chooseLanguage(0); }, true);
    m_englishButton = Tools::createMenuItemSprite(
        "set_en.png", "", "", [this](Ref*) { chooseLanguage(1); }, true);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    m_languageChooser->addChild(menu);
    // The Chinese button's width spaces both buttons. With a background 500 wide and a button 100
    // wide, they are centred at 170 and 310, to either side of 240; without that button the
    // English one sits at 240.
    const float buttonWidth = m_chineseButton ? m_chineseButton->getContentSize().width : 0;
    if (m_chineseButton) {
        m_chineseButton->setPosition(bg.width * 0.48f - buttonWidth * 0.7f, bg.height * 0.1f);
        menu->addChild(m_chineseButton);
    }
    if (m_englishButton) {
        m_englishButton->setPosition(bg.width * 0.48f + buttonWidth * 0.7f, bg.height * 0.1f);
        menu->addChild(m_englishButton);
    }
}

// Index 0 means Chinese and any other value English. The language is set before the title screen
// refreshes, so the refresh runs with the new choice. Under a parent that is not a HomeScene no
// refresh happens.
void SetUp::chooseLanguage(int index) {
    Language::getInstance()->chooseLanguage(index == 0 ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH);
    if (m_languageChooser) m_languageChooser->removeFromParent();
    m_languageChooser = nullptr;
    if (auto* title = dynamic_cast<HomeScene*>(getParent())) title->refreshLanguage();
    closeSetUp();
}

void SetUp::resetMenuCallback(Ref*) {
    // Keeps a second tap from stacking another confirmation on the first.
    if (m_confirmation) return;
    // The box and its buttons are looked up by frame name below, and init loaded only the settings
    // sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/shop1.plist");
    m_confirmation = Dialog::create();
    ERR_FAIL_NULL(m_confirmation);
    addChild(m_confirmation, kConfirmationZ);
    const Size size = m_confirmation->getContentSize();
    m_confirmation->addChild(centredVeil(size));
    Sprite* picture = Sprite::createWithSpriteFrameName("exchangeEquipment_bg.png");
    ERR_FAIL_NULL(picture);
    picture->setPosition(size.width / 2, size.height / 2);
    m_confirmation->addChild(picture);
    const Size box = picture->getContentSize();

    const bool chinese = Language::getInstance()->isChinese();
    // Set at twice the font size and scaled by half afterwards, so the 390 by 170 text box takes
    // up 195 by 85 on the picture.
    Label* message = Label::createWithTTF(
        chinese ? "重新开始游戏会导致进度丢失！" : "You will lose your current progress, are you sure?",
        chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf", 2 * g_fontSizeD, Size(390, 170),
        TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (message) {
        message->setTextColor(Color4B(61, 18, 10, 255));
        message->setScale(0.5f);
        message->setPosition(box.width * 0.5f + 45, box.height * 0.5f + 12);
        picture->addChild(message);
    }
    // The saved data are reset first, then the whole settings dialog closes, not just the
    // confirmation; "no" closes it as well, without the reset.
    m_yesButton = Tools::createMenuItemSprite(
        "shop_yes.png", "", "",
        [this](Ref*) {
            GameMgr::resetGameData();
            closeSetUp();
        },
        true);
    m_noButton = Tools::createMenuItemSprite(
        "shop_no.png", "", "", [this](Ref*) { closeSetUp(); }, true);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    picture->addChild(menu);
    if (m_yesButton) {
        m_yesButton->setPosition(box.width * 0.3f + 25, box.height * 0.5f - 78);
        menu->addChild(m_yesButton);
    }
    if (m_noButton) {
        m_noButton->setPosition(box.width * 0.7f + 25, box.height * 0.5f - 78);
        menu->addChild(m_noButton);
    }
    // Only the picture is animated; the veil behind it is a sibling and stays still.
    Tools::dialogIn(picture, nullptr, 0.5f, 0, 0.3f);
}

// Runs once however many buttons lead here; a second call during the closing animation would
// otherwise notify the owner again. m_closeFun, which may be unset, is called before the animation
// starts, while the dialog is still in the scene; the removal itself is left to dialogOut's
// callback.
void SetUp::closeSetUp() {
    if (m_closing) return;
    m_closing = true;
    if (m_closeFun) m_closeFun();
    Tools::dialogOut(
        this, [this] { removeFromParent(); }, 0.5f, 0, 0.3f);
}
