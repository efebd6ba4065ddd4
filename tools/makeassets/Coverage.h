// The opaque parts of every picture made, for the tests' screen check, which must tell a
// picture that hides what lies beneath it from one that lets it show through.
//
// `writeCoverage` reads back every PNG below `root` and writes "<root>/opaque.txt":
//
//   # comment lines
//   picture <path below root> <width> <height> <cell>
//   <one row per band of <cell> pixel rows, top first: '#' for a cell whose every pixel is
//    opaque (alpha 250 or more), '.' for any other cell>
//
// A sheet is one picture: its frames are found by their rectangle in it.
#pragma once

#include <string>

namespace art {

constexpr int kCoverageCell = 8;
constexpr const char* kCoverageFile = "opaque.txt";

// False, with the reason in `error`, when a picture cannot be read or the table written.
bool writeCoverage(const std::string& root, std::string& error);

}  // namespace art
