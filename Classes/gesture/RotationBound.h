// A cheap lower bound on the distance the rotation search can find between one stroke and a
// template, used to skip templates that cannot beat the best match found so far.
//
// Rotating about the stroke's centroid c moves each stroke point along a circle around c, so no
// rotation brings it closer to its template point than the difference of their distances from c.
// Over the angles of the search range a point only sweeps an arc of that circle, and no angle of
// the range brings it closer than the nearest point of the arc. The mean of either kind of
// per-point minimum bounds the mean distance from below.
#pragma once

#include <vector>

#include "gesture/Point2D.h"

namespace DollarRecognizer {

class RotationBound {
public:
    // stroke: a normalised stroke; rangeDegrees: the search's angle on each side of 0 (below 90).
    RotationBound(const Path2D& stroke, double rangeDegrees);

    // templateRadii[i] is the distance of template point i from the origin. The first bound holds
    // for any rotation and costs little; the second only for the searched range, and is tighter.
    double belowAnyTurn(const std::vector<double>& templateRadii) const;
    double belowSearchedTurns(const Path2D& templatePoints, const std::vector<double>& templateRadii) const;

private:
    double tangent;             // of the range: the arc's half-angle as a cross-to-dot ratio
    double centroidOffset;      // |c|: template points are measured from the origin, not from c
    Path2D centred;             // stroke points minus c
    std::vector<double> radii;  // |centred[i]|
    Path2D turnedOneWay;        // centred[i] at either end of the arc
    Path2D turnedOtherWay;
};

}  // namespace DollarRecognizer
