// The steps every stroke and template goes through before they are compared.
#include <gtest/gtest.h>

#include <cmath>

#include "gesture/GeometricRecognizer.h"
#include "gesture/SampleGestures.h"

namespace {

using DollarRecognizer::BoundingBox;
using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;
using DollarRecognizer::SampleGestures;

TEST(Resample, PlacesEvenlySpacedPointsFromFirstToLast) {
    const struct {
        const char* label;
        Path2D path;
    } cases[] = {
        {"L-shape of three points", {{0, 0}, {0, 100}, {37, 100}}},
        // Segments far shorter than the interval, and repeated points of length zero.
        {"dense with repeats",
         [] {
             Path2D p;
             for (int i = 0; i < 600; ++i) p.push_back({i * 0.25, std::sin(i * 0.05) * 20});
             p.insert(p.begin() + 300, p[300]);
             return p;
         }()},
        {"caret sample", SampleGestures::getGestureCaret()},
    };
    const GeometricRecognizer recognizer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Path2D resampled = recognizer.resample(c.path);
        ASSERT_EQ(resampled.size(), 128u);
        EXPECT_EQ(resampled.front().x, c.path.front().x);
        EXPECT_EQ(resampled.front().y, c.path.front().y);
        EXPECT_NEAR(resampled.back().x, c.path.back().x, 1e-9);
        EXPECT_NEAR(resampled.back().y, c.path.back().y, 1e-9);

        // Points are an interval apart along the path, so the straight gap between two can only
        // be shorter where the path bends between them.
        const double interval = recognizer.pathLength(c.path) / 127;
        for (std::size_t i = 1; i < resampled.size(); ++i)
            EXPECT_LE(recognizer.getDistance(resampled[i - 1], resampled[i]), interval + 1e-9) << i;
    }
}

TEST(Resample, StraightSegmentsGiveExactSpacing) {
    const GeometricRecognizer recognizer;
    const Path2D resampled = recognizer.resample({{0, 0}, {0, 100}, {0, 100}, {127, 100}});
    const double interval = 227.0 / 127;
    std::size_t exact = 0;
    for (std::size_t i = 1; i < resampled.size(); ++i)
        if (std::fabs(recognizer.getDistance(resampled[i - 1], resampled[i]) - interval) < 1e-9) ++exact;
    // Only the gap that turns the corner is a chord.
    EXPECT_EQ(exact, 126u);
}

TEST(Resample, PathWithoutLengthGivesNoPoints) {
    const GeometricRecognizer recognizer;
    EXPECT_TRUE(recognizer.resample({}).empty());
    EXPECT_TRUE(recognizer.resample({{3, 4}}).empty());
    EXPECT_TRUE(recognizer.resample({{3, 4}, {3, 4}, {3, 4}}).empty());
}

// Far out, the interval is finer than the coordinates' rounding: a placed point would round back
// onto its segment's start and the walk would never end.
TEST(Resample, StrokeTooFarOutToSpaceGivesNoPointsAndMatchesNothing) {
    const struct {
        const char* label;
        Path2D path;
    } cases[] = {
        {"three points at x = 1e15", {{1e15, 0}, {1e15, 10}, {1e15 + 1, 10}}},
        {"both axes far out", {{-1e16, 1e16}, {-1e16 + 2, 1e16 + 2}, {-1e16 + 8, 1e16}}},
    };
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(recognizer.resample(c.path).empty());
        EXPECT_EQ(recognizer.recognize(c.path).name, "Unknown");
    }
}

TEST(NormalizePath, FitsTheSquareWithTheCentroidAtTheOrigin) {
    const GeometricRecognizer recognizer;
    const Path2D normalized = recognizer.normalizePath(SampleGestures::getGestureCheckMark());
    ASSERT_EQ(normalized.size(), 128u);
    const BoundingBox box = recognizer.boundingBox(normalized);
    EXPECT_NEAR(box.width, 250.0, 1e-9);
    EXPECT_NEAR(box.height, 250.0, 1e-9);
    const Point2D c = recognizer.centroid(normalized);
    EXPECT_NEAR(c.x, 0.0, 1e-9);
    EXPECT_NEAR(c.y, 0.0, 1e-9);
}

TEST(NormalizePath, KeepsTheDrawnOrientationUnlessRotationInvariant) {
    GeometricRecognizer recognizer;
    // A vertical-ish stroke drawn downward: its first point is straight above the centroid.
    const Path2D stroke = {{100, 0}, {110, 100}, {100, 200}};
    const Path2D kept = recognizer.normalizePath(stroke);
    EXPECT_LT(kept.front().y, 0.0);  // still on top (y grows downward)

    recognizer.setRotationInvariance(true);
    const Path2D turned = recognizer.normalizePath(stroke);
    const Point2D c = recognizer.centroid(turned);
    // Rotated so the centroid lies at angle 0 as seen from the first point.
    EXPECT_NEAR(std::atan2(c.y - turned.front().y, c.x - turned.front().x), 0.0, 1e-9);
}

TEST(ScaleToSquare, PathFlatOnEitherAxisCannotBeScaled) {
    const GeometricRecognizer recognizer;
    EXPECT_TRUE(recognizer.scaleToSquare({{0, 5}, {10, 5}}).empty());
    EXPECT_TRUE(recognizer.scaleToSquare({{7, 0}, {7, 10}}).empty());
    const Path2D scaled = recognizer.scaleToSquare({{10, 20}, {20, 40}});
    ASSERT_EQ(scaled.size(), 2u);
    // Each axis on its own, and no shift.
    EXPECT_DOUBLE_EQ(scaled[0].x, 250.0);
    EXPECT_DOUBLE_EQ(scaled[0].y, 250.0);
    EXPECT_DOUBLE_EQ(scaled[1].x, 500.0);
    EXPECT_DOUBLE_EQ(scaled[1].y, 500.0);
}

TEST(PathDistance, ComparesOnlyTheIndicesBothPathsHave) {
    const GeometricRecognizer recognizer;
    const Path2D longer = {{0, 0}, {0, 0}, {1000, 1000}};
    const Path2D shorter = {{3, 4}, {0, 1}};
    // Means of 5 and 1 over two shared points, whichever path comes first.
    EXPECT_DOUBLE_EQ(recognizer.pathDistance(longer, shorter), 3.0);
    EXPECT_DOUBLE_EQ(recognizer.pathDistance(shorter, longer), 3.0);
}

TEST(DistanceAtBestAngle, FindsTheTurnBackWithinTheSearchRange) {
    const GeometricRecognizer recognizer;
    const Path2D templatePoints = recognizer.normalizePath(SampleGestures::getGestureArrow());
    const DollarRecognizer::GestureTemplate arrow{"Arrow", templatePoints};
    const Path2D turned = recognizer.rotateBy(templatePoints, 10.0 * M_PI / 180.0);
    // Searching brings a 10-degree turn much closer than comparing it as drawn.
    EXPECT_LT(recognizer.distanceAtBestAngle(turned, arrow),
              0.2 * recognizer.distanceAtAngle(turned, arrow, 0.0));
}

}  // namespace
