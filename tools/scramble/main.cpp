// scramble: turns a plain design script into the scrambled container the game reads.
//
//     scramble <plain.lua> <scrambled.lua>
//
// Writes the signature, then every byte of the input under the inverse of the substitution that
// Tools::encrypt applies, so that loading the output gives back the input byte for byte.
// Input that already starts with the signature is refused: scrambling it twice would hide it
// behind a chunk the game can no longer read.
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/Tools.h"

namespace {

std::array<unsigned char, 256> inverseSubstitution() {
    std::array<unsigned char, 256> image{};
    for (int byte = 0; byte < 256; ++byte) image[byte] = static_cast<unsigned char>(byte);
    Tools::encrypt(image.data(), image.size());
    std::array<unsigned char, 256> inverse{};
    for (int byte = 0; byte < 256; ++byte) inverse[image[byte]] = static_cast<unsigned char>(byte);
    return inverse;
}

bool readAll(const char* path, std::vector<unsigned char>& bytes) {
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
    std::vector<unsigned char> bytes;
    if (!readAll(argv[1], bytes)) {
        fprintf(stderr, "scramble: cannot read %s\n", argv[1]);
        return 1;
    }
    if (bytes.size() >= Tools::kScriptSignatureLength &&
        memcmp(bytes.data(), Tools::kScriptSignature, Tools::kScriptSignatureLength) == 0) {
        fprintf(stderr, "scramble: %s is already scrambled\n", argv[1]);
        return 1;
    }

    const std::array<unsigned char, 256> inverse = inverseSubstitution();
    for (unsigned char& byte : bytes) byte = inverse[byte];

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(Tools::kScriptSignature, Tools::kScriptSignatureLength);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        fprintf(stderr, "scramble: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
