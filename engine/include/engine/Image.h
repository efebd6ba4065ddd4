// What an image file says about itself: its format and its size in pixels, read from the
// file's header. No pixels are decoded here; the desktop renderer decodes what it draws.
#pragma once

#include <cstddef>

namespace engine {

class Image {
public:
    enum class Format { UNKNOWN, PNG, JPEG };

    // False, leaving the image unknown, when the bytes are not a PNG or JPEG whose header
    // gives a size of at least one pixel each way.
    bool initWithImageData(const unsigned char* bytes, size_t size);

    Format getFormat() const { return m_format; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

private:
    bool readPngHeader(const unsigned char* bytes, size_t size);
    bool readJpegHeader(const unsigned char* bytes, size_t size);

    Format m_format = Format::UNKNOWN;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
