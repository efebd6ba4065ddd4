// The HUD's timed overlays: the start count-down, the fever banner, the first-time guides and
// the buddy-available show.
#include <algorithm>
#include <string>

#include "battle/hud/GameUI.h"
#include "battle/hud/HudPieces.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "tools/GameImport.h"

using namespace engine;

namespace {

constexpr float BANNER_SECONDS = 2.0f;
constexpr float GUIDE_LOCK_SECONDS = 2.0f;
constexpr int RAISED_Z = 10;
// Small enough that the longest guide fits its 390 x 340 box, drawn at half scale.
constexpr float GUIDE_FONT_SIZE = 36;

struct GuideText {
    const char* english;
    const char* chinese;
};

// Kinds 1 coins, 2 special skill, 3 keys.
const GuideText kGuideTexts[] = {
    {"Sometimes,you get some coins after killing monsters. You can buy equipments and other items in the "
     "store.",
     "杀死怪物可以获得一些金币，当获得足够数量的金币之后，可以在商店购买装备和其他物品加强自身能力"},
    {"The Magic ball is full of power now. Click to release the special skill.",
     "魔法球里已经充满了元素之力，点击一下即可释放"},
    {"The Bonus Stage will be automatically activated when you collected enough keys!",
     "当收集到足够的钥匙之后，就会自动开启奖励模式"},
};

// The first level of a map, by the configured levels per map.
bool isFirstLevelOfMap() {
    // At 10 levels per map this holds for 1, 11, 21 and so on. The lower bound of 1 keeps a limit
    // of 0 from dividing by zero; a limit of 0 or 1 makes no level a first one.
    return GameMgr::getGameLevelReal() % std::max(1, GameMgr::getGameLevelUpLimit()) == 1;
}

// The count-down stops the battle, so the resumes of its "1" digits find no paused battle to
// resume: a count-down armed over a pause (the fever banner's, or a dialog's opened over the
// banner) would hand the battle back with the pause music still on. A count-down that ran under
// the battle music leaves the track playing on rather than starting it again.
void playBattleMusic() {
    SoundMgr* sound = SoundMgr::getInstance();
    const std::string& music = GameMgr::getGameConfig().bgSound_gaming;
    if (sound->getBackgroundMusicName() != music) sound->playBackgroundMusic(music, true);
}

}  // namespace

// The label is added at once but stays hidden until its delay has passed, then shows, fades and
// removes itself. Nobody keeps a pointer to it, so a digit that has been asked for is not called
// back.
void GameUI::showDigit(const char* digit, const char* font, float delay) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !scene->getFightLayer()) return;
    Label* label = Label::createWithBMFont(font, digit);
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    label->setScale(1.5f);
    label->setVisible(false);
    scene->getFightLayer()->addChild(label, 2);
    label->runAction(Sequence::create(DelayTime::create(delay), Show::create(), FadeOut::create(0.3f),
                                      RemoveSelf::create()));
}

void GameUI::endCountDown() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    // Acts only on a stopped battle with time left on its count, so a second call changes nothing
    // and the pause count below cannot be lowered twice for one count-down.
    if (!battle->isStopIng() || scene->getCountDown() <= 0) return;
    scene->setCountDown(0);
    battle->setGameState(GameMgr::e_gameState_Ing);
    if (isFirstLevelOfMap()) battle->setPauseCountNum(battle->getPauseCountNum() - 1);
}

void GameUI::countDown(float dt) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    // The new value is not stored when it reaches 0. endCountDown needs to see the old count,
    // still above 0; storing first would make it return early and leave the battle stopped.
    const float left = scene->getCountDown() - dt;
    if (left <= 0) {
        endCountDown();
        playBattleMusic();
    } else {
        scene->setCountDown(left);
    }
    // Compares whole tenths: 2.05 seconds left gives 20 and shows the "2". Once the count has run
    // out the value is 0 or below, which matches no digit.
    switch (static_cast<int>(left * 10)) {
        case 30:
            showDigit("3", "fonts/YellowFonts.fnt", 0);
            break;
        case 20:
            showDigit("2", "fonts/GreenFonts.fnt", 0);
            break;
        case 10:
            showDigit("1", "fonts/BlueFonts.fnt", 0);
            battle->resume();
            break;
        default:
            break;
    }
}

