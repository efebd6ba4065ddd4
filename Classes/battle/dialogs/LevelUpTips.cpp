// The level-up dialog.
#include "battle/dialogs/LevelUpTips.h"

#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Dialog.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Shows the grade just reached with the hero's head, hp, attack and defense, and how many grades
// are left to the next head. drawLeveUpTips takes its numbers from PlayerAttr as it opens, so the
// attributes must be up to date before the call. It pauses the battle, and closing it by the panel
// or the close button leads through levelUpCallback to the same mission review that a win without
// a new grade shows directly.
constexpr uint8_t VEIL_ALPHA = 204;
// Must stay in rising order, as gradesToNextHead takes the first one above the grade. headFor
// repeats the same limits, and the level end's changesLooks does too, so change them together.
const int HEAD_GRADES[] = {10, 20, 40};

Label* tipText(const std::string& text, const Size& box, TextHAlignment align) {
    const bool chinese = Language::getInstance()->isChinese();
    Label* label = Label::createWithTTF(text, chinese ? "fonts/China2.ttf" : "fonts/avengeance.ttf",
                                        g_fontSizeD + 5, box, align, TextVAlignment::BOTTOM);
    return label;
}

void addAttributeLine(Dialog* dialog, const std::string& text, float y, int outline) {
    Label* label = tipText(text, Size(300, 60), TextHAlignment::LEFT);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->enableOutline(Color4B(255, 255, 255, 255), outline);
    // Anchored at the left middle, so all lines begin at x 150 whatever their length.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(150, y);
    dialog->addChild(label, 2);
}

void addGradeNumber(Dialog* dialog, const char* font, int number, float x, float y) {
    Label* label = Label::createWithBMFont(font, std::to_string(number));
    // Also anchored at the left, so a two-digit grade grows to the right and keeps clear of the
    // text before it.
    label->setAnchorPoint(Vec2(0, 0.3f));
    label->setScale(0.8f);
    label->setPosition(x, y);
    dialog->addChild(label, 2);
}

// Under the panel whose lower edge is at `panelBottom`.
void addNextHeadHint(Dialog* dialog, float panelBottom, int grade) {
    const int remaining = LevelUpTips::gradesToNextHead(grade);
    // From grade 40 on there is no further head, and the hint is left out.
    if (remaining == 0) return;
    const bool chinese = Language::getInstance()->isChinese();
    Language* language = Language::getInstance();
    const Size size = dialog->getContentSize();
    const float y = panelBottom - 60;

    // The sentence is built from two texts with the number between them, each placed from the one
    // before. This part is anchored at its right edge, so it ends at a fixed x and grows to the
    // left.
    Label* before = tipText(language->getLanguageByInfo("LevelUptip"), Size(500, 60), TextHAlignment::RIGHT);
    before->setAnchorPoint(Vec2(1, 0.5f));
    before->setPosition(size.width / 2 + (chinese ? 70 : 85), y);
    dialog->addChild(before, 2);

    Label* number = Label::createWithBMFont("fonts/BlueFonts.fnt", std::to_string(remaining));
    number->setAnchorPoint(Vec2(0, 0.3f));
    number->setScale(0.8f);
    number->setPosition(before->getPositionX() + 15, y);
    dialog->addChild(number, 2);

    Label* after = tipText(language->getLanguageByInfo("LevelUptip2"), Size(500, 60), TextHAlignment::LEFT);
    after->setAnchorPoint(Vec2(0, 0.5f));
    // The content size ignores the scale, so the width is multiplied by the same 0.8 that was set
    // above. A number 40 wide at x 565 puts this text at 565 + 32 + 10 = 607.
    after->setPosition(number->getPositionX() + number->getContentSize().width * 0.8f + 10, y);
    dialog->addChild(after, 2);
}

}  // namespace

// Each limit belongs to the higher head: grade 9 still has head_1, grade 10 already head_2.
std::string LevelUpTips::headFor(int grade) {
    if (grade < 10) return "image/png/head_1.png";
    if (grade < 20) return "image/png/head_2.png";
    if (grade < 40) return "image/png/head_3.png";
    return "image/png/head_4.png";
}

