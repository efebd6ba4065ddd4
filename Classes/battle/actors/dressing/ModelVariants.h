// The hero's model text and the variant numbers written into it. The one model file names each
// image of an equipment part with one placeholder character in front (variant 1), preceded by
// its opening quote and one more character a two-digit variant may overwrite:
//     ..., "name": "1fazhang1.png", ...   variant 12 ->   ..., "name":"12fazhang1.png", ...
// Writing a variant is a pure function over the text; it never writes outside the text and
// refuses a text whose layout does not leave room where it must write.
#pragma once

#include <string>
#include <vector>

namespace dressing {

// The parts of the hero's model, in the order of their variant numbers' sources.
enum AnimModePart {
    Staff = 0,
    HeadOrnament = 1,
    Body = 2,
    Orb = 3,
    Wings = 4,
    Hair = 5,
};
constexpr int PART_COUNT = 6;
constexpr int MAX_VARIANT = 99;

// The image names of `part`, exactly as the model file spells them.
const std::vector<std::string>& imageNamesOf(AnimModePart part);

// Whether every image name of every part occurs in `text` with its placeholder, quote and one
// more character in front: a text that passes can take any variant 1 to 99.
bool hasDressableLayout(const std::string& text);

// Writes `variant` in front of every occurrence of `part`'s image names. Variant 1 leaves the
// text as it is; 2 to 9 replace the placeholder; 10 to 99 also write the tens and move the quote
// one character out. An occurrence without that room is skipped. False (and the text unchanged)
// for a variant outside 1 to 99.
bool switchAnimModeData(std::string& text, AnimModePart part, int variant);

// The hair of a grade: 2 up to grade 9, 3 up to 19, 4 up to 39, 5 at 40.
int hairVariantOfGrade(int grade);

}  // namespace dressing