// Pauses the battle and shows the banner for BANNER_SECONDS. The layer's own action then turns
// that pause into a stopped battle with a fresh count, which countDown runs down, and the layer
// removes itself one count-down later.
void GameUI::getFevereTime() {
    // Keys picked up after the level ended must not bring the finished battle back.
    if (!GameMgr::isInstance() || !GameMgr::getInstance()->isGameIng()) return;
    GameMgr::getInstance()->pause();
    const float W = getContentSize().width, H = getContentSize().height;
    // Removing an older fever layer also ends the action waiting on it, so an earlier banner
    // cannot start a second count-down.
    if (m_feverLayer) m_feverLayer->removeFromParent();
    m_feverLayer = Layer::create();
    m_feverLayer->setContentSize(getContentSize());
    addChild(m_feverLayer, 3);

    Sprite* banner = Sprite::create("image/png/fevereTime.png");
    Sprite* light = Sprite::create("image/png/fevereTimeLight.png");
    if (banner) {
        // The anchor is on the lower edge, so the skews sway the banner over a fixed foot. It
        // starts outside the left edge at -W/2 and the move by W brings it to the centre; lowering
        // it by half its height centres it upright.
        banner->setAnchorPoint(Vec2(0.5f, 0));
        banner->setPosition(-W / 2, H / 2 - banner->getContentSize().height / 2);
        banner->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(W, 0)), SkewBy::create(0.15f, 45, 0),
                                           SkewBy::create(0.15f, -45, 0)));
        m_feverLayer->addChild(banner);
    }
    if (light) {
        light->setPosition(W / 2, H / 2);
        light->setScale(0.6f);
        light->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f))));
        m_feverLayer->addChild(light);
    }
    // The tail runs on the fever layer, so removing the light and the banner does not cut it off.
    Layer* feverLayer = m_feverLayer;
    // The banner and the light are children of this layer, which owns them until the first step
    // removes them. A picture that could not be loaded is carried along as null and tested there.
    m_feverLayer->runAction(
        Sequence::create(DelayTime::create(BANNER_SECONDS), CallFunc::create([this, banner, light] {
                             endFevereTime();
                             GameMgr* battle = GameMgr::getInstance();
                             // Only the banner's own pause leads into the fever's count-down.
                             if (battle->isPauseIng()) {
                                 // From paused to stopped, with the count set again: endCountDown
                                 // needs both, a stopped battle and a count above 0, before it
                                 // lets the battle run.
                                 battle->setGameState(GameMgr::e_gameState_Stop);
                                 if (GameScene* scene = GameScene::getGameScene())
                                     scene->setCountDown(GameScene::START_COUNT_DOWN);
                             }
                             if (light) light->removeFromParent();
                             if (banner) banner->removeFromParent();
                         }),
                         DelayTime::create(GameScene::START_COUNT_DOWN), CallFunc::create([this, feverLayer] {
                             if (m_feverLayer == feverLayer) m_feverLayer = nullptr;
                             feverLayer->removeFromParent();
                         })));
    refreshKey();
}

// Plans the three digits one second apart, with the resume below falling together with the "1". It
// is called when the banner's time is over, before the battle's state is looked at, so the digits
// come in either case.
void GameUI::endFevereTime() {
    showDigit("3", "fonts/YellowFonts.fnt", 0.5f);
    showDigit("2", "fonts/GreenFonts.fnt", 1.5f);
    showDigit("1", "fonts/BlueFonts.fnt", 2.5f);
    // A screen opened over the count-down (the shop gives it up and pauses) resumes the battle
    // itself when it closes; resuming under it would run the battle behind the open screen.
    runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([] {
                                   GameScene* scene = GameScene::getGameScene();
                                   if (scene && scene->isBattleHeld()) return;
                                   if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
                               })));
}

