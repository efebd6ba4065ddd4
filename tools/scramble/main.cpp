// scramble: turns a plain design script into the scrambled container the game reads.
//
//     scramble <plain.lua> <scrambled.lua>
//
// Writes the signature, then every byte of the input under the inverse of the substitution that
// Tools::encrypt applies, so that loading the output gives back the input byte for byte.
// Input that already starts with the signature is refused: scrambling it twice would hide it
// behind a chunk the game can no longer read.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/Tools.h"

namespace {

// A folder opens like a file but fails the first read, so it is refused before that.
bool readAll(const char* path, std::string& bytes, std::string& why) {
    struct stat info {};
    if (::stat(path, &info) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        why = "it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    // The stream operator reports a failed read as a state, never as an exception.
    if (!in || !(contents << in.rdbuf())) {
        why = "it cannot be read";
        return false;
    }
    bytes = contents.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <plain script> <scrambled output>\n", argv[0]);
        return 2;
    }
    std::string bytes;
    std::string why;
    if (!readAll(argv[1], bytes, why)) {
        fprintf(stderr, "scramble: cannot read %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    if (bytes.compare(0, Tools::kScriptSignatureLength, Tools::kScriptSignature) == 0) {
        fprintf(stderr, "scramble: %s is already scrambled\n", argv[1]);
        return 1;
    }

    const std::string container = Tools::scrambleScript(bytes);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(container.data(), static_cast<std::streamsize>(container.size()));
    out.close();
    if (!out) {
        fprintf(stderr, "scramble: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
