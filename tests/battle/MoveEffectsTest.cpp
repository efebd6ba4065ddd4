// The skills' projectiles: every row of the motion table is present and well-formed, the angle
// rules, and representative rows flying from their start to their end on the virtual clock.
#include <filesystem>
#include <set>

#include "BattleTest.h"
#include "battle/effects/MoveTable.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "core/PlayerAttr.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

using engine::Node;
using engine::Vec2;
using MoveTable::Attacker;
using MoveTable::Object;

namespace {

// Checks the table of projectile motions, then the launching code that uses it. The plain tests
// read MoveTable alone: idsOf() collects one attacker's skills and fails on a duplicate, and
// range() builds the sets to compare with. The MoveEffects fixture launches attack records in a
// started level and follows the resulting nodes on the fight layer. A new node is known only by
// its absence from an earlier list of children, so that list must be copied before the launch.
std::set<int> idsOf(Attacker attacker) {
    std::set<int> ids;
    for (const MoveTable::Row& row : MoveTable::rows()) {
        if (row.attacker == attacker) EXPECT_TRUE(ids.insert(row.skillId).second) << "twice: " << row.skillId;
    }
    return ids;
}

// Both ends are included: range(10000, 10004) holds five ids. The set is empty when `from` is
// greater than `to`.
std::set<int> range(int from, int to) {
    std::set<int> ids;
    for (int id = from; id <= to; ++id) ids.insert(id);
    return ids;
}

// Whole sets are compared, so a missing row fails as surely as one too many.
TEST(MoveTableRows, EveryAttackerHasExactlyItsSkills) {
    std::set<int> player = range(10000, 10004);
    for (int id : range(30001, 30010)) player.insert(id);
    std::set<int> buddy = range(10005, 10021);
    buddy.erase(10016);
    std::set<int> hole = range(10005, 10021);
    hole.erase(10016);
    // Added after the erase, so 20016 stays although 10016 is gone: 16 + 17 = 33 ids.
    for (int id : range(20005, 20021)) hole.insert(id);
    std::set<int> sky = range(10022, 10029);
    sky.insert(20029);
    EXPECT_EQ(idsOf(Attacker::Player), player);
    EXPECT_EQ(idsOf(Attacker::Buddy), buddy);
    EXPECT_EQ(idsOf(Attacker::HoleMonster), hole);
    EXPECT_EQ(idsOf(Attacker::SkyMonster), sky);
}

TEST(MoveTableRows, EveryRowCanBeLaunched) {
    for (const MoveTable::Row& row : MoveTable::rows()) {
        SCOPED_TRACE(row.skillId);
        const bool needsFile = row.object == Object::Picture || row.object == Object::Emitter;
        // Comparing two conditions checks both directions: a picture or an emitter must name a
        // file, and the other kinds must not.
        EXPECT_EQ(row.file != nullptr, needsFile);
        EXPECT_EQ(row.texture != nullptr, row.object == Object::Emitter);
        const bool standsStill = row.object == Object::None || row.twist == MoveTable::Twist::ScaleByDistance;
        // A row that stands still must have a flight of exactly zero or less, and a row that moves
        // must have a positive one.
        EXPECT_EQ(row.flight > 0, !standsStill);
        EXPECT_FALSE(row.turn && row.object == Object::Emitter) << "emitters never turn";
        // The scale matters only when the growth takes time; with a time of 0 it may hold
        // anything.
        EXPECT_TRUE(row.growth.time == 0 || row.growth.scale > 0);
    }
}

TEST(MoveTableAngles, EachAttackerTurnsByItsRule) {
    struct Case {
        Attacker attacker;
        // The cell of the shot: 10 for the player, 9 for the buddy, below 9 a monster's hole, and
        // -1 for a sky monster, which has none.
        int hole;
        Vec2 start;
        Vec2 end;
        float turn;
    };
    // The expected turns fit 45 * dx / dy: 100 / 200 gives 22.5, and 100 / -200 gives -22.5. The
    // buddy's gets 180 on top. For sky monsters -240 / -90 gives 120, which folds to 30, and 270 /
    // -90 gives -135, which folds to -45. With dy at 0 there is nothing to divide by, and the turn
    // is 0.
    const Case cases[] = {
        {Attacker::Player, 10, {100, 100}, {200, 300}, 22.5f},
        {Attacker::Buddy, 9, {100, 100}, {100, 400}, 180},  // straight up
        {Attacker::HoleMonster, 3, {0, 400}, {100, 200}, -22.5f},
        {Attacker::HoleMonster, 4, {0, 400}, {100, 200}, 0},  // the middle column shoots straight
        {Attacker::HoleMonster, 8, {0, 400}, {100, 200}, -22.5f},
        {Attacker::SkyMonster, -1, {240, 300}, {0, 210}, 30},   // 120, folded
        {Attacker::SkyMonster, -1, {0, 300}, {270, 210}, -45},  // −135, folded
        {Attacker::SkyMonster, -1, {0, 300}, {60, 210}, -30},
        {Attacker::Player, 10, {0, 100}, {300, 100}, 0},  // level: no turn
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MoveTable::turnAngle(c.attacker, c.hole, MoveTable::flightAngle(c.start, c.end)),
                        c.turn)
            << "from (" << c.start.x << ", " << c.start.y << ") hole " << c.hole;
    }
}

