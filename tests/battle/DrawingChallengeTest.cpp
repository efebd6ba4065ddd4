// The boss's drawing challenge, played as the player plays it: a tap takes the boss past an hp
// gate, the prompt asks for a pattern, and strokes that people drew are replayed as touches.
// The battle accepts a stroke exactly when the recogniser names it the pattern asked for.
#include <map>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Player.h"
#include "battle/input/ChallengeStroke.h"
#include "battle/scene/GameScene.h"
#include "core/PackageMgr.h"
#include "core/PersionAttr.h"
#include "core/PlayerAttr.h"
#include "engine/ProgressTimer.h"
#include "engine/headless/Headless.h"
#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeFile.h"

namespace {

using DollarRecognizer::LabelledStroke;
using DollarRecognizer::Path2D;
using engine::Vec2;

// Read once and kept for the whole run, so the references and pointers that tests take into the
// list stay valid. If nothing can be read the list is empty, and the tests fail where they look
// for a stroke.
const std::vector<LabelledStroke>& humanStrokes() {
    static const std::vector<LabelledStroke> strokes = [] {
        std::vector<LabelledStroke> read;
        std::string error;
        DollarRecognizer::StrokeFile::readFile(
            std::string(LANTERN_FIXTURES_DIR) + "/gesture/unistroke-human-s02-s04.txt", read, error);
        return read;
    }();
    return strokes;
}

std::string gestureOf(const LabelledStroke& stroke) {
    // Takes what follows the last bar, so "a|b|caret" gives "caret". Without a bar rfind returns
    // npos, and npos + 1 wraps to 0, which yields the whole label.
    return stroke.label.substr(stroke.label.rfind('|') + 1);
}

// The recogniser's own answer, with the templates the battle loads.
std::string recogniserName(const Path2D& stroke) {
    // Loading the templates once matters because strokeNamed may run the recogniser on many
    // strokes for a single lookup.
    static const DollarRecognizer::GeometricRecognizer recognizer = [] {
        DollarRecognizer::GeometricRecognizer made;
        made.loadTemplates();
        return made;
    }();
    return recognizer.recognize(stroke).name;
}

// The first human stroke of `gesture` ("caret", "circle", ...) that the recogniser names `name`.
const Path2D& strokeNamed(const std::string& gesture, const std::string& name) {
    for (const LabelledStroke& stroke : humanStrokes()) {
        if (gestureOf(stroke) == gesture && recogniserName(stroke.points) == name) return stroke.points;
    }
    // The function returns a reference, so a failed search needs an object that outlives the call.
    // The empty path then makes draw() stop at its first assertion.
    static const Path2D none;
    ADD_FAILURE() << "no " << gesture << " stroke reads as " << name;
    return none;
}

class DrawingChallenge : public BattleTest {
protected:
    // Enters boss level `level`, waits out the boss's entrance and taps the boss past its first
    // hp gate.
    void startChallenge(int level, bool inTheOpeningSecond = false) {
        startLevel(level);
        makeHeroSturdy();
        PackageMgr::getInstance()->replacePackageThing(GameMgr::getGameConfig().weapon, true);
        PlayerAttr::getInstance()->setAttackValue(1000000);
        for (int frame = 0; frame < 10 * 30 && (frame < 10 || battle()->isBossShowing()); ++frame) step();
        ASSERT_FALSE(battle()->isBossShowing());
        m_boss = findBoss();
        ASSERT_NE(m_boss, nullptr);
        // Taps reach a boss only while its kind spawns, which its row opens by the level's clock.
        const bool sky = GameMgr::getGameLevelReal() % 20 == 0;
        auto opened = [&] { return sky ? battle()->getIsHaveSkyEnemy() : battle()->getIsHaveEnemy(); };
        for (int frame = 0; frame < 20 * 30 && !opened(); ++frame) step();
        if (!inTheOpeningSecond) stepSeconds(1);
        ASSERT_TRUE(battle()->getIsHaveEnemy() || battle()->getIsHaveSkyEnemy()) << "taps reach the battle";
        tap(centreOf(m_boss));
        for (int frame = 0; frame < 60 && !battle()->getGestureRecognize(); ++frame) step();
        ASSERT_TRUE(battle()->getGestureRecognize());
    }

