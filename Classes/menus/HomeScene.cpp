// The title screen: entering, the splash, the drawing, the menu and the back key.
#include "menus/HomeScene.h"

#include <vector>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "core/SkillMgr.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "menus/Help.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "menus/MenuScreen.h"
#include "menus/SetUp.h"
#include "services/Ad.h"
#include "services/AdColony.h"
#include "services/Analytics.h"
#include "services/Chartboost.h"
#include "services/GameSharing.h"
#include "services/Parse.h"
#include "services/Platform.h"
#include "services/Recharge.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Resets.h"
#include "tools/Tools.h"

using namespace engine;

Login* HomeScene::m_logindialog = nullptr;
bool HomeScene::m_firstShow = true;
int HomeScene::m_splashStep = 0;
const ResetRegistration splashReset("HomeScene", ResetStage::Screens, &HomeScene::resetSplash);

namespace {

// Shorter than a fade, so a fade spans more than one tick and into has to check whether it has
// finished.
constexpr float kSplashInterval = 0.2f;
constexpr float kSplashFade = 0.3f;

const char* const kTitleSheets[] = {"image/plist/homescene.plist", "image/plist/homescene2.plist",
                                    "image/plist/homescene3.plist"};

// A cloud that drifts right off the screen, jumps back past the left edge and returns to where
// it started, for ever; `secondsPerPoint` sets the pace of the drift out.
void driftForever(Sprite* cloud, float width, float secondsPerPoint) {
    // Taken once, before the action runs. All targets are absolute, so each round ends where it
    // began and the loop does not creep.
    const Vec2 start = cloud->getPosition();
    const float halfWidth = cloud->getContentSize().width / 2;
    const Vec2 right(width + halfWidth, start.y);
    const Vec2 left(-halfWidth, start.y);
    // Durations grow with distance, which keeps the speed even. On a screen 768 wide, a cloud 200
    // wide starting at x 576 with 0.014 moves 292 points to 868 in about 4.1 s, then from -100
    // back to 576 in 6.76 s. It is hidden during the jump so that it is not seen crossing the
    // screen.
    cloud->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(secondsPerPoint * (right.x - start.x), right), Hide::create(), Place::create(left),
        Show::create(), MoveTo::create(0.01f * (start.x - left.x), start))));
}

}  // namespace

Scene* HomeScene::createScene() {
    return sceneHolding<HomeScene>();
}

HomeScene* HomeScene::create() {
    return createAutoreleased<HomeScene>();
}

// Both values must go back together: with m_firstShow true but the step still at 4, into would
// only unschedule itself and the title would never be drawn.
void HomeScene::resetSplash() {
    m_firstShow = true;
    m_splashStep = 0;
}

