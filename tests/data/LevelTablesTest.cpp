// The level and map rows, the fever boxes, the lesson tips, the configuration and the growth
// table: row counts, the monsters and items the rows name, the percent lists the dice walk,
// where bosses stand, and the rules that make every row winnable.
#include <set>
#include <tuple>

#include "DataTest.h"
#include "core/PlayerAttr.h"

namespace shipped {
namespace {

// Walks the loaded design data and follows the ids in a row to the monster, item or tips row they
// name. The data sits in vectors counted from zero, while rows, levels and grades count from one,
// so a loop turns index i into i + 1 before it applies a rule or names a row in a message. An
// EXPECT lets the walk go on to report further rows; an ASSERT ends the test, for instance where
// the next lines would dereference a missing row. The suites are aliases of one fixture and only
// read data(), so no test here relies on another having run.
constexpr int kLevelRows = 97;
constexpr int kOwnRowLevels = 80;  // later levels play a drawn row

// Ground bosses on odd multiples of ten, sky bosses on multiples of twenty; rows 90-93 and
// 94-97 are drawn for the two kinds of boss level past 80.
bool isGroundBossRow(int row) {
    // Accepts 10, 30, 50 and 70, then 90 to 93. The drawn rows need a range of their own because
    // 91, 92 and 93 fit no remainder rule.
    return (row <= kOwnRowLevels && row % 20 == 10) || (row >= 90 && row <= 93);
}
bool isSkyBossRow(int row) {
    // Accepts 20, 40, 60 and 80, then 94 to 97. Row 0 would match as well, so callers must pass
    // the row number counted from one, not the vector index.
    return (row <= kOwnRowLevels && row % 20 == 0) || (row >= 94 && row <= 97);
}
bool isSkyBossId(int id) {
    return id >= 6100 && id <= 6199;
}
bool isGroundBossId(int id) {
    // The sky range is cut out of the middle, which leaves 6000-6099 and 6200-6399: 6250 is a
    // ground boss, 6150 is not. No id can satisfy both predicates.
    return id >= 6000 && id <= 6399 && !isSkyBossId(id);
}

bool contains(const std::vector<int>& ids, int id) {
    // An empty list gives false, so a row without spawns contains no monster.
    for (int entry : ids)
        if (entry == id) return true;
    return false;
}

using LevelTableTest = DataTest;

TEST_P(LevelTableTest, LevelAndMapTablesHoldOneRowPerLevelRow) {
    EXPECT_EQ(static_cast<int>(data().levels.size()), kLevelRows) << "levelTable rows";
    // One GameLevelItem carries fields of both tables, so the size of levels alone would not show
    // a mapTable of another length; its rows are counted separately.
    EXPECT_EQ(data().mapScriptRows, kLevelRows) << "mapTable rows";
}

TEST_P(LevelTableTest, SpawnListsNameMonstersGroundFirstWithParallelRates) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const GameLevelItem& level = data().levels[i];
        // Must hold before the loop below, which reads enemyRate at the index of enemyId; a
        // shorter rate list would be read past its end.
        ASSERT_EQ(level.enemyRate.size(), level.enemyId.size()) << at("levelTable", row, "enemyRate length");
        EXPECT_EQ(level.enemyRemember.size(), level.enemyId.size())
            << at("levelTable", row, "enemyRemember length");

