// The result dialog: its two faces, its saves and its buttons.
#include "battle/dialogs/ResultDialog.h"

#include <string>

#include "battle/dialogs/DialogParts.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/SoundMgr.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "services/Ad.h"
#include "services/Analytics.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

constexpr int LAST_LEVEL = 80;
constexpr uint8_t VEIL_ALPHA = 156;
// The star rules' font sizes (of g_fontSizeD): each rule on one line of its 280 x 40 box.
constexpr float STAR_RULE_CHINESE = 1.4f;
constexpr float STAR_RULE_ENGLISH = 1.0f;
// The key of the scheduled watch in waitForLife(); schedule and unschedule must use the same one.
const char* const LIFE_WATCH = "resultDialog.lifeWatch";

// Holds a reference and not a plain pointer, because the dialog may leave the scene while the ad
// is out and onInterstitialAdEnd() still asks it for its parent.
RefPtr<Dialog> s_waitingForAd;

// Null means either that no panel is open or that the game gave no such hook; the callers treat
// both as no panel.
Layer* openLivesPanel() {
    const GameImport& game = gameImport();
    return game.openLivesPanel ? game.openLivesPanel() : nullptr;
}

// Either kind of life is enough for a repeat; nothing is spent here.
bool holdsLife() {
    return GameMgr::getPersionLife() || GameMgr::getForeverLife();
}

// The win's saves, committed together before anything of the dialog shows.
void saveWin(int level, int kills, int stars) {
    UserDefault::Transaction transaction;
    // Keeps the record rising: with 25 stored, a win with 20 kills writes nothing and one with 26
    // replaces it.
    if (kills > GameMgr::getLevelKillNum(level)) GameMgr::saveLevelKillNum(level, kills);
    GameMgr::saveLevelStar(level, stars);
    GameMgr::getInstance()->refreshUsingThing();
    GameMgr::saveGameLevel();
    // A failed commit is only logged; the player still gets the dialog and its buttons.
    if (!transaction.commit()) log("ResultDialog: the result of level %d could not be saved", level);
    GameMgr::clearingGameCenter();
}

void addStarRule(Dialog* dialog, int rule, bool earned, bool chinese) {
    const Size size = dialog->getContentSize();
    Sprite* star = Sprite::createWithSpriteFrameName(earned ? "star3.png" : "star4.png");
    if (star) {
        star->setPosition(size.width / 2 - 20, size.height / 2 - 40 - 50 * rule);
        dialog->addChild(star, 1);
    }
    const std::string text =
        Language::getInstance()->getLanguageByInfo("gamescene_star" + std::to_string(rule + 1));
    Label* label =
        chinese ? Label::createWithTTF(text, "fonts/China2.ttf", int(g_fontSizeD * STAR_RULE_CHINESE),
                                       Size(280, 40), TextHAlignment::LEFT, TextVAlignment::CENTER)
                : Label::createWithTTF(text, "fonts/English2.otf", int(g_fontSizeD * STAR_RULE_ENGLISH),
                                       Size(280, 40), TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (chinese) {
        const bool white = rule == 0 || earned;
        label->setTextColor(white ? Color4B(255, 255, 255, 255) : Color4B(240, 200, 150, 255));
        label->enableOutline(Color4B(0, 0, 0, 255), 1);
    } else {
        label->setTextColor(Color4B(117, 69, 3, 255));
        label->enableOutline(Color4B(255, 255, 255, 255), 1);
    }
    static const float englishY[] = {15, 66, 117};
    static const float chineseY[] = {30, 80, 130};
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setScale(0.5f);
    label->setPosition(size.width / 2 + 20, size.height / 2 - (chinese ? chineseY : englishY)[rule]);
    dialog->addChild(label, 1);
}

void addKillCount(Dialog* dialog, int kills, bool chinese) {
    const Size size = dialog->getContentSize();
    const std::string caption = Language::getInstance()->getLanguageByInfo("gamescene_killEnemys");
    Label* label = Label::createWithTTF(caption, "fonts/China2.ttf", g_fontSizeD, Size(180, 50),
                                        chinese ? TextHAlignment::CENTER : TextHAlignment::RIGHT,
                                        TextVAlignment::CENTER);
    label->setTextColor(Color4B(0, 0, 0, 255));
    // The Chinese caption stands alone above the number, both at x 200. The English one is split:
    // the caption is right-aligned on the left side and the word "kills" follows at 255 on the
    // same line.
    label->setPosition(chinese ? 200 : 105, size.height / 2 - 35);
    dialog->addChild(label, 1);
    if (!chinese) {
        Label* unit = Label::createWithTTF("kills", "fonts/China2.ttf", g_fontSizeD, Size(90, 50),
                                           TextHAlignment::LEFT, TextVAlignment::CENTER);
        unit->setTextColor(Color4B(0, 0, 0, 255));
        unit->setPosition(255, size.height / 2 - 35);
        dialog->addChild(unit, 1);
    }
    Label* number = Label::createWithBMFont("fonts/BlueFonts.fnt", std::to_string(kills));
    number->setPosition(200, size.height / 2 - 95);
    number->setScale(1.4f);
    dialog->addChild(number, 1);
    addFramePicture(dialog, "line.png", Vec2(305, size.height / 2 - 90), 1);
}

void addWinParticles(Sprite* background) {
    const Size size = background->getContentSize();
    for (const char* name : {"particle_cd", "particle_cd2", "particle_cd3", "particle_cd4"}) {
        const std::string stem = std::string("image/particle/") + name;
        ParticleSystemQuad* burst = ParticleSystemQuad::create(stem + ".plist");
        // A burst that cannot be loaded is left out and the others still show.
        if (!burst) continue;
        burst->setTexture(TextureCache::getInstance()->addImage(stem + ".png"));
        burst->setPositionType(ParticleSystemQuad::PositionType::RELATIVE);
        burst->setScale(2);
        burst->setPosition(size.width / 2, size.height * 0.7f);
        // The negative z puts the burst behind the background picture. As its child it also takes
        // on the scale of 1.2 that showWin() sets later, so its own 2 becomes 2.4.
        background->addChild(burst, -1);
    }
}

}  // namespace

