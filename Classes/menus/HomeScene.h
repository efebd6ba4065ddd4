// The title screen, the game's first scene. The first title of a process plays a short splash
// while the design tables are read and the platform requests start; every later one (back from
// the level select or a battle) draws at once. It shows the backdrop, the menu (play, restore,
// help, settings and a hidden leaderboard button), the logo animation and the version, and it
// is the parent of what it opens: the level select, the loading screen of a new game and the
// account, help and settings dialogs.
//
// Play decides between a saved game and a new one by the stored "gameLevel" as it is when the
// button is pressed, not when the screen was entered: a cloud restore made on this screen writes
// it meanwhile, and must not be wiped by a new game.
//
// The back key (codes 6 and 8) closes the open dialog, or ends the program when none is open.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Layer.h"

namespace engine {
class Armature;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class Dialog;
class Login;

class HomeScene : public engine::Layer {
public:
    // What the title layer holds over itself.
    enum PopUp {
        POPUP_NONE = 0,
        POPUP_ACCOUNT = 1,
        POPUP_HELP = 2,
        POPUP_SETTINGS = 3,
        POPUP_LEVEL_SELECT = 4
    };
    // Tags of the dialogs on the title layer and of the play button.
    static constexpr int kAccountDialogTag = 1;
    static constexpr int kHelpDialogTag = 2;
    static constexpr int kSettingsDialogTag = 3;
    static constexpr int kPlayButtonTag = 1;

    static engine::Scene* createScene();
    static HomeScene* create();
    ~HomeScene() override = default;

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

    // One step of the splash, every 0.2 s on the first title of a process.
    void into(float dt);
    void drawUi();
    // Builds the menu layer, or empties and rebuilds it, in the current language.
    void refreshLanguage();
    // The help and settings dialogs call this when they close themselves.
    void onPopDialogClose() { m_popUpState = POPUP_NONE; }

    // Play: the level select over the title for a saved game, else a new game's loading screen.
    void menuIntoCallback(engine::Ref* sender);
    // Restore: the account dialog over the title, and the cloud restore behind it.
    void menuRecoveryCallback(engine::Ref* sender);
    // Help and settings: the dialog over the title, closing back to no pop-up.
    void menuHelpCallback(engine::Ref* sender);
    void menuSetUpCallback(engine::Ref* sender);
    // The hidden leaderboard button: the games service's leaderboard, when it is available.
    void menuShowLeaderCallback(engine::Ref* sender);

    // Plays "stand" when the logo's "duck" has completed (event type 1).
    void onAnimEnd(engine::Armature* armature, int movementType, const std::string& movementName);
    void onAnimPlay(engine::Armature* armature, const std::string& movementName, int durationTo, int loop);

    // The account dialog the restore button opened, while it exists; null once it has gone.
    static Login* getLoginDialog();
    static Login* m_logindialog;

    int getPopUpState() const { return m_popUpState; }
    engine::Layer* getMenuLayer() const { return m_menuLayer; }
    engine::Armature* getLogoAnimation() const { return m_logoAnimation; }
    engine::MenuItemSprite* getPlayButton() const { return m_playButton; }
    engine::MenuItemSprite* getRecoveryButton() const { return m_recoveryButton; }

    // The next title screen plays the splash and reads the tables again, as at process start.
    static void resetSplash();

private:
    void popUpDialog(Dialog* dialog, int tag, PopUp state);
    engine::Sprite* addPicture(const std::string& frameName, const engine::Vec2& position, int zOrder);
    void drawClouds();
    void drawCorners();
    void drawLogo();
    void drawVersion();
    // Reads the design tables and starts the platform requests: once per process.
    static void loadOnce();

    engine::Layer* m_menuLayer = nullptr;
    engine::MenuItemSprite* m_playButton = nullptr;
    engine::MenuItemSprite* m_helpButton = nullptr;
    engine::MenuItemSprite* m_setUpButton = nullptr;
    engine::MenuItemSprite* m_recoveryButton = nullptr;
    engine::MenuItemSprite* m_leaderboardButton = nullptr;
    engine::Armature* m_logoAnimation = nullptr;
    engine::Sprite* m_bellowBackground = nullptr;
    engine::Sprite* m_splashLogo = nullptr;
    bool m_saveExists = false;
    int m_popUpState = POPUP_NONE;

    static bool m_firstShow;
    static int m_splashStep;
};