        // Set by the first flyer and kept for the rest of the row, so a ground monster anywhere
        // behind it is caught, not only one directly behind.
        bool skyPartStarted = false;
        double groundSum = 0, skySum = 0;
        int groundEntries = 0;
        for (size_t e = 0; e < level.enemyId.size(); ++e) {
            const int id = level.enemyId[e];
            const std::string field = "enemyId[" + std::to_string(e + 1) + "] " + std::to_string(id);
            const _EnemyAttrItem* monster = data().monster(id);
            // An id without a monster row cannot be sorted into ground or sky, so its rate enters
            // neither sum. With rates 60 and 40 and the second row missing, the ground part stays
            // at 60 and the check after the loop fails too, from the same cause.
            if (!monster) {
                ADD_FAILURE() << at("levelTable", row, field) << ": no monster row";
                continue;
            }
            // Bosses are named by bossId and skybossId, which BossesStandOnTheirLevelsOnly checks;
            // the spawn list must hold ordinary monsters alone.
            EXPECT_FALSE(isGroundBossId(id) || isSkyBossId(id))
                << at("levelTable", row, field) << ": a boss spawns";
            EXPECT_GT(level.enemyRate[e], 0.0f)
                << at("levelTable", row, "enemyRate[" + std::to_string(e + 1) + "]");
            if (monster->isFlay == 1) {
                skyPartStarted = true;
                skySum += level.enemyRate[e];
            } else {
                // Order matters because the dice go by running sums. Ground rates 60 and 40
                // followed by a flyer of 30 give sums of 60, 100 and 130, so the flyer owns the
                // stretch past 100. Put first, it would own 0 to 30, where the ground dice look.
                EXPECT_FALSE(skyPartStarted)
                    << at("levelTable", row, field) << ": ground monster after a flyer";
                groundSum += level.enemyRate[e];
                ++groundEntries;
            }
        }
        // The ground dice walk the list from the start, the sky dice only where the running sum
        // is past 100: the ground part must be exactly 100, and a sky part over 100 leaves
        // flyers that are never drawn.
        EXPECT_GT(groundEntries, 0) << at("levelTable", row, "enemyId") << ": no ground monster";
        // The comparison is exact, with no tolerance: rates of 60 and 39.5 fail.
        EXPECT_EQ(groundSum, 100.0) << at("levelTable", row, "enemyRate") << ": ground part";
        // A sum below 100 is allowed, and a row without flyers passes with 0.
        EXPECT_LE(skySum, 100.0) << at("levelTable", row, "enemyRate") << ": sky part";
        // A row without flyers may leave the time at zero.
        if (skyPartStarted) {
            EXPECT_GT(level.skyEnemyAriseTime, 0)
                << at("levelTable", row, "skyEnemyAriseTime") << ": flyers never come";
        }
    }
}

TEST_P(LevelTableTest, MonsterCountChancesStayWithinOneHundred) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        double sum = 0;
        // The sum may stay below 100: chances of 50 and 30 pass with 80, while 70 and 40 reach 110
        // and fail.
        for (float rate : data().levels[i].enemyNumRate) {
            EXPECT_GE(rate, 0.0f) << at("levelTable", row, "enemyNumRate");
            sum += rate;
        }
        // An empty list also ends here, since its sum stays at 0.
        EXPECT_GT(sum, 0.0) << at("levelTable", row, "enemyNumRate") << ": no monster ever stands";
        EXPECT_LE(sum, 100.0) << at("levelTable", row, "enemyNumRate")
                              << ": entries past 100 are never drawn";
    }
}

TEST_P(LevelTableTest, SkyWavesFillOneToFiveLanes) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        // The bounds fit whole division by twenty: 20 / 20 is 1 and 119 / 20 is 5, whereas 19
        // would give 0 lanes and 120 would give 6.
        const int percent = data().levels[i].skyEnemyRowPercent;
        EXPECT_TRUE(percent >= 20 && percent <= 119)
            << at("levelTable", static_cast<int>(i) + 1, "skyEnemyRowPercent") << " = " << percent;
    }
}

