// The HUD's life, its layout and its buttons.
#include "battle/hud/GameUI.h"

#include <algorithm>

#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/dialogs/StoryDialog.h"
#include "battle/hud/HudPieces.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/ItemIds.h"
#include "core/PackageMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "services/Ad.h"
#include "services/Analytics.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
const Color4B kGreyOutline(80, 80, 80, 255);
const Color4B kHpOutline(47, 135, 24, 255);
constexpr int SHOP_Z = 2;
constexpr float GOLD_FONT_SHARE = 0.95f;  // of g_fontSizeD

// The shop goes over the battle's dialogs, and over the lesson's panel while one is up: under
// it, the panel would be drawn over the shop and have the touches first.
int shopZOrder() {
    const NewEnemyIntroduce* lesson = NewEnemyIntroduce::getInstance();
    const StoryDialog* panel = lesson ? lesson->getDialog() : nullptr;
    // With the panel at order 4 the shop opens at 5; with the panel at 0 it stays at 2.
    return panel ? std::max(SHOP_Z, panel->getLocalZOrder() + 1) : SHOP_Z;
}
}  // namespace

GameUI* GameUI::m_gameUI = nullptr;

GameUI* GameUI::create() {
    return createAutoreleased<GameUI>();
}

GameUI::GameUI() {
    // Set in the constructor, so the HUD is already registered while init runs its refreshes.
    m_gameUI = this;
}

GameUI::~GameUI() {
    // A new HUD may be created before the old one is destroyed; the test keeps the old one from
    // clearing the new one's pointer.
    if (m_gameUI == this) m_gameUI = nullptr;
}