// Grade 13 passes 10 and stops at 20, giving 7; grade 20 gives 40 - 20 = 20.
int LevelUpTips::gradesToNextHead(int grade) {
    for (int headGrade : HEAD_GRADES) {
        if (grade < headGrade) return headGrade - grade;
    }
    return 0;
}

void LevelUpTips::drawLeveUpTips() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    // Both sheets are loaded before the first frame is looked up for the panel.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/accountDialog.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/recharge.plist");
    Dialog* dialog = BattleDialog::open(scene, VEIL_ALPHA);
    if (!dialog) return;
    const Size size = dialog->getContentSize();
    // Shared by the panel and the close button, so a tap on either closes the dialog.
    auto close = [dialog](Ref* sender) { levelUpCallback(sender, dialog); };

    MenuItemSprite* panel =
        BattleDialog::frameButton("recharge_bg.png", size.width / 2, size.height / 2, close);
    MenuItemSprite* closeButton = Tools::createMenuItemSprite("image/png/close.png", "image/png/close.png",
                                                              "image/png/close.png", close, false);
    if (closeButton) {
        closeButton->setAnchorPoint(Vec2(1, 1));
        closeButton->setPosition(size.width - 30, size.height - 30);
    }
    dialog->addChild(BattleDialog::menuOf({panel, closeButton}));

    PlayerAttr* player = PlayerAttr::getInstance();
    // Worked out again from the experience now held, which winLevel has set before this dialog is
    // scheduled.
    const int grade = PlayerAttr::chargeGradeByExperience(player->getExperience());
    Language* language = Language::getInstance();
    const bool chinese = language->isChinese();
    if (panel) {
        // Hung on the panel's own picture, so the stars and the light sit behind it and move with
        // it.
        if (Node* background = panel->getNormalImage()) BattleDialog::addCelebration(background);
        // The edges are half the height from the panel's position; the banner and the head are
        // placed from them.
        const float top = panel->getPositionY() + panel->getContentSize().height / 2;
        const float bottom = panel->getPositionY() - panel->getContentSize().height / 2;
        if (Sprite* head =
                addFilePicture(dialog, headFor(grade), Vec2(panel->getPositionX() + 305, bottom - 5), 2)) {
            // The anchor moves to the lower right corner, so the head stands just under the
            // panel's lower edge and reaches up and left from there.
            head->setAnchorPoint(Vec2(1, 0));
        }
        if (Sprite* banner =
                addFilePicture(dialog, "image/png/levelUpBg.png", Vec2(panel->getPositionX(), top + 50), 2)) {
            banner->setScale(0.9f);
        }
        addNextHeadHint(dialog, bottom, grade);
    }
    // The four lines are spaced 60 apart around the middle: 90 and 30 above, 30 and 90 below.
    const float middle = scene->getContentSize().height / 2;
    addAttributeLine(dialog, language->getLanguageByInfo("LevelUplevel"), middle + 90, 2);
    // The number starts further right outside Chinese, to leave room for the other language's
    // label.
    addGradeNumber(dialog, "fonts/GreenFonts.fnt", grade, chinese ? 230 : 280, middle + 90);
    addAttributeLine(dialog, language->getLanguageByInfo("LevelUphp") + std::to_string(player->getHpMax()),
                     middle + 30, 1);
    addAttributeLine(dialog,
                     language->getLanguageByInfo("LevelUpattack") + std::to_string(player->getAttackValue()),
                     middle - 30, 1);
    addAttributeLine(dialog,
                     language->getLanguageByInfo("LevelUpdefense") + std::to_string(player->getDefense()),
                     middle - 90, 1);

    BattleDialog::popIn(dialog);
    GameMgr::getInstance()->pause();
}

void LevelUpTips::levelUpCallback(Ref*, Dialog* dialog) {
    BattleDialog::close(dialog);
    if (GameScene* scene = GameScene::getGameScene()) {
        // The review is scheduled on the scene and not on the dialog, which is being removed and
        // would take its actions with it.
        scene->runAction(Sequence::create(DelayTime::create(0),
                                          CallFunc::create([] { PauseDialog::drawpause(false, true); })));
    }
}
