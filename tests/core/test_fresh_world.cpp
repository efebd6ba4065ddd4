// What one test reads and installs is gone for the next: the tables, the battle hooks and the
// level choice; and every singleton of the game has a reset for the fresh world to run.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "FreshWorld.h"
#include "core/SkillMgr.h"
#include "test_progress_fixture.h"
#include "tools/Resets.h"

using namespace progress_test;

// The ASSERT lines before the reset prove that each piece of state was really there, so the EXPECT
// lines after it cannot pass merely because the world was empty from the start.
TEST_F(ProgressWorld, AFreshWorldForgetsTablesHooksAndTheLevel) {
    writeScript("skillTable.lua", "skillTable = { { id = 1 } }");
    writeScript("itemSkillTable.lua", "itemSkillTable = { { itemID = 1200, skillID = 1 } }");
    writeScript("missionTable.lua", "missionTable = { { id = 5, missiontype = 1, content = 1 } }");
    SkillMgr::getInstance()->parseLua();
    MissionMgr::parseMissionTableLua();
    // The hook captures this fixture object. Left installed, it would hand a later test the
    // address of a battle that no longer exists.
    gameImport().runningBattle = [this] { return &m_battle; };
    // At 85 the row played is a drawn one and differs from the real level, so both getters are
    // checked after the reset.
    GameMgr::setGameLevel(85);
    ASSERT_NE(SkillMgr::getInstance()->getSkillItem(1), nullptr);
    ASSERT_EQ(GameMgr::getGameConfig().weapon, 1200);
    ASSERT_NE(PackageMgr::getThingItem(1200), nullptr);

    test_support::freshWorld();

    EXPECT_EQ(SkillMgr::getInstance()->getSkillItem(1), nullptr);
    EXPECT_EQ(SkillMgr::getInstance()->getSkillIdByEquipId(1200), -1);
    EXPECT_TRUE(MissionMgr::getMissionDate().empty());
    EXPECT_EQ(PackageMgr::getThingItem(1200), nullptr);
    EXPECT_EQ(GameMgr::getGameConfig().weapon, 0);
    EXPECT_EQ(runningBattle(), nullptr);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 1);
    EXPECT_EQ(GameMgr::getGameLevel(), 1);
}

namespace {

// The classes that hold an instance of their own: those whose getInstance() makes it with `new`,
// so that it lives until something deletes it and carries what one test left to the next, and
// those with a destroyInstance(). (A function-local static instance lives for the program and
// can hold nothing a test could leave behind.)
std::set<std::string> classesHoldingAnInstance() {
    const std::regex maker(R"((\w+)\* \1::getInstance\(\) \{([^}]*(\{[^}]*\}[^}]*)*)\})");
    const std::regex destroyer(R"(void (\w+)::destroyInstance\(\) \{)");
    std::set<std::string> classes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LANTERN_SOURCE_DIR "/Classes")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), maker), end; it != end; ++it) {
            const std::string name = (*it)[1];
            if ((*it)[2].str().find("new " + name + "(") != std::string::npos) classes.insert(name);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), destroyer), end; it != end; ++it) {
            classes.insert((*it)[1]);
        }
    }
    return classes;
}

}  // namespace

// This program links every layer whole, so every registration of the game is here.
TEST(FreshWorldResets, EverySingletonOfTheGameRegistersItsReset) {
    const std::set<std::string> singletons = classesHoldingAnInstance();
    ASSERT_GE(singletons.size(), 10u) << "the scan found too few singletons to be reading the sources";
    const std::vector<std::string> names = resets::names();
    for (const std::string& singleton : singletons) {
        EXPECT_NE(std::find(names.begin(), names.end(), singleton), names.end())
            << singleton << " holds an instance of its own but registers no reset (tools/Resets.h)";
    }
}
