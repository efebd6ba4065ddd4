// scramble: turns a plain design script into the scrambled container the game reads.
//
//     scramble <plain.lua> <scrambled.lua>
//
// Writes the signature, then every byte of the input under the inverse of the substitution that
// Tools::encrypt applies, so that loading the output gives back the input byte for byte.
// Input that already starts with the signature is refused: scrambling it twice would hide it
// behind a chunk the game can no longer read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/Tools.h"

namespace {

bool readAll(const char* path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <plain script> <scrambled output>\n", argv[0]);
        return 2;
    }
    std::string bytes;
    if (!readAll(argv[1], bytes)) {
        fprintf(stderr, "scramble: cannot read %s\n", argv[1]);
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
