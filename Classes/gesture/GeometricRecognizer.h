// The unistroke recogniser the boss challenge asks which pattern a stroke resembles.
//
// A stroke and every template are normalised the same way: resampled to a fixed number of evenly
// spaced points, optionally rotated so the first point lies at angle 0 from the centroid, scaled
// per axis to a reference square and moved so the centroid is the origin. The stroke is then
// compared with each template at the best rotation a golden-section search finds within a small
// angle range; the template with the smallest mean point distance wins.
//
// A path with no extent on an axis (a straight horizontal or vertical line, a single point, all
// points equal) cannot be scaled to the square: it normalises to an empty path, which matches
// nothing. So does a stroke so far from the origin that its points cannot be spaced finer than the
// coordinates' rounding: resampling always ends, with exactly the fixed number of points or none.
// This is decided by explicit checks, never by letting infinities or NaN propagate.
#pragma once

#include <string>
#include <vector>

#include "gesture/BoundingBox.h"
#include "gesture/GestureTemplate.h"
#include "gesture/Point2D.h"
#include "gesture/RecognitionResult.h"

namespace DollarRecognizer {

class GeometricRecognizer {
public:
    GeometricRecognizer();

    // Widens the rotation search to 45 degrees each side and turns rotation to the indicative
    // angle on. Templates already added keep the normalisation they were added with.
    void setRotationInvariance(bool enabled);

    // Adds the 24 built-in templates in their fixed order.
    void loadTemplates();
    void addTemplate(const std::string& name, const Path2D& points);

    // The nearest template, or "Unknown" with score 0 when there is no template or none could be
    // compared with the stroke (each of those two cases also prints a line to standard output).
    RecognitionResult recognize(const Path2D& points) const;

    // Normalisation steps. Each returns a new path; an empty path means "cannot be normalised".
    Path2D normalizePath(const Path2D& points) const;
    Path2D resample(const Path2D& points) const;
    Path2D rotateToZero(const Path2D& points) const;
    Path2D rotateBy(const Path2D& points, double radians) const;
    Path2D scaleToSquare(const Path2D& points) const;
    Path2D translateToOrigin(const Path2D& points) const;

    // Comparison. Distances between paths are mean point distances over the indices both share;
    // paths with no index in common are as far apart as a double allows.
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& aTemplate) const;
    double distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate, double degrees) const;
    double pathDistance(const Path2D& a, const Path2D& b) const;

    // Measures.
    double pathLength(const Path2D& points) const;
    Point2D centroid(const Path2D& points) const;
    BoundingBox boundingBox(const Path2D& points) const;
    double getDistance(const Point2D& p, const Point2D& q) const;

private:
    double distanceAtAngleAbout(const Path2D& points, const Point2D& pointsCentroid,
                                const Path2D& templatePoints, double degrees) const;

    double halfDiagonal;
    double angleRange;
    double anglePrecision;
    double goldenRatio;
    int numPoints;
    int squareSize;
    bool rotationInvariance;
    std::vector<GestureTemplate> templates;
    std::vector<std::vector<double>> templateRadii;  // per template: each point's distance from the origin
};

}  // namespace DollarRecognizer
