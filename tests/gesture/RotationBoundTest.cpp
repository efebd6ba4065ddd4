// The bounds used to skip templates must never exceed a distance the rotation search can reach,
// or a template that would win is skipped.
#include <gtest/gtest.h>

#include <cmath>

#include "gesture/GeometricRecognizer.h"
#include "gesture/RotationBound.h"
#include "gesture/SampleGestures.h"

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::GestureTemplate;
using DollarRecognizer::Path2D;
using DollarRecognizer::RotationBound;
using DollarRecognizer::SampleGestures;

TEST(RotationBound, NeverAboveTheDistanceAtAnySearchedAngle) {
    const Path2D samples[] = {
        SampleGestures::getGestureTriangle(),  SampleGestures::getGestureX(),
        SampleGestures::getGestureCircle(),    SampleGestures::getGestureCaret1(),
        SampleGestures::getGestureZigzag(),    SampleGestures::getGestureStar(),
        SampleGestures::getGesturePigtail(),   SampleGestures::getGestureV2(),
        SampleGestures::getGestureCheckMark(), {{0, 0}, {40, 3}, {80, 1}},
    };
    for (const double range : {15.0, 45.0}) {
        GeometricRecognizer recognizer;
        recognizer.setRotationInvariance(range == 45.0);
        for (const Path2D& strokeSource : samples) {
            const Path2D stroke = recognizer.normalizePath(strokeSource);
            const RotationBound bound(stroke, range);
            for (const Path2D& templateSource : samples) {
                const GestureTemplate aTemplate{"t", recognizer.normalizePath(templateSource)};
                std::vector<double> radii;
                for (const auto& p : aTemplate.points) radii.push_back(std::hypot(p.x, p.y));

                const double anyTurn = bound.belowAnyTurn(radii);
                const double searched = bound.belowSearchedTurns(aTemplate.points, radii);
                EXPECT_LE(anyTurn, searched + 1e-9);
                for (double degrees = -range; degrees <= range; degrees += range / 8) {
                    EXPECT_LE(searched, recognizer.distanceAtAngle(stroke, aTemplate, degrees) + 1e-9)
                        << "range " << range << " angle " << degrees;
                }
            }
        }
    }
}

// Two stroke points opposite each other about the origin, and template points turned from them by
// a given angle and set at a given radius: the nearest the stroke can come while turning at most
// 15 degrees is known in closed form.
TEST(RotationBound, IsTheNearestApproachOfTheSweptArc) {
    const double degree = M_PI / 180.0;
    const struct {
        const char* label;
        double turnDegrees;
        double radius;
        double expected;
    } cases[] = {
        {"reachable by turning", 10.0, 10.0, 0.0},
        {"reachable, further out", -12.0, 14.0, 4.0},
        {"at the end of the arc", 15.0, 10.0, 0.0},
        // Beyond the arc the nearest point is its end: the chord of the 15 degrees left over.
        {"beyond the arc", 30.0, 10.0, 2 * 10.0 * std::sin(7.5 * degree)},
        {"behind the stroke point", 180.0, 10.0, 2 * 10.0 * std::cos(7.5 * degree)},
    };
    const Path2D stroke = {{10, 0}, {-10, 0}};
    const RotationBound bound(stroke, 15.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const double a = c.turnDegrees * degree;
        const Path2D templatePoints = {{c.radius * std::cos(a), c.radius * std::sin(a)},
                                       {-c.radius * std::cos(a), -c.radius * std::sin(a)}};
        EXPECT_NEAR(bound.belowSearchedTurns(templatePoints, {c.radius, c.radius}), c.expected, 1e-9);
        EXPECT_NEAR(bound.belowAnyTurn({c.radius, c.radius}), std::fabs(10.0 - c.radius), 1e-9);
    }
}

}  // namespace