TEST_P(LevelTableTest, BossesStandOnTheirLevelsOnly) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const GameLevelItem& level = data().levels[i];
        // The two row predicates never overlap, so the order of the branches does not matter. Each
        // boss row must fill its own slot and leave the other at 0, which stands for no boss.
        if (isGroundBossRow(row)) {
            EXPECT_TRUE(isGroundBossId(level.bossId))
                << at("levelTable", row, "boss.id") << " = " << level.bossId;
            EXPECT_EQ(level.skybossId, 0) << at("levelTable", row, "skyboss.id");
            const _EnemyAttrItem* boss = data().monster(level.bossId);
            // Ends the test on a missing row, because the next check reads through the pointer.
            ASSERT_NE(boss, nullptr) << at("levelTable", row, "boss.id") << ": no monster row";
            EXPECT_EQ(boss->isFlay, 0) << atId("monsterTable", boss->id, "isFlay") << " (ground boss)";
            // Taps reach a boss only while the spawning of its kind is on.
            EXPECT_TRUE(level.enemyAriseTime > 0 && level.enemyAriseTime != level.enemyDisappearTime)
                << at("levelTable", row, "enemyAriseTime") << ": taps never reach the boss";
        } else if (isSkyBossRow(row)) {
            EXPECT_TRUE(isSkyBossId(level.skybossId))
                << at("levelTable", row, "skyboss.id") << " = " << level.skybossId;
            EXPECT_EQ(level.bossId, 0) << at("levelTable", row, "boss.id");
            const _EnemyAttrItem* boss = data().monster(level.skybossId);
            ASSERT_NE(boss, nullptr) << at("levelTable", row, "skyboss.id") << ": no monster row";
            EXPECT_EQ(boss->isFlay, 1) << atId("monsterTable", boss->id, "isFlay") << " (sky boss)";
            EXPECT_EQ(boss->type, 4) << atId("monsterTable", boss->id, "type") << " (sky boss bar)";
            // The same rule as for ground bosses, on the sky times. The two times only have to
            // differ; which one is larger is not checked, so a disappear time of 0 passes with any
            // positive arise time.
            EXPECT_TRUE(level.skyEnemyAriseTime > 0 && level.skyEnemyAriseTime != level.skyEnemyDisappearTime)
                << at("levelTable", row, "skyEnemyAriseTime") << ": taps never reach the boss";
        } else {
            EXPECT_EQ(level.bossId, 0) << at("levelTable", row, "boss.id");
            EXPECT_EQ(level.skybossId, 0) << at("levelTable", row, "skyboss.id");
            // Skips the return time check below, so rows without a boss, such as 5 or 85, may
            // leave boss.outTime at 0.
            continue;
        }
        // A hidden boss comes back after boss.outTime; the sky boss reads it too.
        EXPECT_GT(level.bossOutTime, 0.0f) << at("levelTable", row, "boss.outTime");
    }
}

TEST_P(LevelTableTest, EveryRowHasATimeLimitAndAWinRule) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const GameLevelItem& level = data().levels[i];
        EXPECT_GT(level.gameOverTime, 0.0f) << at("mapTable", row, "gameOverTime");
        // What winFactor means depends on winType: a monster id or -1 in case 1, an item id in
        // case 3. It must therefore be looked up in a different place for each rule.
        switch (level.winType) {
            case 1:  // kills of one monster (-1: any)
                EXPECT_TRUE(level.winFactor == -1 || contains(level.enemyId, level.winFactor) ||
                            level.winFactor == level.bossId || level.winFactor == level.skybossId)
                    << at("mapTable", row, "winFactor") << " = " << level.winFactor
                    << ": not a monster of the row";
                // A target of 0 kills would ask nothing of the player, so the count must be at
                // least 1.
                EXPECT_GT(level.winValue, 0) << at("mapTable", row, "winValue");
                break;
            // Surviving needs neither a factor nor a value; the time limit checked above the
            // switch is the number this rule depends on.
            case 2:  // survive
                break;
            case 3:  // drops of one item
                EXPECT_NE(data().item(level.winFactor), nullptr)
                    << at("mapTable", row, "winFactor") << " = " << level.winFactor << ": no item row";
                EXPECT_GT(level.winValue, 0) << at("mapTable", row, "winValue");
                break;
            // An unknown rule fails here, so a new winType needs a case of its own with checks for
            // its factor and value.
            default:
                ADD_FAILURE() << at("mapTable", row, "winType") << " = " << level.winType;
        }
    }
}

TEST_P(LevelTableTest, MapRowsCarryBothLanguagesAndMarkers) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const GameLevelItem& level = data().levels[i];
        EXPECT_FALSE(level.name.chinese.empty()) << at("mapTable", row, "name.chinese");
        EXPECT_FALSE(level.name.english.empty()) << at("mapTable", row, "name.english");
        EXPECT_FALSE(level.describe.chinese.empty()) << at("mapTable", row, "describe.chinese");
        EXPECT_FALSE(level.describe.english.empty()) << at("mapTable", row, "describe.english1");
        // The introduction copies the text into 300 bytes: a longer one is cut mid-character.
        EXPECT_LE(level.describe.chinese.size(), 299u) << at("mapTable", row, "describe.chinese");
        // size() counts bytes, not characters, and 299 leaves one of the 300 for the terminating
        // zero. At three bytes a character, usual for Chinese in UTF-8, 99 characters take 297
        // bytes and pass, while 100 take 300 and fail.
        EXPECT_LE(level.describe.english.size(), 299u) << at("mapTable", row, "describe.english1");
        // The level select marks a level that brings a new monster with these frames, except
        // boss levels, which have a marker of their own.
        if (row <= kOwnRowLevels && level.haveNewmonst != 0 && row % 10 != 0) {
            // Row 11 with a new monster needs both frames. Row 10 does not, because up to row 80
            // the multiples of ten are exactly the boss levels, and neither do the drawn rows past
            // 80.
            EXPECT_FALSE(level.MonstName.empty()) << at("mapTable", row, "MonstName");
            EXPECT_FALSE(level.LockMonstName.empty()) << at("mapTable", row, "LockMonstName");
        }
    }
}