class MoveEffects : public BattleTest {
protected:
    // Puts one small fixture picture under each name the skills ask for, so tests tell pictures
    // apart by path and not by look. The folders are made first because copy_file does not create
    // them, and it throws if the target already exists.
    void SetUp() override {
        BattleTest::SetUp();
        startLevel(7);
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
        for (const char* picture :
             {"image/png/qingwa.png", "image/png/kuloubing.png", "image/frameAnim/bsgj1.png",
              "image/frameAnim/bsgj2.png", "image/frameAnim/bsgj3.png", "image/frameAnim/bfgj.png"}) {
            const std::filesystem::path target = writablePath() + picture;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(fixturePath("engine/loose.png"), target);
        }
        m_action.type = 2;
        m_action.sound = "fly.mp3";
    }

    Node* fightLayer() { return GameScene::getGameScene()->getFightLayer(); }
    // The cell must be a Grid, since the cast is unchecked. The point goes through world space
    // into the fight layer's own space, where it can be compared with the position of a flying
    // object.
    Vec2 pointOf(Node* cell) {
        return fightLayer()->convertToNodeSpace(
            cell->convertToWorldSpace(static_cast<Grid*>(cell)->calEffectPosition(m_action, 0, 0)));
    }

    // Launches `skillId` from ground cell `from` at `to` and returns the one new object.
    Node* shoot(int from, int to, int skillId) {
        // A copy, not a reference: a reference would grow with the launch and hide the new child.
        const std::vector<Node*> before = fightLayer()->getChildren();
        auto* record = new AttackData(battle()->getGrid(from), nullptr, 0, 0, skillId);
        record->addHurter(battle()->getGrid(to));
        battle()->getGrid(from)->playMoveEffect(record, m_action, 1);
        // Gives up the test's own hold right after the launch, before the object has flown.
        record->release();
        return newChild(before);
    }

    // Returns null when nothing was added, which is how a skill without a row shows. More than one
    // new child is reported as a failure, and the last one is returned.
    Node* newChild(const std::vector<Node*>& before) {
        Node* found = nullptr;
        for (Node* child : fightLayer()->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                EXPECT_EQ(found, nullptr) << "more than one object";
                found = child;
            }
        }
        return found;
    }

    // Compares addresses without touching the object. Callers keep the object retained, so its
    // address cannot pass to another node meanwhile.
    bool onLayer(Node* object) {
        const auto& children = fightLayer()->getChildren();
        return std::find(children.begin(), children.end(), object) != children.end();
    }

    // Shared by the launches and by pointOf(), so the expected points are worked out from the same
    // action that was launched.
    EffectAction m_action;
};

TEST_F(MoveEffects, RepresentativeRowsFlyFromTheirStartToTheirEnd) {
    struct Case {
        int from, to, skillId;
        Vec2 startOffset, endOffset;
        float wait, flight;
        bool turns;
        float scale;
        bool hidden;
    };
    const Case cases[] = {
        {3, 10, 10005, {-40, 0}, {-40, 40}, 0.2f, 0.3f, true, 0.8f, true},   // a monster at the side turns
        {4, 10, 10005, {-40, 0}, {-40, 40}, 0.2f, 0.3f, false, 0.8f, true},  // in the middle it does not
        {9, 3, 10009, {0, 0}, {-50, 0}, 0.1f, 0.3f, true, 0.5f, true},       // the buddy's, turned round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillId);
        Node* object = shoot(c.from, c.to, c.skillId);
        ASSERT_NE(object, nullptr);
        // Balanced by the release at the end of the loop; the position is read after the layer has
        // let go of the object.
        object->retain();
        const Vec2 start = pointOf(battle()->getGrid(c.from));
        const Vec2 end = pointOf(battle()->getGrid(c.to));
        Attacker attacker = c.from == 10  ? Attacker::Player
                            : c.from == 9 ? Attacker::Buddy
                                          : Attacker::HoleMonster;
        const float angle = MoveTable::turnAngle(attacker, c.from, MoveTable::flightAngle(start, end));
        // Confirms that the case really covers what it claims, a turned or an unturned flight,
        // before the angle is compared with the object's rotation.
        EXPECT_EQ(c.turns, angle != 0);
        EXPECT_FLOAT_EQ(object->getPositionX(), start.x + c.startOffset.x);
        EXPECT_FLOAT_EQ(object->getPositionY(), start.y + c.startOffset.y);
        EXPECT_FLOAT_EQ(object->getScale(), c.scale);
        EXPECT_EQ(object->isVisible(), !c.hidden);
        step();
        EXPECT_FLOAT_EQ(object->getRotation(), angle);
        // With the frame already run, a 0.2 s wait and a 0.3 s flight are looked at near 0.41 s,
        // still in the air and visible, and again near 0.56 s, past the end at 0.5 s.
        stepSeconds(c.wait + c.flight - 0.12);
        EXPECT_TRUE(onLayer(object)) << "still flying";
        EXPECT_TRUE(object->isVisible());
        stepSeconds(0.15);
        EXPECT_FALSE(onLayer(object)) << "gone after its flight";
        EXPECT_NEAR(object->getPositionX(), end.x + c.endOffset.x, 0.01);
        EXPECT_NEAR(object->getPositionY(), end.y + c.endOffset.y, 0.01);
        object->release();
    }
}

