// UTF-8 sequence boundaries: a lead byte announces the length, continuation bytes follow.
#include "engine/Utf8.h"

namespace engine {
namespace utf8 {
namespace {

// Steps through UTF-8 text without cutting a well-formed sequence in half. characterLength
// measures the sequence at an offset, and the counting, truncating and splitting functions add up
// its results. Malformed input counts as one-byte characters, so within the text each step moves
// on by at least one byte.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC3 masked with 0xE0 gives 0xC0, so it announces two bytes.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte or an impossible lead
}

}  // namespace

size_t characterLength(const std::string& text, size_t offset) {
    if (offset >= text.size()) return 0;
    size_t length = announcedLength(static_cast<unsigned char>(text[offset]));
    // A sequence cut off by the end of the text is taken byte by byte.
    if (offset + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
    }
    return length;
}

size_t countCharacters(const std::string& text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) ++count;
    return count;
}

std::string truncate(const std::string& text, size_t maxCharacters) {
    size_t offset = 0;
    for (size_t kept = 0; kept < maxCharacters && offset < text.size(); ++kept) {
        offset += characterLength(text, offset);
    }
    return text.substr(0, offset);
}

std::string truncateBytes(const std::string& text, size_t maxBytes) {
    size_t offset = 0;
    while (offset < text.size()) {
        const size_t next = offset + characterLength(text, offset);
        // Stops before a sequence that would cross the limit: "aé" is 3 bytes, so a limit of 2
        // keeps only "a".
        if (next > maxBytes) break;
        offset = next;
    }
    return text.substr(0, offset);
}

std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t offset = 0; offset < text.size();) {
        size_t length = characterLength(text, offset);
        characters.push_back(text.substr(offset, length));
        offset += length;
    }
    return characters;
}

}  // namespace utf8
}  // namespace engine