TEST_P(LevelTableTest, NewMonsterLessonsShowAGroundMonsterOfTheRow) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const GameLevelItem& level = data().levels[i];
        if (level.haveNewmonst == 0) continue;
        // Past 80 the lesson would look for the tips of the real level, which has none.
        EXPECT_LE(row, kOwnRowLevels) << at("mapTable", row, "haveNewmonst") << ": a lesson on a drawn row";
        EXPECT_TRUE(contains(level.enemyId, level.newEnemyId))
            << at("mapTable", row, "newEnemyId") << " = " << level.newEnemyId << ": not in the row's enemyId";
        const _EnemyAttrItem* monster = data().monster(level.newEnemyId);
        // No failure is added for a missing row: an id outside the row's list has just failed
        // above, and one inside it is looked up by the spawn list test.
        if (monster) {
            EXPECT_EQ(monster->isFlay, 0)
                << at("mapTable", row, "newEnemyId") << ": the lesson puts it in a hole";
        }
    }
}

using FeverTableTest = DataTest;

TEST_P(FeverTableTest, OneChestPerLevelRowDroppingAnItem) {
    ASSERT_EQ(data().feverBoxIds.size(), data().levels.size()) << "feverTable rows";
    // Built from the ids in the monster script, not from data().monster(): the chests can be found
    // through that lookup too, so it could not tell a clash from a chest's own row.
    const std::set<int> monsterIds(data().monsterScriptIds.begin(), data().monsterScriptIds.end());
    for (size_t i = 0; i < data().feverBoxIds.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int boxId = data().feverBoxIds[i];
        // The chest becomes a monster row under its id: a clash replaces a real monster.
        EXPECT_EQ(monsterIds.count(boxId), 0u)
            << at("feverTable", row, "boxId") << " = " << boxId << " is a monster id";
        const _EnemyAttrItem* box = data().monster(boxId);
        ASSERT_NE(box, nullptr) << at("feverTable", row, "boxId");
        EXPECT_FALSE(box->animName.empty()) << at("feverTable", row, "modelID");
        // Guards the read of dropIds[0] below; a chest drops exactly one kind of item.
        ASSERT_EQ(box->dropIds.size(), 1u);
        EXPECT_NE(data().item(box->dropIds[0]), nullptr)
            << at("feverTable", row, "dropID") << " = " << box->dropIds[0] << ": no item row";
        // The rate is a percentage: 100 is allowed as a certain drop, 0 is not, since the chest
        // would then never give its item.
        EXPECT_TRUE(box->dropRates[0] > 0.0f && box->dropRates[0] <= 100.0f) << at("feverTable", row, "rate");
    }
}

using TipsTableTest = DataTest;

