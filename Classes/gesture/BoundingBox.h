// The axis-aligned box around a path: its smallest corner and its extent on each axis.
#pragma once

namespace DollarRecognizer {

struct BoundingBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace DollarRecognizer
