// Counting and cutting UTF-8 text by characters rather than bytes, for limits a player sees
// ("at most 30 characters" means 30 letters whatever their script).
//
// A byte that does not start a well-formed sequence counts as one character of its own, so
// any byte string can be measured and cut without losing or splitting anything else.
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
// The longest start of `text` that is at most `maxBytes` bytes long and ends where a character
// ends, for byte limits that must never leave half a character behind.
std::string truncateBytes(const std::string& text, size_t maxBytes);
// The characters one by one, as a keyboard would deliver them.
std::vector<std::string> splitCharacters(const std::string& text);

}  // namespace utf8
}  // namespace engine