void GameUI::firstGameGuid(int kind) {
    const float W = getContentSize().width;
    if (m_guideLayer) m_guideLayer->removeFromParent();
    m_guideLayer = Layer::create();
    m_guideLayer->setContentSize(getContentSize());
    addChild(m_guideLayer, 6);
    if (GameMgr::isInstance()) GameMgr::getInstance()->pause();
    GameScene* scene = GameScene::getGameScene();
    if (scene && !m_guideHolds) {
        scene->holdBattle();
        m_guideHolds = true;
    }
    m_guideLayer->addChild(LayerColor::create(Color4B(0, 0, 0, 156)));
    m_pauseMenu->setEnabled(false);

    struct Look {
        Vec2 hand;
        Vec2 textOffset;  // from (W/2, hand y + hand height)
        Vec2 wiggle;
        float rotation = 0;
        bool mirrored = false;
    };
    Node* raised[2] = {nullptr, nullptr};
    Look look{};
    switch (kind) {
        case 1:
            raised[0] = m_shopMenu;
            m_buddyMenu->setEnabled(false);
            m_skillMenu->setEnabled(false);
            look = {Vec2(W - 200, 250), Vec2(0, 0), Vec2(15, -15), 0, true};
            break;
        case 2:
            raised[0] = m_skillMenu;
            raised[1] = m_skillLayer;
            m_shopMenu->setEnabled(false);
            m_buddyMenu->setEnabled(false);
            look = {Vec2(215, 215), Vec2(60, 10), Vec2(15, 15), 0, false};
            break;
        case 3:
            // The bar's frame comes up with its fill, which is empty until a key is picked up.
            raised[0] = m_keyBar;
            raised[1] = m_keyBarFill;
            m_shopMenu->setEnabled(false);
            m_buddyMenu->setEnabled(false);
            m_skillMenu->setEnabled(false);
            look = {Vec2(W / 2, 250), Vec2(0, 0), Vec2(0, -15), -45, false};
            break;
        default:
            break;
    }
    for (Node* node : raised) {
        if (node) reorderChild(node, RAISED_Z);
    }
    if (kind >= 1 && kind <= 3) {
        if (Sprite* hand = Sprite::create("image/png/finger.png")) {
            hand->setPosition(look.hand);
            hand->setRotation(look.rotation);
            if (look.mirrored) hand->setRotationSkewY(180);
            hand->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.3f, look.wiggle), MoveBy::create(0.3f, -look.wiggle))));
            m_guideLayer->addChild(hand);
            const GuideText& text = kGuideTexts[kind - 1];
            const bool chinese = Language::getInstance()->isChinese();
            Label* words = Label::createWithTTF(
                chinese ? text.chinese : text.english, chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf",
                GUIDE_FONT_SIZE, Size(390, 340), TextHAlignment::LEFT, TextVAlignment::CENTER);
            words->setScale(0.5f);
            words->setPosition(W / 2 + look.textOffset.x,
                               look.hand.y + hand->getContentSize().height + look.textOffset.y);
            m_guideLayer->addChild(words);
        }
    }
    // Runs on the guide layer: a guide replaced within its first seconds takes its pending
    // registration with it.
    m_guideLayer->runAction(Sequence::create(DelayTime::create(GUIDE_LOCK_SECONDS),
                                             CallFunc::create([this] { listenForGuideEnd(); })));
}

