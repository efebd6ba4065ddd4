// Per-point arc distances for the recogniser's template skipping.
#include "gesture/RotationBound.h"

#include <cmath>
#include <limits>

namespace DollarRecognizer {
namespace {

constexpr double kPi = 3.14159265358979323846;

double squaredDistance(const Point2D& p, const Point2D& q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return dx * dx + dy * dy;
}

}  // namespace

RotationBound::RotationBound(const Path2D& stroke, double rangeDegrees) {
    const double range = rangeDegrees * kPi / 180.0;
    tangent = std::tan(range);
    Point2D c;
    for (const Point2D& p : stroke) {
        c.x += p.x;
        c.y += p.y;
    }
    if (!stroke.empty()) {
        c.x /= stroke.size();
        c.y /= stroke.size();
    }
    // Measured about c, a template point is at most |c| nearer than measured about the origin.
    centroidOffset = std::sqrt(c.x * c.x + c.y * c.y);

    centred.reserve(stroke.size());
    radii.reserve(stroke.size());
    turnedOneWay.reserve(stroke.size());
    turnedOtherWay.reserve(stroke.size());
    const double cosine = std::cos(range);
    const double sine = std::sin(range);
    for (const Point2D& p : stroke) {
        const Point2D q{p.x - c.x, p.y - c.y};
        centred.push_back(q);
        radii.push_back(std::sqrt(q.x * q.x + q.y * q.y));
        turnedOneWay.push_back({q.x * cosine - q.y * sine, q.x * sine + q.y * cosine});
        turnedOtherWay.push_back({q.x * cosine + q.y * sine, -q.x * sine + q.y * cosine});
    }
}

double RotationBound::belowAnyTurn(const std::vector<double>& templateRadii) const {
    const std::size_t count = radii.size() < templateRadii.size() ? radii.size() : templateRadii.size();
    if (count == 0) return std::numeric_limits<double>::max();
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += std::fabs(radii[i] - templateRadii[i]);
    return sum / count - centroidOffset;
}

double RotationBound::belowSearchedTurns(const Path2D& templatePoints,
                                         const std::vector<double>& templateRadii) const {
    const std::size_t count = centred.size() < templatePoints.size() ? centred.size() : templatePoints.size();
    if (count == 0) return std::numeric_limits<double>::max();
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point2D& q = centred[i];
        const Point2D& t = templatePoints[i];
        const double dot = q.x * t.x + q.y * t.y;
        const double cross = q.x * t.y - q.y * t.x;
        const bool withinArc = dot > 0.0 && std::fabs(cross) <= tangent * dot;
        // Within the arc the nearest arc point is the one on the template point's ray. Outside it
        // the distance grows with the angle, so the nearer end of the arc is nearest. Both are
        // computed so the choice needs no branch.
        const double onRay = std::fabs(radii[i] - templateRadii[i]);
        const double one = squaredDistance(turnedOneWay[i], t);
        const double other = squaredDistance(turnedOtherWay[i], t);
        const double atEnd = std::sqrt(one < other ? one : other);
        sum += withinArc ? onRay : atEnd;
    }
    return sum / count - centroidOffset;
}

}  // namespace DollarRecognizer