bool HomeScene::init() {
    if (!Layer::init()) return false;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void HomeScene::onEnter() {
    Layer::onEnter();
    Analytics::getInstance()->sendScreen("Home");

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Frames are dropped before textures because a cached frame holds its texture; in the other
    // order those textures would still count as in use. The title sheets are loaded after both, so
    // the purge can't remove them.
    frames->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    for (const char* sheet : kTitleSheets) frames->addSpriteFramesWithFile(sheet);

    // A stored level of -1 means there is no saved game. menuIntoCallback reads the key again when
    // play is pressed.
    m_saveExists = SavedKeys::gameLevel.get() != -1;

    // With the splash, drawUi is left to step 3 of into; otherwise the screen is drawn within this
    // call.
    if (m_firstShow) {
        schedule(&HomeScene::into, kSplashInterval);
    } else {
        drawUi();
    }

    // A service whose create gives null is skipped. Order 100 keeps the video layers above the
    // level select and the loading screen, which are added at 10.
    for (Layer* videos : std::initializer_list<Layer*>{Chartboost::create(), AdColony::create()}) {
        if (!videos) continue;
        videos->ignoreAnchorPointForPosition(false);
        addChild(videos, 100);
    }
}

void HomeScene::into(float) {
    const Size size = getContentSize();
    // Without a logo picture this is false, so the splash moves on instead of waiting for a fade
    // that never runs.
    const bool logoBusy = m_splashLogo && m_splashLogo->getNumberOfRunningActions() > 0;
    switch (m_splashStep) {
        case 0:
            m_splashLogo = addFramePicture(this, "logo.png", Vec2(size.width / 2, size.height * 3 / 5));
            if (m_splashLogo) {
                m_splashLogo->setOpacity(0);
                m_splashLogo->runAction(FadeIn::create(kSplashFade));
            }
            m_splashStep = 1;
            break;
        case 1:
            // Loading runs in one go inside a single tick, so it waits until the logo is fully
            // visible and can't stall the fade.
            if (logoBusy) break;
            loadOnce();
            m_splashStep = 2;
            break;
        case 2:
            if (m_splashLogo) m_splashLogo->runAction(FadeOut::create(kSplashFade));
            m_splashStep = 3;
            break;
        case 3:
            if (logoBusy) break;
            // m_firstShow is still true here, so drawUi takes its animated branches and then
            // clears the flag.
            drawUi();
            m_splashStep = 4;
            break;
        default:
            unschedule(&HomeScene::into);
            break;
    }
}

// Called from step 1 of the splash only. A title drawn without the splash relies on an earlier one
// having done this, and resetSplash makes it run again.
void HomeScene::loadOnce() {
    ShopCatalog::getIsBuy();
    Ad::getInstance()->adConfigHttpRequest();
    Recharge::getInstance()->requestRechargeProduct();
    GameMgr::parseLua();
    SkillMgr::getInstance()->parseLua();
    PackageMgr::getInstance()->parseLua();
    BuddyMgr::getInstance()->parseLua();
}

Sprite* HomeScene::addPicture(const std::string& frameName, const Vec2& position, int zOrder) {
    return addFramePicture(this, frameName, position, zOrder);
}

// Reached from the splash and from onEnter. Both ways end in the same layout; m_firstShow decides
// only whether the parts move and fade into place or stand there at once.
void HomeScene::drawUi() {
    SavedKeys::isGameScene.set(false);
    const Size size = getContentSize();

    // Scaled by height alone: a picture 1000 high on a screen 1200 high gets 1.2 in both
    // directions, so its proportions stay and its width follows.
    if (Sprite* background = addPicture("homescene_bg.png", Vec2(size.width / 2, size.height / 2), 0))
        background->setScale(size.height / background->getContentSize().height);
    GameSharing::initGameSharing();

    // The anchor becomes the bottom centre, so on a screen 1000 high the lower edge starts at -500
    // and the rise of 500 brings it to 0. Later titles add the same rise directly.
    m_bellowBackground = addPicture("hs_bellow_bg.png", Vec2(size.width / 2, -size.height / 2), 2);
    if (m_bellowBackground) {
        m_bellowBackground->setAnchorPoint(Vec2(0.5f, 0));
        const Vec2 rise(0, size.height / 2);
        if (m_firstShow) {
            m_bellowBackground->runAction(MoveBy::create(0.2f, rise));
        } else {
            m_bellowBackground->setPosition(m_bellowBackground->getPosition() + rise);
        }
    }

    drawClouds();

    if (ParticleSystemQuad* sparkles = ParticleSystemQuad::create("image/particle/guangdian.plist")) {
        sparkles->setTexture(TextureCache::getInstance()->addImage("image/particle/guangdian2.png"));
        sparkles->setPosition(size.width - 100, 100);
        sparkles->setScale(0.5f);
        addChild(sparkles, 1);
    }

    drawCorners();

    // Creates m_menuLayer, which the lines below use, and therefore has to come first.
    refreshLanguage();
    m_menuLayer->setVisible(false);
    if (m_firstShow) {
        // The layer stays hidden for half a second while the backdrop rises. The FadeTo without
        // duration then sets the opacity to 0, the value from which the one-second fade-in climbs.
        m_menuLayer->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), FadeTo::create(0, 0),
                                                FadeIn::create(1.0f)));
    } else {
        m_menuLayer->setVisible(true);
    }
    // Cleared last, because drawLogo reads it too, through refreshLanguage. A later language
    // change then shows the standing logo at once.
    m_firstShow = false;
}

void HomeScene::drawClouds() {
    const Size size = getContentSize();
    if (Sprite* cloud = addPicture("hs_syy2.png", Vec2(size.width * 3 / 4, size.height * 2 / 3), 0))
        driftForever(cloud, size.width, 0.014f);
    if (Sprite* cloud = addPicture("hs_syy1.png", Vec2(size.width / 2, size.height), 0)) {
        // Puts the cloud's upper edge at the top of the screen: at height 1000, a cloud 120 high
        // is centred at 940. This must precede driftForever, which takes the current position as
        // the one to return to.
        cloud->setPositionY(size.height - cloud->getContentSize().height / 2);
        driftForever(cloud, size.width, 0.018f);
    }
}