void GameUI::listenForGuideEnd() {
    // One listener at a time. touchGoOn clears the member, and only then can the next guide
    // register its own.
    if (m_guideListener) return;
    m_guideListener = EventListenerTouchOneByOne::create();
    // Swallowed: the tap that ends a guide strikes nothing under it.
    m_guideListener->setSwallowTouches(true);
    m_guideListener->onTouchBegan = [this](Touch* touch, Event* event) { return touchGoOn(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_guideListener,
                                                                                          this);
}

// Puts back what any kind of guide may have changed, without asking which one was up; setting a
// menu that was not touched does no harm to its order. The pause and buddy buttons come back only
// as the clock allows.
bool GameUI::touchGoOn(Touch*, Event*) {
    m_shopMenu->setEnabled(true);
    m_skillMenu->setEnabled(true);
    setTimedButtonsEnabled(timedButtonsAllowed());
    reorderChild(m_shopMenu, 3);
    reorderChild(m_pauseMenu, 3);
    reorderChild(m_buddyMenu, 3);
    // The skill menu goes back to 2, the order refreshSkill gives it, and its layer to 3, so the
    // ring and glows are drawn over the button again.
    reorderChild(m_skillMenu, 2);
    reorderChild(m_skillLayer, 3);
    if (m_keyBarFill) reorderChild(m_keyBarFill, 2);
    if (EventListenerTouchOneByOne* listener = m_guideListener) {
        // Cleared before the removal is due, so a guide that starts in between does not mistake
        // the outgoing listener for its own.
        m_guideListener = nullptr;
        // The deferred step uses the listener through a plain pointer. This reference keeps it
        // alive until then, and the release after the removal gives it back.
        listener->retain();
        // After the current touch, so that this one is still swallowed.
        runAction(CallFunc::create([listener] {
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
            listener->release();
        }));
    }
    endGuide();
    return true;
}

// Can be called with no guide up: the layer and the hold are each tested and cleared, so a second
// call neither removes nor releases twice. The resume is asked for in each case.
void GameUI::endGuide() {
    if (m_guideLayer) {
        m_guideLayer->removeFromParent();
        m_guideLayer = nullptr;
    }
    if (m_guideHolds) {
        // Cleared before the release, so the one hold taken in firstGameGuid is given back once.
        m_guideHolds = false;
        if (GameScene* scene = GameScene::getGameScene()) scene->releaseBattle();
    }
    if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
}

void GameUI::refreshBuddyMenu() {
    const int buddy = BuddyMgr::getInstance()->getNewCanCallUpBuddy();
    if (buddy == -1) return;
    const std::vector<BuddyItem>& buddies = BuddyMgr::getInstance()->getBuddyDatas();
    const auto found =
        std::find_if(buddies.begin(), buddies.end(), [buddy](const BuddyItem& b) { return b.id == buddy; });
    if (found != buddies.end()) m_buddyPageIndex = static_cast<int>(found - buddies.begin());

    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    if (Sprite* light = Sprite::create("image/png/buddyLight1.png")) {
        light->setPosition(centre);
        light->setScale(0.01f);
        light->runAction(
            Sequence::create(DelayTime::create(3), ScaleTo::create(1, 9),
                             Spawn::create(RotateBy::create(0.4f, 60), RotateBy::create(0.6f, 660))));
        light->runAction(Sequence::create(DelayTime::create(4), FadeOut::create(0.2f)));
        addChild(light, 6);
    }
    const Vec2 home = m_buddyItem->getPosition();
    m_buddyItem->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(2, centre)));
    m_buddyItem->runAction(Sequence::create(DelayTime::create(0.5f), RotateBy::create(2, 3600)));
    m_buddyItem->runAction(Sequence::create(DelayTime::create(3), Place::create(home)));
    const int page = m_buddyPageIndex;
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                   if (GameMgr::isInstance()) GameMgr::getInstance()->pause();
                               }),
                               DelayTime::create(3.3f), CallFunc::create([page] {
                                   // Over a dialog or another screen the panel waits for the
                                   // buddy button: the show's pause is that screen's to lift.
                                   const GameScene* scene = GameScene::getGameScene();
                                   if (!scene || scene->isBattleHeld()) return;
                                   const GameImport& game = gameImport();
                                   if (game.openBuddyPanel) game.openBuddyPanel(page);
                               })));
}