int ResultDialog::starsFor(float hpShare, int kills) {
    // The share must be above its limit while the kills need only reach theirs: a share of 0.8
    // with 12 kills gives 2 stars, a share of exactly HP_STAR_SHARE with 30 kills also gives 2.
    return 1 + (hpShare > HP_STAR_SHARE ? 1 : 0) + (kills >= KILL_STAR_COUNT ? 1 : 0);
}

bool ResultDialog::isNewRecord(int kills, int storedKills, int storedStars) {
    // No stored stars means the level was not won before, so a first win with 40 kills gets no
    // mark. The stored values must be read before saveWin() replaces them.
    return kills > storedKills && storedStars != 0;
}

Dialog* ResultDialog::getWaitingForAd() {
    return s_waitingForAd.get();
}

void ResultDialog::showAccountDialog(bool win) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    scene->setPopDialogNum(GameScene::PopDialog_Result);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/accountDialog.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/selectLevel.plist");
    Dialog* dialog = BattleDialog::open(scene, VEIL_ALPHA);
    if (!dialog) return;
    win ? showWin(dialog) : showLoss(dialog);
    BattleDialog::popIn(dialog);
    Ad::getInstance()->show(AD_SHOW_LEVEL_END, AD_POINT_TOPBANNER);
}

void ResultDialog::showLoss(Dialog* dialog) {
    const Size size = dialog->getContentSize();
    Sprite* background =
        addFilePicture(dialog, "image/png/fail_dialog_bg.png", Vec2(size.width / 2, size.height * 0.55f));
    SoundMgr::getInstance()->playBackgroundMusic("fail.mp3", false);
    if (!background) return;
    const Size panel = background->getContentSize();
    const bool chinese = Language::getInstance()->isChinese();
    addFramePicture(background, chinese ? "fail_chinese.png" : "fail_eng.png",
                    Vec2(panel.width / 2, panel.height / 3));

    // All three buttons share this callback; accountDialogCallback() tells them apart by the tags
    // set below, so a button without its tag would do nothing.
    auto press = [dialog](Ref* sender) { accountDialogCallback(sender, dialog); };
    const float y = panel.height * 0.17f;
    MenuItemSprite* select =
        BattleDialog::frameButton("fail_select_button.png", panel.width / 2 - 100, y, press);
    MenuItemSprite* repeat =
        BattleDialog::frameButton("fail_repeat_button.png", panel.width / 2 + 100, y, press);
    MenuItemSprite* shop = BattleDialog::frameButton("fail_store_button.png", panel.width / 2, y, press);
    if (select) select->setTag(Tag_Select);
    if (repeat) repeat->setTag(Tag_Repeat);
    if (shop) shop->setTag(Tag_Shop);
    // The menu hangs on the background, so the button places are measured in the panel and not in
    // the dialog.
    background->addChild(BattleDialog::menuOf({select, repeat, shop}));
}

