// Writing variant numbers into the hero's model text.
#include "battle/actors/dressing/ModelVariants.h"

namespace dressing {

namespace {

// Before a name: the placeholder, the opening quote, and one more character.
constexpr size_t ROOM = 3;

bool hasRoomAt(const std::string& text, size_t at) {
    // Three characters in front keep the write at `at - 3` inside the text. Once a two-digit
    // variant is written, the quote has moved and `at - 2` holds a digit, so this name is refused
    // from then on: each dressing must start from the plain model text.
    return at >= ROOM && text[at - 2] == '"';
}

}  // namespace

const std::vector<std::string>& imageNamesOf(AnimModePart part) {
    static const std::vector<std::string> NAMES[PART_COUNT] = {
        {"fazhang1.png"},
        {"toushipin.png", "MZdiaoshi.png"},
        {"houbai.png", "houjin.png", "LDb.png", "diaoshipin.png", "Lhand.png", "Lhand2.png", "mj.png",
         "Lhand3", "lingzi.png", "Lingdai.png", "LXb.png", "RDb.png", "Rhand.png", "Rlingdai.png", "RXb.png",
         "xiashen.png", "yaodai.png"},
        {"faqiu.png", "faqiu_guangxiao.png"},
        {"Rchibang.png", "Lchibang.png"},
        {"toufa.png"},
    };
    return NAMES[part];
}

bool hasDressableLayout(const std::string& text) {
    for (int part = 0; part < PART_COUNT; ++part) {
        for (const std::string& name : imageNamesOf(static_cast<AnimModePart>(part))) {
            // Looks at the first occurrence of a name only; switchAnimModeData tests each
            // occurrence again before writing.
            const size_t at = text.find(name);
            if (at == std::string::npos || !hasRoomAt(text, at)) return false;
        }
    }
    return true;
}

bool switchAnimModeData(std::string& text, AnimModePart part, int variant) {
    if (variant < 1 || variant > MAX_VARIANT) return false;
    if (variant == 1) return true;
    for (const std::string& name : imageNamesOf(part)) {
        // Characters are overwritten, never inserted, so the length stays the same and the search
        // can go on right after the name.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
            if (!hasRoomAt(text, at)) continue;
            // For 12 the placeholder becomes 2, the old quote becomes 1, and the character before
            // it becomes the new quote.
            text[at - 1] = static_cast<char>('0' + variant % 10);
            if (variant < 10) continue;
            text[at - 2] = static_cast<char>('0' + variant / 10);
            text[at - 3] = '"';
        }
    }
    return true;
}

int hairVariantOfGrade(int grade) {
    if (grade <= 9) return 2;
    if (grade <= 19) return 3;
    if (grade <= 39) return 4;
    return 5;
}

}  // namespace dressing
