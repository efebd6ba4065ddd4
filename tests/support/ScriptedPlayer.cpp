#include "ScriptedPlayer.h"

#include <cxxabi.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <typeinfo>

#include "ScreenNames.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/enemies/Xueyuan.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/drops/SunProp.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/MainThreadQueue.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/Headless.h"
#include "gesture/GeometricRecognizer.h"
#include "host/RecordingHost.h"
#include "menus/Buddy.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

constexpr int FINGER = 0;
// How long a finger stays on a monster drained by holding before the player gives up on it.
constexpr double LONGEST_HOLD = 6;

const Loading* findLoading(const Node* node) {
    if (const auto* loading = dynamic_cast<const Loading*>(node)) return loading;
    for (const Node* child : node->getChildren())
        if (const Loading* found = findLoading(child)) return found;
    return nullptr;
}

const Loading* loadingScreen() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? findLoading(scene) : nullptr;
}

// Measured in the node's own space and then converted, so the node's scale and its ancestors'
// transforms are counted in the point to touch.
Vec2 centreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// An empty cell may be passed straight in: dynamic_cast of null gives null, so the answer is null,
// as it is for a hidden or dead enemy.
Enemy* enemyOn(Persion* persion) {
    auto* enemy = dynamic_cast<Enemy*>(persion);
    if (!enemy || !enemy->isVisible() || enemy->getState() == PersionState_Dead) return nullptr;
    return enemy;
}

int countNodes(const Node* node) {
    int count = 1;
    for (const Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

// A button the player can press: visible up to the scene, and enabled.
bool pressable(const MenuItem* item) {
    if (!item->isEnabled()) return false;
    for (const Node* node = item; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Walks depth first, each item before its own children, and leaves out the root itself.
// actOnDialogs relies on this order when it takes the first or the last button. Children of a
// hidden node are still visited, but pressable turns them down because it checks every ancestor.
void collectButtons(const Node* root, std::vector<MenuItem*>& into) {
    for (Node* child : root->getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child); item && pressable(item)) into.push_back(item);
        collectButtons(child, into);
    }
}

}  // namespace

// `frameDt` must be above zero: stepSeconds and stepUntil add it up to know when to stop, and
// playUntilResult divides by it.
ScriptedPlayer::ScriptedPlayer(host::RecordingHost& host, float frameDt) : m_host(host), m_frameDt(frameDt) {}

// False means only that the file could not be read. A stroke that the recogniser reads as another
// gesture is dropped without a word, so true does not promise that any stroke was kept. A further
// call adds to the strokes already learned.
bool ScriptedPlayer::learnStrokes(const std::string& strokeFile) {
    std::vector<DollarRecognizer::LabelledStroke> strokes;
    std::string error;
    if (!DollarRecognizer::StrokeFile::readFile(strokeFile, strokes, error)) return false;
    DollarRecognizer::GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    // The gesture is the part of the label after the last '|': "x|caret" gives "caret". A label
    // without a '|' is used whole, because rfind returns npos and npos + 1 wraps round to 0.
    for (const DollarRecognizer::LabelledStroke& stroke : strokes) {
        // A person's stroke of a gesture, kept under the name the recogniser gives it when that
        // is the gesture drawn (people's "caret" reads "Caret").
        const std::string drawn = stroke.label.substr(stroke.label.rfind('|') + 1);
        const std::string named = recognizer.recognize(stroke.points).name;
        // The sizes are compared first because this form of std::equal reads as many characters
        // from `named` as `drawn` has.
        if (!named.empty() && drawn.size() == named.size() &&
            std::equal(drawn.begin(), drawn.end(), named.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            m_strokes[named].push_back(stroke.points);
    }
    return true;
}

// --- frames --------------------------------------------------------------------------------

void ScriptedPlayer::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Real time, not virtual time, and only around the engine's frame: answering interstitials
        // stays out of the recorded cost.
        const auto start = std::chrono::steady_clock::now();
        headless::stepFrame(m_frameDt);
        m_frameCosts.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        closeInterstitials();
    }
}

void ScriptedPlayer::stepSeconds(double seconds) {
    // Rounds up to whole frames: with frames of 1/30 s, 0.4 s takes 12 steps and 0.41 s takes 13.
    for (double passed = 0; passed < seconds; passed += m_frameDt) step();
}

// The condition is checked before each step, so one that already holds costs no frame, and once
// more after the last step, so a change made by that frame still counts.
bool ScriptedPlayer::stepUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds; passed += m_frameDt) {
        if (done()) return true;
        step();
    }
    return done();
}

