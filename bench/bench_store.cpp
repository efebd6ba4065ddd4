// How long the new-game reset's burst of key-value writes takes: 600 sets in a row on this
// machine's disk, each committed on its own (the target is under 50 ms) and all in one
// transaction, as the reset writes them. Each run gets a fresh store in a temporary folder;
// the figure is the time per batch of 600.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace {

constexpr int SETS_PER_RESET = 600;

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
    char pattern[] = "/var/tmp/lantern-bench-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(folder);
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

    engine::UserDefault::destroyInstance();
    std::system((std::string("rm -rf '") + folder + "'").c_str());
}
BENCHMARK(BM_SixHundredSets<false>)->Name("BM_SixHundredSets")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SixHundredSets<true>)
    ->Name("BM_SixHundredSetsInOneTransaction")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
