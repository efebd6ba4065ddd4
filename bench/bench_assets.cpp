// How long the build's asset tool takes to make every picture, sheet, model, font and sound the
// game names (the target is under 30 s). The figure is one whole run of the tool into a fresh
// folder, as the build runs it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_MakeAllAssets(benchmark::State& state) {
    char pattern[] = "/tmp/lantern-bench-assets-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string source = LANTERN_SOURCE_DIR;
    const std::string command = std::string(LANTERN_TOOLS_DIR) + "/makeassets " + source +
                                "/tools/makeassets/assets.txt " + source + "/assets/manifest.txt " + folder +
                                " >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("makeassets failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MakeAllAssets)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
