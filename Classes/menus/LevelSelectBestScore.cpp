// The level select's best-score dialog: a won level's stars and best kill count, and its start
// button.
#include <cstdio>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "menus/LevelSelect.h"
#include "tools/Tools.h"
#include "tools/TouchCover.h"

using namespace engine;

void LevelSelect::showBastScoreDialog(int level) {
    m_bastScoreFlag = 1;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/accountDialog.plist");
    closeBastScoreDialog();

    const Size size = getContentSize();
    m_bastScoreDialog = Layer::create();
    addChild(m_bastScoreDialog, 3);

    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 156));
    veil->ignoreAnchorPointForPosition(false);
    veil->setPosition(size.width / 2, size.height / 2);
    m_bastScoreDialog->addChild(veil);

    m_bastScorePanel =
        addFramePicture(m_bastScoreDialog, "success_dialog_bg.png", Vec2(size.width / 2, size.height / 2));
    if (m_bastScorePanel) drawBastScoreContents(m_bastScorePanel, level);

    // The dialog takes every touch: its body passes nothing to the level cells beneath, and a
    // touch outside the panel closes it.
    Layer* dialog = m_bastScoreDialog;
    coverTouches(dialog, [this, dialog](const Vec2& location) {
        if (m_bastScoreDialog != dialog) return;
        const bool onPanel =
            m_bastScorePanel && Rect(Vec2::ZERO, m_bastScorePanel->getContentSize())
                                    .containsPoint(m_bastScorePanel->convertToNodeSpace(location));
        if (!onPanel) removeBastScoreDialog();
    });
    Tools::dialogIn(m_bastScoreDialog, nullptr, 0.5f, 0, 0.3f);
}

void LevelSelect::drawBastScoreContents(Sprite* panel, int level) {
    const Size panelSize = panel->getContentSize();
    const int stars = GameMgr::getLevelStar(level);

    ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/stars.ExportJson");
    Armature* starsAnimation = Armature::create("stars");
    starsAnimation->setPosition(panelSize.width / 2, panelSize.height - 30);
    starsAnimation->setScale(0.5f);
    starsAnimation->getAnimation()->play(stars >= 3 ? "star3" : stars == 2 ? "star2" : "star1", -1, -1);
    panel->addChild(starsAnimation);

    const bool chinese = Language::getInstance()->isChinese();
    Sprite* caption = addFramePicture(
        panel, chinese ? "accountDialog_con_chinese.png" : "accountDialog_con_eng.png",
        Vec2(chinese ? panelSize.width / 2 - 25 : panelSize.width / 2, panelSize.height * 0.36f));
    Label* kills =
        Label::createWithBMFont("fonts/YellowFonts.fnt", std::to_string(GameMgr::getLevelKillNum(level)));
    kills->setAnchorPoint(Vec2(0, 0.5f));
    // The dialog was laid out for digits twice the height of the bitmap font's, shown at half
    // size; the font's own digits are that size already.
    kills->setScale(1.0f);
    if (caption) {
        const Vec2 at = caption->getPosition();
        const float x = chinese
                            ? at.x + caption->getContentSize().width / 2 + kills->getContentSize().width / 2
                            : at.x + 110;
        kills->setPosition(x, at.y + 37);
    }
    panel->addChild(kills);

    addFramePicture(panel, "accountDialog_bestScore.png",
                    Vec2(panelSize.width / 2, 2 * panelSize.height / 3));

    if (MenuItemSprite* start = Tools::createMenuItemSprite(
            chinese ? "accountDialog_start_chinese.png" : "accountDialog_start_eng.png", "", "",
            [this, level](Ref* sender) { startMenuCallback(sender, level); }, true)) {
        start->setPosition(panelSize.width / 2, panelSize.height * 0.16f);
        start->setTag(kStartButtonTag);
        Menu* menu = Menu::create(start);
        menu->setPosition(Vec2::ZERO);
        panel->addChild(menu);
    }
}

void LevelSelect::removeBastScoreDialog() {
    closeBastScoreDialog();
}

// Pops the open dialog out and forgets it; it removes itself once it has gone.
void LevelSelect::closeBastScoreDialog() {
    if (!m_bastScoreDialog) return;
    Layer* dialog = m_bastScoreDialog;
    // Cleared before the animation, so a second close during it returns at once and a new dialog
    // can take the members; the callback therefore holds its own pointer to the old layer.
    m_bastScoreDialog = nullptr;
    m_bastScorePanel = nullptr;
    Tools::dialogOut(
        dialog, [dialog] { dialog->removeFromParent(); }, 0.5f, 0, 0.3f);
}