TEST_P(TipsTableTest, EveryLessonHasItsTalkAtItsLevel) {
    for (size_t i = 0; i < data().levels.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        if (data().levels[i].haveNewmonst == 0) continue;
        // Guards tips[i] below. With 11 tips rows, a lesson on level 12 has index 11, one past the
        // end, so it is reported and the loop moves on to the next level.
        if (level > static_cast<int>(data().tips.size())) {
            ADD_FAILURE() << at("tipsTable", level, "") << "missing: mapTable row " << level
                          << " has a lesson";
            continue;
        }
        const TipsItem& tips = data().tips[i];
        EXPECT_FALSE(tips.chinese.empty()) << at("tipsTable", level, "chinese");
        EXPECT_FALSE(tips.english.empty()) << at("tipsTable", level, "english");
        bool ended = false;
        // Follows the lesson list by list until an entry with talkerID 2 ends it. If the lists
        // start with talkers 0, 1 and 2, the first two need text, the third closes the talk and
        // later lists may be empty. Without an end entry, all kTalkListCount lists must be filled.
        for (int n = 1; n <= TipsItem::kTalkListCount && !ended; ++n) {
            const std::string list = "talk list " + std::to_string(n);
            // The lesson reads the first entry of each list it reaches.
            if (tips.talk(n).empty()) {
                ADD_FAILURE() << at("tipsTable", level, list) << " is empty";
                // front() on an empty list is undefined, and the lesson could not get past this
                // gap, so the later lists are not examined.
                break;
            }
            const TipsTalk& line = tips.talk(n).front();
            // The end entry needs no text. The continue returns to the loop condition, where ended
            // stops the walk.
            if (line.talkerID == 2) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(line.chinese.empty()) << at("tipsTable", level, list + " chinese");
            EXPECT_FALSE(line.english.empty()) << at("tipsTable", level, list + " english");
            // Talker 0 has no speaker picture, so a lesson spoken by 0 alone may leave the name
            // empty.
            if (line.talkerID != 0) {
                EXPECT_FALSE(tips.name.empty()) << at("tipsTable", level, "name") << " (speaker picture)";
            }
        }
    }
}

TEST_P(TipsTableTest, BuddyDescriptionsComeFromTheLessonOfTheirMonster) {
    // The buddy screen's fixed table: which tips row describes which buddy.
    const std::vector<std::pair<int, int>> buddyTipsRows = {
        {3000, 11}, {3100, 6},  {3200, 33}, {3300, 10}, {3400, 26}, {3500, 42}, {3600, 62},
        {3700, 30}, {3800, 1},  {3900, 22}, {4000, 19}, {4100, 50}, {4200, 2},  {4300, 31},
        {4400, 55}, {4600, 48}, {4700, 37}, {4800, 71}, {5000, 15},
    };
    for (const auto& entry : buddyTipsRows) {
        const int buddy = entry.first, row = entry.second;
        // Guards tips[row - 1]; the same check on levels further down guards levels[row - 1].
        ASSERT_LE(row, static_cast<int>(data().tips.size()))
            << at("tipsTable", row, "") << "missing (buddy " << buddy << ")";
        EXPECT_FALSE(data().tips[row - 1].chinese.empty())
            << at("tipsTable", row, "chinese") << " (buddy " << buddy << ")";
        EXPECT_FALSE(data().tips[row - 1].english.empty())
            << at("tipsTable", row, "english") << " (buddy " << buddy << ")";
        ASSERT_LE(row, static_cast<int>(data().levels.size()));
        const GameLevelItem& level = data().levels[row - 1];
        // Ties the fixed table to the maps. For the pair 3000 and 11, levels[10] must have a
        // lesson and its newEnemyId must be 3000. Moving a monster's lesson to another level
        // therefore means changing its pair here as well.
        EXPECT_TRUE(level.haveNewmonst != 0 && level.newEnemyId == buddy)
            << at("mapTable", row, "newEnemyId") << " = " << level.newEnemyId << ": tips row " << row
            << " describes buddy " << buddy;
    }
}

using ConfigTest = DataTest;

TEST_P(ConfigTest, StartingGearIsTheFreshGameSetInItsSlots) {
    const GameConfig& config = data().config;
    // The settings screen recognises a fresh game by the first four.
    const std::vector<std::tuple<const char*, int, int, int>> gear = {
        {"weapon", config.weapon, 1200, 200}, {"clothes", config.clothes, 1300, 900},
        {"hat", config.hat, 1400, 400},       {"jewel", config.jewel, 1500, 500},
        {"wing", config.wing, 0, 300},
    };
    // Each tuple holds the slot name, the configured id, the expected id and the item type of the
    // slot. An expected id of 0 means that any item will do.
    for (const auto& slot : gear) {
        const char* field = std::get<0>(slot);
        const int id = std::get<1>(slot);
        // Only the wing has 0 here, so it may be changed freely as long as the item exists and has
        // type 300.
        if (std::get<2>(slot) != 0) {
            EXPECT_EQ(id, std::get<2>(slot)) << "config playerBase." << field;
        }
        const ThingItem* item = data().item(id);
        ASSERT_NE(item, nullptr) << "config playerBase." << field << " = " << id << ": no item row";
        EXPECT_EQ(item->type, std::get<3>(slot)) << "config playerBase." << field << ": item type";
    }
    EXPECT_GT(config.attack, 0) << "config playerBase.attack";
    EXPECT_GT(config.hp, 0) << "config playerBase.hp";
}

