// Every battle screen as a player meets it, in Chinese and in English, looked at by the screen
// check: the running battle with its HUD, the map's introduction, the first-time guides, the
// monster lesson, the pause dialog, the mission review, the level-up tips and both results.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogTest.h"
#include "PictureTable.h"
#include "ScreenCheck.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/Introduction.h"
#include "battle/dialogs/LevelUpTips.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/hud/GameUI.h"
#include "core/Language.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

constexpr int LESSON_LEVEL = 6;  // a new monster, its lesson two lines before the kill order

class BattleScreensRead : public DialogTest {
public:
    using DialogTest::enterLevel;
    using DialogTest::startLevel;
    using DialogTest::stepSeconds;
    using DialogTest::winToResult;

    // The new-monster lesson turned to its kill order, where the light falls on the monster.
    void lessonToKillOrder() {
        startLevel(LESSON_LEVEL, true);
        for (int page = 0; page < 2; ++page) {
            stepSeconds(3);
            tap(engine::Vec2(384, 100));
            step();
        }
        stepSeconds(1);
        ASSERT_TRUE(NewEnemyIntroduce::isInstance());
        EXPECT_EQ(NewEnemyIntroduce::getInstance()->getStep(), NewEnemyIntroduce::Step_KillOrder);
    }

    static const engine::Label* findLabel(const engine::Node* root, const std::string& text) {
        for (const engine::Node* child : root->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label && label->getString() == text) return label;
            if (const engine::Label* found = findLabel(child, text)) return found;
        }
        return nullptr;
    }
    static engine::MenuItem* buttonBelow(engine::Node* root) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) return item;
            if (engine::MenuItem* found = buttonBelow(child)) return found;
        }
        return nullptr;
    }

    // The pictures laid over the field: every theme's picture 1.
    static void collectHills(const engine::Node* node, std::vector<const engine::Sprite*>& out) {
        for (const engine::Node* child : node->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite && sprite->getTexture()) {
                const std::string& path = sprite->getTexture()->getPath();
                if (path.size() > 8 && path.compare(path.size() - 8, 8, "_bg1.png") == 0)
                    out.push_back(sprite);
            }
            collectHills(child, out);
        }
    }

    // Monsters standing in every hole, as the battle shows them.
    void fillHoles() {
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        for (int hole = 0; hole < 9; ++hole) putEnemy(hole, 3100);
        stepSeconds(3);
    }
};

// What the check finds that these screens leave as they are:
// - the battle beneath a dialog: the dialogs stop the battle and stand over it, so the HUD and
//   the hero under a dialog's picture are hidden on purpose;
// - the gold at ten digits: its box holds six at a size still read at the HUD's half scale
//   (pinned below).
bool leftAsItIs(const screen_check::ScreenFinding& finding) {
    using screen_check::FindingKind;
    const bool battleBeneath =
        (finding.node.rfind("GameUI >", 0) == 0 || finding.node == "Grid > Player") &&
        finding.detail.find("GameUI") == std::string::npos &&
        finding.detail.find("Grid") == std::string::npos &&
        (finding.kind == FindingKind::Covered || finding.kind == FindingKind::TextsOverlap);
    const bool tenDigitGold =
        finding.kind == FindingKind::CounterWraps && finding.detail.rfind("the gold wraps", 0) == 0;
    return battleBeneath || tenDigitGold;
}

struct Screen {
    const char* name;
    std::function<void(BattleScreensRead&)> open;
};

const std::vector<Screen> kScreens = {
    // Levels past 20 stand in the desert, whose hills lie across the middle row of holes.
    {"battle", [](BattleScreensRead& t) { t.startLevel(7), t.fillHoles(); }},
    {"battle in the desert", [](BattleScreensRead& t) { t.startLevel(27), t.fillHoles(); }},
    {"introduction of the desert", [](BattleScreensRead& t) { t.enterLevel(21), t.stepSeconds(1); }},
    {"introduction of the snow", [](BattleScreensRead& t) { t.enterLevel(61), t.stepSeconds(1); }},
    {"monster lesson", [](BattleScreensRead& t) { t.lessonToKillOrder(); }},
    {"guide to the shop",
     [](BattleScreensRead& t) { t.startLevel(7), GameUI::getGameUI()->firstGameGuid(1), t.stepSeconds(1); }},
    {"guide to the skill ball",
     [](BattleScreensRead& t) { t.startLevel(7), GameUI::getGameUI()->firstGameGuid(2), t.stepSeconds(1); }},
    {"guide to the keys",
     [](BattleScreensRead& t) { t.startLevel(7), GameUI::getGameUI()->firstGameGuid(3), t.stepSeconds(1); }},
    {"pause",
     [](BattleScreensRead& t) { t.startLevel(7), PauseDialog::drawpause(true, false), t.stepSeconds(1); }},
    {"mission review",
     [](BattleScreensRead& t) { t.startLevel(7), PauseDialog::drawpause(false, true), t.stepSeconds(3); }},
    {"level up",
     [](BattleScreensRead& t) { t.startLevel(7), LevelUpTips::drawLeveUpTips(), t.stepSeconds(1); }},
    {"result lost",
     [](BattleScreensRead& t) { t.startLevel(7), ResultDialog::showAccountDialog(false), t.stepSeconds(1); }},
    {"result won", [](BattleScreensRead& t) { t.startLevel(2), t.winToResult(), t.stepSeconds(1); }},
};