bool ScriptedPlayer::waitUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds; passed += 1) {
        if (done()) return true;
        headless::stepFrame(1);
        closeInterstitials();
    }
    return done();
}

// A person closes an interstitial as soon as it shows.
void ScriptedPlayer::closeInterstitials() {
    const std::vector<host::HostCall> shown = m_host.callsOf("showAdStatic");
    if (shown.size() < m_interstitialsAnswered) m_interstitialsAnswered = 0;  // the host's record was cleared
    m_answersPosted = 0;
    for (; m_interstitialsAnswered < shown.size(); ++m_interstitialsAnswered, ++m_answersPosted)
        m_host.answerAdEnd(std::stoi(shown[m_interstitialsAnswered].arguments.at(0)));
}

// --- fingers -------------------------------------------------------------------------------

void ScriptedPlayer::tap(const Vec2& at) {
    headless::touchBegin(FINGER, at);
    step();
    headless::touchEnd(FINGER, at);
    step();
}

// Null is allowed and does nothing, not even step a frame, so the result of a button search can be
// passed in directly. The point is measured once; the finger goes up where it went down even if
// the node moves in between.
void ScriptedPlayer::tapOn(const Node* node) {
    if (node) tap(centreOf(node));
}

void ScriptedPlayer::swipe(const Vec2& from, const Vec2& to) {
    constexpr int MOVES = 10;
    headless::touchBegin(FINGER, from);
    step();
    for (int i = 1; i <= MOVES; ++i) {
        headless::touchMove(FINGER, from + (to - from) * (static_cast<float>(i) / MOVES));
        step();
    }
    headless::touchEnd(FINGER, to);
    step();
}

void ScriptedPlayer::pressBack() {
    headless::keyPress(EventKeyboard::KeyCode::KEY_BACK);
    headless::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    step();
}

// --- what is on screen ---------------------------------------------------------------------

Scene* ScriptedPlayer::runningScene() {
    return Director::getInstance()->getRunningScene();
}

// Looks only at the scene's first child, and gives null when that child is of another type.
HomeScene* ScriptedPlayer::title() {
    Scene* scene = runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<HomeScene*>(scene->getChildren().front());
}

// A game scene can exist without being the one that runs, so the running check keeps callers from
// acting on it.
GameScene* ScriptedPlayer::battleScene() {
    GameScene* scene = GameScene::getGameScene();
    return scene && scene->isRunning() ? scene : nullptr;
}

Dialog* ScriptedPlayer::topDialog() {
    // The battle's dialogs open on its layer, the menus' on their scene.
    Node* scene = battleScene() ? static_cast<Node*>(battleScene()) : runningScene();
    if (!scene) return nullptr;
    Dialog* top = nullptr;
    // The last matching child wins, so a dialog added over another is the one found. Only direct
    // children are looked at, and a hidden dialog counts too.
    for (Node* child : scene->getChildren())
        if (auto* dialog = dynamic_cast<Dialog*>(child)) top = dialog;
    return top;
}

MenuItem* ScriptedPlayer::buttonTagged(const Node* root, int tag) {
    if (!root) return nullptr;
    std::vector<MenuItem*> buttons;
    collectButtons(root, buttons);
    for (MenuItem* item : buttons)
        if (item->getTag() == tag) return item;
    return nullptr;
}

// Matches the picture by identity: the button's normal image must use the very frame object the
// cache holds under this name. A name the cache does not know gives null.
MenuItem* ScriptedPlayer::buttonShowing(const Node* root, const std::string& frameName) {
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!root || !frame) return nullptr;
    std::vector<MenuItem*> buttons;
    collectButtons(root, buttons);
    for (MenuItem* item : buttons) {
        auto* pictured = dynamic_cast<MenuItemSprite*>(item);
        const auto* image = pictured ? dynamic_cast<const Sprite*>(pictured->getNormalImage()) : nullptr;
        if (image && image->getSpriteFrame() == frame) return item;
    }
    return nullptr;
}

