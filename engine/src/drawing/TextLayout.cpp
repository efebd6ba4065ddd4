// Line breaking by a single pass that remembers the last place a line may end.
#include "engine/TextLayout.h"

#include "engine/CodePoints.h"

namespace engine {
namespace {

// Splits text into lines that each carry a begin index, an end index and a width. Prefix sums of
// the advances give the width of a range by one subtraction, and finish trims trailing spaces and
// tabs before it stores a line. A line ends at a newline or, on overflow, at the remembered break.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::breakLines(const std::u32string& text,
                                                     const std::vector<float>& advances, float maxWidth) {
    const size_t count = std::min(text.size(), advances.size());
    std::vector<float> prefix(count + 1, 0.0f);
    for (size_t i = 0; i < count; ++i) prefix[i + 1] = prefix[i] + advances[i];

    std::vector<Line> lines;
    auto finish = [&](size_t begin, size_t end) {
        while (end > begin && isSpace(text[end - 1])) --end;
        lines.push_back({begin, end, prefix[end] - prefix[begin]});
    };

    size_t lineStart = 0;
    size_t lastBreak = 0;  // a place the current line may end (0: none yet)
    for (size_t i = 0; i < count; ++i) {
        const char32_t c = text[i];
        if (c == '\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            lastBreak = 0;
            continue;
        }
        if (i > lineStart && (isSpace(text[i - 1]) || isCjk(c) || isCjk(text[i - 1])) && !isSpace(c))
            lastBreak = i;
        const bool overflows = maxWidth > 0 && prefix[i + 1] - prefix[lineStart] > maxWidth;
        if (overflows && !isSpace(c) && i > lineStart) {
            // With advances of 10 and a maxWidth of 40, "ab cd" overflows at 'd' and breaks at
            // index 3, giving the ranges 0-2 and 3-5. With no break remembered, the line ends
            // before the current character.
            const size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, breakAt);
            lineStart = breakAt;
            lastBreak = 0;
        }
    }
    finish(lineStart, count);
    return lines;
}

}  // namespace engine
