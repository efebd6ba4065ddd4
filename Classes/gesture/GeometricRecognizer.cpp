// The recogniser's normalisation, rotation search and nearest-template choice.
#include "gesture/GeometricRecognizer.h"

#include <cmath>
#include <cstdio>
#include <limits>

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
}

RecognitionResult GeometricRecognizer::recognize(const Path2D& points) const {
    if (templates.empty()) {
        printLine("No templates loaded so no symbols to match.");
        return kUnknown;
    }
    const Path2D stroke = normalizePath(points);

    double best = kLargestDistance;
    int bestIndex = -1;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const double distance = distanceAtBestAngle(stroke, templates[i]);
        if (distance < best) {  // strictly: ties keep the earlier template
            best = distance;
            bestIndex = static_cast<int>(i);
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
Path2D GeometricRecognizer::resample(const Path2D& points) const {
    const double length = pathLength(points);
    if (!(length > 0.0) || !std::isfinite(length)) return {};  // nothing to space points along

    const double interval = length / (numPoints - 1);
    Path2D resampled;
    resampled.reserve(numPoints + 1);
    resampled.push_back(points.front());

    double accumulated = 0.0;
    Point2D segmentStart = points.front();
    std::size_t i = 1;
    while (i < points.size()) {
        const Point2D& segmentEnd = points[i];
        const double d = getDistance(segmentStart, segmentEnd);
        if (accumulated + d >= interval) {
            // d > 0 here: accumulated < interval always holds on entry.
            const double t = (interval - accumulated) / d;
            const Point2D q{segmentStart.x + t * (segmentEnd.x - segmentStart.x),
                            segmentStart.y + t * (segmentEnd.y - segmentStart.y)};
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
    if (resampled.size() == static_cast<std::size_t>(numPoints - 1)) resampled.push_back(points.back());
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
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points, const GestureTemplate& aTemplate) const {
    double a = -angleRange;
    double b = angleRange;
    const double phi = goldenRatio;

    double x1 = phi * a + (1.0 - phi) * b;
    double f1 = distanceAtAngle(points, aTemplate, x1);
    double x2 = (1.0 - phi) * a + phi * b;
    double f2 = distanceAtAngle(points, aTemplate, x2);

    while (std::fabs(b - a) > anglePrecision) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1.0 - phi) * b;
            f1 = distanceAtAngle(points, aTemplate, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - phi) * a + phi * b;
            f2 = distanceAtAngle(points, aTemplate, x2);
        }
    }
    return f1 < f2 ? f1 : f2;
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate,
                                            double degrees) const {
    return pathDistance(rotateBy(points, degrees * kPi / 180.0), aTemplate.points);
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
