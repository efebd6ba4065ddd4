// What the recogniser answers: its own samples, direction and orientation, degenerate strokes,
// empty template lists and ties.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "gesture/GeometricRecognizer.h"
#include "gesture/SampleGestures.h"

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;
using DollarRecognizer::RecognitionResult;
using DollarRecognizer::SampleGestures;

// Recognises with standard output captured, so the failure lines can be checked too.
struct Answer {
    // `printed` holds what recognize wrote to standard output, and is empty when it wrote nothing.
    RecognitionResult result;
    std::string printed;
};

Answer recognizeCapturing(const GeometricRecognizer& recognizer, const Path2D& stroke) {
    testing::internal::CaptureStdout();
    // The call has to finish before the captured text is fetched, because fetching it also ends
    // the capture.
    RecognitionResult result = recognizer.recognize(stroke);
    return {result, testing::internal::GetCapturedStdout()};
}

// Default settings, so rotation invariance is not switched on; tests that need it build their own
// recogniser.
GeometricRecognizer loadedRecognizer() {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    return recognizer;
}

// Turns about the mean of the points, so the stroke stays where it was drawn. With y down, a
// positive angle looks clockwise: at a quarter turn, a point 1 to the right of the centre moves to
// 1 below it.
Path2D rotatedAboutCentroid(const Path2D& points, double radians) {
    Point2D c;
    for (const Point2D& p : points) {
        c.x += p.x / points.size();
        c.y += p.y / points.size();
    }
    Path2D rotated;
    for (const Point2D& p : points) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        rotated.push_back({c.x + dx * std::cos(radians) - dy * std::sin(radians),
                           c.y + dx * std::sin(radians) + dy * std::cos(radians)});
    }
    return rotated;
}

// Same points, opposite order: the shape is unchanged and only the drawing direction differs.
Path2D reversed(Path2D points) {
    return Path2D(points.rbegin(), points.rend());
}

// Negating y moves the stroke to negative coordinates as well as mirroring it, which does no harm
// because normalising puts the centroid at the origin.
Path2D flippedVertically(Path2D points) {
    for (Point2D& p : points) p.y = -p.y;
    return points;
}

// A "^" drawn left to right in view coordinates (y down): up from the bottom left to the apex,
// down to the bottom right.
Path2D caretStroke() {
    Path2D stroke;
    for (int i = 0; i <= 10; ++i) stroke.push_back({10.0 * i, 200.0 - 15.0 * i});
    // The first loop runs from (0, 200) to the apex (100, 50). This one starts at 1 so the apex is
    // not repeated, and ends at (200, 200), giving 21 points.
    for (int i = 1; i <= 10; ++i) stroke.push_back({100.0 + 10.0 * i, 50.0 + 15.0 * i});
    return stroke;
}

TEST(RecognizerSamples, EverySampleListIsRecognisedAsItsOwnName) {
    // Some names appear twice because they have two sample lists; either list must give the shared
    // name.
    const struct {
        const char* name;
        std::function<Path2D()> get;
    } cases[] = {
        {"Triangle", SampleGestures::getGestureTriangle},
        {"Triangle", SampleGestures::getGestureTriangle1},
        {"X", SampleGestures::getGestureX},
        {"Rectangle", SampleGestures::getGestureRectangle},
        {"Circle", SampleGestures::getGestureCircle},
        {"Circle", SampleGestures::getGestureCircle1},
        {"CheckMark", SampleGestures::getGestureCheckMark},
        {"Caret", SampleGestures::getGestureCaret},
        {"Caret", SampleGestures::getGestureCaret1},
        {"Zigzag", SampleGestures::getGestureZigzag},
        {"Zigzag", SampleGestures::getGestureZigzag1},
        {"Arrow", SampleGestures::getGestureArrow},
        {"LeftSquareBracket", SampleGestures::getGestureLeftSquareBracket},
        {"RightSquareBracket", SampleGestures::getGestureRightSquareBracket},
        {"V", SampleGestures::getGestureV},
        {"Delete", SampleGestures::getGestureDelete},
        {"Delete", SampleGestures::getGestureDelete1},
        {"LeftCurlyBrace", SampleGestures::getGestureLeftCurlyBrace},
        {"RightCurlyBrace", SampleGestures::getGestureRightCurlyBrace},
        {"Star", SampleGestures::getGestureStar},
        {"Star", SampleGestures::getGestureStar1},
        {"Pigtail", SampleGestures::getGesturePigtail},
        {"V", SampleGestures::getGestureV2},
    };
    const GeometricRecognizer recognizer = loadedRecognizer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = recognizeCapturing(recognizer, c.get());
        EXPECT_EQ(answer.result.name, c.name);
        // The search probes angles near 0 but never 0 itself, so a list never scores exactly 1.
        EXPECT_GT(answer.result.score, 0.997);
        EXPECT_LT(answer.result.score, 0.999);
        // The failure lines are the only output expected of recognize, so a match prints nothing.
        EXPECT_EQ(answer.printed, "");
    }
}

