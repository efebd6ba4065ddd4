// 1,440 strokes drawn by people, against answers computed independently with the game's settings
// and templates: every name equal and every score within 1e-6.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeFile.h"

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::LabelledStroke;
using DollarRecognizer::RecognitionResult;
using DollarRecognizer::StrokeFile;

const std::string kFolder = std::string(LANTERN_FIXTURES_DIR) + "/gesture/";

// Each line holds a name and a score separated by white space; blank lines and those starting with
// '#' are skipped. A line that does not parse is dropped and a file that cannot be opened gives an
// empty list, so the caller has to compare the count with the strokes.
std::vector<RecognitionResult> readExpected(const std::string& path) {
    std::vector<RecognitionResult> expected;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        RecognitionResult result;
        fields >> result.name >> result.score;
        if (fields) expected.push_back(result);
    }
    return expected;
}

TEST(HumanStrokes, MatchTheIndependentComputation) {
    std::vector<LabelledStroke> strokes;
    std::string error;
    ASSERT_TRUE(StrokeFile::readFile(kFolder + "unistroke-human-s02-s04.txt", strokes, error)) << error;
    const std::vector<RecognitionResult> expected =
        readExpected(kFolder + "unistroke-human-s02-s04.expected.txt");
    ASSERT_EQ(strokes.size(), 1440u);
    // Results are paired by index alone, so a dropped line would shift every later answer.
    // Stopping here also keeps expected[i] in range.
    ASSERT_EQ(expected.size(), strokes.size());

    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const RecognitionResult result = recognizer.recognize(strokes[i].points);
        // The number printed counts strokes from 1, which need not be the line number in the file.
        EXPECT_EQ(result.name, expected[i].name) << "stroke " << i + 1 << " " << strokes[i].label;
        EXPECT_NEAR(result.score, expected[i].score, 1e-6) << "stroke " << i + 1 << " " << strokes[i].label;
    }
}

}  // namespace
