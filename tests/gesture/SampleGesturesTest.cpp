// The built-in point lists: counts and end points catch a list copied short, shifted or out of
// order, which a template recognising itself never would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gesture/SampleGestures.h"

namespace {

using DollarRecognizer::Path2D;
using DollarRecognizer::SampleGestures;

// One row per built-in list. Each getter is kept as a callable, so a list is built only when the
// loop calls it, not when the table is initialised.
struct ListCase {
    const char* name;
    std::function<Path2D()> get;
    std::size_t count;
    // The end points tell direction as well as shape: a list copied in reverse keeps its count but
    // swaps these two pairs.
    double firstX, firstY, lastX, lastY;
};

// Rows that differ only by a trailing 1 are one stroke drawn both ways, so count matches and ends
// trade places: Triangle runs from 137,139 to 136,148 and Triangle1 from 136,148 to 137,139.
const ListCase kLists[] = {
    {"Triangle", SampleGestures::getGestureTriangle, 66, 137, 139, 136, 148},
    {"Triangle1", SampleGestures::getGestureTriangle1, 66, 136, 148, 137, 139},
    {"X", SampleGestures::getGestureX, 51, 87, 142, 87, 224},
    {"Rectangle", SampleGestures::getGestureRectangle, 82, 78, 149, 76, 133},
    {"Circle", SampleGestures::getGestureCircle, 44, 127, 141, 126, 139},
    {"Circle1", SampleGestures::getGestureCircle1, 44, 126, 139, 127, 141},
    {"CheckMark", SampleGestures::getGestureCheckMark, 49, 91, 185, 173, 118},
    {"Caret", SampleGestures::getGestureCaret, 54, 79, 245, 182, 257},
    {"Caret1", SampleGestures::getGestureCaret1, 54, 182, 257, 79, 245},
    {"Zigzag", SampleGestures::getGestureZigzag, 6, 307, 216, 418, 186},
    {"Zigzag1", SampleGestures::getGestureZigzag1, 6, 418, 186, 307, 216},
    {"Arrow", SampleGestures::getGestureArrow, 66, 68, 222, 164, 196},
    {"LeftSquareBracket", SampleGestures::getGestureLeftSquareBracket, 76, 140, 124, 159, 237},
    {"RightSquareBracket", SampleGestures::getGestureRightSquareBracket, 45, 112, 138, 112, 238},
    {"V", SampleGestures::getGestureV, 47, 89, 164, 166, 146},
    {"Delete", SampleGestures::getGestureDelete, 53, 123, 129, 180, 125},
    {"Delete1", SampleGestures::getGestureDelete1, 53, 180, 125, 123, 129},
    {"LeftCurlyBrace", SampleGestures::getGestureLeftCurlyBrace, 58, 150, 116, 151, 221},
    {"RightCurlyBrace", SampleGestures::getGestureRightCurlyBrace, 70, 117, 132, 115, 253},
    {"Star", SampleGestures::getGestureStar, 109, 75, 250, 69, 252},
    {"Star1", SampleGestures::getGestureStar1, 109, 69, 252, 75, 250},
    {"Pigtail", SampleGestures::getGesturePigtail, 65, 81, 219, 201, 211},
    // The mirrored V takes x from the far end: it starts where V ends on x, at V's first y.
    {"V2", SampleGestures::getGestureV2, 47, 166, 164, 89, 146},
};

TEST(SampleGestures, EachListHasItsCountAndEndPoints) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        const Path2D points = c.get();
        // A wrong count ends the test here, because front() and back() on an empty list are
        // undefined; rows after the failing one are then not checked.
        ASSERT_EQ(points.size(), c.count);
        // Whole-number coordinates are held exactly, so they are compared without a tolerance.
        EXPECT_EQ(points.front().x, c.firstX);
        EXPECT_EQ(points.front().y, c.firstY);
        EXPECT_EQ(points.back().x, c.lastX);
        EXPECT_EQ(points.back().y, c.lastY);
    }
}

}  // namespace
