// Time of one recognition with the 24 built-in templates, over the recorded human strokes
// (target: a median under 25 microseconds). Each iteration recognises the next stroke in turn;
// the median of the repetitions is the figure to quote.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeFile.h"

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::LabelledStroke;
using DollarRecognizer::StrokeFile;

void BM_RecognizeHumanStroke(benchmark::State& state) {
    std::vector<LabelledStroke> strokes;
    std::string error;
    if (!StrokeFile::readFile(std::string(LANTERN_FIXTURES_DIR) + "/gesture/unistroke-human-s02-s04.txt",
                              strokes, error) ||
        strokes.empty()) {
        state.SkipWithError(error.empty() ? "no strokes" : error.c_str());
        return;
    }
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();

    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(recognizer.recognize(strokes[next].points));
        next = (next + 1) % strokes.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RecognizeHumanStroke)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(14400)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