void HomeScene::drawCorners() {
    const Size size = getContentSize();
    struct Corner {
        const char* frame = nullptr;
        Vec2 anchor;
        Vec2 position;
        int zOrder = 0;
    };
    // Each anchor names the same corner as its position, so the picture's own corner lies exactly
    // in the screen's corner whatever its size. The lower pieces at order 3 cover the backdrop at
    // 2; the upper ones lie behind it.
    const Corner corners[] = {
        {"homescene_left_down.png", Vec2(0, 0), Vec2(0, 0), 3},
        {"homescene_left_up.png", Vec2(0, 1), Vec2(0, size.height), 0},
        {"homescene_right_down.png", Vec2(1, 0), Vec2(size.width, 0), 3},
        {"homescene_right_up.png", Vec2(1, 1), Vec2(size.width, size.height), 0},
    };
    for (const Corner& corner : corners) {
        if (Sprite* piece = addPicture(corner.frame, corner.position, corner.zOrder))
            piece->setAnchorPoint(corner.anchor);
    }

    // The two monsters peek in over the lower backdrop a second after it rose.
    const float y = m_bellowBackground ? m_bellowBackground->getContentSize().height : 0;
    // Order 1 keeps both monsters behind the lower backdrop. A left one 200 wide starts with its
    // left edge at -200, just out of view, and stops at -40, leaving a fifth of it off the screen.
    if (Sprite* left = addPicture("homescene_left_guai.png", Vec2::ZERO, 1)) {
        const float width = left->getContentSize().width;
        left->setAnchorPoint(Vec2(0, 0.2f));
        left->setPosition(-width, y);
        left->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.2f, Vec2(-width / 5, y))));
    }
    // Anchored at its right edge. With a width of 200 on a screen 768 wide it moves from 968 to
    // 868, so its left edge goes from 768 to 668 and 100 points of it show.
    if (Sprite* right = addPicture("homescene_right_guai.png", Vec2::ZERO, 1)) {
        const float width = right->getContentSize().width;
        right->setAnchorPoint(Vec2(1, 0.15f));
        right->setPosition(size.width + width, y);
        right->runAction(Sequence::create(DelayTime::create(1.0f),
                                          MoveTo::create(0.2f, Vec2(size.width + width / 4 + 50, y))));
    }
}

// The layer itself survives a rebuild, and with it its place and visibility. Its children do not,
// so each button pointer and m_logoAnimation is assigned anew here; pointers fetched through the
// getters before a rebuild must not be used after it.
void HomeScene::refreshLanguage() {
    const Size size = getContentSize();
    if (m_menuLayer) {
        m_menuLayer->removeAllChildren();
    } else {
        m_menuLayer = Layer::create();
        m_menuLayer->setContentSize(size);
        m_menuLayer->ignoreAnchorPointForPosition(false);
        m_menuLayer->setPosition(size.width / 2, size.height / 2);
        addChild(m_menuLayer, 3);
    }
    const Size menuSize = m_menuLayer->getContentSize();
    auto button = [](const std::string& frame, const MenuItemSprite::Callback& callback) {
        return Tools::createMenuItemSprite(frame, "", "", callback, true);
    };

    m_playButton = button(languageVariant("hs_Button_NewGame", "_ch.png", "_en.png"),
                          [this](Ref* sender) { menuIntoCallback(sender); });
    m_recoveryButton = button(languageVariant("hs_Button_Restroe", "_ch.png", "_en.png"),
                              [this](Ref* sender) { menuRecoveryCallback(sender); });
    m_helpButton = button(languageVariant("hs_Button_Help", "_ch.png", "_en.png"),
                          [this](Ref* sender) { menuHelpCallback(sender); });
    m_setUpButton = button("hs_SetUp.png", [this](Ref* sender) { menuSetUpCallback(sender); });
    m_leaderboardButton =
        button("hs_ShowLeaderboard.png", [this](Ref* sender) { menuShowLeaderCallback(sender); });

    std::vector<MenuItem*> items;
    // The play button's height sets the spacing. On a layer 1000 high with a button 100 high, play
    // sits at 530, restore at 410 and help at 290. Without a play button the other two are not
    // placed.
    if (m_playButton) {
        m_playButton->setPosition(menuSize.width / 2, menuSize.height / 2 + 30);
        // menuIntoCallback ignores a sender without this tag.
        m_playButton->setTag(kPlayButtonTag);
        const Vec2 play = m_playButton->getPosition();
        const float step = m_playButton->getContentSize().height;
        if (m_recoveryButton) m_recoveryButton->setPosition(play.x, play.y - 1.2f * step);
        if (m_helpButton) m_helpButton->setPosition(play.x, play.y - 2.4f * step);
    }
    if (m_setUpButton) {
        m_setUpButton->setAnchorPoint(Vec2(1, 0));
        m_setUpButton->setPosition(menuSize.width - 20, 20);
    }
    if (m_leaderboardButton) {
        m_leaderboardButton->setAnchorPoint(Vec2(0, 0));
        m_leaderboardButton->setPosition(20, 20);
        // Stays in the menu but takes no touches while invisible.
        m_leaderboardButton->setVisible(false);
    }
    // Buttons that could not be made are left out, so the menu never receives a null item.
    for (MenuItem* item :
         {m_playButton, m_recoveryButton, m_helpButton, m_setUpButton, m_leaderboardButton}) {
        if (item) items.push_back(item);
    }

    // Part of each rebuild, so a language change asks for the title music again.
    SoundMgr::getInstance()->playBackgroundMusic(GameMgr::getGameConfig().bgSound_pause, true);

    Menu* menu = Menu::createWithArray(items);
    // A menu starts out at the centre of the screen; moving it to zero makes the item positions
    // above count from the layer's corner.
    menu->setPosition(Vec2::ZERO);
    m_menuLayer->addChild(menu, 3);

    drawLogo();
    drawVersion();
}

