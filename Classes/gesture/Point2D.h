// A point of a drawn stroke or a template, in screen-like coordinates (y grows downward),
// and the ordered path of such points that every recogniser operation works on.
#pragma once

#include <vector>

namespace DollarRecognizer {

struct Point2D {
    double x = 0.0;
    double y = 0.0;
};

using Path2D = std::vector<Point2D>;

}  // namespace DollarRecognizer