TEST_P(ConfigTest, LimitsAreUsableDivisorsAndThemesAreTwentyLevels) {
    const GameConfig& config = data().config;
    EXPECT_GT(config.energyMax, 0) << "config gameBase.energyMax";
    EXPECT_GT(config.camboMax, 0) << "config gameBase.camboMax";
    EXPECT_GT(config.camboTimeMax, 0) << "config gameBase.camboTimeMax";
    EXPECT_GT(config.superTimeMax, 0) << "config gameBase.superTimeMax";
    // With 20 levels to a theme, the 80 levels that have rows of their own make four themes, each
    // with a ground boss row in the middle (10, 30, 50, 70) and a sky boss row at the end (20, 40,
    // 60, 80).
    EXPECT_EQ(config.gameLevelUpLimit, 20) << "config gameBase.gameLevelUpLimit";
    // make_pair turns the literals into plain const char pointers, so names of different lengths
    // give one pair type, as the braced list requires. The second member points into the
    // configuration, which spares copying the strings.
    for (const auto& sound : {std::make_pair("bgSound_gaming", &config.bgSound_gaming),
                              std::make_pair("bgSound_pause", &config.bgSound_pause),
                              std::make_pair("commonButton", &config.commonButton),
                              std::make_pair("closeButton", &config.closeButton),
                              std::make_pair("skillButton", &config.skillButton)})
        EXPECT_FALSE(sound.second->empty()) << "config sound." << sound.first;
}

using GrowthTableTest = DataTest;

TEST_P(GrowthTableTest, FortyGradesStartingWhereTheGradeThresholdsPut) {
    ASSERT_EQ(data().growth.size(), 40u) << "experienceTable rows";
    for (size_t i = 0; i < data().growth.size(); ++i) {
        const int grade = static_cast<int>(i) + 1;
        const GamePlayerGrowUp& row = data().growth[i];
        EXPECT_EQ(row.Grade, grade) << at("experienceTable", grade, "Grade");
        // The HUD shows the next row's experience as the target of the current grade.
        EXPECT_EQ(PlayerAttr::chargeGradeByExperience(row.experience), grade)
            << at("experienceTable", grade, "experience") << " = " << row.experience;
        // The two checks together pin the exact threshold. If grade 5 began at 90 and its row said
        // 100, then 100 would still give grade 5, but 99 would give 5 instead of 4 and fail. Grade
        // 1 has no grade below it to compare with.
        if (grade > 1) {
            EXPECT_EQ(PlayerAttr::chargeGradeByExperience(row.experience - 1), grade - 1)
                << at("experienceTable", grade, "experience") << " = " << row.experience
                << ": grade starts earlier";
        }
    }
}

TEST_P(GrowthTableTest, AttributesNeverFallWithAGrade) {
    // Starts at the second row because each row is compared with the one before. Equal values
    // pass, so an attribute may stand still for a grade but not drop.
    for (size_t i = 1; i < data().growth.size(); ++i) {
        const GamePlayerGrowUp& before = data().growth[i - 1];
        const GamePlayerGrowUp& row = data().growth[i];
        const int grade = static_cast<int>(i) + 1;
        EXPECT_GE(row.hp, before.hp) << at("experienceTable", grade, "hp");
        EXPECT_GE(row.attack, before.attack) << at("experienceTable", grade, "attack");
        EXPECT_GE(row.defence, before.defence) << at("experienceTable", grade, "defence");
    }
}

// A TEST_P body runs only once its suite is instantiated, so a new alias needs a line here too.
SHIPPED_DATA_SUITE(LevelTableTest);
SHIPPED_DATA_SUITE(FeverTableTest);
SHIPPED_DATA_SUITE(TipsTableTest);
SHIPPED_DATA_SUITE(ConfigTest);
SHIPPED_DATA_SUITE(GrowthTableTest);

}  // namespace
}  // namespace shipped
