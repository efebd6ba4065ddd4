// The app's version name, from the host ("" when it has none); the title shows it after the
// "HomeScene004" text.
#pragma once

#include <string>

class Platform {
public:
    static std::string getGameVersion();
};