std::string ScriptedPlayer::describeScreen() {
    const Scene* scene = runningScene();
    if (!scene) return "no scene";
    // __cxa_demangle returns a buffer from malloc that the caller has to free; freeing null after
    // a failed call does nothing. On failure the raw type name is used.
    auto kind = [](const Node* node) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
        std::string kindName = status == 0 && name ? name : typeid(*node).name();
        free(name);
        return kindName;
    };
    std::string text = kind(scene) + ":";
    for (const Node* child : scene->getChildren())
        text += " " + kind(child) + (child->isVisible() ? "" : "(hidden)");
    if (GameScene* battle = battleScene()) {
        text += " | battle:";
        for (const Node* child : battle->getChildren())
            text += " " + kind(child) + (child->isVisible() ? "" : "(hidden)");
        if (Dialog* dialog = topDialog()) {
            std::vector<MenuItem*> buttons;
            collectButtons(dialog, buttons);
            text += " (buttons";
            for (const MenuItem* button : buttons) text += " " + std::to_string(button->getTag());
            text += ", actions " + std::to_string(dialog->getNumberOfRunningActions()) + ")";
        }
        text += " | dialog " + std::to_string(battle->getPopDialogNum()) +
                (battle->isBattleHeld() ? " held" : "");
        if (GameMgr::isInstance()) {
            const GameMgr* mgr = GameMgr::getInstance();
            text += std::string(" state ") + (mgr->isGameIng()    ? "running"
                                              : mgr->isPauseIng() ? "paused"
                                                                  : "stopped");
            text += " level " + std::to_string(GameMgr::getGameLevelReal());
            text += " kills " + std::to_string(mgr->getKillEnemyCount(GameMgr::e_fightState_All, -1));
            text += " time left " + std::to_string(static_cast<int>(mgr->getGameOverTime()));
        }
    }
    return text;
}

int ScriptedPlayer::nodeCount() {
    const Scene* scene = runningScene();
    return scene ? countNodes(scene) : 0;
}

// --- looking ---------------------------------------------------------------------------------

void ScriptedPlayer::look() {
    if (m_watcher) m_watcher(screenInFront());
}

void ScriptedPlayer::lookAtPassingScreen() {
    // Frames a passing screen stands before the player has taken it in (its pieces have flown in).
    constexpr int SETTLE_FRAMES = 8;
    if (!m_watcher) return;
    const std::string screen = screenInFront();
    // The lesson's last panel (the order to kill, under its spotlight) waits for the kill, not
    // a tap: the player looks at it as the battle passes it.
    const bool killOrder = screen == "lesson" && NewEnemyIntroduce::isInstance() &&
                           NewEnemyIntroduce::getInstance()->getStep() >= NewEnemyIntroduce::Step_KillOrder;
    const bool passing = killOrder || screen == "battle" || screen == "loading" || screen == "count-down" ||
                         screen == "fever banner" || screen.rfind("drawing challenge", 0) == 0;
    const std::string standing = passing ? screen + (killOrder ? " kill order" : "") : "";
    if (standing != m_passingScreen) {
        m_passingScreen = standing;
        m_passingFrames = 0;
    }
    if (passing && ++m_passingFrames == SETTLE_FRAMES) m_watcher(screen);
}

// --- whole moves ---------------------------------------------------------------------------

bool ScriptedPlayer::playFromTitle(int level) {
    HomeScene* home = title();
    if (!home || !home->getPlayButton()) return false;
    // Taken before the tap, so that waitForBattle can tell the battle about to open from one that
    // was there already.
    const GameScene* before = GameScene::getGameScene();
    tapOn(home->getPlayButton());
    // When no level select has opened, or `level` is 0 or less, nothing is chosen and the player
    // simply waits for a battle.
    if (LevelSelect* select = LevelSelect::getLevelSelect(); select && level > 0) {
        step(2);
        // The cell of `level` on the page the level select opened on: four columns, five rows.
        const Size win = Director::getInstance()->getWinSize();
        // The page itself is never turned, so `level` has to be on the page that opened; a level
        // of another page would tap the cell in the same place on this one.
        const int inPage = (level - 1) % LevelSelect::kLevelsPerPage;
        // Level 7 has index 6 in its page, so column 2 and row 1: the tap lands at 0.598 of the
        // width and 0.615 of the height.
        const int column = inPage % 4, row = inPage / 4;
        tap(Vec2(win.width * (0.238f + 0.18f * static_cast<float>(column)),
                 win.height * (0.75f - 0.135f * static_cast<float>(row))));
        // A level won before opens its best score first; its start button starts it.
        if (select->getBastScoreDialog()) {
            stepSeconds(0.4);
            tapOn(buttonTagged(select->getBastScoreDialog(), LevelSelect::kStartButtonTag));
        }
    }
    return waitForBattle(before);
}

