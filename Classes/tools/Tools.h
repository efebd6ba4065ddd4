// Static helpers shared across the game. This part holds the script container: a design script
// under "Lua/" is either plain text or the 12-byte signature "byVexEncrypt" followed by the
// chunk with every byte scrambled by one fixed byte substitution.
#pragma once

#include <cstddef>
#include <string>

struct lua_State;

class Tools {
public:
    static constexpr const char* kScriptSignature = "byVexEncrypt";
    static constexpr size_t kScriptSignatureLength = 12;

    // Reads the whole file at `path` through the engine's file utilities and runs it with
    // ELuna::doData (chunk name: the path): unscrambled after the signature when it starts with
    // one, whole otherwise. Returns what doData returns.
    static bool doEncryptFile(lua_State* L, const char* path);

    // Replaces each of the `length` bytes in place by its image under the substitution that
    // unscrambles a chunk. The scrambling tool applies the inverse.
    static void encrypt(unsigned char* buffer, size_t length);

    // The container doEncryptFile reads back as `plain`: the signature, then every byte of
    // `plain` under the inverse of the substitution `encrypt` applies.
    static std::string scrambleScript(const std::string& plain);
};
