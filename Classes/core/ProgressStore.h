// The key-value store that holds the saved progress, and the keys in it that carry a number
// ("levelStar%d", "mission_finished%d", "buyThingId_%d", ...).
#pragma once

#include <string>

namespace engine {
class UserDefault;
}

engine::UserDefault& progressStore();

// `format`, which holds one %d, with `value` in its place.
std::string storeKey(const char* format, int value);