// Works in a fixed order: read the old record, rate the win, save, then build. With 35 kills
// against a stored best of 30 and a share of 0.5, the level gets 2 stars, the new-record mark if
// it was won before, and 35 as the new best.
void ResultDialog::showWin(Dialog* dialog) {
    GameMgr* battle = GameMgr::getInstance();
    const int level = GameMgr::getGameLevelReal();
    const int kills = battle->getKillEnemyCount(GameMgr::e_fightState_All, -1);
    // Must come before saveWin(), which raises the stored kills to this win's count; afterwards
    // the comparison could never be true.
    const bool newRecord = isNewRecord(kills, GameMgr::getLevelKillNum(level), GameMgr::getLevelStar(level));
    const float hpShare = battle->getWonHpShare();
    const int stars = starsFor(hpShare, kills);
    if (GameScene* scene = GameScene::getGameScene()) scene->setLevelStar(stars);
    saveWin(level, kills, stars);

    const Size size = dialog->getContentSize();
    const bool chinese = Language::getInstance()->isChinese();
    Sprite* background =
        addFramePicture(dialog, "success_dialog_bg.png", Vec2(size.width / 2, size.height / 2));
    if (background) {
        const Size panel = background->getContentSize();
        addWinParticles(background);
        BattleDialog::addCelebration(background);
        ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/stars.ExportJson");
        if (Armature* starsAnimation = Armature::create("stars")) {
            starsAnimation->setPosition(panel.width / 2, panel.height - 50);
            starsAnimation->setScale(0.5f);
            // The animation has one movement for each rating, named by the count, such as "star2"
            // for 2 stars.
            starsAnimation->getAnimation()->play("star" + std::to_string(stars));
            background->addChild(starsAnimation);
        }
        if (newRecord)
            addFramePicture(background, "newRecord.png", Vec2(panel.width / 2, panel.height / 2 + 320));
        addFramePicture(background, "accountDialog_victory.png", Vec2(panel.width / 2, panel.height * 2 / 3));
        // Scales everything hung on the background as well, so the stars animation at 0.5 shows at
        // 0.6. The kill count, star rules and buttons hang on the dialog; they keep their size and
        // are there even without the background.
        background->setScale(1.2f);
    }
    addKillCount(dialog, kills, chinese);
    // The first rule is the win itself. The next two repeat the comparisons of starsFor(), and
    // must change with it or the lit stars would no longer match the rating.
    addStarRule(dialog, 0, true, chinese);
    addStarRule(dialog, 1, hpShare > HP_STAR_SHARE, chinese);
    addStarRule(dialog, 2, kills >= KILL_STAR_COUNT, chinese);
    SoundMgr::getInstance()->playBackgroundMusic("victory.mp3", false);

    auto press = [dialog](Ref* sender) { accountDialogCallback(sender, dialog); };
    const float y = size.height / 2 - 225;
    MenuItemSprite* select =
        BattleDialog::frameButton("win_select_button.png", size.width / 2 - 125, y, press);
    MenuItemSprite* next = BattleDialog::frameButton("win_next_button.png", size.width / 2, y, press);
    MenuItemSprite* repeat =
        BattleDialog::frameButton("win_repeat_button.png", size.width / 2 + 125, y, press);
    if (select) select->setTag(Tag_Select);
    if (next) next->setTag(Tag_Next);
    if (repeat) repeat->setTag(Tag_Repeat);
    dialog->addChild(BattleDialog::menuOf({select, next, repeat}));
}

