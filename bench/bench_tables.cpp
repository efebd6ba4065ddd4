// How long reading every design table takes, through the game's own readers, from the shipped
// scripts as plain text and from scrambled copies of them (the target is under 30 ms for all
// eighteen). The figure is the time of one full read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/LuaScript.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/ShopCatalog.h"
#include "core/SkillMgr.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "tools/Tools.h"

namespace {

// Paths are relative to the assets' Lua folder. The scrambled run copies just these names into its
// own root and makes that root its one search path, so a script that a reader opens has to be
// listed here too.
const char* const kScripts[] = {
    "levelTable.lua",      "mapTable.lua",   "effect.lua",           "monsterTable.lua", "config.lua",
    "experienceTable.lua", "feverTable.lua", "tipsTable.lua",        "PartnerTable.lua", "buddy.lua",
    "itemTable.lua",       "skillTable.lua", "itemSkillTable.lua",   "missionTable.lua", "shopTable.lua",
    "helpTable.lua",       "language.lua",   "loadingTipsTable.lua",
};

// Returns the new folder's path with a trailing slash, so callers can append names directly, or an
// empty string when the folder cannot be made.
std::string makeTemporaryFolder() {
    // mkdtemp writes the chosen name over the X's in place, so this must be a writable array, and
    // the result is copied into a string before the array goes.
    char pattern[] = "/tmp/lantern-bench-tables-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string();
}

// Both streams are binary, so the scrambler sees and writes the exact bytes. Returns false when
// the plain script cannot be opened.
bool scrambleInto(const std::string& plain, const std::string& out) {
    std::ifstream in(plain, std::ios::binary);
    if (!in) return false;
    // The extra parentheses around the first iterator stop the compiler from reading this line as
    // a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << Tools::scrambleScript(text);
    return static_cast<bool>(file);
}

int countRows(const char* script, const char* global) {
    LuaScript lua(script);
    int rows = 0;
    lua.forEachRow(global, [&](const ELuna::LuaTable&, int) { ++rows; });
    return rows;
}

// Every table the game reads, in the order the start-up and the screens read them.
void readAllTables() {
    // Each call must do the full work again, because the benchmark loop repeats this function in
    // one process.
    GameMgr::parseLua();
    PackageMgr::getInstance()->parseLua();
    SkillMgr::getInstance()->parseLua();
    BuddyMgr::getInstance()->parseLua();
    MissionMgr::parseMissionTableLua();
    // The shop table is static and outlives an iteration, so it is emptied to let each read start
    // from the same state.
    ShopCatalog::m_shopItemTable.clear();
    ShopCatalog::parseThingsItemLua();
    // Dropping the instance first makes the next call build a new one instead of returning the one
    // left by the previous iteration.
    Language::destroyInstance();
    Language::getInstance();
    // These two tables are just walked row by row; handing the counts to DoNotOptimize keeps the
    // compiler from discarding the walk.
    benchmark::DoNotOptimize(countRows("Lua/helpTable.lua", "helpTable"));
    benchmark::DoNotOptimize(countRows("Lua/loadingTipsTable.lua", "loadingTipsTable"));
}

// Both benchmarks share this body and differ in the root they pass, which must end in a slash. The
// folder setup and the cleanup stay outside the timed loop.
void runReads(benchmark::State& state, const std::string& root) {
    const std::string writable = makeTemporaryFolder();
    if (writable.empty() || root.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(writable);
    files->setSearchPaths({root});
    // The store is dropped after the writable path changes, so that the next one made belongs to
    // this run's temporary folder.
    engine::UserDefault::destroyInstance();
    engine::setMessageBoxPresenter(engine::headless::recordingPresenter(false));
    // The record is shared by the whole process, so boxes left by an earlier run would otherwise
    // fail this one.
    engine::headless::clearRecordedMessageBoxes();

    for (auto _ : state) readAllTables();

    // A box shown during the reads turns the result into an error, so a figure from a read that
    // complained is not reported as good.
    if (!engine::headless::recordedMessageBoxes().empty())
        state.SkipWithError("a reader showed a message box");
    PackageMgr::destroyInstance();
    BuddyMgr::destroyInstance();
    MissionMgr::destroyInstance();
    Language::destroyInstance();
    // The store goes before the folder it may have files in is deleted.
    engine::UserDefault::destroyInstance();
    std::system(("rm -rf '" + writable + "'").c_str());
}

void BM_ReadAllTablesPlain(benchmark::State& state) {
    runReads(state, std::string(LANTERN_ASSETS_DIR) + "/");
}

void BM_ReadAllTablesScrambled(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // each call builds its own scrambled copies, untimed, and removes them.
    const std::string root = makeTemporaryFolder();
    if (root.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::FileUtils::getInstance()->createDirectory(root + "Lua/");
    for (const char* script : kScripts) {
        if (!scrambleInto(std::string(LANTERN_ASSETS_DIR) + "/Lua/" + script, root + "Lua/" + script)) {
            state.SkipWithError("cannot scramble a shipped script");
            std::system(("rm -rf '" + root + "'").c_str());
            return;
        }
    }
    runReads(state, root);
    std::system(("rm -rf '" + root + "'").c_str());
}

BENCHMARK(BM_ReadAllTablesPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllTablesScrambled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