bool GameUI::init() {
    if (!Layer::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    // The loading screen brings the sheet in; a battle entered without it still has its frames.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/gameUI.plist");
    // Made before refreshSkill below, as drawBg must run before the refreshes that fill the labels
    // and bars it creates.
    m_skillLayer = Layer::create();
    addChild(m_skillLayer, 3);
    drawBg();
    refreshKillNum();
    refreshSelfBlood();
    refreshExp();
    refreshGold();
    refreshGameOverTime();
    refreshSkill();
    refreshEnergy();
    refreshCambo();
    refreshKey();
    refreshGameState();
    refreshBuddyMenu();
    return true;
}

// Wraps one item in a menu of its own. Callers reach the item as the menu's first child to place
// it. A null callback leaves the button without an action, to be set later as the buddy button
// does.
Menu* GameUI::addButton(const std::string& frameName, void (GameUI::*callback)(Ref*), int z) {
    std::function<void(Ref*)> action;
    if (callback) action = [this, callback](Ref* sender) { (this->*callback)(sender); };
    MenuItemSprite* item = Tools::createMenuItemSprite(frameName, "", "", action, true);
    Menu* menu = Menu::create(item);
    // With the menu at the origin, item positions are plain HUD coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, z);
    return menu;
}

void GameUI::drawBg() {
    const Size size = getContentSize();
    const float W = size.width, H = size.height;
    if (Scale9Sprite* screenFrame = Tools::Scale9Sprite_create("GameUI_bg.png", size, true)) {
        screenFrame->setPosition(W / 2, screenFrame->getContentSize().height / 2);
        addChild(screenFrame, 0);
    }
    m_bloodBarBg = hud::frame("gameUI_blood_di.png");
    m_bloodBarBg->setPosition(W / 2 + 20, 100);
    addChild(m_bloodBarBg, 2);
    const Vec2 bar = m_bloodBarBg->getPosition();

    m_hpLabel = hud::label("fonts/China2.ttf", g_fontSizeD, Size(100, 30), kHpOutline);
    m_hpLabel->setPosition(bar.x - 20, bar.y);
    m_hpLabel->setScale(0.6f);
    addChild(m_hpLabel, 2);

    m_lowHpOverlay = Tools::Scale9Sprite_create("gameUI_bloodBg.png", size, true);
    if (m_lowHpOverlay) {
        m_lowHpOverlay->setPosition(W / 2, H / 2);
        m_lowHpOverlay->setVisible(false);
        hud::blinkForever(m_lowHpOverlay);
        addChild(m_lowHpOverlay, 5);
    }

    m_gradeLabel = hud::label("fonts/China2.ttf", g_fontSizeD - 5, Size(100, 30), kGreyOutline,
                              TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    m_gradeLabel->setAnchorPoint(Vec2(0, 0));
    m_gradeLabel->setPosition(bar.x - 160, bar.y + 15);
    addChild(m_gradeLabel, 2);
    m_expLabel = hud::label("fonts/China2.ttf", g_fontSizeD - 5, Size(200, 30), kGreyOutline,
                            TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    m_expLabel->setAnchorPoint(Vec2(1, 0));
    m_expLabel->setPosition(bar.x + 175, bar.y + 15);
    addChild(m_expLabel, 2);

    m_goldIcon = hud::frame("gameUI_jinbi.png");
    m_goldIcon->setPosition(W / 2 + 185, H - 65);
    addChild(m_goldIcon, 2);
    // Sized for six digits; a fuller purse shrinks to stay on one line in the box.
    m_goldLabel =
        hud::label("fonts/avengeance.ttf", GOLD_FONT_SHARE * g_fontSizeD, Size(100, 50), kGreyOutline);
    m_goldLabel->setOverflow(Label::Overflow::SHRINK);
    m_goldLabel->setPosition(m_goldIcon->getPositionX() + 25, m_goldIcon->getPositionY() + 10);
    addChild(m_goldLabel, 3);
    if (Sprite* shine = Sprite::create("image/png/jinbishanguang.png")) {
        shine->setPosition(m_goldIcon->getPositionX() - 80, H - 55);
        shine->runAction(RepeatForever::create(
            Sequence::create(Spawn::create(RotateBy::create(0.5f, 45), ScaleTo::create(0.5f, 0.5f)),
                             Spawn::create(RotateBy::create(0.5f, 45), ScaleTo::create(0.5f, 1)))));
        addChild(shine, 3);
    }

    m_timeLabel = Label::createWithBMFont("fonts/time.fnt", "");
    m_timeLabel->setPosition(W / 2, H - 40);
    m_timeLabel->setScale(0.7f);
    addChild(m_timeLabel, 2);
    m_levelTitle =
        Label::createWithBMFont("fonts/level.fnt", "LEVELa" + std::to_string(GameMgr::getGameLevelReal()));
    m_levelTitle->setAnchorPoint(Vec2(0.5f, 1));
    m_levelTitle->setPosition(m_timeLabel->getPositionX(), H - 100);
    m_levelTitle->setScale(0.65f);
    addChild(m_levelTitle, 2);

    if (!GameMgr::isBossLevel()) {
        Sprite* keyBar = m_keyBar = hud::frame("gameUI_keybar_di.png");
        keyBar->setAnchorPoint(Vec2(0, 0.5f));
        keyBar->setPosition(W / 2 - keyBar->getContentSize().width / 2 + 20, 60);
        addChild(keyBar, 0);
        Sprite* keyIcon = hud::frame("gameUI_key.png");
        keyIcon->setPosition(keyBar->getPositionX() - 20, keyBar->getPositionY());
        addChild(keyIcon, 0);
        m_keyBarFill = hud::frame("gameUI_keybar.png");
        m_keyBarFill->setAnchorPoint(Vec2(0, 0.5f));
        m_keyBarFill->setPosition(W / 2 - m_keyBarFill->getContentSize().width / 2 + 22,
                                  keyBar->getPositionY() - 1);
        m_keyBarFullWidth = m_keyBarFill->getContentSize().width;
        addChild(m_keyBarFill, 2);
    }

    m_feverOverlay = Tools::Scale9Sprite_create("gameUI_superBg.png", size, true);
    if (m_feverOverlay) {
        m_feverOverlay->setPosition(W / 2, H / 2);
        hud::blinkForever(m_feverOverlay);
        addChild(m_feverOverlay, 5);
    }

    m_pauseMenu = addButton("gameUI_pause.png", &GameUI::pauseMenuCallback, 3);
    auto* pauseItem = static_cast<MenuItemSprite*>(m_pauseMenu->getChildren().front());
    pauseItem->setAnchorPoint(Vec2(1, 0.5f));
    pauseItem->setScale(1.2f);
    pauseItem->setPosition(W - 25, H - 35 - pauseItem->getContentSize().height / 2);

    m_shopMenu = addButton("gameUI_store.png", &GameUI::storeMenuCallback, 3);
    auto* shopItem = static_cast<MenuItemSprite*>(m_shopMenu->getChildren().front());
    shopItem->setAnchorPoint(Vec2(1, 0));
    shopItem->setPosition(W, 0);
    m_buddyMenu = addButton("gameUI_buddy.png", nullptr, 3);
    m_buddyItem = static_cast<MenuItemSprite*>(m_buddyMenu->getChildren().front());
    m_buddyItem->setCallback([this](Ref*) {
        if (!answersPresses()) return;
        if (const GameImport& game = gameImport(); game.openBuddyPanel) game.openBuddyPanel(std::nullopt);
    });
    m_buddyItem->setScale(1.2f);
    m_buddyItem->setPosition(m_buddyItem->getContentSize().width / 2 + 25,
                             H - 35 - m_buddyItem->getContentSize().height / 2);

    m_bloodMenu = addButton("gameUI_bloodMenu.png", &GameUI::addBloodMenuCallback, 3);
    m_bloodItem = static_cast<MenuItemSprite*>(m_bloodMenu->getChildren().front());
    m_bloodItem->setPosition(m_bloodItem->getContentSize().width / 2, 250);
    m_bloodNumLabel = Label::createWithBMFont("fonts/level.fnt", "");
    m_bloodNumLabel->setAnchorPoint(Vec2(0, 0));
    m_bloodNumLabel->setPosition(m_bloodItem->getPosition());
    addChild(m_bloodNumLabel, 4);
    refreshBloodNum();
}

namespace {
// Gives the world position of the node's anchor point, or nothing when the node is missing or
// hidden, so callers must handle an empty answer. Only the node's own visible flag is tested, not
// its parents'.
std::optional<Vec2> shownAt(const Node* display) {
    if (!display || !display->isVisible()) return std::nullopt;
    return display->convertToWorldSpaceAR(Vec2::ZERO);
}
}  // namespace

std::optional<Vec2> GameUI::getBloodPosition() const {
    return shownAt(m_hpLabel);
}

std::optional<Vec2> GameUI::getGoldPosition() const {
    return shownAt(m_goldLabel);
}

std::optional<Vec2> GameUI::getKeyPosition() const {
    return shownAt(m_keyBarFill);
}

std::optional<Vec2> GameUI::getBuddyBtnPosition() const {
    return shownAt(m_buddyItem);
}

bool GameUI::answersPresses() const {
    const GameScene* scene = GameScene::getGameScene();
    return scene && GameMgr::isInstance() && (!scene->isBattleHeld() || m_guideLayer);
}

void GameUI::pauseMenuCallback(Ref*) {
    if (!answersPresses()) return;
    PauseDialog::drawpause(true, false);
    GameMgr::getInstance()->pause();
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {
                                   Ad::getInstance()->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_PAUSE);
                               })));
}

void GameUI::storeMenuCallback(Ref*) {
    if (!answersPresses()) return;
    intoStore(false);
    Analytics::getInstance()->sendEvent("Game", "Click", "Shop", -1);
}

// Opens the shop over the battle. The order matters: the battle is paused and the countdown ended
// only once the host reports the shop open, so a refusal leaves the fight running. The argument is
// ignored.
void GameUI::intoStore(bool) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    // A guide still on screen is moved on first, and this happens even if the shop then fails to
    // open.
    if (m_guideLayer) touchGoOn(nullptr, nullptr);
    const GameImport& game = gameImport();
    if (!game.openShopOver || !game.openShopOver(scene, shopZOrder())) return;
    endCountDown();
    GameMgr::getInstance()->pause();
    scene->openShopDialog();
}

void GameUI::addBloodMenuCallback(Ref*) {
    if (!answersPresses() || GameMgr::getBloodBottle() <= 0) return;
    GameMgr::addBloodBottle(-1);
    PackageMgr::getInstance()->useThing(ItemId::BLOOD_BOTTLE);
    refreshBloodNum();
}