    Boss* findBoss() const {
        // On levels divisible by 20 the boss is a flyer and sits at sky place 2; on others the
        // battle tells which hole holds it, a negative number meaning none. The cast gives null
        // when the actor found there is not a boss.
        if (GameMgr::getGameLevelReal() % 20 == 0)
            return dynamic_cast<Boss*>(battle()->getGrude(2)->getPersion());
        const int holder = battle()->getEnemyBossGride();
        return holder < 0 ? nullptr : dynamic_cast<Boss*>(battle()->getGrid(holder)->getPersion());
    }

    static Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    Vec2 worldOf(const DollarRecognizer::Point2D& p) const {
        // Stroke files count y from the top, touches from the bottom: in a frame 960 high, y = 200
        // becomes 760.
        return Vec2(static_cast<float>(p.x), frameSize().height - static_cast<float>(p.y));
    }

    // The stroke's points (view coordinates, y down) as the touches a finger makes, a few moves
    // a frame as a quick hand does.
    void draw(const Path2D& stroke, bool lift = true) {
        ASSERT_FALSE(stroke.empty());
        // The touch down supplies the first point and the moves the rest, so a stroke of n points
        // arrives as n points. The lift repeats the last position.
        engine::headless::touchBegin(0, worldOf(stroke.front()));
        for (size_t i = 1; i < stroke.size(); ++i) {
            engine::headless::touchMove(0, worldOf(stroke[i]));
            if (i % 4 == 0) step();
        }
        step();
        // Without the lift the stroke stays open for a test to look at, and the caller has to end
        // it with a touch up or a cancel.
        if (lift) touchUp(worldOf(stroke.back()));
    }

    engine::Node* fightChild(int tag) const {
        return GameScene::getGameScene()->getFightLayer()->getChildByTag(tag);
    }
    bool promptShown() const {
        return fightChild(GameScene::PATTERN_BAR_BG_TAG) && fightChild(GameScene::PATTERN_BAR_TAG) &&
               fightChild(GameScene::PATTERN_PICTURE_TAG);
    }
    // Not the plain opposite of promptShown: if one of the three parts were left behind, both
    // would be false, so a partly removed prompt fails the test.
    bool promptGone() const {
        return !fightChild(GameScene::PATTERN_BAR_BG_TAG) && !fightChild(GameScene::PATTERN_BAR_TAG) &&
               !fightChild(GameScene::PATTERN_PICTURE_TAG);
    }

