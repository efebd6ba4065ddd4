// Reading recorded strokes: both line formats, skipped lines, and the malformed lines that must be
// reported rather than read as something else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gesture/StrokeFile.h"

namespace {

using DollarRecognizer::LabelledStroke;
using DollarRecognizer::StrokeFile;

TEST(StrokeFile, ReadsBothFormatsAndSkipsCommentsAndBlankLines) {
    // The label runs up to the last bar, so the first stroke keeps two bars in its name. Points
    // may be parted by a space or a tab, and a trailing space or carriage return is ignored.
    std::istringstream in(
        "# a comment\n"
        "s02|slow|arrow|1,2 3.5,-4\n"
        "\n"
        "caret|10,20\t30,40 \r\n"
        "empty|\n");
    std::vector<LabelledStroke> strokes;
    std::string error;
    ASSERT_TRUE(StrokeFile::read(in, strokes, error)) << error;
    ASSERT_EQ(strokes.size(), 3u);

    EXPECT_EQ(strokes[0].label, "s02|slow|arrow");
    ASSERT_EQ(strokes[0].points.size(), 2u);
    EXPECT_EQ(strokes[0].points[1].x, 3.5);
    EXPECT_EQ(strokes[0].points[1].y, -4.0);

    EXPECT_EQ(strokes[1].label, "caret");
    ASSERT_EQ(strokes[1].points.size(), 2u);
    EXPECT_EQ(strokes[1].points[1].y, 40.0);

    // A label with nothing after its bar is a stroke of no points, not a malformed line.
    EXPECT_EQ(strokes[2].label, "empty");
    EXPECT_TRUE(strokes[2].points.empty());
}

TEST(StrokeFile, ReportsTheFirstMalformedLine) {
    // The cases break the format in turn: no bar, a lone number, a wrong separator, a third
    // coordinate, text, a value that is not finite, one too large for a double, and a space that
    // cuts a pair in two.
    const struct {
        const char* line;
    } cases[] = {
        {"no separator 1,2"}, {"name|1,2 3"}, {"name|1;2"},     {"name|1,2,3"},
        {"name|a,b"},         {"name|1,nan"}, {"name|1,1e999"}, {"name|1, 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream in(std::string("good|1,2\n") + c.line + "\nlater|3,4\n");
        std::vector<LabelledStroke> strokes;
        std::string error;
        EXPECT_FALSE(StrokeFile::read(in, strokes, error));
        EXPECT_EQ(error, "line 2: expected label|x,y x,y ...");
        // Reading stops at the bad line: the stroke before it is kept and the good line after it
        // is not added.
        EXPECT_EQ(strokes.size(), 1u);
    }
}

TEST(StrokeFile, MissingFileIsAnError) {
    std::vector<LabelledStroke> strokes;
    std::string error;
    EXPECT_FALSE(StrokeFile::readFile("/nonexistent/strokes.txt", strokes, error));
    // With no file there is no line to count, so the message carries the path instead.
    EXPECT_EQ(error, "cannot open /nonexistent/strokes.txt");
}

}  // namespace
