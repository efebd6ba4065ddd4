// A small world for the tests of items, skills, buddies, missions and saved progress: a fresh
// temporary folder that is both the writable path (the key-value store lives there) and the
// only search path (the tests write their Lua scripts under "Lua/"), a minimal configuration
// and growth table, and a fresh world (FreshWorld.h). Battle hooks that record what the core asked of a
// running battle stand in for the battle scene when a test installs them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "TempFolder.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/ShopCatalog.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "tools/GameImport.h"

namespace progress_test {

// Base 100 hp, attack 10, defence 5; starting items 1200..1600; 10 keys start a fever. The
// growth rows add nothing, so attributes show only what buddies and items add.
inline const char* const CONFIG_SCRIPT = R"(
playerBase = { attack = 10, hp = 100, defense = 5,
               weapon = 1200, clothes = 1300, hat = 1400, jewel = 1500, wing = 1600 }
gameBase = { energyMax = 100, camboMax = 10, camboTimeMax = 3, superTimeMax = 10,
             gameLevelMax = 80, gameLevelUpLimit = 20 }
sound = { bgSound_gaming = "g.mp3", bgSound_pause = "p.mp3", commonButton = "c.mp3",
          closeButton = "x.mp3", skillButton = "s.mp3" }
)";

inline const char* const GROWTH_SCRIPT = R"(
experienceTable = {}
for g = 1, 40 do experienceTable[g] = { Grade = g, experience = 0, hp = 0, attack = 0, defence = 0 } end
)";

// One item of each slot (the starting items), consumables and a few shop rows.
inline const char* const ITEM_SCRIPT = R"(
itemTable = {
  { id = 1200, type = 200, name = "sword", attack = 4, useSound = "equip.mp3" },
  { id = 1205, type = 200, name = "gold sword" },
  { id = 1300, type = 900, name = "coat", hp = 50 },
  { id = 1400, type = 400, name = "cap", defense = 3 },
  { id = 1500, type = 500, name = "gem", attackRate = 50 },
  { id = 1600, type = 300, name = "wing", hpRate = 10.9 },
  { id = 1100, type = 100, hpRate = 10, addValue = 5, useSound = "drink.mp3" },
  { id = 1104, type = 101, addValue = 50 },
  { id = 1106, type = 102, attackRate = 90, addValueRate = 50, addValue = 2, disTime = 8.5 },
  { id = 1107, type = 103, defenseRate = 40, addValue = 1, disTime = 6 },
  { id = 1108, type = 800 },
  { id = 1109, type = 999, useSound = "odd.mp3" },
}
)";

class BattleRecorder : public BattleHooks {
public:
    bool fever = false;
    std::vector<std::string> calls;
    std::vector<int> attackBuffs, defenseBuffs;
    std::vector<float> buffSeconds;
    int keysAdded = 0;

    bool isFeverRunning() const override { return fever; }
    void haveReplacePackageThing() override { calls.push_back("haveReplacePackageThing"); }
    void useThingAddAttack(int value, float seconds) override {
        attackBuffs.push_back(value);
        buffSeconds.push_back(seconds);
    }
    void useThingAddDefnese(int value, float seconds) override {
        defenseBuffs.push_back(value);
        buffSeconds.push_back(seconds);
    }
    void addKeyNum(int keys) override { keysAdded += keys; }
    void drawPartnerMode() override { calls.push_back("drawPartnerMode"); }
    void refreshSelfBlood() override { calls.push_back("refreshSelfBlood"); }
    void refreshEnergy() override { calls.push_back("refreshEnergy"); }
    void refreshSkill() override { calls.push_back("refreshSkill"); }
    void showHeroDamage(const char* text) override { calls.push_back(std::string("showHeroDamage ") + text); }
    void refreshGold() override { calls.push_back("refreshGold"); }
    void refreshBuddyMenu() override { calls.push_back("refreshBuddyMenu"); }
    void firstGameGuid(int guide) override { calls.push_back("firstGameGuid " + std::to_string(guide)); }
    void showAttributeChanges(int, int, int) override { calls.push_back("showAttributeChanges"); }

    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
};

class ProgressWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.path().empty());
        test_support::freshWorld();
        for (const char* sound : {"equip.mp3", "drink.mp3", "odd.mp3"})
            writeFile("sound/" + std::string(sound), "");
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) {
            return engine::FileUtils::getInstance()->fullPathForFilename(name);
        });

        writeScript("config.lua", CONFIG_SCRIPT);
        writeScript("experienceTable.lua", GROWTH_SCRIPT);
        writeScript("itemTable.lua", ITEM_SCRIPT);
        GameMgr::parseGameConfigLua();
        GameMgr::parseGamePlayerGrowUpLua();
        PackageMgr::getInstance()->parseLua();
        // The catalogues are static and outlive a test; start each test without buddies or
        // missions unless it writes its own.
        writeScript("buddy.lua", "buddy = {}");
        writeScript("missionTable.lua", "missionTable = {}");
        BuddyMgr::getInstance()->parseLua();
        MissionMgr::parseMissionTableLua();
        engine::headless::clearRecordedMessageBoxes();
    }

    void TearDown() override { test_support::freshWorld(); }

    // Writes "Lua/<name>" in the search path.
    void writeScript(const std::string& name, const std::string& text) { writeFile("Lua/" + name, text); }
    void writeFile(const std::string& name, const std::string& text) { m_folder.write(name, text); }

    // The effects played so far, by the name under "sound/".
    static std::vector<std::string> playedEffects() {
        std::vector<std::string> names;
        auto* recorder = dynamic_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
        if (!recorder) return names;
        for (const engine::headless::AudioCall& call : recorder->calls()) {
            if (call.kind != engine::headless::AudioCall::Kind::PlayEffect) continue;
            const size_t folder = call.path.rfind("sound/");
            names.push_back(folder == std::string::npos ? call.path : call.path.substr(folder + 6));
        }
        return names;
    }

    // Closes the store and opens it again, as a restart of the game does.
    static void restartStore() { engine::UserDefault::destroyInstance(); }

    static engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
    static bool hasKey(const std::string& key) {
        return store().getIntegerForKey(key, -12345) != -12345 ||
               store().getIntegerForKey(key, 12345) != 12345;
    }

    BattleRecorder m_battle;
    test_support::TempFolder m_folder{"lantern-progress"};

private:
    test_support::FilePathsGuard m_paths{m_folder.path(), {m_folder.path()}};
};

}  // namespace progress_test
