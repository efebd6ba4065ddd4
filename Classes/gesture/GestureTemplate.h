// One named pattern the recogniser compares strokes against. The points are stored already
// normalised; a template whose points are empty could not be normalised and never matches.
#pragma once

#include <string>

#include "gesture/Point2D.h"

namespace DollarRecognizer {

struct GestureTemplate {
    std::string name;
    Path2D points;
};

}  // namespace DollarRecognizer