void HomeScene::drawLogo() {
    const bool chinese = Language::getInstance()->isChinese();
    const std::string name = chinese ? "logo" : "elogo";
    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/" + name + "0.png",
                                                            "image/anim/" + name + "0.plist",
                                                            "image/anim/" + name + ".ExportJson");
    m_logoAnimation = Armature::create(name);
    ERR_FAIL_NULL(m_logoAnimation);
    if (m_firstShow) {
        // Set before the movement starts, so that its completion reaches onAnimEnd, which switches
        // to "stand".
        m_logoAnimation->getAnimation()->setMovementEventCallFunc(
            [this](Armature* armature, MovementEventType type, const std::string& movement) {
                onAnimEnd(armature, static_cast<int>(type), movement);
            });
        // This first run starts while drawUi still hides the menu layer. The action starts "duck"
        // over after half a second, the same delay after which the layer is shown, so the player
        // sees it from its beginning.
        m_logoAnimation->getAnimation()->play("duck", -1, 0);
        Armature* logo = m_logoAnimation;
        m_logoAnimation->runAction(Sequence::create(
            DelayTime::create(0.5f), CallFunc::create([this, logo] { onAnimPlay(logo, "duck", -1, 0); })));
    } else {
        m_logoAnimation->getAnimation()->play("stand", -1, -1);
    }
    const Size size = getContentSize();
    m_logoAnimation->setPosition(size.width / 2, size.height * 3 / 4);
    m_logoAnimation->setScale(0.4f);
    m_menuLayer->addChild(m_logoAnimation, 2);
}

void HomeScene::drawVersion() {
    // Made at twice the size and scaled by half, which gives sharper letters at the intended size.
    // The position allows for the scale: a label 60 high shows as 30 and is centred at 55, so its
    // lower edge lies at 40.
    Label* version = Tools::Label_create(
        Language::getInstance()->getLanguageByInfo("HomeScene004") + Platform::getGameVersion(),
        g_fontSizeS * 2);
    ERR_FAIL_NULL(version);
    version->setPosition(getContentSize().width * 0.5f, version->getContentSize().height * 0.25f + 40);
    version->setScale(0.5f);
    m_menuLayer->addChild(version, 2);
}

void HomeScene::onAnimEnd(Armature* armature, int movementType, const std::string& movementName) {
    // Both conditions matter: "stand" sends events too, and they must not restart it.
    if (movementType == static_cast<int>(MovementEventType::COMPLETE) && movementName == "duck")
        armature->getAnimation()->play("stand", -1, -1);
}

void HomeScene::onAnimPlay(Armature* armature, const std::string& movementName, int durationTo, int loop) {
    armature->getAnimation()->play(movementName, durationTo, loop);
}

