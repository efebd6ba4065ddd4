// Time of one recognition with the 24 built-in templates over the recorded human strokes
// (target: a median under 25 microseconds). Each iteration recognises every stroke once, timing
// each; the counters give the median and 99th percentile of one recognition, and the mean follows
// from the items per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeFile.h"

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::LabelledStroke;
using DollarRecognizer::StrokeFile;

double percentile(std::vector<double>& values, double fraction) {
    const std::size_t index = static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[index];
}

void BM_RecognizeHumanStrokes(benchmark::State& state) {
    std::vector<LabelledStroke> strokes;
    std::string error;
    const std::string path = std::string(LANTERN_FIXTURES_DIR) + "/gesture/unistroke-human-s02-s04.txt";
    if (!StrokeFile::readFile(path, strokes, error) || strokes.empty()) {
        state.SkipWithError(error.empty() ? "no strokes" : error.c_str());
        return;
    }
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();

    std::vector<double> micros;
    for (auto _ : state) {
        for (const LabelledStroke& stroke : strokes) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(recognizer.recognize(stroke.points));
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    state.SetItemsProcessed(state.iterations() * strokes.size());
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}

BENCHMARK(BM_RecognizeHumanStrokes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