TEST_F(MoveEffects, TheHerosComboPicksThePicture) {
    const std::pair<int, const char*> cases[] = {{9, "image/frameAnim/bsgj1.png"},
                                                 {10, "image/frameAnim/bsgj2.png"},
                                                 {20, "image/frameAnim/bsgj3.png"}};
    // 9 and 10 lie on both sides of the first change of picture.
    for (auto [combo, file] : cases) {
        PlayerAttr::getInstance()->setCamboNum(combo);
        const std::vector<Node*> before = fightLayer()->getChildren();
        auto* record = new AttackData(battle()->getGrid(10), nullptr, 0, 0, 30010);
        record->addHurter(battle()->getGrid(4));
        battle()->getGrid(10)->playMoveEffect(record, m_action, 1);
        record->release();
        engine::Sprite* picture = nullptr;
        for (Node* child : fightLayer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Objects of earlier cases may still be flying, but they are in `before` and so are
            // passed over. New nodes that are not sprites are ignored as well, unlike in shoot(),
            // where any second node fails.
            if (sprite && std::find(before.begin(), before.end(), child) == before.end()) picture = sprite;
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->getTexture()->getPath().find(file), std::string::npos) << combo;
    }
}

TEST_F(MoveEffects, OneObjectFliesToEachTargetInTheRecordsOrder) {
    const std::vector<Node*> before = fightLayer()->getChildren();
    auto* record = new AttackData(battle()->getGrid(3), nullptr, 0, 0, 10005);
    for (int target : {0, 10, 5}) record->addHurter(battle()->getGrid(target));
    battle()->getGrid(3)->playMoveEffect(record, m_action, 1);
    record->release();
    // Held: an object that has landed removes itself, and its end position is still read.
    std::vector<engine::RefPtr<Node>> launched;
    for (Node* child : fightLayer()->getChildren()) {
        if (std::find(before.begin(), before.end(), child) == before.end()) launched.emplace_back(child);
    }
    ASSERT_EQ(launched.size(), 3u);
    stepSeconds(0.49);
    for (size_t i = 0; i < launched.size(); ++i) {
        const Vec2 end = pointOf(battle()->getGrid(std::vector<int>{0, 10, 5}[i])) + Vec2(-40, 40);
        EXPECT_NEAR(launched[i]->getPositionX(), end.x, 0.01) << i;
    }
}

TEST_F(MoveEffects, ASkillWithoutARowShowsNothing) {
    EXPECT_EQ(shoot(9, 3, 10016), nullptr);
    // The hero does have a row for 30001, so the row must be looked up by attacker and skill
    // together.
    EXPECT_EQ(shoot(4, 10, 30001), nullptr) << "a monster has no row for the hero's skill";
}

TEST_F(MoveEffects, ASkyMonsterAimsAfterItsWaitAndSounds) {
    Grude* sky = battle()->getGrude(0);
    const std::vector<Node*> before = fightLayer()->getChildren();
    // The record names a sky cell and no ground cell as the attacker. playMoveEffect() is called
    // without an object here, so the record has to tell it where the shot starts.
    auto* record = new AttackData(nullptr, sky, 0, 0, 10023);
    record->addHurter(battle()->getGrid(10));
    Grude::playMoveEffect(record, m_action, 1);
    record->release();
    Node* picture = newChild(before);
    ASSERT_NE(picture, nullptr);
    picture->retain();
    step();
    EXPECT_FLOAT_EQ(picture->getRotation(), 0) << "not turned during the wait";
    EXPECT_FALSE(picture->isVisible());
    stepSeconds(0.5);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_NE(picture->getRotation(), 0);
    // The turn of a sky monster's shot is folded into this range.
    EXPECT_GE(picture->getRotation(), -90);
    EXPECT_LE(picture->getRotation(), 90);
    stepSeconds(0.35);
    EXPECT_FALSE(onLayer(picture));
    picture->release();
}

}  // namespace
