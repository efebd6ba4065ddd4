// The battle scene's life, its tick, the back key and its effects.
#include "battle/scene/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "battle/dialogs/BossTips.h"
#include "battle/dialogs/Introduction.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/hud/GameUI.h"
#include "battle/input/ChallengeStroke.h"
#include "battle/scene/Backdrop.h"
#include "battle/scene/SceneHooks.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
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
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "services/Ad.h"
#include "services/AdColony.h"
#include "services/Analytics.h"
#include "services/Chartboost.h"
#include "tools/BattleHooks.h"
#include "tools/Check.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"
#include "tools/Tools.h"

using namespace engine;

GameScene* GameScene::m_gameScene = nullptr;
bool GameScene::s_tablesReadAhead = false;
const ResetRegistration tablesReadAheadReset("GameScene", ResetStage::Battle,
                                             [] { GameScene::forgetTablesReadAhead(); });

namespace {

void readDesignTables() {
    GameMgr::parseLua();
    SkillMgr::getInstance()->parseLua();
    PackageMgr::getInstance()->parseLua();
}

}  // namespace

void GameScene::readTablesAhead() {
    readDesignTables();
    s_tablesReadAhead = true;
}

// Returns a scene even when the battle layer could not be created, so the caller gets an empty
// scene and not null.
Scene* GameScene::createScene() {
    Scene* scene = Scene::create();
    GameScene* layer = create();
    if (layer) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    return createAutoreleased<GameScene>();
}

GameScene::GameScene() = default;

GameScene::~GameScene() {
    if (m_gameScene == this) m_gameScene = nullptr;
    Ad* ad = Ad::getInstance();
    ad->forgetInterstitialEndFunc(this);
    ad->show(AD_SHOW_SCENE_CLOSING, AD_POINT_NEVER_CAPPED);
}

void GameScene::onEnter() {
    Layer::onEnter();
    m_gameScene = this;
    if (!std::exchange(s_tablesReadAhead, false)) readDesignTables();
    initMap();
    GameMgr* battle = GameMgr::getInstance();
    battle->init(-1);
    drawUI();
    setTouch();

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    m_hooks = std::make_unique<SceneHooks>();

    // The first level of a map opens with the story or the introduction, which start the music
    // and the count-down when the player closes them.
    if (!Introduction::openFirstLevelOfMap()) {
        // The count-down stops the battle at once, so the boss banner over it finds nothing to
        // pause and the battle music plays on when the count-down ends.
        const bool bossLevel = GameMgr::isBossLevel();
        if (bossLevel) startCountDown();
        SoundMgr::getInstance()->playBackgroundMusic(GameMgr::getGameConfig().bgSound_gaming, true);
        const GameLevelItem* row = GameMgr::getGameLevelItem();
        if (bossLevel && row && row->haveNewmonst != 0) BossTips::drawBossTips();
    }
    schedule(&GameScene::timer);
    const int level = GameMgr::getGameLevelReal();
    Analytics::getInstance()->sendScreen(("Level " + std::to_string(level)).c_str());
}

void GameScene::onExit() {
    Layer::onExit();
    if (m_gameScene == this) m_gameScene = nullptr;
    GameMgr::destroyInstance();
    DropOutMgr::destroyInstance();
}

void GameScene::drawUI() {
    if (GameUI* hud = GameUI::create()) addChild(hud, 1);
}

void GameScene::initMap() {
    const Size size = Director::getInstance()->getWinSize();
    setContentSize(size);
    m_fightLayer = Layer::create();
    m_fightLayer->setContentSize(size);
    addChild(m_fightLayer, 0);
    m_storyLayer = Layer::create();
    m_storyLayer->setContentSize(size);
    addChild(m_storyLayer, 5);
    SavedKeys::isGameScene.set(true);

    float scale = 1;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        const Size frame = view->getFrameSize();
        if (frame.width > 0 && frame.height > 0) scale = std::max(768 / frame.width, 1024 / frame.height);
    }
    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/yunduo.ExportJson");
    m_cloud = Armature::create("yunduo");
    if (m_cloud) {
        m_cloud->setPosition(size.width * 0.5f - 60, size.height * 0.5f + 9);
        m_cloud->setScale(scale);
        m_cloud->getAnimation()->play("dead");
        addChild(m_cloud, 10);
        runAction(Sequence::create(DelayTime::create(1.0f),
                                   CallFunc::create([this] { m_cloud->setVisible(false); })));
    }

    if (AdColony* videos = AdColony::create()) addRewardedVideoLayer(videos);
    if (Chartboost* videos = Chartboost::create()) addRewardedVideoLayer(videos);

    switch (Backdrop::themeOfLevel(GameMgr::getGameLevelReal(), GameMgr::getGameLevelUpLimit())) {
        case Backdrop::Theme::Forest:
            initMap1();
            break;
        case Backdrop::Theme::Desert:
            initMap2();
            break;
        case Backdrop::Theme::Canyon:
            initMap3();
            break;
        case Backdrop::Theme::Snow:
            initMap4();
            break;
    }
}