TEST(RecognizerDirection, ChallengePatternsMatchInEitherDrawingDirection) {
    const GeometricRecognizer recognizer = loadedRecognizer();
    const struct {
        const char* label;
        Path2D stroke;
        const char* expected;
    } cases[] = {
        {"caret left to right", caretStroke(), "Caret"},
        {"caret right to left", reversed(caretStroke()), "Caret"},
        // A stroke read with y up instead of down turns "^" into "V".
        {"caret upside down", flippedVertically(caretStroke()), "V"},
        {"triangle reversed", reversed(SampleGestures::getGestureTriangle()), "Triangle"},
        {"star reversed", reversed(SampleGestures::getGestureStar()), "Star"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(recognizer.recognize(c.stroke).name, c.expected);
    }
}

TEST(RecognizerOrientation, QuarterTurnedTriangleNeedsRotationInvariance) {
    const Path2D turned = rotatedAboutCentroid(SampleGestures::getGestureTriangle(), M_PI / 2);

    // Without the setting, a stroke keeps the orientation it was drawn in, so a quarter turn is
    // too far from the template to match.
    EXPECT_NE(loadedRecognizer().recognize(turned).name, "Triangle");

    GeometricRecognizer invariant;
    // Set before the templates are loaded, so templates and strokes are normalised under the same
    // setting.
    invariant.setRotationInvariance(true);
    invariant.loadTemplates();
    EXPECT_EQ(invariant.recognize(turned).name, "Triangle");
}

// A stroke flat on one axis cannot be scaled to the square, and one without length cannot be
// resampled. Either way no points are left to compare, even when the stroke equals a template's
// own points, as in the last case.
TEST(RecognizerDegenerate, FlatOrPointLikeStrokesMatchNothing) {
    const struct {
        const char* label;
        Path2D stroke;
    } cases[] = {
        {"horizontal three points", {{100, 200}, {150, 200}, {200, 200}}},
        {"vertical line", {{100, 100}, {100, 300}}},
        {"one point", {{120, 80}}},
        {"all points equal", {{5, 5}, {5, 5}, {5, 5}, {5, 5}}},
        {"no points", {}},
        {"the fixed Left template itself", {{360, 200}, {330, 200}, {300, 200}}},
    };
    const GeometricRecognizer recognizer = loadedRecognizer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Answer answer = recognizeCapturing(recognizer, c.stroke);
        EXPECT_EQ(answer.result.name, "Unknown");
        // Not a match, so not a perfect score either.
        EXPECT_EQ(answer.result.score, 0.0);
        // Templates are loaded here, so this line must appear and not the one for an empty
        // template list.
        EXPECT_EQ(answer.printed, "Couldn't find a good match.\n");
    }
}

TEST(RecognizerDegenerate, FlatTemplateNeverWinsNorHidesOthers) {
    const Path2D flat = {{0, 0}, {50, 0}, {100, 0}};
    const Path2D zigzag = SampleGestures::getGestureZigzag();

    // Alone in the list, the flat template has no rival to lose to, so Unknown shows that it is
    // never accepted as a match.
    GeometricRecognizer onlyFlat;
    onlyFlat.addTemplate("Flat", flat);
    EXPECT_EQ(recognizeCapturing(onlyFlat, zigzag).result.name, "Unknown");

    GeometricRecognizer flatFirst;
    // Added first, so that a flat template which wrongly took the lead would be in place before
    // Zigzag is compared.
    flatFirst.addTemplate("Flat", flat);
    flatFirst.addTemplate("Zigzag", zigzag);
    EXPECT_EQ(flatFirst.recognize(zigzag).name, "Zigzag");
}

TEST(RecognizerEmpty, NoTemplatesGivesUnknownWithZeroScore) {
    // loadTemplates is left out on purpose: a new recogniser starts with no templates.
    const GeometricRecognizer recognizer;
    const Answer answer = recognizeCapturing(recognizer, SampleGestures::getGestureTriangle());
    EXPECT_EQ(answer.result.name, "Unknown");
    EXPECT_EQ(answer.result.score, 0.0);
    EXPECT_EQ(answer.printed, "No templates loaded so no symbols to match.\n");
}

TEST(RecognizerTies, EqualDistancesKeepTheEarlierTemplate) {
    const Path2D circle = SampleGestures::getGestureCircle();
    // Both templates have the same points, so every stroke is equally far from them. Swapping the
    // names shows that the order of adding decides, not the name.
    for (const auto& [first, second] : {std::pair{"First", "Second"}, std::pair{"Second", "First"}}) {
        GeometricRecognizer recognizer;
        recognizer.addTemplate(first, circle);
        recognizer.addTemplate(second, circle);
        EXPECT_EQ(recognizer.recognize(SampleGestures::getGestureCircle1()).name, first);
    }
}

// The counterpart of the tie test: keeping the earlier template applies only to equal distances,
// so a closer one added later must replace it.
TEST(RecognizerTies, NearerLaterTemplateStillWins) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("Circle", SampleGestures::getGestureCircle());
    recognizer.addTemplate("Star", SampleGestures::getGestureStar());
    EXPECT_EQ(recognizer.recognize(SampleGestures::getGestureStar()).name, "Star");
}

}  // namespace
