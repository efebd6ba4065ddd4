// The script container: signature test and the byte substitution that unscrambles a chunk, and
// the toolkit's names for them.
#include "core/ScriptContainer.h"

#include <array>
#include <cstring>

#include "core/ELuna.h"
#include "engine/FileUtils.h"
#include "tools/Tools.h"

namespace {

// b -> (167 b + 61) xor 0xA5 (mod 256): an odd multiplier, an offset and a mask, each a
// bijection on bytes, so the whole map is one too and the scrambling tool can invert it.
constexpr std::array<unsigned char, 256> makeSubstitution() {
    std::array<unsigned char, 256> map{};
    for (int byte = 0; byte < 256; ++byte) {
        map[byte] = static_cast<unsigned char>(((byte * 167 + 61) & 0xFF) ^ 0xA5);
    }
    return map;
}

constexpr std::array<unsigned char, 256> kSubstitution = makeSubstitution();

constexpr std::array<unsigned char, 256> makeInverse(const std::array<unsigned char, 256>& map) {
    std::array<unsigned char, 256> inverse{};
    for (int byte = 0; byte < 256; ++byte) inverse[map[byte]] = static_cast<unsigned char>(byte);
    return inverse;
}

constexpr std::array<unsigned char, 256> kInverseSubstitution = makeInverse(kSubstitution);

}  // namespace

void ScriptContainer::unscramble(unsigned char* buffer, size_t length) {
    for (size_t i = 0; i < length; ++i) buffer[i] = kSubstitution[buffer[i]];
}

std::string ScriptContainer::scramble(const std::string& plain) {
    std::string container(kSignature, kSignatureLength);
    container.reserve(kSignatureLength + plain.size());
    for (const char byte : plain) {
        container.push_back(static_cast<char>(kInverseSubstitution[static_cast<unsigned char>(byte)]));
    }
    return container;
}

bool ScriptContainer::runFile(lua_State* L, const char* path) {
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    char* bytes = reinterpret_cast<char*>(data.getBytes());
    const size_t size = data.getSize();
    if (size >= kSignatureLength && memcmp(bytes, kSignature, kSignatureLength) == 0) {
        unsigned char* chunk = data.getBytes() + kSignatureLength;
        const size_t chunkSize = size - kSignatureLength;
        unscramble(chunk, chunkSize);
        return ELuna::doData(L, reinterpret_cast<const char*>(chunk), chunkSize, path);
    }
    return ELuna::doData(L, bytes, size, path);
}

const char* const Tools::kScriptSignature = ScriptContainer::kSignature;
const size_t Tools::kScriptSignatureLength = ScriptContainer::kSignatureLength;

bool Tools::doEncryptFile(lua_State* L, const char* path) {
    return ScriptContainer::runFile(L, path);
}

void Tools::encrypt(unsigned char* buffer, size_t length) {
    ScriptContainer::unscramble(buffer, length);
}

std::string Tools::scrambleScript(const std::string& plain) {
    return ScriptContainer::scramble(plain);
}
