// The pause dialog and the mission review.
#include "battle/dialogs/PauseDialog.h"

#include "battle/actors/Player.h"
#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/PlayerAttr.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"

using namespace engine;

namespace {

constexpr uint8_t VEIL_ALPHA = 200;

// Both conditions are needed: a battle that is stopped while its count-down still shows 3 has not
// ended and may be paused.
bool levelHasEnded(const GameScene* scene) {
    return GameMgr::getInstance()->isStopIng() && scene->getCountDown() <= 0;
}

MenuItemSprite* pauseButton(const char* stem, float x, const std::function<void(Ref*)>& callback) {
    MenuItemSprite* button = BattleDialog::frameButton(languageVariant(stem, "_ch.png", "_en.png"), x,
                                                       PauseDialog::BUTTON_Y, callback);
    // The button may be null, so the scale is set only on one that was made; the callers check
    // again before they use it.
    if (button) button->setScale(PauseDialog::BUTTON_SCALE);
    return button;
}

}  // namespace

// The two faces share all the building; `pause` decides the dialog number, the place of continue,
// which buttons show and what the mission panel does, while `win` is only carried along to the
// continue callback.
void PauseDialog::drawpause(bool pause, bool win) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    if (pause && levelHasEnded(scene)) return;
    if (pause) scene->setPopDialogNum(GameScene::PopDialog_Pause);
    // The frames must be loaded before the pictures and buttons below ask for them by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/pause_ui.plist");

    Dialog* dialog = BattleDialog::open(scene, VEIL_ALPHA);
    if (!dialog) return;
    const Size size = dialog->getContentSize();
    if (Sprite* left = addFramePicture(dialog, "mission_leaf_left.png", Vec2(0, size.height))) {
        // The anchor is the picture's own top left corner, so the leaf sits flush in the dialog's
        // corner at any picture size; the right leaf mirrors this.
        left->setAnchorPoint(Vec2(0, 1));
    }
    if (Sprite* right = addFramePicture(dialog, "mission_leaf_right.png", Vec2(size.width, size.height))) {
        right->setAnchorPoint(Vec2(1, 1));
    }
    if (Sprite* title = addFramePicture(dialog, languageVariant("mission_title", "_ch.png", "_en.png"),
                                        Vec2(70, size.height * 0.87f))) {
        title->setAnchorPoint(Vec2(0, 0.5f));
    }
    Label* reward =
        Label::createWithTTF(Language::getInstance()->getLanguageByInfo("mission_reward"), "fonts/China2.ttf",
                             2 * g_fontSizeD, Size(200, 150), TextHAlignment::RIGHT, TextVAlignment::CENTER);
    // Anchored on its right edge, so the text ends 70 from the right side, as the title starts 70
    // from the left.
    reward->setAnchorPoint(Vec2(1, 0.5f));
    reward->setPosition(size.width - 70, size.height * 0.8f);
    dialog->addChild(reward);

    // On a dialog 600 wide the pause buttons stand at 120, 300 and 480. The review moves continue
    // to 300, the place of the restart button it hides.
    MenuItemSprite* resume =
        pauseButton("pause_jx", pause ? size.width * 0.2f : size.width / 2,
                    [dialog, pause, win](Ref* sender) { continueMenuCallback(sender, dialog, pause, win); });
    MenuItemSprite* restart =
        pauseButton("pause_jz", size.width / 2, [dialog](Ref* sender) { loadMenuCallback(sender, dialog); });
    MenuItemSprite* home = pauseButton("pause_home", size.width * 0.8f,
                                       [dialog](Ref* sender) { homeMenuCallback(sender, dialog); });
    if (restart) restart->setVisible(pause);
    if (home) home->setVisible(pause);
    dialog->addChild(BattleDialog::menuOf({resume, restart, home}), 2);
    // Recorded before the mission panel is created, because the panel works through the scene to
    // show the review's continue.
    scene->recordPauseDialog(dialog, resume);
    // The review's continue waits for the mission panel to have paid what was finished.
    if (resume && !pause) resume->setVisible(false);
    const GameImport& game = gameImport();
    if (engine::Layer* missions = game.createMissionPanel ? game.createMissionPanel(pause) : nullptr) {
        // A layer is placed by its lower left corner unless this is turned off; the panel would
        // otherwise start at the dialog's centre.
        missions->setIgnoreAnchorPointForPosition(false);
        missions->setPosition(size.width / 2, size.height / 2);
        dialog->addChild(missions);
    }

    BattleDialog::popIn(dialog);
}

void PauseDialog::continueMenuCallback(Ref*, Dialog* dialog, bool pause, bool win) {
    GameScene* scene = GameScene::getGameScene();
    if (!dialog || !scene) return;
    if (pause) {
        scene->setPopDialogNum(GameScene::PopDialog_None);
        BattleDialog::close(dialog);
        GameMgr::getInstance()->resume();
        return;
    }
    BattleDialog::close(dialog);
    ResultDialog::showAccountDialog(win);
}

void PauseDialog::loadMenuCallback(Ref*, Dialog* dialog) {
    PlayerAttr* player = PlayerAttr::getInstance();
    // Groups the three saves into one commit, made before the level is renewed, so gold, equipment
    // and keys are stored together.
    UserDefault::Transaction transaction;
    GameMgr::saveGold(player->getGold());
    GameMgr::saveEquipment();
    GameMgr::saveKeyNum(player->getKeyNum());
    transaction.commit();
    if (Player* hero = Player::getPlayer()) hero->refreshAnimMode(0);
    // The renewal is handed to close() as its follow-up and asks again for the battle, which may
    // be gone by the time it runs.
    BattleDialog::close(dialog, [] {
        if (GameMgr::isInstance()) GameMgr::getInstance()->renewThisLevel();
    });
}

void PauseDialog::homeMenuCallback(Ref* sender, Dialog* dialog) {
    if (GameScene* scene = GameScene::getGameScene()) scene->homeMenuCallback(sender, dialog);
}
