// A texture: the image file it comes from and its size. Headless nothing is uploaded or
// decoded; the renderer that draws looks the pixels up by the path. The texture cache
// makes and owns textures; sprites and frames retain the ones they use.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Sampling parameters, with the values of the GL constants they stand for.
    struct TexParams {
        enum : uint32_t { NEAREST = 0x2600, LINEAR = 0x2601, REPEAT = 0x2901, CLAMP_TO_EDGE = 0x812f };
        uint32_t minFilter = LINEAR;
        uint32_t magFilter = LINEAR;
        uint32_t wrapS = CLAMP_TO_EDGE;
        uint32_t wrapT = CLAMP_TO_EDGE;
    };

    Texture2D() = default;

    // `fullPath` is the file the image came from; false when the image is unknown.
    bool initWithImage(const Image& image, const std::string& fullPath);

    const std::string& getPath() const { return m_path; }
    Image::Format getFormat() const { return m_format; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // In points; one pixel is one point.
    Size getContentSize() const { return Size(float(m_pixelsWide), float(m_pixelsHigh)); }
    Size getContentSizeInPixels() const { return getContentSize(); }

    void setTexParameters(const TexParams& params) { m_texParams = params; }
    const TexParams& getTexParameters() const { return m_texParams; }

private:
    std::string m_path;
    Image::Format m_format = Image::Format::UNKNOWN;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    TexParams m_texParams;
};

}  // namespace engine
