// UTF-8 sequence boundaries: a lead byte announces the length, continuation bytes follow.
#include "engine/Utf8.h"

namespace engine {
namespace utf8 {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Judges by the lead byte alone: 0xE2 masked with 0xF0 gives 0xE0, so three bytes are announced.
// Whether they are really there is for characterLength to check.
size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte or an impossible lead
}

}  // namespace

size_t characterLength(const std::string& text, size_t offset) {
    if (offset >= text.size()) return 0;
    size_t length = announcedLength(static_cast<unsigned char>(text[offset]));
    // A sequence cut off by the end of the text counts its lead byte as one character. This test
    // comes before the loop, which reads up to length - 1 bytes ahead.
    if (offset + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
    }
    return length;
}

size_t countCharacters(const std::string& text) {
    size_t count = 0;
    // Inside the text characterLength returns at least 1, so the offset moves on at each round and
    // the loop ends.
    for (size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) ++count;
    return count;
}

// The offset moves by whole characters, so the cut falls on a boundary. A limit of 0 gives an
// empty string, and a text shorter than the limit comes back whole.
std::string truncate(const std::string& text, size_t maxCharacters) {
    size_t offset = 0;
    for (size_t kept = 0; kept < maxCharacters && offset < text.size(); ++kept) {
        offset += characterLength(text, offset);
    }
    return text.substr(0, offset);
}

// Joining the pieces in order gives back the same bytes, malformed ones included.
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

namespace engine {

// Decodes to code points. A byte that cannot be decoded becomes one U+FFFD, and decoding resumes
// at the byte right after it.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // The shifts compare the length prefix of the lead byte: 110, 1110 or 11110. Length 0
        // marks a byte that cannot start a character.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // The masks strip the length prefix and keep the payload bits. For length 0 the value is
        // meaningless, but it is dropped below as invalid.
        char32_t code = length == 1   ? lead
                        : length == 2 ? (lead & 0x1F)
                        : length == 3 ? (lead & 0x0F)
                                      : (lead & 0x07);
        bool valid = length > 0 && i + length <= size;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC. The loop does not run when the sequence would pass the end of the text.
        for (int k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // Refuses values written in more bytes than they need (C0 80 would decode to 0), values
        // above 0x10FFFF, and the surrogate range.
        if (valid &&
            ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
             (length == 4 && (code < 0x10000 || code > 0x10FFFF)) || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

// The ranges are inclusive and reach beyond ideographs: they also take in kana, Hangul syllables
// and the full-width forms.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// The range is half open and counts code points, not bytes. An end past the text is clamped, and a
// begin at or after the end gives an empty string.
std::string encodeUtf8(const std::u32string& text, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end && i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
