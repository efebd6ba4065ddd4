// Breaking a run of glyphs into lines: at newlines, and where a maximum width is given, at the
// last space before the line overflows, between CJK characters, or inside a word that alone
// is wider than the line. Spaces at a break hang past the line's end and do not count towards
// its width. Pure arithmetic on advances, shared by every kind of label.
#pragma once

#include <string>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct Line {
        size_t begin = 0;  // first glyph
        size_t end = 0;    // one past the last glyph shown (newline and hanging spaces excluded)
        float width = 0;
    };

    // `advances[i]` is how far glyph i moves the pen; `maxWidth` <= 0 means no wrapping.
    // An empty text is one empty line.
    static std::vector<Line> breakLines(const std::u32string& text, const std::vector<float>& advances,
                                        float maxWidth);
};

}  // namespace engine
