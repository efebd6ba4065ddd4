// Reads recorded strokes, one a line, for the recogniser's tools, benchmarks and tests:
// "label|x,y x,y ..." where the label may itself hold '|'-separated fields
// ("subject|speed|gesture|x,y ..."). Blank lines and lines starting with '#' are skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "gesture/Point2D.h"

namespace DollarRecognizer {

struct LabelledStroke {
    std::string label;  // everything before the last '|'
    Path2D points;
};

class StrokeFile {
public:
    // Appends every stroke of the stream to strokes. On a malformed line or a read error stops,
    // leaves the strokes read so far and describes the problem in error. A path naming a
    // directory is an error, not an empty file.
    static bool read(std::istream& in, std::vector<LabelledStroke>& strokes, std::string& error);
    static bool readFile(const std::string& path, std::vector<LabelledStroke>& strokes, std::string& error);

    // Parses "x,y x,y ..." (separated by spaces or tabs). False on anything else.
    static bool parsePoints(const std::string& text, Path2D& points);
};

}  // namespace DollarRecognizer