bool ScriptedPlayer::waitForBattle(const GameScene* oldScene) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!battleScene() || battleScene() == oldScene) {
        // Each frame waits until every picture the loading screen asked for has been read, so
        // that they all arrive in the same frame of every run and the run after stays the same.
        // The answers to interstitials the player closed after the last frame wait in the same
        // queue as the pictures.
        while (const Loading* loading = loadingScreen()) {
            const size_t pending = MainThreadQueue::getInstance()->pendingCount();
            const size_t pictures = pending > m_answersPosted ? pending - m_answersPosted : 0;
            if (loading->getTexturesArrived() + static_cast<int>(pictures) >= loading->getTexturesExpected())
                break;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        if (m_battleSeed && battleScene() && battleScene() != oldScene)
            srand48(m_battleSeed + GameMgr::getGameLevelReal());
        lookAtPassingScreen();
    }
    return true;
}

ScriptedPlayer::Outcome ScriptedPlayer::playLevel(double seconds) {
    return playUntilResult(seconds, true);
}

// Dialogs are still answered; only the fighting is left out.
ScriptedPlayer::Outcome ScriptedPlayer::idleLevel(double seconds) {
    return playUntilResult(seconds, false);
}

bool ScriptedPlayer::playUntilStarted(double seconds) {
    auto started = [] {
        const GameScene* scene = battleScene();
        return scene && GameMgr::isInstance() && GameMgr::getInstance()->getIsStartGame() &&
               GameMgr::getInstance()->isGameIng() && !scene->isBattleHeld() && !topDialog();
    };
    // The outcome is dropped because reaching `started` also ends the loop with Stuck. Asking
    // `started` again tells success from a run that ended otherwise.
    playUntilResult(seconds, true, started);
    return started();
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& reached, double seconds) {
    playUntilResult(seconds, true, reached);
    return reached();
}

bool ScriptedPlayer::playUntilScreen(const std::string& screen, double seconds) {
    // Frames a screen the battle passes through is given to stand before it counts as seen.
    constexpr int SETTLE_FRAMES = 8;
    auto inFront = [&screen] { return screenInFront() == screen; };
    if (!inFront()) playUntilResult(seconds, true, inFront);
    if (!inFront()) return false;
    if (topDialog() && topDialog()->getNumberOfRunningActions() > 0) {
        waitForDialog();
    } else {
        step(SETTLE_FRAMES);
    }
    return inFront();
}

void ScriptedPlayer::waitForDialog() {
    stepUntil([] { return !topDialog() || topDialog()->getNumberOfRunningActions() == 0; }, 1);
}

ScriptedPlayer::Outcome ScriptedPlayer::playUntilResult(double seconds, bool fightBack,
                                                        const std::function<bool()>& stop) {
    const int frames = static_cast<int>(seconds / m_frameDt);
    for (int frame = 0; frame < frames; ++frame) {
        GameScene* scene = battleScene();
        if (!scene || (stop && stop())) return Outcome::Stuck;
        lookAtPassingScreen();
        if (scene->getPopDialogNum() == GameScene::PopDialog_Result) {
            step(12);  // popped in
            look();
            // Only a win's result offers the next level.
            return buttonTagged(topDialog(), ResultDialog::Tag_Next) ? Outcome::Won : Outcome::Lost;
        }
        if (actOnDialogs()) continue;
        if (fightBack && GameMgr::isInstance() && GameMgr::getInstance()->isGameIng() &&
            !scene->isBattleHeld()) {
            fight();
            continue;
        }
        step();
    }
    return Outcome::Stuck;
}

Buddy* ScriptedPlayer::buddyScreen() {
    const Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* buddies = dynamic_cast<Buddy*>(child); buddies && buddies->getCloseButton()) return buddies;
    }
    return nullptr;
}