    Boss* m_boss = nullptr;
};

TEST_F(DrawingChallenge, TheBossStopsJustBelowItsGateAndTheGuideAsksForACaret) {
    startChallenge(10);
    const int hpMax = m_boss->getPersionAttr()->getHpMax();
    // The gate is at 80 percent and the boss is held one point under it: with 1000 hp at most it
    // stands at 799, however large the hit was.
    EXPECT_EQ(m_boss->getPersionAttr()->getHp(), static_cast<int>(hpMax * 0.8) - 1);
    EXPECT_EQ(battle()->getPatternName(), "Caret");
    EXPECT_TRUE(promptShown());
    EXPECT_NE(fightChild(GameScene::PATTERN_FINGER_TAG), nullptr) << "the finger shows the caret";
    EXPECT_FALSE(battle()->getIsHaveEnemy()) << "ground spawning waits for the drawing";
}

TEST_F(DrawingChallenge, AHumanCaretWinsItAndTheBossWithdraws) {
    startChallenge(10);
    draw(strokeNamed("caret", "Caret"));
    EXPECT_FALSE(battle()->getGestureRecognize());
    EXPECT_TRUE(promptGone());
    EXPECT_EQ(fightChild(GameScene::PATTERN_FINGER_TAG), nullptr);
    EXPECT_TRUE(GameMgr::getnewPatternIntroduce()) << "the guide is seen";
    EXPECT_TRUE(m_boss->isVisible());

    // The checks fall about 2.35, 2.55 and 2.85 s after the match, each just behind an event: the
    // fade begins at 2.3, ends at 2.5, and spawning returns at 2.8.
    stepSeconds(2.35);
    EXPECT_TRUE(m_boss->isVisible()) << "2.3 s after the match it fades away";
    stepSeconds(0.2);
    EXPECT_FALSE(m_boss->isVisible()) << "and is gone 0.2 s later";
    EXPECT_FALSE(battle()->getIsHaveEnemy());
    stepSeconds(0.3);
    EXPECT_TRUE(battle()->getIsHaveEnemy()) << "ground spawning back 0.5 s after the withdrawal";
}

TEST_F(DrawingChallenge, AStrokeFinishedUnderThePauseDialogLandsNothing) {
    startChallenge(10);
    const Path2D caret = strokeNamed("caret", "Caret");
    draw(caret, false);
    pressKey(engine::EventKeyboard::KeyCode::KEY_BACK);  // the pause dialog over the finger
    ASSERT_EQ(GameScene::getGameScene()->getPopDialogNum(), GameScene::PopDialog_Pause);
    touchUp(worldOf(caret.back()));
    EXPECT_TRUE(battle()->getGestureRecognize()) << "the challenge still waits for its caret";
    EXPECT_TRUE(promptShown());
}

TEST_F(DrawingChallenge, AHumanCaretWinsTheSkyBossesChallengeAndTheSkyOpensAgain) {
    startChallenge(20);
    ASSERT_NE(fightChild(GameScene::PATTERN_SHIELD_TAG), nullptr);
    draw(strokeNamed("caret", "Caret"));
    EXPECT_FALSE(battle()->getGestureRecognize());
    EXPECT_TRUE(promptGone());
    EXPECT_EQ(fightChild(GameScene::PATTERN_SHIELD_TAG), nullptr);
    EXPECT_EQ(fightChild(GameScene::PATTERN_SHIELD_TAG + 1), nullptr);

    // The bar, its background, its star and the pointer: the gate hid them; shown again here as
    // the boss's return would show them, they go as the boss dives away.
    std::vector<engine::Node*> bar;
    for (int tag = GameScene::SKY_BOSS_BAR_TAG; tag <= GameScene::SKY_BOSS_POINTER_TAG; ++tag) {
        if (engine::Node* part = fightChild(tag)) bar.push_back(part);
    }
    ASSERT_EQ(bar.size(), 4u);
    for (engine::Node* part : bar) part->setVisible(true);
    const float bossY = m_boss->getPositionY();
    stepSeconds(2.25);
    EXPECT_FLOAT_EQ(m_boss->getPositionY(), bossY) << "the boss stays for the big attack";
    for (engine::Node* part : bar) EXPECT_TRUE(part->isVisible()) << part->getTag();
    stepSeconds(0.1);
    for (engine::Node* part : bar) EXPECT_FALSE(part->isVisible()) << part->getTag() << " hidden at 2.3 s";
    stepSeconds(0.4);
    EXPECT_LT(m_boss->getPositionY(), bossY) << "it dives away";
    EXPECT_FALSE(battle()->getIsHaveSkyEnemy());
    stepSeconds(0.1);
    EXPECT_TRUE(battle()->getIsHaveSkyEnemy()) << "sky spawning back at 2.8 s";
}

TEST_F(DrawingChallenge, SpawningStaysOffThroughAChallengeBegunInTheSecondItOpens) {
    startChallenge(10, true);
    for (int frame = 0; frame < 30 * 2 && battle()->getGestureRecognize(); ++frame) {
        step();
        ASSERT_FALSE(battle()->getIsHaveEnemy()) << "no monster rises under the prompt";
    }
}

TEST_F(DrawingChallenge, AnotherPatternsStrokeMissesAndASecondTryCanStillWin) {
    startChallenge(10);
    // This circle is one the recogniser does name a circle, so the miss comes from the wrong
    // pattern and not from an unreadable stroke.
    draw(strokeNamed("circle", "Circle"));
    EXPECT_TRUE(battle()->getGestureRecognize()) << "a miss keeps the challenge";
    EXPECT_TRUE(promptShown());
    EXPECT_GT(GameScene::getGameScene()->getNumberOfRunningActions(), 0) << "the screen shakes";
    stepSeconds(0.5);
    draw(strokeNamed("caret", "Caret"));
    EXPECT_FALSE(battle()->getGestureRecognize());
}

TEST_F(DrawingChallenge, ATapOrACancelledStrokeIsNotRecognised) {
    startChallenge(10);
    // A touch without movement leaves no shape to judge, so the challenge stays open.
    tap(Vec2(300, 500));
    EXPECT_TRUE(battle()->getGestureRecognize());

    // The system takes a half-drawn stroke away; the next stroke is judged on its own.
    draw(strokeNamed("circle", "Circle"), false);
    engine::headless::touchCancel(0, Vec2(0, 0));
    step();
    // The cancel has to empty the collected points, or the caret drawn next would be joined to the
    // half-drawn circle.
    EXPECT_TRUE(GameScene::getGameScene()->getChallengeStroke()->getStroke().empty());
    draw(strokeNamed("caret", "Caret"));
    EXPECT_FALSE(battle()->getGestureRecognize()) << "a caret after a cancelled circle is a caret";
}

TEST_F(DrawingChallenge, TheStrokeIsTheTouchPathInViewCoordinates) {
    startChallenge(10);
    const Path2D& caret = strokeNamed("caret", "Caret");
    // The finger stays down, because the stroke has to be read before the lift hands it in for
    // judging.
    draw(caret, false);
    const Path2D& collected = GameScene::getGameScene()->getChallengeStroke()->getStroke();
    ASSERT_EQ(collected.size(), caret.size());
    for (size_t i = 0; i < caret.size(); ++i) {
        // The points were flipped to touch coordinates and back, so exact equality also shows that
        // the two conversions undo each other without rounding these values.
        EXPECT_EQ(collected[i].x, caret[i].x) << i;
        EXPECT_EQ(collected[i].y, caret[i].y) << i;
    }
    touchUp(worldOf(caret.back()));
}

TEST_F(DrawingChallenge, TheBattleAcceptsExactlyWhatTheRecogniserAccepts) {
    startChallenge(10);
    // Three strokes of every gesture people drew, each asked against the patterns in turn.
    std::vector<const LabelledStroke*> sample;
    std::map<std::string, int> ofGesture;
    for (const LabelledStroke& stroke : humanStrokes()) {
        // The count is compared before it goes up, so 0, 1 and 2 pass. Three strokes of 16
        // gestures give the 48 expected below.
        if (ofGesture[gestureOf(stroke)]++ < 3) sample.push_back(&stroke);
    }
    ASSERT_EQ(sample.size(), 48u);
    int accepted = 0;
    for (size_t i = 0; i < sample.size(); ++i) {
        const int asked = static_cast<int>(i % GameMgr::PATTERN_COUNT);
        // After a miss the old prompt is still up and must go before the next one is shown; after
        // a match the battle has removed it already.
        if (battle()->getGestureRecognize()) battle()->removePatternPrompt();
        battle()->setGestureRecognize(true);
        battle()->showPattern(asked);
        draw(sample[i]->points);
        // The expectation is the recogniser's own answer, so this test ties the battle to the
        // recogniser and does not judge whether that answer fits the label.
        const bool expected = recogniserName(sample[i]->points) == GameMgr::patternNameOf(asked);
        EXPECT_EQ(!battle()->getGestureRecognize(), expected)
            << sample[i]->label << " asked " << GameMgr::patternNameOf(asked);
        accepted += expected;
    }
    EXPECT_GT(accepted, 0) << "the sample holds matches as well as misses";
}

TEST_F(DrawingChallenge, TheTrailDrawsEachStrokeAsItsOwnLine) {
    startChallenge(10);
    const Vec2 a(100, 700), b(150, 650), c(400, 700), d(450, 640);
    touchDown(a);
    touchMoveTo(b);
    touchUp(b);
    touchDown(c);
    touchMoveTo(d);
    const engine::RenderCommand* trail = nullptr;
    // Keeps the last command named "trail" among those drawn, and the pointer is used before
    // another frame is stepped.
    for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
        if (command.type == engine::RenderCommand::Type::Custom && command.name == "trail") trail = &command;
    }
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->globalZOrder, 5.0f);
    // The first stroke missed and its trail went at once; the second is a point and a line.
    ASSERT_EQ(trail->primitives.size(), 2u);
    EXPECT_EQ(trail->primitives[0].kind, engine::DrawPrimitive::Kind::Point);
    // The point sits where the second stroke began. A line from the end of the first stroke to
    // here would mean that the two had been joined.
    EXPECT_EQ(trail->primitives[0].from, c);
    EXPECT_EQ(trail->primitives[1].kind, engine::DrawPrimitive::Kind::Line);
    EXPECT_EQ(trail->primitives[1].to, d);
    EXPECT_EQ(trail->primitives[1].width, 10.0f);
    EXPECT_EQ(trail->primitives[1].color, engine::Color4B(255, 255, 0, 255));
    touchUp(d);
}

