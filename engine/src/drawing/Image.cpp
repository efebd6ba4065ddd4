// Image sizes from PNG (the IHDR chunk) and JPEG (the first start-of-frame segment) headers.
#include "engine/Image.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

uint32_t readBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t readBigEndian16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

// Larger sizes are not images this game could hold, and keep later arithmetic in range.
constexpr uint32_t MAX_SIDE = 1 << 16;

}  // namespace

bool Image::initWithImageData(const unsigned char* bytes, size_t size) {
    m_format = Format::UNKNOWN;
    m_width = m_height = 0;
    if (!bytes) return false;
    return readPngHeader(bytes, size) || readJpegHeader(bytes, size);
}

bool Image::readPngHeader(const unsigned char* bytes, size_t size) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (size < 24 || std::memcmp(bytes, signature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    uint32_t width = readBigEndian32(bytes + 16);
    uint32_t height = readBigEndian32(bytes + 20);
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    m_format = Format::PNG;
    m_width = int(width);
    m_height = int(height);
    return true;
}

bool Image::readJpegHeader(const unsigned char* bytes, size_t size) {
    if (size < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return false;
    size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xff) return false;
        unsigned char marker = bytes[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // Markers without a length field.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return false;  // end of image or scan data before any frame
        uint16_t length = readBigEndian16(bytes + at + 2);
        if (length < 2 || at + 2 + length > size) return false;
        // Start of frame: every SOFn except the huffman table (C4), JPG (C8) and arithmetic (CC) markers.
        bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (length < 7) return false;
            uint16_t height = readBigEndian16(bytes + at + 5);
            uint16_t width = readBigEndian16(bytes + at + 7);
            if (width == 0 || height == 0) return false;
            m_format = Format::JPEG;
            m_width = width;
            m_height = height;
            return true;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace engine