void ResultDialog::accountDialogCallback(Ref* sender, Dialog* dialog) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !dialog) return;
    const int level = GameMgr::getGameLevelReal();
    switch (button->getTag()) {
        case Tag_Next: {
            if (level == LAST_LEVEL) {
                BattleDialog::close(dialog, BattleDialog::toLevelSelect);
                return;
            }
            s_waitingForAd = RefPtr<Dialog>(dialog);
            Ad* ad = Ad::getInstance();
            // Owned by the scene, which forgets it as it goes: an ad ending after the battle has
            // gone reaches nothing.
            ad->setInterstitialEndFunc(&ResultDialog::onInterstitialAdEnd, GameScene::getGameScene());
            ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
            Analytics::getInstance()->sendEvent("Game", "Click", "Next Stage", level + 1);
            break;
        }
        case Tag_Select:
            BattleDialog::close(dialog);
            BattleDialog::toLevelSelect();
            break;
        case Tag_Repeat:
            repeatLevel(dialog);
            break;
        case Tag_Shop:
            if (GameUI* hud = GameUI::getGameUI()) hud->intoStore(true);
            break;
        default:
            break;
    }
}

void ResultDialog::onInterstitialAdEnd() {
    // Takes the dialog out of the slot; the local reference keeps it alive until this function
    // returns.
    RefPtr<Dialog> dialog = std::move(s_waitingForAd);
    GameScene* scene = GameScene::getGameScene();
    // The player may have left the battle by another way while the ad was out.
    if (!dialog || !scene || dialog->getParent() != scene) return;
    // The level changes only as the follow-up of the closing, and by then the battle or its scene
    // may be gone, so both are asked for again.
    BattleDialog::close(dialog.get(), [] {
        if (GameMgr::isInstance() && GameScene::getGameScene()) GameMgr::getInstance()->intoNextLevel();
    });
}

void ResultDialog::repeatLevel(Dialog* dialog) {
    const GameImport& game = gameImport();
    // Lives that have come back with time are counted first, so a player who is due one does not
    // meet the panel.
    if (game.refreshLifeByTime) game.refreshLifeByTime();
    if (holdsLife()) {
        Tools::dialogOut(dialog, nullptr, 0.5f, 0, 0.3f);
        startRepeat();
        return;
    }
    GameScene* scene = GameScene::getGameScene();
    // An open panel means an earlier tap already started the wait; a second tap must not stack
    // another panel on it.
    if (!scene || openLivesPanel() || !game.createLivesPanel) return;
    Layer* panel = game.createLivesPanel();
    if (!panel) return;
    const Size size = scene->getContentSize();
    panel->ignoreAnchorPointForPosition(false);
    // Starts with its centre half a screen below the bottom edge: on a scene 960 high it slides
    // from -480 to 480 in 0.3 seconds.
    panel->setPosition(size.width / 2, -size.height / 2);
    scene->addChild(panel, 5);
    panel->runAction(MoveTo::create(0.3f, Vec2(size.width / 2, size.height / 2)));
    // Comes after the panel is on the scene, since a watch that finds no open panel takes it as
    // closed and ends the wait.
    waitForLife(dialog);
}

void ResultDialog::startRepeat() {
    if (!GameMgr::isInstance()) return;
    GameMgr::getInstance()->renewThisLevel();
    Ad::getInstance()->show(AD_SHOW_SCENE_CLOSING, AD_POINT_TOPBANNER);
}

// While the out-of-lives panel is up the result dialog stays below it and looks every frame:
// a life that came back (by time, a video or a purchase) starts the repeat once; a panel the
// player closed without a life ends the wait. The panel is found through openLivesPanel(),
// never through a pointer of ours, so a panel that removed itself is never touched again.
void ResultDialog::waitForLife(Dialog* dialog) {
    // The watch is scheduled on the dialog it captures, so it does not outlive that dialog.
    dialog->schedule(
        [dialog](float) {
            // The life is looked for before the panel: if a panel closes in the same frame as the
            // life arrives, the repeat still starts.
            if (holdsLife()) {
                // Ends the watch before anything else, so the next frame cannot start a second
                // repeat.
                dialog->unschedule(LIFE_WATCH);
                if (Layer* panel = openLivesPanel()) panel->removeFromParent();
                startRepeat();
            } else if (!openLivesPanel()) {
                dialog->unschedule(LIFE_WATCH);
            }
        },
        LIFE_WATCH);
}