bool ScriptedPlayer::actOnDialogs() {
    // The buddies' screen a new buddy's show opens over the battle: looked at, then closed. It
    // is looked for again after the look, which may have taken it (and the scene) away.
    if (buddyScreen()) {
        stepSeconds(0.5);
        look();
        if (Buddy* buddies = buddyScreen()) tapOn(buddies->getCloseButton());
        stepSeconds(0.5);
        return true;
    }
    GameScene* scene = battleScene();
    if (!scene) return false;
    // The story pictures before the very first level: their one button turns the page.
    if (Layer* story = scene->getStoryLayer(); story && !story->getChildren().empty()) {
        std::vector<MenuItem*> buttons;
        collectButtons(story, buttons);
        if (!buttons.empty()) {
            look();
            tapOn(buttons.back());
            return true;
        }
    }
    // The new-monster lesson: its lines are turned by taps on the panel until the kill order.
    if (NewEnemyIntroduce::isInstance() && NewEnemyIntroduce::getInstance()->getDialog() &&
        NewEnemyIntroduce::getInstance()->getStep() < NewEnemyIntroduce::Step_KillOrder) {
        look();
        tap(Vec2(100, 50));
        return true;
    }
    // The win's review: its continue leads to the result.
    if (MenuItem* next = scene->getContinueItem(); next && pressable(next)) {
        step(12);  // popped in
        look();
        tapOn(scene->getContinueItem());
        return true;
    }
    Dialog* dialog = topDialog();
    if (dialog && dialog->getNumberOfRunningActions() == 0) {
        // Every other dialog of a level leads on by its first button (the introduction's start,
        // the level-up panel, the pause's resume) or, without buttons, by a tap on it.
        std::vector<MenuItem*> buttons;
        collectButtons(dialog, buttons);
        look();
        buttons.empty() ? tap(centreOf(scene)) : tapOn(buttons.front());
        return true;
    }
    // A first-time guide holds the battle until a tap anywhere; it listens only after a moment.
    if (!dialog && scene->getPopDialogNum() == GameScene::PopDialog_None && scene->isBattleHeld()) {
        stepSeconds(0.3);
        look();
        tap(centreOf(scene));
        return true;
    }
    return false;
}

void ScriptedPlayer::fight() {
    GameMgr* battle = GameMgr::getInstance();
    // While a pattern is asked for, the round goes to drawing and no monster is struck.
    if (battle->getGestureRecognize()) {
        drawPattern();
        return;
    }
    // Every monster in sight in turn, the flyers first (they strike at the hero), starting after
    // the one struck last: one that a tap does not hurt (a mage's clone) never holds the finger.
    std::vector<std::pair<int, Enemy*>> inSight;
    // Each place gets a fixed number in the order of striking: cells 24 down to 0 become 0 to 24,
    // and holes 0 to 8 become 25 to 33. The list is therefore filled in ascending order, which the
    // search for the next target depends on.
    for (int cell = 24; cell >= 0; --cell)
        if (Enemy* enemy = enemyOn(battle->getGrude(cell)->getPersion()))
            inSight.emplace_back(24 - cell, enemy);
    for (int hole = 0; hole < 9; ++hole) {
        Enemy* enemy = enemyOn(battle->getGrid(hole)->getPersion());
        if (!enemy) continue;
        if (enemy->getTouchDeadType() != TouchDeadType_SunProp) {
            inSight.emplace_back(25 + hole, enemy);
        } else if (carrySunTo(enemy)) {
            return;
        }
    }
    // With nobody to strike, a frame still has to pass, or the round would be used up without the
    // battle moving on.
    if (inSight.empty()) {
        step();
        return;
    }
    // Takes the first number above the last one struck and wraps to the start when there is none.
    // With 3, 20 and 27 in sight after striking 20, the next is 27 and the one after that is 3.
    auto next = std::find_if(inSight.begin(), inSight.end(), [this](const std::pair<int, Enemy*>& seen) {
        return seen.first > m_lastStruck;
    });
    if (next == inSight.end()) next = inSight.begin();
    m_lastStruck = next->first;
    strike(next->second);
}

bool ScriptedPlayer::carrySunTo(const Enemy* pharaoh) {
    const std::vector<RefPtr<SunProp>> suns = SunProp::getSunPropsSnapshot();
    if (suns.empty()) return false;
    // Both ends are measured before the finger goes down, so a target that moves during the six
    // moves is not followed.
    const Vec2 from = centreOf(suns.front().get()), to = centreOf(pharaoh);
    headless::touchBegin(FINGER, from);
    step();
    for (int i = 1; i <= 6; ++i) {
        headless::touchMove(FINGER, from + (to - from) * (i / 6.0f));
        step();
    }
    headless::touchEnd(FINGER, to);
    step();
    return true;
}