// The cast is unchecked, so the sender has to be a node; only the play button's tag gets past the
// test.
void HomeScene::menuIntoCallback(Ref* sender) {
    auto* item = static_cast<Node*>(sender);
    if (!item || item->getTag() != kPlayButtonTag) return;
    const Size size = getContentSize();

    // A restore made on this screen has written the progress since it was entered.
    m_saveExists = SavedKeys::gameLevel.get() != -1;
    if (m_saveExists) {
        GameMgr::readGameData();
        Analytics::getInstance()->sendEvent("Home", "Click", "Play Game", -1);
        LevelSelect* select = LevelSelect::create();
        ERR_FAIL_NULL(select);
        select->ignoreAnchorPointForPosition(false);
        select->setPosition(size.width / 2, size.height / 2);
        addChild(select, 10);
        // With this state the title ignores the back key and leaves it to the level select's own
        // listener.
        m_popUpState = POPUP_LEVEL_SELECT;
        return;
    }

    Analytics::getInstance()->sendEvent("Home", "Click", "Load Game", -1);
    // Comes before drawLoad, which is given the level as it stands after the reset.
    GameMgr::resetGameData();
    Loading* loading = Loading::create();
    ERR_FAIL_NULL(loading);
    loading->drawLoad(GameMgr::getGameLevel());
    loading->ignoreAnchorPointForPosition(false);
    addChild(loading, 10);
}

Login* HomeScene::getLoginDialog() {
    // The dialog clears Login::m_login when it is destroyed, so a recorded dialog that no longer
    // matches it is gone.
    if (m_logindialog && m_logindialog != Login::m_login) m_logindialog = nullptr;
    return m_logindialog;
}

void HomeScene::menuRecoveryCallback(Ref*) {
    m_logindialog = Login::popUp(this, kAccountDialogTag);
    ERR_FAIL_NULL(m_logindialog);
    Parse::getInstance()->restore();
    m_popUpState = POPUP_ACCOUNT;
}

// The tag and the state have to belong together: on the back key, onKeyReleased picks a case by
// the state and removes the child with the matching tag. Order 5 puts the dialog over the menu
// layer at 3.
void HomeScene::popUpDialog(Dialog* dialog, int tag, PopUp state) {
    ERR_FAIL_NULL(dialog);
    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(dialog, 5, tag);
    Tools::dialogIn(dialog, nullptr, 0.5f, 0, 0.3f);
    m_popUpState = state;
}

void HomeScene::menuHelpCallback(Ref*) {
    Analytics::getInstance()->sendEvent("Home", "Click", "Help", -1);
    Help* help = Help::create();
    ERR_FAIL_NULL(help);
    help->drawHelp();
    // Covers the dialog closing itself. The back key removes the dialog directly, so onKeyReleased
    // resets the state on its own.
    help->setCloseFun([this] { onPopDialogClose(); });
    popUpDialog(help, kHelpDialogTag, POPUP_HELP);
}

void HomeScene::menuSetUpCallback(Ref*) {
    Analytics::getInstance()->sendEvent("Home", "Click", "Setting", -1);
    SetUp* settings = SetUp::create();
    ERR_FAIL_NULL(settings);
    settings->setShowSoundMenu(true);
    settings->drawSet();
    settings->setCloseFun([this] { onPopDialogClose(); });
    popUpDialog(settings, kSettingsDialogTag, POPUP_SETTINGS);
}

void HomeScene::menuShowLeaderCallback(Ref*) {
    GameSharing::ShowLeaderboards(0);
}

void HomeScene::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (!isBackKey(code)) return;
    switch (m_popUpState) {
        case POPUP_ACCOUNT:
            // The dialog may already have closed itself; getLoginDialog then gives null and only
            // the state is reset.
            if (Login* dialog = getLoginDialog()) dialog->removeFromParent();
            m_logindialog = nullptr;
            m_popUpState = POPUP_NONE;
            break;
        case POPUP_HELP:
            removeChildByTag(kHelpDialogTag);
            m_popUpState = POPUP_NONE;
            break;
        case POPUP_SETTINGS:
            removeChildByTag(kSettingsDialogTag);
            m_popUpState = POPUP_NONE;
            break;
        // The level select listens for the same key, so acting here as well would handle one press
        // twice.
        case POPUP_LEVEL_SELECT:
            break;
        default:
            // With nothing open the program ends. The other branch takes a value above the listed
            // states and sets it back to none.
            if (m_popUpState <= POPUP_NONE) {
                Director::getInstance()->end();
            } else {
                m_popUpState = POPUP_NONE;
            }
            break;
    }
}
