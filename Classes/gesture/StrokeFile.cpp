// Line-based reader of recorded strokes.
#include "gesture/StrokeFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace DollarRecognizer {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads one finite number at text[pos], moving pos past it.
bool parseNumber(const std::string& text, std::size_t& pos, double& value) {
    // strtod skips leading blanks itself, so without this test "1, 2" would pass as a point.
    if (pos >= text.size() || isBlank(text[pos])) return false;
    const char* begin = text.c_str() + pos;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it; a stale ERANGE would reject a good
    // number.
    errno = 0;
    value = std::strtod(begin, &end);
    // strtod also accepts "inf" and "nan", which the finite test turns away.
    if (end == begin || errno == ERANGE || !std::isfinite(value)) return false;
    pos += static_cast<std::size_t>(end - begin);
    return true;
}

}  // namespace

// Fills a local path and moves it out at the end, so a failure leaves points untouched. Blank text
// succeeds with an empty path.
bool StrokeFile::parsePoints(const std::string& text, Path2D& points) {
    Path2D parsed;
    std::size_t pos = 0;
    for (;;) {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        if (pos == text.size()) break;
        Point2D p;
        if (!parseNumber(text, pos, p.x)) return false;
        if (pos >= text.size() || text[pos] != ',') return false;
        ++pos;
        if (!parseNumber(text, pos, p.y)) return false;
        // A pair must end at a blank or the end of the text: "1,2,3" fails here at the second
        // comma.
        if (pos < text.size() && !isBlank(text[pos])) return false;
        parsed.push_back(p);
    }
    points = std::move(parsed);
    return true;
}

// Appends to strokes and stops at the first malformed line; strokes read before it stay in the
// vector.
bool StrokeFile::read(std::istream& in, std::vector<LabelledStroke>& strokes, std::string& error) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Without this, an empty line ending in CRLF would not count as blank and would fail for
        // lack of a bar.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        // Splitting at the last bar lets a label contain bars: "a|b|1,2" gives label "a|b" and one
        // point.
        const std::size_t bar = line.rfind('|');
        LabelledStroke stroke;
        if (bar == std::string::npos || !parsePoints(line.substr(bar + 1), stroke.points)) {
            error = "line " + std::to_string(lineNumber) + ": expected label|x,y x,y ...";
            return false;
        }
        stroke.label = line.substr(0, bar);
        strokes.push_back(std::move(stroke));
    }
    // getline ends the loop both at end of file and on a read error; only bad() tells them apart.
    if (in.bad()) {
        error = "read error after line " + std::to_string(lineNumber);
        return false;
    }
    return true;
}

bool StrokeFile::readFile(const std::string& path, std::vector<LabelledStroke>& strokes, std::string& error) {
    // A folder opens like a file and then reads as empty: refused by name instead.
    struct stat info {};
    // When stat itself fails, the open below reports the problem.
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = path + " is a directory";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    return read(in, strokes, error);
}

}  // namespace DollarRecognizer
