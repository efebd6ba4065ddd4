// UTF-8 text by characters rather than bytes.
//
// Limits a player sees ("at most 30 characters" means 30 letters whatever their script) count
// and cut by characters: a byte that does not start a well-formed sequence counts as one
// character of its own, so any byte string can be measured and cut without losing or splitting
// anything else. Text layout decodes to code points: a malformed byte becomes U+FFFD and
// decoding goes on at the next byte, so broken text still lays out instead of vanishing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace utf8 {

// The byte length of the character starting at `offset` (1 for a malformed one, 0 at the end).
size_t characterLength(const std::string& text, size_t offset);
size_t countCharacters(const std::string& text);
// The first `maxCharacters` characters, never cutting one in half.
std::string truncate(const std::string& text, size_t maxCharacters);
// The characters one by one, as a keyboard would deliver them.
std::vector<std::string> splitCharacters(const std::string& text);

}  // namespace utf8

std::u32string decodeUtf8(const std::string& text);
// The code points [begin, end) of `text` encoded again.
std::string encodeUtf8(const std::u32string& text, size_t begin, size_t end);
// Han, kana, hangul and full-width forms: text a Latin face cannot show and that may break
// between any two characters.
bool isCjk(char32_t c);

}  // namespace engine
