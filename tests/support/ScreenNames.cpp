#include "ScreenNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "battle/actors/Boss.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "menus/Buddy.h"
#include "menus/Help.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "menus/Reborn.h"
#include "menus/SetUp.h"
#include "menus/Store.h"
#include "menus/TimeReward.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

template <class Kind>
Kind* find(Node* root) {
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<Kind*>(root); found && shown(found)) return found;
    for (Node* child : root->getChildren())
        if (Kind* found = find<Kind>(child)) return found;
    return nullptr;
}

// Whether a visible picture below `root` shows `name`: a sprite frame, or a file ending in it.
bool showsPicture(const Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(root)) {
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (frame && sprite->isFrameDisplayed(frame)) return true;
        const Texture2D* texture = sprite->getTexture();
        const std::string& path = texture ? texture->getPath() : std::string();
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            return true;
    }
    for (const Node* child : root->getChildren())
        if (showsPicture(child, name)) return true;
    return false;
}

// A sky boss stands in the sky's cells, a ground boss in the holes.
bool bossInTheSky(GameScene* battle) {
    const Boss* boss = find<Boss>(battle);
    for (const Node* above = boss; above; above = above->getParent())
        if (dynamic_cast<const Grude*>(above)) return true;
    return false;
}

// The battle's topmost dialog, told by the pictures each kind shows.
std::string battleDialogName(const GameScene* battle, const Dialog* dialog) {
    if (showsPicture(dialog, "fail_dialog_bg.png")) return "result lost";
    if (showsPicture(dialog, "success_dialog_bg.png")) return "result won";
    if (showsPicture(dialog, "levelUpBg.png")) return "level-up";
    if (showsPicture(dialog, "bossStart.png")) return "boss warning";
    if (showsPicture(dialog, "mission_leaf_left.png"))
        return battle->getPopDialogNum() == GameScene::PopDialog_Pause ? "pause" : "mission review";
    if (showsPicture(dialog, "gameUI_dialog.png")) return "introduction";
    return "battle dialog";
}

// A bitmap digit of a count-down shown on the fight layer.
bool countingDown(const GameScene* battle) {
    const Layer* fight = battle->getFightLayer();
    if (!fight) return false;
    for (const Node* child : fight->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child);
            label && label->isVisible() && label->getKind() == Label::Kind::BMFONT &&
            label->getOpacity() > 0 &&
            (label->getString() == "1" || label->getString() == "2" || label->getString() == "3"))
            return true;
    return false;
}

std::string guideName(const GameUI* hud) {
    // A guide raises what it points at above its veil.
    const int veilZ = hud->getGuideLayer()->getLocalZOrder();
    if (hud->getShopMenu() && hud->getShopMenu()->getLocalZOrder() > veilZ) return "guide 1";
    if (hud->getSkillMenu() && hud->getSkillMenu()->getLocalZOrder() > veilZ) return "guide 2";
    if (hud->getKeyBarFill() && hud->getKeyBarFill()->getLocalZOrder() > veilZ) return "guide 3";
    return "guide";
}

std::string battleName(GameScene* battle) {
    Dialog* top = nullptr;
    for (Node* child : battle->getChildren())
        if (auto* dialog = dynamic_cast<Dialog*>(child); dialog && dialog->isVisible()) top = dialog;
    if (battle->getRebornPanel()) return "out of lives";
    if (NewEnemyIntroduce::isInstance() && NewEnemyIntroduce::getInstance()->getDialog()) return "lesson";
    if (top) return battleDialogName(battle, top);
    if (Layer* story = battle->getStoryLayer(); story && !story->getChildren().empty())
        return "story pictures";
    const GameUI* hud = GameUI::getGameUI();
    if (hud && hud->getGuideLayer()) return guideName(hud);
    if (GameMgr::isInstance() && GameMgr::getInstance()->getGestureRecognize())
        return bossInTheSky(battle) ? "drawing challenge sky boss" : "drawing challenge ground boss";
    if (hud && hud->getFeverLayer()) return "fever banner";
    if (countingDown(battle)) return "count-down";
    return "battle";
}

std::string titleName(HomeScene* home) {
    if (HomeScene::getLoginDialog()) return "account dialog";
    if (auto* settings = dynamic_cast<::SetUp*>(home->getChildByTag(HomeScene::kSettingsDialogTag))) {
        if (settings->getLanguageChooser() && shown(settings->getLanguageChooser()))
            return "language chooser";
        return "settings";
    }
    if (auto* help = dynamic_cast<Help*>(home->getChildByTag(HomeScene::kHelpDialogTag)))
        return "help page " + std::to_string(help->getCurrentPage() + 1);
    return "title";
}

}  // namespace

std::string screenInFront() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return "no scene";
    if (Login::getInstance() && Login::getInstance()->getParent()) return "account dialog";
    if (Store::getstore()) {
        GameScene* battle = GameScene::getGameScene();
        if (!battle || !battle->isRunning()) return "shop";
        return battle->getPopDialogNum() == GameScene::PopDialog_Shop && !find<Dialog>(battle)
                   ? "shop over battle"
                   : "shop over result";
    }
    if (Reborn::getInstance()) return "out of lives";
    if (Buddy* buddy = find<Buddy>(scene)) return buddy->getCallUpButton() ? "buddy detail" : "buddy";
    if (find<Loading>(scene)) return "loading";
    if (LevelSelect* select = LevelSelect::getLevelSelect(); select && select->isRunning()) {
        if (find<TimeReward>(select)) return "treasure chest";
        if (select->getBastScoreDialog()) return "best score";
        return select->getCurrentPage() == LevelSelect::kPageCount ? "level select sky page"
                                                                   : "level select map page";
    }
    if (GameScene* battle = GameScene::getGameScene(); battle && battle->isRunning())
        return battleName(battle);
    if (HomeScene* home = find<HomeScene>(scene)) return titleName(home);
    return classNameOf(scene->getChildren().empty() ? scene : scene->getChildren().back());
}

std::string classNameOf(const Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*node).name();
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}