void ScriptedPlayer::strike(Enemy* enemy) {
    const Vec2 at = centreOf(enemy);
    switch (enemy->getTouchDeadType()) {
        case TouchDeadType_Hold: {
            // Held until it falls, leaves the hole, or the battle stops.
            const RefPtr<Enemy> held(enemy);
            headless::touchBegin(FINGER, at);
            step();
            // The reference held above lets these checks go on after a frame in which the battle
            // removed the enemy. The time limit frees the finger from a monster that never falls,
            // so the other ones get their turn.
            for (double passed = 0; passed < LONGEST_HOLD; passed += m_frameDt) {
                if (!held->isVisible() || held->getState() == PersionState_Dead || !held->getParent()) break;
                if (!GameMgr::isInstance() || !GameMgr::getInstance()->isGameIng()) break;
                step();
            }
            headless::touchEnd(FINGER, at);
            step();
            break;
        }
        case TouchDeadType_Swipe: {
            // From the monster, the way its swipe kills it (what its arrow and its lesson teach).
            static const Vec2 kWays[] = {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
            // The table is indexed by getDirection(): 0 up, 1 down, 2 left, 3 right, with y
            // pointing up. Its order must stay in step with the values the enemy uses, which have
            // to lie within 0 to 3. A swiped enemy of another type is swiped to the right.
            const auto* swiped = dynamic_cast<const Xueyuan*>(enemy);
            const Vec2 way = swiped ? kWays[swiped->getDirection()] : Vec2(1, 0);
            headless::touchBegin(FINGER, at);
            step();
            // Four moves of 25 points each end 100 points from the start, exactly where the finger
            // is then lifted.
            for (int i = 1; i <= 4; ++i) {
                headless::touchMove(FINGER, at + way * (25.0f * i));
                step();
            }
            headless::touchEnd(FINGER, at + way * 100.0f);
            step();
            break;
        }
        default:
            tap(at);
    }
}

void ScriptedPlayer::drawPattern() {
    const std::string& asked = GameMgr::getInstance()->getPatternName();
    // The keys are the recogniser's own names, so the name asked for must match one exactly,
    // capitals included. The counter of tries is shared by all patterns: with three strokes for
    // this one, a count of 4 picks index 1.
    auto found = m_strokes.find(asked);
    if (found == m_strokes.end() || found->second.empty()) {
        step();
        return;
    }
    // A different person's stroke at each try, as the pattern is asked again.
    drawStroke(found->second[m_strokesTried++ % found->second.size()]);
    // If the game has stopped asking after the stroke's last frame, the challenge counts as drawn.
    // Otherwise a later round tries the next stroke.
    if (!GameMgr::getInstance()->getGestureRecognize()) ++m_challengesDrawn;
}

void ScriptedPlayer::drawStroke(const DollarRecognizer::Path2D& stroke) {
    if (stroke.empty()) return;
    // Stroke points are view coordinates (y down), as a touch screen reports them.
    const float height = Director::getInstance()->getWinSize().height;
    // Flips y, because world points have it pointing up: with a window 1024 high, a stroke point
    // at y = 100 becomes 924.
    auto world = [height](const DollarRecognizer::Point2D& p) {
        return Vec2(static_cast<float>(p.x), height - static_cast<float>(p.y));
    };
    headless::touchBegin(FINGER, world(stroke.front()));
    for (size_t i = 1; i < stroke.size(); ++i) {
        headless::touchMove(FINGER, world(stroke[i]));
        // Four moves share a frame, which keeps the stroke quick: 64 points step at i = 4, 8 and
        // so on to 60, 15 frames in all. The step after the loop gives the remaining points their
        // frame before the finger goes up.
        if (i % 4 == 0) step();
    }
    step();
    headless::touchEnd(FINGER, world(stroke.back()));
    step();
}

// Needs a won result on screen. Without the next button nothing is tapped, and the wait runs on
// until another battle appears or its time is up.
bool ScriptedPlayer::nextLevel() {
    const GameScene* before = battleScene();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Next));
    return waitForBattle(before);
}

bool ScriptedPlayer::toLevelSelect() {
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Select));
    // These three seconds are virtual time, counted in frames, unlike the real-time limit of
    // waitForBattle.
    return stepUntil([] { return LevelSelect::getLevelSelect() != nullptr; }, 3);
}
