// What the recogniser answers for one stroke: the nearest template's name and how close it was
// (1 is identical, 0 is half the reference square's diagonal away or no match at all).
#pragma once

#include <string>

namespace DollarRecognizer {

struct RecognitionResult {
    std::string name;
    double score = 0.0;
};

}  // namespace DollarRecognizer
