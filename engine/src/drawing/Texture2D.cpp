// A texture made from an image's header.
#include "engine/Texture2D.h"

namespace engine {

bool Texture2D::initWithImage(const Image& image, const std::string& fullPath) {
    if (image.getFormat() == Image::Format::UNKNOWN) return false;
    m_path = fullPath;
    m_format = image.getFormat();
    m_pixelsWide = image.getWidth();
    m_pixelsHigh = image.getHeight();
    return true;
}

}  // namespace engine
