// The container a design script under "Lua/" ships in: plain text, or the 12-byte signature
// "byVexEncrypt" followed by the chunk with every byte scrambled by one fixed byte substitution.
// The substitution obscures the shipped scripts; it is not meant to protect them.
//
// The loader's names the rest of the game knows (`Tools::doEncryptFile`, `Tools::encrypt`,
// `Tools::scrambleScript`, `Tools::kScriptSignature`) forward here.
#pragma once

#include <cstddef>
#include <string>

struct lua_State;

class ScriptContainer {
public:
    static constexpr const char* kSignature = "byVexEncrypt";
    static constexpr size_t kSignatureLength = 12;

    // Reads the whole file at `path` through the engine's file utilities and runs it with
    // ELuna::doData (chunk name: the path): unscrambled after the signature when it starts with
    // one, whole otherwise. Returns what doData returns.
    static bool runFile(lua_State* L, const char* path);

    // Replaces each of the `length` bytes in place by its image under the substitution that
    // unscrambles a chunk. The scrambling tool applies the inverse.
    static void unscramble(unsigned char* buffer, size_t length);

    // The container runFile reads back as `plain`: the signature, then every byte of `plain`
    // under the inverse of the substitution `unscramble` applies.
    static std::string scramble(const std::string& plain);
};
