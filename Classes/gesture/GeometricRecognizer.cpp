// The recogniser's normalisation, rotation search and nearest-template choice.
#include "gesture/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gesture/RotationBound.h"
#include "gesture/SampleGestures.h"

namespace DollarRecognizer {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLargestDistance = std::numeric_limits<double>::max();

// A non-match must not look like a perfect match to anything that reads the score.
const RecognitionResult kUnknown{"Unknown", 0.0};

void printLine(const char* message) {
    std::fputs(message, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

GeometricRecognizer::GeometricRecognizer()
    : halfDiagonal(0.5 * std::sqrt(250.0 * 250.0 + 250.0 * 250.0)),
      angleRange(15.0),
      anglePrecision(2.0),
      goldenRatio(0.5 * (std::sqrt(5.0) - 1.0)),
      numPoints(128),
      squareSize(250),
      rotationInvariance(false) {}

void GeometricRecognizer::setRotationInvariance(bool enabled) {
    rotationInvariance = enabled;
    angleRange = enabled ? 45.0 : 15.0;
}

void GeometricRecognizer::loadTemplates() {
    addTemplate("Triangle", SampleGestures::getGestureTriangle());
    addTemplate("Triangle", SampleGestures::getGestureTriangle1());
    addTemplate("X", SampleGestures::getGestureX());
    addTemplate("Rectangle", SampleGestures::getGestureRectangle());
    addTemplate("Circle", SampleGestures::getGestureCircle());
    addTemplate("Circle", SampleGestures::getGestureCircle1());
    addTemplate("CheckMark", SampleGestures::getGestureCheckMark());
    addTemplate("Caret", SampleGestures::getGestureCaret());
    addTemplate("Caret", SampleGestures::getGestureCaret1());
    addTemplate("Zigzag", SampleGestures::getGestureZigzag());
    addTemplate("Zigzag", SampleGestures::getGestureZigzag1());
    addTemplate("Arrow", SampleGestures::getGestureArrow());
    addTemplate("LeftSquareBracket", SampleGestures::getGestureLeftSquareBracket());
    addTemplate("RightSquareBracket", SampleGestures::getGestureRightSquareBracket());
    addTemplate("V", SampleGestures::getGestureV());
    addTemplate("Delete", SampleGestures::getGestureDelete());
    addTemplate("Delete", SampleGestures::getGestureDelete1());
    addTemplate("LeftCurlyBrace", SampleGestures::getGestureLeftCurlyBrace());
    addTemplate("RightCurlyBrace", SampleGestures::getGestureRightCurlyBrace());
    addTemplate("Star", SampleGestures::getGestureStar());
    addTemplate("Star", SampleGestures::getGestureStar1());
    addTemplate("Pigtail", SampleGestures::getGesturePigtail());
    addTemplate("V", SampleGestures::getGestureV2());
    // A straight line has no height, so this one never matches; it is kept for its place in
    // the list.
    addTemplate("Left", {{360.0, 200.0}, {330.0, 200.0}, {300.0, 200.0}});
}

void GeometricRecognizer::addTemplate(const std::string& name, const Path2D& points) {
    templates.push_back({name, normalizePath(points)});
    std::vector<double> radii;
    radii.reserve(templates.back().points.size());
    for (const Point2D& p : templates.back().points) radii.push_back(getDistance({0.0, 0.0}, p));
    templateRadii.push_back(std::move(radii));
}

// The nearest template by rotation search, first in list order among equals. Searching costs
// eight full comparisons per template, so templates are searched in order of a cheap lower bound
// on their distance and skipped once a bound shows they cannot come closer than the best so far;
// the outcome is the one a plain walk over the list would give.
RecognitionResult GeometricRecognizer::recognize(const Path2D& points) const {
    if (templates.empty()) {
        printLine("No templates loaded so no symbols to match.");
        return kUnknown;
    }
    const Path2D stroke = normalizePath(points);

    // Two bounds: one from each point's distance to the centroid, almost free, to order the
    // templates and stop early; one that knows how far the search can turn the stroke, dearer
    // and tighter, for the templates the first cannot rule out.
    struct Candidate {
        double lowerBound;
        int index;
    };
    std::vector<Candidate> candidates;
    const RotationBound bound(stroke, angleRange);
    if (!stroke.empty()) {
        candidates.reserve(templates.size());
        for (std::size_t i = 0; i < templates.size(); ++i) {
            if (templates[i].points.empty()) continue;  // could not be normalised: never matches
            candidates.push_back({bound.belowAnyTurn(templateRadii[i]), static_cast<int>(i)});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& l, const Candidate& r) { return l.lowerBound < r.lowerBound; });
    }

    double best = kLargestDistance;
    int bestIndex = -1;
    // The margin keeps rounding in the bounds from ever skipping a template that would win.
    auto cannotWin = [&](double lowerBound) { return lowerBound > best * (1.0 + 1e-9) + 1e-9; };
    for (const Candidate& candidate : candidates) {
        const GestureTemplate& aTemplate = templates[candidate.index];
        if (bestIndex >= 0) {
            if (cannotWin(candidate.lowerBound)) break;  // nor can any later one: they are sorted
            if (cannotWin(bound.belowSearchedTurns(aTemplate.points, templateRadii[candidate.index])))
                continue;
        }
        const double distance = distanceAtBestAngle(stroke, aTemplate);
        if (distance < best || (distance == best && candidate.index < bestIndex)) {
            best = distance;
            bestIndex = candidate.index;
        }
    }
    if (bestIndex < 0) {
        printLine("Couldn't find a good match.");
        return kUnknown;
    }
    return {templates[bestIndex].name, 1.0 - best / halfDiagonal};
}

Path2D GeometricRecognizer::normalizePath(const Path2D& points) const {
    Path2D path = resample(points);
    if (rotationInvariance) path = rotateToZero(path);
    path = scaleToSquare(path);
    return translateToOrigin(path);
}

// Walks the path placing a point every interval. A placed point starts the next segment, as if
// it had been inserted into the input before the point it lies towards.
//
// Far from the origin the interval can be finer than the coordinates' rounding, so a placed
// point rounds back onto the segment start and the walk would never advance. Such a stroke
// cannot be spaced evenly: it resamples to an empty path, as does any walk that does not end
// with exactly numPoints points.
Path2D GeometricRecognizer::resample(const Path2D& points) const {
    const double length = pathLength(points);
    if (!(length > 0.0) || !std::isfinite(length)) return {};  // nothing to space points along

    const std::size_t wanted = static_cast<std::size_t>(numPoints);
    const double interval = length / (numPoints - 1);
    Path2D resampled;
    resampled.reserve(wanted);
    resampled.push_back(points.front());

    double accumulated = 0.0;
    Point2D segmentStart = points.front();
    std::size_t i = 1;
    while (i < points.size() && resampled.size() < wanted) {
        const Point2D& segmentEnd = points[i];
        const double d = getDistance(segmentStart, segmentEnd);
        if (accumulated + d >= interval) {
            // d > 0 here: accumulated < interval always holds on entry.
            const double t = (interval - accumulated) / d;
            const Point2D q{segmentStart.x + t * (segmentEnd.x - segmentStart.x),
                            segmentStart.y + t * (segmentEnd.y - segmentStart.y)};
            if (q.x == segmentStart.x && q.y == segmentStart.y) return {};  // below the rounding
            resampled.push_back(q);
            segmentStart = q;
            accumulated = 0.0;
        } else {
            accumulated += d;
            segmentStart = segmentEnd;
            ++i;
        }
    }
    // Rounding can leave the last interval a hair short.
    if (resampled.size() == wanted - 1) resampled.push_back(points.back());
    if (resampled.size() != wanted) return {};
    return resampled;
}

Path2D GeometricRecognizer::rotateToZero(const Path2D& points) const {
    if (points.empty()) return {};
    const Point2D c = centroid(points);
    const double angle = std::atan2(c.y - points.front().y, c.x - points.front().x);
    return rotateBy(points, -angle);
}

Path2D GeometricRecognizer::rotateBy(const Path2D& points, double radians) const {
    const Point2D c = centroid(points);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    Path2D rotated;
    rotated.reserve(points.size());
    for (const Point2D& p : points) {
        const double dx = p.x - c.x;
        const double dy = p.y - c.y;
        rotated.push_back({dx * cosine - dy * sine + c.x, dx * sine + dy * cosine + c.y});
    }
    return rotated;
}

// Each axis is scaled on its own, so a path flat on either axis has nothing to stretch.
Path2D GeometricRecognizer::scaleToSquare(const Path2D& points) const {
    const BoundingBox box = boundingBox(points);
    if (!(box.width > 0.0) || !(box.height > 0.0)) return {};
    const double scaleX = squareSize / box.width;
    const double scaleY = squareSize / box.height;
    Path2D scaled;
    scaled.reserve(points.size());
    for (const Point2D& p : points) scaled.push_back({p.x * scaleX, p.y * scaleY});
    return scaled;
}

Path2D GeometricRecognizer::translateToOrigin(const Path2D& points) const {
    const Point2D c = centroid(points);
    Path2D translated;
    translated.reserve(points.size());
    for (const Point2D& p : points) translated.push_back({p.x - c.x, p.y - c.y});
    return translated;
}

// Golden-section search over the angle in degrees: each step keeps one probe and shrinks the
// interval by the golden ratio, so only one new distance is computed per step.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points,
                                                const GestureTemplate& aTemplate) const {
    const Point2D c = centroid(points);
    const Path2D& target = aTemplate.points;
    double a = -angleRange;
    double b = angleRange;
    const double phi = goldenRatio;

    double x1 = phi * a + (1.0 - phi) * b;
    double f1 = distanceAtAngleAbout(points, c, target, x1);
    double x2 = (1.0 - phi) * a + phi * b;
    double f2 = distanceAtAngleAbout(points, c, target, x2);

    while (std::fabs(b - a) > anglePrecision) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1.0 - phi) * b;
            f1 = distanceAtAngleAbout(points, c, target, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - phi) * a + phi * b;
            f2 = distanceAtAngleAbout(points, c, target, x2);
        }
    }
    return f1 < f2 ? f1 : f2;
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate,
                                            double degrees) const {
    return distanceAtAngleAbout(points, centroid(points), aTemplate.points, degrees);
}

