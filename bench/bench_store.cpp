// How long the new-game reset's burst of key-value writes takes on this machine's disk: 600
// sets in a row, each committed on its own (the target is under 50 ms) and all in one
// transaction; and the game's own new-game reset, which writes its keys in one transaction,
// over the shipped design data. Each run gets a fresh store in a temporary folder; the
// figures are the time per batch of 600 and per reset.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/MissionMgr.h"
#include "core/PackageMgr.h"
#include "core/SavedKeys.h"
#include "core/ShopCatalog.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"

namespace {

constexpr int SETS_PER_RESET = 600;

// A temporary writable folder with no store in it yet, removed with the store when it goes.
class FreshStoreFolder {
public:
    FreshStoreFolder() {
        char pattern[] = "/var/tmp/lantern-bench-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) m_path = std::string(made) + "/";
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(m_path);
    }
    ~FreshStoreFolder() {
        engine::UserDefault::destroyInstance();
        if (!m_path.empty()) std::system(("rm -rf '" + m_path + "'").c_str());
    }
    FreshStoreFolder(const FreshStoreFolder&) = delete;
    FreshStoreFolder& operator=(const FreshStoreFolder&) = delete;

    bool made() const { return !m_path.empty(); }

private:
    std::string m_path;
};

// The mix of the reset: mostly integers and flags under formatted keys.
void writeReset(engine::UserDefault* store, int round) {
    for (int i = 0; i < SETS_PER_RESET; ++i) {
        std::string key = "levelStar" + std::to_string(i);
        if (i % 3 == 0)
            store->setBoolForKey(key, (i + round) % 2 == 0);
        else
            store->setIntegerForKey(key, i + round);
    }
}

template <bool IN_ONE_TRANSACTION>
void BM_SixHundredSets(benchmark::State& state) {
    const FreshStoreFolder folder;
    if (!folder.made()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();

    int round = 0;
    for (auto _ : state) {
        ++round;
        if (IN_ONE_TRANSACTION) {
            engine::UserDefault::Transaction transaction(store);
            writeReset(store, round);
            if (!transaction.commit()) state.SkipWithError("the transaction did not commit");
        } else {
            writeReset(store, round);
        }
    }
    state.counters["sets_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * SETS_PER_RESET, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SixHundredSets<false>)->Name("BM_SixHundredSets")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SixHundredSets<true>)
    ->Name("BM_SixHundredSetsInOneTransaction")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A game played through: every level cleared and its monsters met, every buddy called up
// with cards, every mission finished, so that the reset has every key to write back.
void storePlayedGame() {
    using namespace SavedKeys;
    engine::UserDefault::Transaction transaction;
    for (int level = 1; level <= 100; ++level) {
        levelStar[level].set(3);
        killNum[level].set(40);
        newEnemyIntroduce[level].set(true);
        missionBossLevel[level].set(1);
    }
    for (const BuddyItem& item : BuddyMgr::getInstance()->getBuddyDatas()) {
        buddy[item.id].set(5);
        buddyIsCallUp[item.id].set(true);
        missionEnemyKill[item.id].set(100);
    }
    for (const MissionTableDate& mission : MissionMgr::getMissionDate())
        missionFinished[mission.id].set(true);
    transaction.commit();
}

void BM_NewGameReset(benchmark::State& state) {
    const FreshStoreFolder folder;
    if (!folder.made()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({std::string(LANTERN_ASSETS_DIR) + "/"});
    engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
    GameMgr::parseLua();
    PackageMgr::getInstance()->parseLua();
    BuddyMgr::getInstance()->parseLua();
    MissionMgr::parseMissionTableLua();
    ShopCatalog::parseThingsItemLua();

    for (auto _ : state) {
        state.PauseTiming();
        storePlayedGame();
        state.ResumeTiming();
        GameMgr::resetGameData();
    }
    if (engine::UserDefault::getInstance()->getIntegerForKey("gameLevel", -1) != 0)
        state.SkipWithError("the reset was not stored");

    PackageMgr::destroyInstance();
    BuddyMgr::destroyInstance();
    MissionMgr::destroyInstance();
}
BENCHMARK(BM_NewGameReset)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