void GameScene::addRewardedVideoLayer(Layer* layer) {
    ERR_FAIL_NULL(layer);
    // Makes the layer's anchor point count when it is placed; layers ignore it by default.
    layer->setIgnoreAnchorPointForPosition(false);
    addChild(layer, 100);
}

void GameScene::setGridSizeFrom(const Size& cell) {
    // Only a live battle lays its field out by the picture.
    if (m_gameScene) m_gameScene->setGridSize(cell);
}

// The backdrop goes into the given layer, but the cell size goes to the live battle scene, if
// there is one. The three maps below work the same way.
void GameScene::initMap1(Layer* layer) {
    setGridSizeFrom(Backdrop::build(Backdrop::Theme::Forest, layer));
}

void GameScene::initMap2(Layer* layer) {
    setGridSizeFrom(Backdrop::build(Backdrop::Theme::Desert, layer));
}

void GameScene::initMap3(Layer* layer) {
    setGridSizeFrom(Backdrop::build(Backdrop::Theme::Canyon, layer));
}

void GameScene::initMap4(Layer* layer) {
    setGridSizeFrom(Backdrop::build(Backdrop::Theme::Snow, layer));
}

void GameScene::timer(float dt) {
    // The controller is the named scene's: a scene that lost the name is leaving.
    if (m_gameScene != this || !GameMgr::isInstance()) return;
    GameMgr* battle = GameMgr::getInstance();
    // Nothing of the battle moves while something covers it, whatever state it was left in.
    if (!isBattleHeld()) {
        battle->timer(dt);
        if (battle->isStopIng() && m_countDown > 0) {
            if (GameUI* hud = GameUI::getGameUI()) hud->countDown(dt);
        }
    }
    if (getRebornPanel() && (GameMgr::getPersionLife() || GameMgr::getForeverLife()))
        repeatLevelAfterReborn();
}

void GameScene::setRebornPanel(Node* panel) {
    // The counted reference keeps the panel's memory valid after it has left the screen, so
    // getRebornPanel can still ask for its parent.
    m_rebornPanel = RefPtr<Node>(panel);
}

// A panel without a parent has been closed and is reported as none, so nobody has to clear the
// member when it closes.
Node* GameScene::getRebornPanel() const {
    Node* panel = m_rebornPanel.get();
    return panel && panel->getParent() ? panel : nullptr;
}

// Call it only while getRebornPanel() is not null, as timer does. The panel's parent still holds
// it after the member lets go, which keeps the raw pointer valid until the removal. With the
// member cleared, the next tick does not start a second reload.
void GameScene::repeatLevelAfterReborn() {
    Node* panel = m_rebornPanel.get();
    m_rebornPanel = RefPtr<Node>();
    panel->removeFromParentAndCleanup(true);
    const GameImport& game = gameImport();
    Layer* loading = game.createLoading ? game.createLoading(GameMgr::getGameLevel()) : nullptr;
    ERR_FAIL_NULL(loading);
    loading->setIgnoreAnchorPointForPosition(false);
    addChild(loading, 10);
}

// Neither argument is used, so the back key can pass nulls. The saved data is read again before
// the level selection is built, and if there is no selection to show the battle scene stays.
void GameScene::homeMenuCallback(Ref*, Dialog*) {
    GameMgr::readGameData();
    const GameImport& game = gameImport();
    Scene* levelSelect = game.createLevelSelectScene ? game.createLevelSelectScene() : nullptr;
    ERR_FAIL_NULL(levelSelect);
    Director::getInstance()->replaceScene(levelSelect);
}

// Both lines are needed: timer() counts down only when the battle is stopped and m_countDown is
// above zero.
void GameScene::startCountDown() {
    GameMgr::getInstance()->setGameState(GameMgr::e_gameState_Stop);
    m_countDown = START_COUNT_DOWN;
}

void GameScene::releaseBattle() {
    GAME_ASSERT(m_holds > 0);
    // The test repeats the assertion so that, even where the assertion does not stop the program,
    // an unmatched release cannot push the count below zero.
    if (m_holds > 0) --m_holds;
}

void GameScene::recordPauseDialog(Dialog* dialog, MenuItem* continueItem) {
    m_pauseDialog = RefPtr<Dialog>(dialog);
    m_continueItem = RefPtr<MenuItem>(continueItem);
}

// The reference outlives the dialog's time on screen, so the parent decides whether it is still
// open.
Dialog* GameScene::getPauseDialog() const {
    Dialog* dialog = m_pauseDialog.get();
    return dialog && dialog->getParent() ? dialog : nullptr;
}

// The item counts only while its dialog is open; afterwards the stored item is kept but no longer
// handed out.
MenuItem* GameScene::getContinueItem() const {
    return getPauseDialog() ? m_continueItem.get() : nullptr;
}

void GameScene::setPlayMenuItem(bool visible) {
    if (MenuItem* item = getContinueItem()) item->setVisible(visible);
}

