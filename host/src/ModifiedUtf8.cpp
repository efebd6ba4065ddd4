// Host text (Java's modified UTF-8, from a peer we do not trust) to well-formed UTF-8.
#include <string>

#include "engine/CodePoints.h"
#include "engine/Utf8.h"
#include "host/HostNatives.h"

namespace host {
namespace {

// Converts host text by decoding it into code points and encoding those again. At each position
// the loop tries a surrogate written as three bytes, then the two-byte form of zero, and leaves
// the rest to the engine's decoder. Surrogate pairs join into one character, while lone surrogates
// and zeros become the replacement character, so the result holds no zero that would cut a C
// string short.
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The surrogate a three-byte form "ED xx xx" at `at` encodes, or 0 when there is none there.
char32_t surrogateAt(const unsigned char* bytes, size_t size, size_t at) {
    // The length test comes first, which keeps the reads of the next two bytes inside the text.
    if (at + 3 > size || bytes[at] != 0xED || !isContinuation(bytes[at + 1]) ||
        !isContinuation(bytes[at + 2]))
        return 0;
    // The last two bytes carry six bits each: ED A0 BD gives 0xD000 | 0x800 | 0x3D = 0xD83D.
    const char32_t code = 0xD000 | ((bytes[at + 1] & 0x3F) << 6) | (bytes[at + 2] & 0x3F);
    // Values below 0xD800, such as ED 80 80, are ordinary characters and are left to the normal
    // decoder.
    return code >= 0xD800 && code <= 0xDFFF ? code : 0;
}

}  // namespace

std::string toUtf8(const std::string& hostText) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(hostText.data());
    const size_t size = hostText.size();
    std::u32string characters;
    characters.reserve(size);
    for (size_t i = 0; i < size;) {
        const char32_t high = surrogateAt(bytes, size, i);
        if (high) {
            const char32_t low = surrogateAt(bytes, size, i + 3);
            if (high < 0xDC00 && low >= 0xDC00) {
                // Each half adds ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                characters.push_back(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
                i += 6;
            } else {
                characters.push_back(kReplacement);
                // Only this surrogate is skipped, so one that follows can still start a pair of
                // its own.
                i += 3;
            }
            continue;
        }
        if (bytes[i] == 0xC0 && i + 1 < size && bytes[i + 1] == 0x80) {
            characters.push_back(kReplacement);
            i += 2;
            continue;
        }
        const size_t length = engine::utf8::characterLength(hostText, i);
        const std::u32string decoded = engine::decodeUtf8(hostText.substr(i, length));
        for (char32_t c : decoded) characters.push_back(c == 0 ? kReplacement : c);
        i += length;
    }
    return engine::encodeUtf8(characters, 0, characters.size());
}

}  // namespace host