// The limit is the drawing time in seconds; sky selects which kind of spawning the boss's level
// uses.
struct TimeOutCase {
    const char* name;
    int level;
    float limit;
    bool sky;
    double spawnBack;  // seconds after the time-out
};

class ChallengeTimeOut : public DrawingChallenge, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(ChallengeTimeOut, DrawingNothingLetsTheBossStrikeBack) {
    const TimeOutCase& c = GetParam();
    startChallenge(c.level);
    EXPECT_FLOAT_EQ(GameMgr::patternTimeLimit(), c.limit);
    auto* bar = static_cast<engine::ProgressTimer*>(fightChild(GameScene::PATTERN_BAR_TAG));
    ASSERT_NE(bar, nullptr);
    // A full bar is 5 s, so one second is 20 percent: limits of 5, 4 and 2.5 s start at no more
    // than 100, 80 and 50. The small allowance covers float rounding.
    EXPECT_LE(bar->getPercentage(), c.limit * 20 + 0.01f) << "the bar shows the share of 5 s";

    PlayerAttr* hero = PlayerAttr::getInstance();
    hero->setHpMax(1000);
    hero->setHp(1000);
    Player::getPlayer()->startWudi(30);  // the monsters' hits pass; the strike-back does not
    // Waits for the challenge to close by itself. The cap of 300 frames is above the longest
    // limit, so running into it means that the time-out did not come.
    for (int frame = 0; frame < 10 * 30 && battle()->getGestureRecognize(); ++frame) step();
    EXPECT_FALSE(battle()->getGestureRecognize());
    EXPECT_TRUE(promptGone());
    auto spawning = [&] { return c.sky ? battle()->getIsHaveSkyEnemy() : battle()->getIsHaveEnemy(); };
    EXPECT_FALSE(spawning());
    if (c.sky) {
        stepSeconds(1.05);
        // The hero was set to 1000 of 1000 hp above, so a strike of 30 percent leaves 700.
        EXPECT_EQ(hero->getHp(), 700) << "30 percent of hp max a second later";
    }
    // Steps to 0.1 s before spawning is due, less the 1.05 s a sky case has already used. For
    // sky_row20 the two checks fall 3.2 and 3.4 s after the time-out, around the 3.3 s in its row.
    stepSeconds(c.spawnBack - (c.sky ? 1.05 : 0) - 0.1);
    EXPECT_FALSE(spawning());
    stepSeconds(0.2);
    EXPECT_TRUE(spawning());
}

// The rows cover ground and sky bosses and the three time limits. With a shorter limit spawning
// also returns sooner: 6.3, 5.3 and 3.3 s for the ground levels 10, 30 and 70.
INSTANTIATE_TEST_SUITE_P(Levels, ChallengeTimeOut,
                         ::testing::Values(TimeOutCase{"ground_row10", 10, 5, false, 6.3},
                                           TimeOutCase{"sky_row20", 20, 5, true, 3.3},
                                           TimeOutCase{"ground_row30", 30, 4, false, 5.3},
                                           TimeOutCase{"ground_row70", 70, 2.5f, false, 3.3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