// Opens the pause dialog only when nothing else is open, nothing holds the battle and it is in
// play. This avoids stacking a second dialog on one already there or pausing a battle that is
// already stopped.
void GameScene::pauseForBackground() {
    GameMgr* battle = GameMgr::getInstance();
    if (m_popDialogNum != PopDialog_None || isBattleHeld() || !battle->isGameIng()) return;
    battle->pause();
    PauseDialog::drawpause(true, false);
    log("_____%d______", m_popDialogNum);
}

void GameScene::openShopDialog() {
    // Opening the shop twice must not record the shop as lying under itself, or closing it would
    // lose what was really beneath. Result, then shop, then shop again still remembers Result.
    if (m_popDialogNum != PopDialog_Shop) m_numberUnderShop = m_popDialogNum;
    m_popDialogNum = PopDialog_Shop;
}

void GameScene::closeShopDialog() {
    if (m_popDialogNum != PopDialog_Shop) return;
    // Only the result dialog is restored. Any other number beneath, Pause included, comes back as
    // None.
    m_popDialogNum = m_numberUnderShop == PopDialog_Result ? PopDialog_Result : PopDialog_None;
    m_numberUnderShop = PopDialog_None;
}

// The back key acts on whatever is on top, as told by m_popDialogNum: it pauses a running battle,
// resumes a paused one, closes the shop, or leaves the result for the level selection.
void GameScene::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    if (m_popDialogNum < PopDialog_None || m_popDialogNum > PopDialog_Result) return;
    GameMgr* battle = GameMgr::getInstance();
    switch (m_popDialogNum) {
        case PopDialog_None:
            // During the count-down or while something holds the battle, the key is ignored rather
            // than pausing.
            if (!battle->isGameIng() || isBattleHeld()) return;
            log("_____%d______", m_popDialogNum);
            battle->pause();
            PauseDialog::drawpause(true, false);
            break;
        case PopDialog_Pause: {
            Dialog* dialog = getPauseDialog();
            // The number can say Pause while the dialog has already left the screen; then there is
            // nothing to continue.
            if (!dialog) return;
            log("_____%d______", m_popDialogNum);
            PauseDialog::continueMenuCallback(nullptr, dialog, true, false);
            break;
        }
        case PopDialog_Shop: {
            const GameImport& game = gameImport();
            if (!game.isShopOpen || !game.isShopOpen()) return;
            // The shop closes by key only over a paused battle or over the result dialog.
            if (!battle->isPauseIng() && m_numberUnderShop != PopDialog_Result) return;
            log("_____%d______", m_popDialogNum);
            game.closeShop();
            break;
        }
        case PopDialog_Result:
            homeMenuCallback(nullptr, nullptr);
            m_popDialogNum = PopDialog_None;
            break;
    }
}

// Two quick pulses to 1.05 and back, 0.2 seconds after the delay. Each shake ends at 1.0, so
// overlapping ones still leave the scene at normal size. The live scene shakes, even if the call
// came through another instance.
void GameScene::hurtShake(float delay) {
    GameScene* live = m_gameScene ? m_gameScene : this;
    live->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.05f, 1.05f),
                                     ScaleTo::create(0.05f, 1.0f), ScaleTo::create(0.05f, 1.05f),
                                     ScaleTo::create(0.05f, 1.0f)));
}

void GameScene::ShowEffectLight(float delay) {
    LayerColor* flash = LayerColor::create(Color4B(125, 125, 125, 255));
    // Additive blending lets the grey brighten the picture beneath it and not cover it.
    flash->setBlendFunc({BlendFunc::SRC_ALPHA, BlendFunc::ONE});
    flash->setVisible(false);
    addChild(flash, 10);
    // The instant fade-out before Show sets the opacity to zero, so the flash appears transparent
    // and then rises; without it the first frame would be at full strength. The layer removes
    // itself 0.3 seconds after the delay.
    flash->runAction(Sequence::create(DelayTime::create(delay), FadeOut::create(0), Show::create(),
                                      FadeIn::create(0.15f), FadeOut::create(0.15f), RemoveSelf::create()));
}

// Keeps an idle model moving at irregular times. Each round is a coin toss: play the movement
// once, with this function called again at its end, or wait two seconds and toss again.
void GameScene::onAnimEnd(Armature* armature, MovementEventType type, const std::string& movement) {
    // Start and loop events also reach this callback; acting on them would restart the movement
    // while it plays.
    if (type != MovementEventType::COMPLETE) return;
    if (lrand48() % 2 == 0) {
        armature->getAnimation()->play("Animation1", -1, 0);
        armature->getAnimation()->setMovementEventCallFunc(&GameScene::onAnimEnd);
        return;
    }
    // The wait runs on the armature itself, so it stops with the node and the captured pointer is
    // not used after it. COMPLETE is passed on so that the next call gets past the check at the
    // top.
    armature->runAction(Sequence::create(
        DelayTime::create(2.0f),
        CallFunc::create([armature, type, movement] { onAnimEnd(armature, type, movement); })));
}