TEST_F(BattleScreensRead, EveryBattleScreenReadsInBothLanguages) {
    SavedKeys::pictureStory.set(false);
    for (const Screen& screen : kScreens) {
        for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            Language::getInstance()->setLanguageIndex(language);
            const std::string name =
                std::string(screen.name) + (language == LANGUAGE_CHINESE ? " zh" : " en");
            SCOPED_TRACE(name);
            screen.open(*this);
            std::vector<screen_check::ScreenFinding> findings = screen_check::checkScreen(name);
            findings.erase(std::remove_if(findings.begin(), findings.end(), leftAsItIs), findings.end());
            EXPECT_TRUE(findings.empty()) << screen_check::describeAll(findings);
        }
    }
}

TEST_F(BattleScreensRead, TheHudCountersHoldTheirNumbersOnOneLine) {
    startLevel(7);
    struct Case {
        engine::Label* label;
        const char* value;
    };
    GameUI* hud = GameUI::getGameUI();
    const Case cases[] = {{hud->getKillLabel(), "10"},
                          {hud->getKillLabel(), "888"},
                          {hud->getGoldLabel(), "1000"},
                          {hud->getGoldLabel(), "888888"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string shown = c.label->getString();
        c.label->setString(c.value);
        EXPECT_EQ(c.label->getStringNumLines(), 1);
        c.label->setString(shown);
    }
}

// The description is centred in a box that reaches down behind Start: its lines must end above it.
TEST_F(BattleScreensRead, EachIntroductionsDescriptionEndsAboveStart) {
    SavedKeys::pictureStory.set(false);
    for (int level : {1, 21, 41, 61, 81}) {
        for (LanguageIndex language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            Language::getInstance()->setLanguageIndex(language);
            SCOPED_TRACE(std::to_string(level) + (language == LANGUAGE_CHINESE ? " zh" : " en"));
            enterLevel(level);
            stepSeconds(1);
            const engine::Label* text = findLabel(topDialog(), Introduction::description());
            engine::MenuItem* start = buttonBelow(topDialog());
            ASSERT_NE(text, nullptr);
            ASSERT_NE(start, nullptr);
            const float textBottom =
                text->convertToWorldSpace(engine::Vec2(0, text->getContentSize().height / 2)).y -
                text->getStringNumLines() * text->getLineHeight() * 0.5f * text->getScale() *
                    text->getParent()->getScale();
            const float startTop =
                start->convertToWorldSpace(engine::Vec2(0, start->getContentSize().height)).y;
            EXPECT_GE(textBottom, startTop);
        }
    }
}

// The hero stands between the bottom row of holes and the bars at the screen's foot, whole.
TEST_F(BattleScreensRead, TheHeroStandsAboveTheBarsAndInsideTheScreen) {
    startLevel(7);
    step();
    const engine::Armature* model = Player::getPlayer()->getArmature();
    ASSERT_NE(model, nullptr);
    auto worldBox = [model](const char* bone) {
        const engine::Rect box = model->getBone(bone)->getBoundingBox();
        const engine::Vec2 low = model->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
        const engine::Vec2 high = model->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const engine::Sprite* hpFill = GameUI::getGameUI()->getHpBarFill();
    const float barsTop = hpFill->convertToWorldSpace(engine::Vec2(0, hpFill->getContentSize().height)).y;
    EXPECT_GT(worldBox("xiashen").getMinY(), barsTop) << "the feet above the hp bar";
    EXPECT_LT(worldBox("toufa").getMaxY(), 1024) << "the head inside the screen";
    EXPECT_GT(worldBox("toufa").getMinX(), 0);
}

// Each theme's hills over the field leave clear the monsters they lie across: a monster of the
// top or middle row stands on the field, not on a mountain.
TEST_F(BattleScreensRead, TheHillsOverTheFieldLeaveItsMonstersClear) {
    const screen_check::PictureTable& art = screen_check::PictureTable::madeArt();
    for (int level : {7, 27, 47, 67}) {
        SCOPED_TRACE(level);
        startLevel(level);
        fillHoles();
        std::vector<const engine::Sprite*> hills;
        collectHills(engine::Director::getInstance()->getRunningScene(), hills);
        ASSERT_FALSE(hills.empty());
        for (int hole = 0; hole < 6; ++hole) {
            const Persion* monster = battle()->getGrid(hole)->getPersion();
            ASSERT_NE(monster, nullptr);
            // Where it stands: the foot of its model and the hole's mouth under it.
            const engine::Node* model = monster->getArmature();
            const engine::Rect box = model->getBoundingBox();
            for (const engine::Vec2 offset :
                 {engine::Vec2(0, 4), engine::Vec2(-20, -20), engine::Vec2(20, -20), engine::Vec2(0, -35)}) {
                const engine::Vec2 at = model->getParent()->convertToWorldSpace(
                    engine::Vec2(box.getMidX(), box.getMinY()) + offset);
                for (const engine::Sprite* picture : hills) {
                    const engine::Vec2 local = picture->convertToNodeSpace(at);
                    const float height = picture->getContentSize().height;
                    EXPECT_FALSE(art.isOpaqueAt(picture->getTexture()->getPath(), local.x, height - local.y))
                        << "hole " << hole << " under " << picture->getTexture()->getPath();
                }
            }
        }
    }
}

}  // namespace