// rotateBy followed by pathDistance, fused so the search neither copies the stroke nor recomputes
// its centroid for every probe; the arithmetic is the same as theirs.
double GeometricRecognizer::distanceAtAngleAbout(const Path2D& points, const Point2D& c,
                                                 const Path2D& templatePoints, double degrees) const {
    const std::size_t count = points.size() < templatePoints.size() ? points.size() : templatePoints.size();
    if (count == 0) return kLargestDistance;
    const double radians = degrees * kPi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    auto squaredDistance = [&](std::size_t i) {
        const double dx = points[i].x - c.x;
        const double dy = points[i].y - c.y;
        const double ex = templatePoints[i].x - (dx * cosine - dy * sine + c.x);
        const double ey = templatePoints[i].y - (dx * sine + dy * cosine + c.y);
        return ex * ex + ey * ey;
    };
    double sum = 0.0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Square roots two at a time; the sum is still taken in index order.
    for (; i + 1 < count; i += 2) {
        double roots[2];
        _mm_storeu_pd(roots, _mm_sqrt_pd(_mm_set_pd(squaredDistance(i + 1), squaredDistance(i))));
        sum += roots[0];
        sum += roots[1];
    }
#endif
    for (; i < count; ++i) sum += std::sqrt(squaredDistance(i));
    return sum / count;
}

double GeometricRecognizer::pathDistance(const Path2D& a, const Path2D& b) const {
    const std::size_t count = a.size() < b.size() ? a.size() : b.size();
    if (count == 0) return kLargestDistance;
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += getDistance(a[i], b[i]);
    return sum / count;
}

double GeometricRecognizer::pathLength(const Path2D& points) const {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += getDistance(points[i - 1], points[i]);
    return length;
}

Point2D GeometricRecognizer::centroid(const Path2D& points) const {
    if (points.empty()) return {};
    Point2D sum;
    for (const Point2D& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    return {sum.x / points.size(), sum.y / points.size()};
}

BoundingBox GeometricRecognizer::boundingBox(const Path2D& points) const {
    if (points.empty()) return {};
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    for (const Point2D& p : points) {
        if (p.x < minX) minX = p.x;
        if (p.x > maxX) maxX = p.x;
        if (p.y < minY) minY = p.y;
        if (p.y > maxY) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

double GeometricRecognizer::getDistance(const Point2D& p, const Point2D& q) const {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace DollarRecognizer
