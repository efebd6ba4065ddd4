// The introduction of a map's first level and its start button.
#include "battle/dialogs/Introduction.h"

#include <algorithm>

#include "battle/dialogs/BossTips.h"
#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/StoryPictures.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/MenuPictures.h"
#include "core/SavedKeys.h"
#include "core/SoundMgr.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Utf8.h"
#include "tools/Dialog.h"
#include "tools/Globals.h"

using namespace engine;

namespace {

constexpr uint8_t VEIL_ALPHA = 156;
constexpr int THEMES = 5;
// Of g_fontSizeD: the longest description, centred in its box, stays clear of Start below it.
constexpr float DESCRIPTION_SHARE = 1.3f;

struct ThemeFrames {
    const char* englishTitle;
    const char* chineseName;
    const char* englishName;
    float chineseScale;
    float englishScale;
};

// Forest, desert, canyon, snow, then the sky past the four maps.
const ThemeFrames THEME_FRAMES[THEMES] = {
    {"introduct_en_short.png", "introduct_senlin_ch.png", "introduct_senlin_en.png", 1.0f, 0.9f},
    {"introduct_en_long.png", "introduct_shamo_ch.png", "introduct_shamo_en.png", 1.0f, 1.0f},
    {"introduct_en_short.png", "introduct_xiagu_ch.png", "introduct_xiagu_en.png", 1.0f, 1.0f},
    {"introduct_en_long.png", "introduct_xueshan_ch.png", "introduct_xueshan_en.png", 1.0f, 1.0f},
    {"introduct_en_short.png", "introduct_tiankongCH.png", "introduct_tiankongen.png", 0.9f, 0.9f},
};

int levelsPerMap() {
    // At least 1, because the result is used as a divisor and in a remainder.
    return std::max(1, GameMgr::getGameLevelUpLimit());
}

}  // namespace

Introduction::Frames Introduction::framesFor(int level, bool chinese) {
    // Counting from level - 1 keeps a map's last level in its own theme: with 20 levels per map,
    // level 20 gives 19 / 20 = 0 and level 21 gives 1. Level 101 would give 5 and is held at 4,
    // the sky.
    const int theme = std::clamp((level - 1) / levelsPerMap(), 0, THEMES - 1);
    const ThemeFrames& frames = THEME_FRAMES[theme];
    if (chinese) return {"introduct_ch.png", frames.chineseName, frames.chineseScale};
    return {frames.englishTitle, frames.englishName, frames.englishScale};
}

std::string Introduction::description() {
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    // Without a row the panel still opens, with an empty text.
    if (!row) return "";
    const std::string& text =
        Language::getInstance()->isChinese() ? row->describe.chinese : row->describe.english;
    return utf8::truncateBytes(text, DESCRIPTION_BYTES);
}

bool Introduction::openFirstLevelOfMap() {
    const int level = GameMgr::getGameLevelReal();
    // With 20 levels per map this passes levels 1, 21, 41 and so on.
    if (level % levelsPerMap() != 1) return false;
    if (level == 1 && SavedKeys::pictureStory.get()) {
        // Cleared before the pictures open, so they are offered a single time; a later visit to
        // level 1 gets the introduction.
        SavedKeys::pictureStory.set(false);
        StoryPictures::pictureStory();
    } else {
        drawIntroduction();
    }
    return true;
}

void Introduction::drawIntroduction() {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/pause_ui.plist");
    Dialog* dialog = BattleDialog::open(scene, VEIL_ALPHA);
    if (!dialog) return;
    const Size size = dialog->getContentSize();
    Sprite* picture =
        addFilePicture(dialog, "image/png/gameUI_dialog.png", Vec2(size.width / 2, size.height / 2));
    if (picture) {
        const Size panel = picture->getContentSize();
        const bool chinese = Language::getInstance()->isChinese();
        const Frames frames = framesFor(GameMgr::getGameLevelReal(), chinese);
        const Vec2 at(panel.width * 0.52f, panel.height * 0.85f);
        addFramePicture(picture, frames.title, at);
        if (Sprite* name = addFramePicture(picture, frames.themeName, at)) name->setScale(frames.themeScale);

        Label* text = Label::createWithTTF(description(), chinese ? "fonts/china.ttf" : "fonts/arialbd.ttf",
                                           DESCRIPTION_SHARE * g_fontSizeD, Size(512, 330),
                                           TextHAlignment::CENTER, TextVAlignment::CENTER);
        text->setTextColor(Color4B(255, 255, 255, 255));
        text->setPosition(panel.width / 2 + 20, panel.height - 235);
        text->setScale(0.5f);
        picture->addChild(text, 5);

        MenuItemSprite* start = BattleDialog::frameButton(
            languageVariant("gs_start", "_ch.png", "_en.png"), panel.width * 0.52f, panel.height * 0.17f,
            [dialog](Ref* sender) { playMenuCallback(sender, dialog); });
        picture->addChild(BattleDialog::menuOf({start}));
    }
    BattleDialog::popIn(dialog);
    GameMgr::getInstance()->pause();
}

void Introduction::playMenuCallback(Ref*, Dialog* dialog) {
    GameScene* scene = GameScene::getGameScene();
    if (!scene || !GameMgr::isInstance()) return;
    // A boss level opens its map too when a map has few levels; it starts like any other.
    SoundMgr::getInstance()->playBackgroundMusic(GameMgr::getGameConfig().bgSound_gaming, true);
    scene->startCountDown();
    BattleDialog::close(dialog);
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    if (GameMgr::isBossLevel() && row && row->haveNewmonst != 0) BossTips::drawBossTips();
}
