// The settings dialog over the title: the music and sound-effect switches, the language choice
// and, when there is progress to lose, a reset behind a confirmation.
//
// The reset button shows unless the game stands where a new one starts: "gameLevel" (a
// missing key -1) at most 1, no gold and no keys (missing keys count as 1 each) and the
// configuration's starting weapon, clothes, hat and jewel worn. A language choice goes through
// Language::chooseLanguage, which tells every open screen; the title, this dialog's parent,
// rebuilds its menu. The switches and the choice are stored at once.
#pragma once

#include <functional>

#include "tools/Dialog.h"

namespace engine {
class Layer;
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace engine

class SetUp : public Dialog {
public:
    static constexpr int kConfirmationZ = 10;

    static SetUp* create();
    bool init() override;
    // Builds the contents; the opener places the dialog and pops it in.
    void drawSet();

    void setCloseFun(std::function<void()> close) { m_closeFun = std::move(close); }
    void setShowSoundMenu(bool show) { m_showSoundMenu = show; }

    bool isResetShown() const { return m_isShowReset; }
    engine::MenuItemSprite* getLanguageButton() const { return m_languageButton; }
    engine::MenuItemSprite* getResetButton() const { return m_resetButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }
    engine::MenuItemSprite* getMusicOnMark() const { return m_musicOn; }
    engine::MenuItemSprite* getMusicOffMark() const { return m_musicOff; }
    engine::MenuItemSprite* getEffectsOnMark() const { return m_effectsOn; }
    engine::MenuItemSprite* getEffectsOffMark() const { return m_effectsOff; }
    // The language chooser and the reset confirmation while open, else null.
    engine::Layer* getLanguageChooser() const { return m_languageChooser; }
    Dialog* getConfirmation() const { return m_confirmation; }
    engine::MenuItemSprite* getChineseButton() const { return m_chineseButton; }
    engine::MenuItemSprite* getEnglishButton() const { return m_englishButton; }
    engine::MenuItemSprite* getYesButton() const { return m_yesButton; }
    engine::MenuItemSprite* getNoButton() const { return m_noButton; }

    // Whether the game stands where a new game starts, as the reset button judges it.
    static bool isAtNewGame();

private:
    void addSwitch(float captionY, float captionWidth, bool on, engine::MenuItemSprite*& onMark,
                   engine::MenuItemSprite*& offMark, const std::function<void(bool)>& store);
    void languageMenuCallback(engine::Ref* sender);
    void chooseLanguage(int index);
    void resetMenuCallback(engine::Ref* sender);
    void closeSetUp();

    engine::Sprite* m_background = nullptr;
    engine::Layer* m_languageChooser = nullptr;
    Dialog* m_confirmation = nullptr;
    engine::MenuItemSprite* m_languageButton = nullptr;
    engine::MenuItemSprite* m_resetButton = nullptr;
    engine::MenuItemSprite* m_closeButton = nullptr;
    engine::MenuItemSprite* m_musicOn = nullptr;
    engine::MenuItemSprite* m_musicOff = nullptr;
    engine::MenuItemSprite* m_effectsOn = nullptr;
    engine::MenuItemSprite* m_effectsOff = nullptr;
    engine::MenuItemSprite* m_chineseButton = nullptr;
    engine::MenuItemSprite* m_englishButton = nullptr;
    engine::MenuItemSprite* m_yesButton = nullptr;
    engine::MenuItemSprite* m_noButton = nullptr;
    std::function<void()> m_closeFun;
    bool m_isShowReset = true;
    bool m_showSoundMenu = false;
    bool m_closing = false;
};
