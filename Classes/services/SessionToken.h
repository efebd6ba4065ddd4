// The cloud session token of the last sign-up or login, kept outside the key-value store in a
// file of the writable path that only the player's account may read or write (mode 0600). The
// password is never stored anywhere.
#pragma once

#include <string>

class SessionToken {
public:
    // The stored token, "" when none.
    static std::string load();
    // Replaces the stored token; false when it could not be written.
    static bool save(const std::string& token);
    // Forgets the token (a new game).
    static void remove();

    static constexpr const char* FILE_NAME = "session_token";

private:
    static std::string filePath();
};
