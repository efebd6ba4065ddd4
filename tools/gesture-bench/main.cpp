// gesture-bench: runs the game's recogniser, with its built-in templates, over recorded strokes.
//
//   gesture-bench [--timing] [FILE]
//
// Reads "label|x,y x,y ..." lines (the label may be "subject|speed|gesture") from FILE or standard
// input and prints "name score" for each stroke in input order. With --timing it then prints the
// median and 99th-percentile time of one recognition, in microseconds, to standard error. The
// recogniser's own failure lines go to standard error too, so the results stay one line a stroke.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeFile.h"

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::LabelledStroke;
using DollarRecognizer::StrokeFile;

namespace {

int usage() {
    std::fprintf(stderr, "usage: gesture-bench [--timing] [FILE]\n");
    return 2;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t index = static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5);
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    bool timing = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timing") == 0) {
            timing = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return usage();
        } else if (path == nullptr) {
            path = argv[i];
        } else {
            return usage();
        }
    }

    std::vector<LabelledStroke> strokes;
    std::string error;
    const bool read = (path == nullptr || std::strcmp(path, "-") == 0)
                          ? StrokeFile::read(std::cin, strokes, error)
                          : StrokeFile::readFile(path, strokes, error);
    if (!read) {
        std::fprintf(stderr, "gesture-bench: %s\n", error.c_str());
        return 1;
    }

    std::fflush(stdout);
    FILE* results = fdopen(dup(STDOUT_FILENO), "w");
    if (results == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("gesture-bench");
        return 1;
    }

    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    std::vector<double> micros;
    micros.reserve(strokes.size());
    for (const LabelledStroke& stroke : strokes) {
        const auto start = std::chrono::steady_clock::now();
        const DollarRecognizer::RecognitionResult result = recognizer.recognize(stroke.points);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        std::fprintf(results, "%s %.9f\n", result.name.c_str(), result.score);
    }
    if (std::fclose(results) != 0) {
        std::perror("gesture-bench");
        return 1;
    }

    if (timing && !micros.empty()) {
        std::fprintf(stderr, "recognitions %zu median %.2f us p99 %.2f us\n", micros.size(),
                     percentile(micros, 0.5), percentile(micros, 0.99));
    }
    return 0;
}
